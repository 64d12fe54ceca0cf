#pragma once

#include "MIDI_SetupListener.h"
#include "kit/TypedListenerList.h"
#include "kit/WynBut.h"
#include "kit/WynLabel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;
class PopupMenuShower;

/** The MIDI setup page: the chosen input and output device, a status line, and buttons
    that close the page or start a receive. A press on a device box opens its list; every
    choice goes to its MIDI_SetupListeners. */
class MIDI_Setup : public juce::Component,
                   public wynbutListener,
                   public juce::ChangeListener
{
public:
    static constexpr int inputListCode = 300, thirdListCode = 301, outputListCode = 302;

    explicit MIDI_Setup (MidiCntrState& state);

    /** Adds the listener when it is not yet in the list, under the page's lock. */
    void addListener (MIDI_SetupListener* listener) { listeners.add (listener); }
    bool hasListener (MIDI_SetupListener* listener) const { return listeners.contains (listener); }

    /** The lists become "NONE" followed by the names, so that index n is device number n. */
    void setDeviceLists (const juce::StringArray& inputs, const juce::StringArray& outputs);
    /** Covers (0, top, width, height) and places its controls, the panel centred as on the
        narrowest window (panelShift). */
    void placePanel (int top, int width, int height);
    /** How far right of its places the panel stands on a page of that width: none up to
        the width it is centred in, then centred. The transfer dialog opened from the page
        stands with it. */
    static int panelShift (int width) { return juce::jmax (0, (width - centredInWidth) / 2); }
    static constexpr int centredInWidth = 1028;
    void setStatusText (const juce::String& text);

    void notifyListeners (int code, int value);

    /** The list a press at (x, y) of the unshifted panel opens: 300, 301 or 302, or 0 outside the boxes. */
    static int listCodeAt (int x, int y);
    /** Opens the list of that code under its box, the current entry ticked (nothing for
        fewer than two entries); a chosen entry becomes the list's selection and is
        reported with its index. */
    void choosePort (int code);
    /** Where the lists are shown; null shows them on the screen at this page. */
    void setMenuShower (PopupMenuShower* shower) { menuShower = shower; }

    void buttonClicked (WynBut* source, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    void mouseDown (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;

    /** The device boxes and their lamps, in the page's space. */
    static constexpr int boxX = 234, boxWidth = 550, boxHeight = 40, inputBoxY = 220, outputBoxY = 310;
    static juce::Rectangle<int> lampArea (int boxY) { return { 744, boxY + 10, 32, 16 }; }
    static constexpr int thirdBoxY = 400;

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
    void paintDeviceBox (juce::Graphics& g, int y, const juce::String& name, bool open) const;

    TypedListenerList<MIDI_SetupListener> listeners;
    int shift = 0;
    PopupMenuShower* menuShower = nullptr;
    /** Invisible stand-ins for the painted boxes, under which their lists open: away from
        the press, so that its release can never choose an entry. */
    juce::Component inputBox, outputBox, thirdBox;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MIDI_Setup)
};
