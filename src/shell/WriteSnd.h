#pragma once

#include "kit/PendingControlEvents.h"
#include "kit/WynBut.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** The write dialog for the edited program of a channel (object kind 11) or the edited
    multi (114). It reports on its pending list: kind 13 for CANCEL. */
class WriteSnd : public juce::Component,
                 public juce::ChangeListener,
                 public wynbutListener,
                 public PendingControlEvents
{
public:
    WriteSnd (MidiCntrState& state, int objectKind, int objectNumber, int channel);

    /** Covers (x, 0, width, 768) and places the buttons for that width. */
    void showAt (int x, int width, int requestKind);

    void buttonClicked (WynBut* source, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    void paint (juce::Graphics& g) override;

    MidiCntrState& state;
    const int objectKind;
    const int objectNumber;
    const int channel;
    int requestKind = 0;

private:
    juce::OwnedArray<WynBut> buttons;
    WynBut* cancelButton = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WriteSnd)
};
