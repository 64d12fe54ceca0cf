#include "MIDI_Setup.h"
#include "link/MidiCntrState.h"

MIDI_Setup::MIDI_Setup (MidiCntrState& s) : state (s)
{
    statusLabel = std::make_unique<WynLabel>();
    statusLabel->setup ("------", "Arial", 24.0f, (int) 0xFFFFFFFF, juce::Font::plain, juce::Justification::centred);
    addAndMakeVisible (*statusLabel);
    for (auto* b : { &okButton, &pollButton, &receiveButton, &transmitButton })
    {
        b->addListener (this);
        addAndMakeVisible (b);
    }
    transmitButton.setVisible (false);
}

void MIDI_Setup::setDeviceLists (const juce::StringArray& inputs, const juce::StringArray& outputs)
{
    inputNames = { "NONE" };
    inputNames.addArray (inputs);
    outputNames = { "NONE" };
    outputNames.addArray (outputs);
}

void MIDI_Setup::placePanel (int top, int width, int height)
{
    setBounds (0, top, width, height);
    statusLabel->setBounds (214, 130, 600, 40);
    okButton.setHomeBounds (684, 480, 100, 36);
    pollButton.setHomeBounds (534, 480, 100, 36);
    pollButton.setVisible (false);
    receiveButton.setHomeBounds (234, 480, 140, 36);
    transmitButton.setHomeBounds (394, 480, 140, 36);
    setVisible (true);
}

void MIDI_Setup::setStatusText (const juce::String& text)
{
    statusLabel->setText (text);
}

void MIDI_Setup::notifyListeners (int code, int value)
{
    juce::Component::SafePointer<MIDI_Setup> self (this);
    listeners.callWhile ([&self] { return self != nullptr; },
                         [code, value] (MIDI_SetupListener& l) { l.midiSetupChanged (code, value); });
}

void MIDI_Setup::buttonClicked (WynBut* source, int)
{
    if (source == &okButton)
        notifyListeners (203, 0);
    else if (source == &pollButton)
        notifyListeners (201, 0);
    else if (source == &receiveButton)
        notifyListeners (2012, 0);
    else if (source == &transmitButton)
        notifyListeners (2013, 0);
}

void MIDI_Setup::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0x66000000));
    juce::Graphics::ScopedSaveState save (g);
    g.setOrigin (214, 120);
    state.frameLook.drawFramedPanel (g, 600, 425, juce::Colour (0xDD15222A));
}
