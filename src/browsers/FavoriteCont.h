#pragma once

#include "kit/OrvCont.h"
#include "kit/WynBut.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;

/** The favourites popup of a browser (mode 0 programs, 1 multis): 32 slots of one
    favourites block kept in "Favorites.dat". The owning browser listens to its buttons and
    to its never-shown assign box, and decides what a slot's recall or reassignment does.
    Its timer, started by the hub, recalls `currentSlot` 100 ms later as a press of RECALL. */
class FavoriteCont : public juce::Component,
                     public juce::ChangeListener,
                     public juce::ChangeBroadcaster,
                     public juce::Timer
{
public:
    static constexpr int numSlots = 32;

    FavoriteCont (MidiCntrState& state, int mode);
    ~FavoriteCont() override;

    /** The block from the file (96 zeros when it is missing). */
    void loadFavorites();
    /** Writes the slot into the block and saves the block at once. False when the slot is
        outside 0-31 or the block could not be saved (only a 96-byte block ever is). */
    bool storeFavoriteSlot (int slot, int kind, int number);
    bool saveFavorites() const;

    /** The kind (0 program, 1 multi) and number (0: empty) of a slot; 0 outside the block. */
    int getSlotKind (int slot) const;
    int getSlotNumber (int slot) const;

    /** Becomes a hidden, parked child of its browser, which listens to its buttons and
        to its assign box. */
    void attachTo (juce::Component& browser, wynbutListener& buttonListener, juce::ChangeListener& boxListener);
    /** Covers (0, 0, width, height) of the browser and shows itself. */
    void openPopup (int width, int height);
    /** Hidden and parked at (-100, -100, 0, 0), as the browsers leave it on CLOSE. */
    void closePopup();

    /** What a press of one of the popup's buttons asks of the owning browser. */
    struct Request
    {
        enum Kind
        {
            none,     // not one of the popup's buttons, or an empty slot
            handled,  // CLOSE: the popup closed itself
            assign,   // ASSIGN: the slot is kept in the assign box; the browser asks for the chooser
            recallOther, // a favourite of the other kind: the browser asks the hub for it
            recallOwn    // a favourite of the browser's own kind: the browser selects it
        } kind = none;
        int slot = 0, number = 0;
    };
    /** Acts on a press of CLOSE, ASSIGN or RECALL for the current slot. */
    Request buttonPressed (WynBut* source);
    /** Takes the assign box's events: a picked value (kind 17) is stored in the slot that
        the box holds, with the popup's own kind, and returned; -1 when none was picked. */
    int takeAssignment();

    void paint (juce::Graphics& g) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    void timerCallback() override;

    MidiCntrState& state;
    const int mode;
    juce::MemoryBlock block;
    /** Carries the value picked in the value chooser during a reassignment of slot
        `assignSlot`. Never shown; it has no address, so it sends nothing. */
    std::unique_ptr<OrvCont> assignBox;
    int assignSlot = 0;
    WynBut closeButton { "CLOSE", 0, true, 12.0f, 20 };
    /** Until the slots are built: recall and reassign the current slot. */
    WynBut recallButton { "RECALL", 0, true, 12.0f, 20 };
    WynBut assignButton { "ASSIGN", 0, true, 12.0f, 20 };
    int currentSlot = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FavoriteCont)
};
