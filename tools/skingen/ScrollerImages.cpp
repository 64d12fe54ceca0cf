// The scroll bar's arrow caps and thumbs, vertical and horizontal.
#include "Palette.h"
#include "RaisedPlate.h"
#include "SkinLook.h"
#include "SkinRegistry.h"
#include "kit/ScrollKeysSkin.h"

namespace
{
using namespace ScrollKeysSkin;

/** An arrow cap: a small raised graphite button with a steel triangle pointing at
    `degrees` (0 up, 90 right, 180 down, 270 left). */
void drawCap (juce::Image& image, float degrees)
{
    juce::Graphics g (image);
    // The plate's 1-pixel outline is centred on its edge, so this half-pixel inset keeps the whole
    // stroke inside the image.
    const auto area = image.getBounds().toFloat().reduced (0.5f);
    RaisedPlate::draw (g, area, 2.5f, Palette::graphiteLight, Palette::charcoalRaised, 0.04f, 101, 1.2f);

    juce::Path arrow;
    // The triangle is laid around the origin with its tip up, so it is turned in place before
    // being moved to the cap's centre. At 90 degrees the tip (0, -3.6) lands at (3.6, 0), pointing
    // right.
    arrow.addTriangle (0.0f, -3.6f, 4.2f, 2.4f, -4.2f, 2.4f);
    const auto place = juce::AffineTransform::rotation (juce::degreesToRadians (degrees)).translated (area.getCentreX(), area.getCentreY() + 0.2f);
    // The shadow's offset is added after the rotation, so it falls to the lower right whichever
    // way the arrow points.
    g.setColour (Palette::black.withAlpha (0.6f));
    g.fillPath (arrow, place.translated (0.6f, 0.8f));
    g.setColour (Palette::steelLight);
    g.fillPath (arrow, place);
}

/** A thumb with grip ridges across its length. */
void drawThumb (juce::Image& image, bool vertical)
{
    juce::Graphics g (image);
    const auto area = image.getBounds().toFloat().reduced (1.0f);
    juce::Path thumb;
    thumb.addRoundedRectangle (area, 3.0f);
    if (vertical)
        SkinLook::fillBrushed (g, thumb, Palette::steelLight, Palette::steelDark, 0.05f, 103);
    else
    {
        // The texture is as large as the image and placed without a transform, so it covers the
        // thumb without repeating.
        const auto texture = SkinLook::brushedTextureVertical (image.getWidth(), image.getHeight(), Palette::steelLight, Palette::steelDark, 0.05f, 104);
        g.setFillType (juce::FillType (texture, {}));
        g.fillPath (thumb);
    }
    {
        // The clip ends with this block, because half of the outline stroked later lies outside
        // the thumb's shape.
        juce::Graphics::ScopedSaveState save (g);
        g.reduceClipRegion (thumb);
        const float middle = vertical ? area.getCentreY() : area.getCentreX();
        // Each ridge is a dark pixel followed by a light one, and the step of 3 leaves one pixel
        // of metal between ridges. The first covers middle - 6.5 to middle - 4.5, and the next
        // starts at middle - 3.5.
        for (float d : { -6.0f, -3.0f, 0.0f, 3.0f, 6.0f })
        {
            const float at = middle + d - 0.5f;
            g.setColour (Palette::black.withAlpha (0.5f));
            if (vertical)
                g.fillRect (area.getX() + 3.0f, at, area.getWidth() - 6.0f, 1.0f);
            else
                g.fillRect (at, area.getY() + 3.0f, 1.0f, area.getHeight() - 6.0f);
            g.setColour (Palette::white.withAlpha (0.3f));
            if (vertical)
                g.fillRect (area.getX() + 3.0f, at + 1.0f, area.getWidth() - 6.0f, 1.0f);
            else
                g.fillRect (at + 1.0f, area.getY() + 3.0f, 1.0f, area.getHeight() - 6.0f);
        }
    }
    SkinLook::softBevel (g, thumb, 1.2f, 0.55f, 0.6f);
    g.setColour (Palette::recess);
    g.strokePath (thumb, juce::PathStrokeType (1.0f));
}
} // namespace

VX9_SKIN_IMAGE ("LscrollCapUp.png", capSize, capSize) { drawCap (image, 0.0f); }
VX9_SKIN_IMAGE ("LscrollCapDown.png", capSize, capSize) { drawCap (image, 180.0f); }
VX9_SKIN_IMAGE ("LscrollCapLeft.png", capSize, capSize) { drawCap (image, 270.0f); }
VX9_SKIN_IMAGE ("LscrollCapRight.png", capSize, capSize) { drawCap (image, 90.0f); }
// The flag must agree with the order of the sizes, as drawThumb does not work out the long side
// itself.
VX9_SKIN_IMAGE ("LscrollThumbVertical.png", thumbThickness, thumbLength) { drawThumb (image, true); }
VX9_SKIN_IMAGE ("LscrollThumbHorizontal.png", thumbLength, thumbThickness) { drawThumb (image, false); }
