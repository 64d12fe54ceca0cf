#pragma once

#include "kit/LCD_Comp.h"
#include "kit/PendingControlEvents.h"
#include "kit/WynBut.h"
#include "kit/WynGrid.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;

/** The FX chain selector (117) for one FX slot of a channel (0 insert, 3 AUX 1, 6 AUX 2):
    the FX chain bank as a list and the chosen chain on a display. It reports on its
    pending list: the list's events (7 chosen, 14 moved; group = the slot type), 13 on
    CLOSE and 15 on EDIT. Created when opened and deleted when closed. */
class FxcSelClass : public juce::Component,
                    public juce::ChangeListener,
                    public wynbutListener,
                    public PendingControlEvents
{
public:
    static constexpr int panelWidth = 1010, panelHeight = 660;

    explicit FxcSelClass (MidiCntrState& state);
    ~FxcSelClass() override;

    /** Stores the slot type and builds a new list on the FX chain bank. */
    void initGrid (int slotType);
    void setFilter (int mode, int value);
    /** Stores channel, slot and chain, shows the selector in the rectangle, makes 117
        current and writes the slot caption. */
    void showAt (int channel, int slotType, int x, int y, int width, int height, int chain);
    void hideSelector();
    bool isShown() const { return shown; }
    /** "Ch. " with the channel (1-16) and the slot's name, and the chain on the display;
        for another channel or slot only the chain number is kept. */
    void showSlotCaption (int channel, int slotType, int chain);

    void buttonClicked (WynBut* source, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;

    static juce::String slotCaption (int channel, int slotType);

    MidiCntrState& state;
    std::unique_ptr<WynGrid> grid;
    std::unique_ptr<LCD_Comp> display;
    int channel = 0, slotType = 0, chainNumber = 0;
    int listSlotType = 0;
    int filterMode = 0, filterValue = 0;

private:
    void layOut();

    bool shown = false;
    juce::Rectangle<int> panel;
    juce::OwnedArray<WynBut> buttons;
    WynBut *closeButton = nullptr, *editButton = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FxcSelClass)
};
