// The program editor's pictures: the layer rows' name plate and the three drawbars.
#include "Palette.h"
#include "RaisedPlate.h"
#include "SkinLook.h"
#include "SkinRegistry.h"
#include "editors/program/ProgramPanelSkin.h"

namespace
{
using namespace ProgramPanelSkin;

/** A drawbar: a steel rod down from the top and a handle of the finish below it. */
void drawDrawbar (juce::Image& image, juce::Colour top, juce::Colour bottom, juce::Colour mark)
{
    juce::Graphics g (image);
    const juce::Rectangle<float> rod ((float) drawbarRodX, 0.0f, (float) drawbarRodWidth, (float) drawbarRodLength);
    juce::Path rodShape;
    rodShape.addRectangle (rod);
    SkinLook::fillBrushed (g, rodShape, Palette::steelLight, Palette::steelDark, 0.06f, 71);
    g.setColour (Palette::edgeLight);
    g.fillRect (rod.getX(), rod.getY(), 1.0f, rod.getHeight());
    g.setColour (Palette::edgeShade);
    g.fillRect (rod.getRight() - 1.0f, rod.getY(), 1.0f, rod.getHeight());

    const juce::Rectangle<float> handle (0.5f, (float) drawbarRodLength - 1.0f, (float) drawbarWidth - 1.0f,
                                         (float) (drawbarHeight - drawbarRodLength) + 0.5f);
    juce::Path shape;
    shape.addRoundedRectangle (handle, 4.0f);
    SkinLook::fillBrushed (g, shape, top, bottom, 0.05f, 73);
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
