// The value chooser's slider: its two end caps and its knob. The slider stretches them
// five times across, so every picture varies only from top to bottom, apart from its
// shaded side columns.
#include "Palette.h"
#include "SkinLook.h"
#include "SkinRegistry.h"
#include "kit/ValueControlSkin.h"

namespace
{
using namespace ValueControlSkin;

/** Fills every row with one colour from `rowColour`, the first and last columns shaded. */
template <typename RowColour>
void rows (juce::Image& image, RowColour rowColour)
{
    for (int y = 0; y < image.getHeight(); ++y)
    {
        const auto c = rowColour (y);
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const bool side = x == 0 || x == image.getWidth() - 1;
            image.setPixelAt (x, y, side ? c.interpolatedWith (Palette::black, 0.55f) : c);
        }
    }
}

/** An end cap of the slider: a steel block, lit on top, with a groove towards the track. */
void drawCap (juce::Image& image, bool top)
{
    const int h = image.getHeight();
    rows (image, [&] (int y) {
        const int fromTrack = top ? h - 1 - y : y; // rows counted from the track's side
        const float t = (float) y / (float) (h - 1);
        auto c = Palette::steelDark.interpolatedWith (Palette::charcoalRaised, t);
        if (y == 0)
            c = Palette::steel;
        if (y == h - 1)
            c = Palette::recess;
        if (fromTrack == 3)
            c = Palette::recess;
        if (fromTrack == 4)
            c = Palette::steel.withAlpha (0.9f);
        return c;
    });
}
} // namespace

VX9_SKIN_IMAGE ("ChooserScrollTop.png", scrollCapSize, scrollCapSize)
{
    drawCap (image, true);
}

VX9_SKIN_IMAGE ("ChooserScrollBottom.png", scrollCapSize, scrollCapSize)
{
    drawCap (image, false);
}

VX9_SKIN_IMAGE ("ChooserScrollKnob.png", scrollKnobWidth, scrollKnobHeight)
{
    const int h = image.getHeight();
    rows (image, [&] (int y) {
        const float t = (float) y / (float) (h - 1);
        auto c = Palette::steelLight.interpolatedWith (Palette::graphite, t);
        if (y == 0)
            return Palette::specular;
        if (y == h - 1)
            return Palette::recess;
        // Grip ridges, and the accent index across the middle.
        if (y == h / 2)
            return Palette::accentBright;
        if (y > 6 && y < h - 6 && y % 3 == 0)
            return c.interpolatedWith (Palette::black, 0.45f);
        if (y > 6 && y < h - 6 && y % 3 == 1)
            return c.interpolatedWith (Palette::white, 0.18f);
        return c;
    });
}
