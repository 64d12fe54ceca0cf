#include "OctaveKeyClass.h"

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

void OctaveKeyClass::paint (juce::Graphics& g)
{
    // Until the strip picture is drawn: the range in grey, the two played octaves lit.
    g.fillAll (juce::Colour (0xFF101113));
    const float perNote = (float) getWidth() / 128.0f;
    g.setColour (juce::Colour (0xFF6D727A));
    g.fillRect ((float) note * perNote, 2.0f, 24.0f * perNote, (float) getHeight() - 4.0f);
}
