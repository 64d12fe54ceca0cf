#pragma once

#include "kit/ScrollKeysSkin.h"

#include <juce_graphics/juce_graphics.h>

#include <functional>

/** What is wrong with a key-range strip's picture, painted at the size it is shown: in the
    pixel row `blackRow` (within the black keys' depth) every black key dark on both columns
    around the edge of the white key after it, and in `whiteRow` (below the black keys)
    every white key light at its middle. Keys past the picture's right edge are not looked at. */
inline juce::StringArray keyStripFaults (const juce::Image& picture, int blackRow, int whiteRow, const std::function<int (int)>& keyX)
{
    juce::StringArray faults;
    const int width = picture.getWidth();
    int y = blackRow;
    auto brightness = [&] (int x) { return picture.getPixelAt (x, y).getBrightness(); };
    for (int key = 0; key < 128; ++key)
    {
        const bool black = ScrollKeysSkin::isBlackKey (key % 12);
        if (black)
        {
            const int edge = keyX (key + 1);
            if (edge + 1 < width && (brightness (edge - 1) > 0.3f || brightness (edge) > 0.3f))
                faults.add ("black key " + juce::String (key) + " not dark at x " + juce::String (edge - 1) + "-" + juce::String (edge));
            continue;
        }
        int next = key + 1;
        while (next < 128 && ScrollKeysSkin::isBlackKey (next % 12))
            ++next;
        const int middle = (keyX (key) + keyX (next)) / 2;
        y = whiteRow;
        const bool dark = keyX (next) <= width && brightness (middle) < 0.6f;
        y = blackRow;
        if (dark)
            faults.add ("white key " + juce::String (key) + " not light at x " + juce::String (middle));
    }
    return faults;
}
