#pragma once

#include "MIDI_SetupListener.h"
#include "kit/TypedListenerList.h"
#include "kit/WynBut.h"
#include "kit/WynLabel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;

/** The MIDI setup page: the chosen input and output device, a status line, and buttons
    that close the page or start a receive. Every choice goes to its MIDI_SetupListeners. */
class MIDI_Setup : public juce::Component,
                   public wynbutListener,
                   public juce::ChangeListener
{
public:
    explicit MIDI_Setup (MidiCntrState& state);

    /** Adds the listener when it is not yet in the list, under the page's lock. */
    void addListener (MIDI_SetupListener* listener) { listeners.add (listener); }
    bool hasListener (MIDI_SetupListener* listener) const { return listeners.contains (listener); }

    /** The lists become "NONE" followed by the names, so that index n is device number n. */
    void setDeviceLists (const juce::StringArray& inputs, const juce::StringArray& outputs);
    /** Covers (0, top, width, height) and places its controls. */
    void placePanel (int top, int width, int height);
    void setStatusText (const juce::String& text);

    void notifyListeners (int code, int value);

    void buttonClicked (WynBut* source, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    void paint (juce::Graphics& g) override;

    MidiCntrState& state;
    juce::StringArray inputNames { "NONE" }, outputNames { "NONE" };
    int inputSelection = 0, thirdSelection = 0, outputSelection = 0;
    bool inputOpen = false, outputOpen = false;
    std::unique_ptr<WynLabel> statusLabel;
    WynBut okButton { "OK", 1111, false, 18.0f, 20 };
    WynBut pollButton { "POLL", 999, false, 18.0f, 20 };
    WynBut receiveButton { "RECEIVE DATA", 999, false, 18.0f, 20 };
    WynBut transmitButton { "TRANSMIT DATA", 999, false, 18.0f, 20 };

private:
    TypedListenerList<MIDI_SetupListener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MIDI_Setup)
};
