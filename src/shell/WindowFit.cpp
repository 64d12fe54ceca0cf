#include "WindowFit.h"

#include <algorithm>

namespace
{
/** Below this the bar's tabs run over the logo and the pages are cut on both sides. */
constexpr int hubWidth = 1024, hubHeight = 768;
} // namespace

juce::Rectangle<int> WindowFit::forUsableArea (juce::Rectangle<int> usableArea)
{
    if (usableArea.isEmpty())
        usableArea = { hubWidth, hubHeight };
    return usableArea.withSize (std::min (hubWidth, usableArea.getWidth()), std::min (hubHeight, usableArea.getHeight()));
}
