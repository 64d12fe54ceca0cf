#include "MixButt.h"
#include "kit/KitFont.h"

MixButt::MixButt()
{
    for (int i = 0; i < 16; ++i)
    {
        auto& slot = slots[(size_t) i];
        slot = std::make_unique<NameSlot> (NameSlot::channelButton, i);
        slot->setBounds (61 * i, 18, 58, 44);
        addAndMakeVisible (*slot);
    }
    setSize (944, height);
}

void MixButt::paint (juce::Graphics& g)
{
    // Drawn, not copied from a picture: the opaque slots cut the clip into many pieces, and
    // the framework's image drawing through such a clip copies overlapping memory.
    paintRow (g);
}

void MixButt::paintRow (juce::Graphics& g)
{
    g.setColour (juce::Colour (lineColour));
    g.drawLine (0.0f, 0.5f, (float) getWidth(), 0.5f, 1.0f);
    for (int k = 0; k < 16; ++k)
    {
        const float x = (float) (-1 + 61 * k) + 0.5f;
        g.drawLine (x, 0.0f, x, (float) height, 1.0f);
    }
    g.setColour (juce::Colour (captionColour));
    g.setFont (kitFont (11.0f));
    for (int n = 1; n <= 16; ++n)
        g.drawText ("Chn. " + juce::String (n), -1 + 61 * (n - 1), 2, 58, 14, juce::Justification::centred, true);
}
