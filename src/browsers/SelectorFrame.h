#pragma once

#include "BrowserKeypad.h"
#include "kit/BigKnob.h"
#include "kit/LCD_Comp.h"
#include "kit/PendingControlEvents.h"
#include "kit/WynBut.h"
#include "kit/WynGrid.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;
class ObjBank;

/** Where a selector puts its parts, in panel positions (the panel's y is 0). */
struct SelectorLayout
{
    int pageId;
    int panelWidth, panelHeight;
    int displayStyle, displayWidth, displayHeight;
    juce::Point<int> displayAt;
    int backdropWidth, backdropHeight;
    /** The list's place and size; an empty size: the member builds no list. */
    juce::Rectangle<int> list;
    juce::Point<int> knobAt;
    BrowserKeypad::Layout keypad;
    juce::Rectangle<int> parkedAt;
    /** Whether hiding keeps the bounds for showSelector. */
    bool savesBounds;
};

/** A full-page picker of one bank: a list filtered by the filter buttons, a display, a
    knob, a keypad and step keys. Picks go to the owner as ControlEvents on the pending
    list (the list's own 7 and 14, and 13 from the closing button); the selector never
    writes the model. Message thread only. */
class SelectorFrame : public juce::Component,
                      public juce::ChangeListener,
                      public wynbutListener,
                      public PendingControlEvents
{
public:
    SelectorFrame (MidiCntrState& state, const SelectorLayout& layout);
    ~SelectorFrame() override;

    /** Keeps mode and value and has the list rebuild itself from its bank by them. */
    virtual void setFilter (int mode, int value);
    /** Shows the selector in the rectangle, in front, as the current page, with the panel
        centred across the width (cut equally on both sides when the width is smaller). */
    void showAt (int x, int y, int width, int height);
    /** Hides and parks the selector; the list, the filter and the lit button stay. */
    void hideSelector();
    /** Shows it again at the bounds it had when it was hidden. */
    void showSelector();
    bool isShown() const { return shown; }

    void buttonClicked (WynBut* source, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;

    static int panelX (int width, int panelWidth) { return (width - panelWidth) / 2; }

    MidiCntrState& state;
    const SelectorLayout layout;
    int objectType = 0;
    // Declared before the lists and the keypad, which are deleted first.
    std::unique_ptr<LCD_Comp> display;
    std::unique_ptr<BigKnob> knob;
    std::unique_ptr<WynGrid> grid;
    std::unique_ptr<BrowserKeypad> keypad;
    juce::OwnedArray<WynBut> filterButtons, commandButtons;
    int litFilter = 0;
    int filterMode = 0, filterValue = 0;
    bool shown = false;
    juce::Rectangle<int> savedBounds, panel, listFrame, backdrop;

protected:
    /** A filter or command button in the family's look, at its panel position. A filter
        button that is not listened to is shown but does nothing. */
    WynBut& addFilterButton (const juce::String& text, int buttonId, juce::Rectangle<int> bounds, bool listened = true);
    WynBut& addCommandButton (const juce::String& text, int buttonId, juce::Rectangle<int> bounds);
    /** Deletes the list and builds a new one on the bank: columns 50 and 180, the kit's
        layout and colours, at x 0 and y 0 in the layout's list size, heard by the selector. */
    void replaceGrid (const ObjBank& bank);
    /** Places every child at its panel position plus the panel's x, afresh on every show. */
    virtual void layoutPanel();
    /** The closing and the member's own commands, by index in the command list. */
    virtual void commandClicked (int index) = 0;
    /** The selector's own event: 13 with zeros. */
    void postOwnEvent();

private:
    void pressFilter (int index);
    void buildKnob();

    juce::Array<juce::Point<int>> filterPlaces, commandPlaces;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SelectorFrame)
};
