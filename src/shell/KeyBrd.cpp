#include "KeyBrd.h"
#include "link/MidiCntrState.h"

KeyBrd::KeyBrd (MidiCntrState& s) : state (s)
{
    setOpaque (true);
    octaveStrip = std::make_unique<OctaveKeyClass>();
    octaveStrip->setScale (1.2f);
    addAndMakeVisible (*octaveStrip);

    pitchWheel = std::make_unique<WheelCnt> (64, true);
    pitchWheel->setBoundsF (12.0f, 160.0f, 44.0f, 200.0f);
    addAndMakeVisible (*pitchWheel);
    modWheel = std::make_unique<WheelCnt> (0, false);
    modWheel->setBoundsF (76.0f, 160.0f, 44.0f, 200.0f);
    addAndMakeVisible (*modWheel);

    channelLabel = std::make_unique<WynLabel>();
    channelLabel->setup ({}, "Arial", 14.0f, (int) 0xFFFFFFFF, juce::Font::plain, juce::Justification::centred);
    channelLabel->setStatusColours();
    channelLabel->setBounds (878, 20, 84, 24);
    addAndMakeVisible (*channelLabel);
    showCurrentChannel();

    setOctave (3);
}

KeyBrd::~KeyBrd() = default;

void KeyBrd::setOctave (int octave)
{
    state.keyboardOctave = octave;
    octaveStrip->setNote (12 * octave);
}

void KeyBrd::showCurrentChannel()
{
    channelLabel->setText ("Channel  " + juce::String (state.currentChannel));
}

void KeyBrd::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xFF17191C));
    state.frameLook.drawFramedPanel (g, getWidth(), getHeight(), juce::Colour (0x44000000));
}
