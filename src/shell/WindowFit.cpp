#include "WindowFit.h"

#include <algorithm>

namespace
{
/** Below this the bar's tabs run over the logo and the pages are cut on both sides. */
constexpr int hubWidth = 1024, hubHeight = 768;
} // namespace

WindowFit WindowFit::forUsableArea (juce::Rectangle<int> usableArea)
{
    if (usableArea.isEmpty())
        usableArea = { hubWidth, hubHeight };
    const int width = std::min (hubWidth, usableArea.getWidth());
    const int height = std::min (hubHeight, usableArea.getHeight());
    return { usableArea.withSize (width, height), width, height };
}
