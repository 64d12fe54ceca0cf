/*
 * Lets the user slide a two-octave window over a miniature keyboard. The pointer's x becomes an
 * unscaled position, then a white key's note, which setNote clamps and from which it derives the
 * octave; paint shades both sides of the window.
 */
#include "OctaveKeyClass.h"
#include "ShellSkin.h"
#include "kit/SkinImage.h"

#include "VX9Resources.h"

OctaveKeyClass::OctaveKeyClass()
{
    setOpaque (true);
}

void OctaveKeyClass::setScale (float s)
{
    scale = s;
    setBounds ((int) (300 * s), (int) (19 * s), (int) (269 * s), (int) (18 * s));
}

void OctaveKeyClass::setNote (int n)
{
    note = juce::jlimit (0, 127, n);
    octave = note / 12;
    repaint();
}

int OctaveKeyClass::noteToPosition (int n)
{
    return ShellSkin::noteToStripPosition (n);
}

// Seven white keys make an octave: position 30 is white key 8.4, so octave 1, key 1, note 14.
int OctaveKeyClass::positionToNote (float p)
{
    static constexpr int naturals[7] = { 0, 2, 4, 5, 7, 9, 11 };
    const double u = (double) p / 3.573;
    const int o = (int) (u / 7.0);
    const int w = (int) (u - 7.0 * o);
    if (w >= 0 && w <= 6)
        return 12 * o + naturals[w];
    return (int) u + 5 * o;
}

// The window is 50 units wide, so at scale 1 taking off 25 centres it on the pointer: x 55 gives
// position 30.
void OctaveKeyClass::pick (int x)
{
    // The offset is in scaled units, as the strip has always placed it.
    if (x >= 0 && x <= getWidth())
        setNote (positionToNote ((float) x / scale - 25.0f * scale));
}

void OctaveKeyClass::paint (juce::Graphics& g)
{
    const float s = scale;
    const int x1 = (int) ((float) noteToPosition (note) * s);
    const int x2 = juce::jmax (0, (int) ((float) noteToPosition (note + 24) * s));
    const int h = (int) (18 * s);
    // Decoded when the strip first shows: the drawer that holds it starts closed.
    if (! strip.isValid())
        strip = loadSkinImage (VX9Resources::OctaveStrip_png, VX9Resources::OctaveStrip_pngSize);
    g.drawImage (strip, 0, 0, (int) (269 * s), h, 0, 0, strip.getWidth(), strip.getHeight());
    g.setColour (juce::Colour (shadeColour));
    g.fillRect (x2, 0, juce::roundToInt (270 * s), h);
    g.fillRect (0, 0, x1, h);
}
