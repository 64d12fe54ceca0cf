// The program editor's pictures: the layer rows' name plate and the three drawbars.
#include "Palette.h"
#include "RaisedPlate.h"
#include "SkinLook.h"
#include "SkinRegistry.h"
#include "editors/program/ProgramPanelSkin.h"

namespace
{
using namespace ProgramPanelSkin;

/** A drawbar: the shaft in the finish of its registration, lit from the left, with the
    scale marks 1 to 8 up from its end (every second one across the whole shaft), and the
    handle at its end. */
void drawDrawbar (juce::Image& image, juce::Colour finish, juce::Colour shade, juce::Colour mark)
{
    using namespace ValueControlSkin;
    juce::Graphics g (image);
    const juce::Rectangle<float> shaft ((float) drawbarShaftX, 0.0f, (float) drawbarShaftWidth, (float) drawbarShaftLength + 2.0f);
    juce::ColourGradient lit (finish.brighter (0.2f), shaft.getX(), 0.0f, shade, shaft.getRight(), 0.0f, false);
    lit.addColour (0.4, finish);
    g.setGradientFill (lit);
    g.fillRect (shaft);
    g.setColour (Palette::edgeLight);
    g.fillRect (shaft.getX(), 0.0f, 1.0f, shaft.getHeight());
    g.setColour (Palette::edgeShade);
    g.fillRect (shaft.getRight() - 1.0f, 0.0f, 1.0f, shaft.getHeight());
    for (int k = 1; k <= drawbarMarks; ++k)
    {
        const float y = (float) (drawbarShaftLength - drawbarMarkRise (k)) - 0.75f;
        const float inset = k % 2 == 0 ? 1.0f : 2.5f;
        g.setColour (mark.withAlpha (0.9f));
        g.fillRect (shaft.getX() + inset, y, shaft.getWidth() - 2.0f * inset, 1.5f);
    }

    const juce::Rectangle<float> handle (0.5f, (float) drawbarShaftLength - 0.5f, (float) drawbarWidth - 1.0f,
                                         (float) drawbarHandleLength - 0.5f);
    juce::Path shape;
    shape.addRoundedRectangle (handle, 4.0f);
    SkinLook::fillBrushed (g, shape, finish, shade, 0.05f, 73);
    {
        juce::Graphics::ScopedSaveState save (g);
        g.reduceClipRegion (shape);
        SkinLook::gripRidges (g, handle.reduced (5.0f, 6.0f).withTrimmedBottom (22.0f), 3.0f);
    }
    // The footage disc near the handle's end.
    g.setColour (mark);
    g.fillEllipse (handle.getCentreX() - 6.0f, handle.getBottom() - 17.0f, 12.0f, 12.0f);
    SkinLook::softBevel (g, shape, 1.5f, 0.55f, 0.6f);
    g.setColour (Palette::recess);
    g.strokePath (shape, juce::PathStrokeType (0.8f));
}
} // namespace

VX9_SKIN_IMAGE ("LayerNamePlate.png", namePlateWidth, namePlateHeight)
{
    juce::Graphics g (image);
    g.fillAll (Palette::charcoal);
    // The rows show the top-left 160 x 38: the well is laid out for that part.
    RaisedPlate::sink (g, { 1.0f, 1.0f, (float) namePlateWidth - 2.0f, (float) namePlateHeight - 2.0f }, 3.0f);
    RaisedPlate::sink (g, { 1.0f, 1.0f, 158.0f, 36.0f }, 3.0f);
}

VX9_SKIN_IMAGE ("DrawbarBrown.png", drawbarWidth, drawbarHeight)
{
    drawDrawbar (image, Palette::walnut, Palette::walnutDark, Palette::ivory);
}
VX9_SKIN_IMAGE ("DrawbarWhite.png", drawbarWidth, drawbarHeight)
{
    drawDrawbar (image, Palette::ivory, Palette::ivoryShade, Palette::charcoal);
}
VX9_SKIN_IMAGE ("DrawbarBlack.png", drawbarWidth, drawbarHeight)
{
    drawDrawbar (image, Palette::graphiteLight, Palette::charcoalDeep, Palette::ivory);
}
