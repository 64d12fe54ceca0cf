#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

/** An ARGB picture stretched over (0, 0, width, height) and blended at an opacity onto an
    opaque one, filtered as the framework's medium resampling filters it, made only for the
    part of it asked for. The framework's own stretched and faded fill costs several times a
    plain copy of the same pixels, and a framed page panel is made again each time its page
    comes back. */
class StretchedOverlay
{
public:
    /** `area` is the part of (0, 0, width, height) that will be blended, at `opacity`. */
    StretchedOverlay (const juce::Image& overlay, int width, int height, juce::Rectangle<int> area, float opacity);

    /** Blends `count` rows of the area, from its row `top`, onto `target`: an RGB picture as wide
        as the area whose row 0 is the area's row `top`. */
    void blendOnto (juce::Image& target, int top, int count);

private:
    /** Where a destination pixel's centre falls in the source: the pixel at `index` and the
        weight (0-256) of the one after it. */
    struct Tap
    {
        int index = 0;
        juce::uint32 weight = 0;
    };
    static Tap tapFor (int destination, int destinationSize, int sourceSize);
    /** A source row stretched across the area's columns, faded to the opacity. */
    void stretchRow (int row, std::vector<juce::uint32>& out) const;

    juce::Image overlay;
    juce::uint32 strength;
    juce::Image::BitmapData source;
    juce::Rectangle<int> area;
    std::vector<Tap> columns, rows;
    // The two stretched source rows a destination row is mixed from.
    std::vector<juce::uint32> upper, lower;
    int upperRow = -1, lowerRow = -1;
};
