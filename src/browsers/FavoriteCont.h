#pragma once

#include "kit/FavBut.h"
#include "kit/OrvCont.h"
#include "kit/WynBut.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

class MidiCntrState;

/** The favourites popup of a browser (mode 0 programs, 1 multis): 32 slots over the one
    favourites block that MidiCntrState keeps in "Favorites.dat", of which the first 20
    are shown. The owning browser listens to the slots, to CLOSE and to the never-shown
    assign box, and decides what a press or a hold does; the popup labels and stores the
    slots. Its timer, started by the hub, recalls `currentSlot` as a short press. */
class FavoriteCont : public juce::Component,
                     public juce::ChangeListener,
                     public juce::ChangeBroadcaster,
                     public juce::Timer
{
public:
    static constexpr int numSlots = 32;
    static constexpr int shownSlots = 20;

    FavoriteCont (MidiCntrState& state, int mode);
    ~FavoriteCont() override;

    /** Has the state read the file into the block (unless a change is unsaved), then labels
        every slot from the block. */
    void loadFavorites();
    /** Keeps the kind and number in the slot and labels its face: a program or a multi by
        its bank, an empty slot without a face; any other kind leaves the face as it was. */
    void setFavoriteSlot (int slot, int kind, int number);
    /** Reads the file first (so that what another copy saved is kept), writes the entry into
        the block, labels the slot and saves the block at once. False when the slot is outside
        0-31 or the save failed; the entry then stays, marked unsaved. */
    bool storeFavoriteSlot (int slot, int kind, int number);

    /** The kind and number (0: empty) of a slot in the block; 0 outside it. */
    int getSlotKind (int slot) const;
    int getSlotNumber (int slot) const;
    /** The slot's place in the popup: four columns of eight rows. */
    static juce::Point<int> slotPosition (int slot);

    /** Becomes a hidden, parked child of its browser, which listens to CLOSE, to every
        slot and to the assign box. */
    void attachTo (juce::Component& browser, wynbutListener& buttonListener, juce::ChangeListener& slotListener);
    /** The browser stops listening to the slots and the assign box, before it goes. */
    void detachFrom (juce::ChangeListener& slotListener);
    /** Reads the file, puts the slots and CLOSE at home, and covers (0, 0, width, height)
        of the browser in front of its siblings. */
    void openPopup (int width, int height);
    /** Hidden and parked at (-100, -100, 0, 0), as the browsers leave it on CLOSE. */
    void closePopup();

    /** What a slot's change message asks of the owning browser. */
    struct SlotAction
    {
        enum Kind
        {
            none,        // not a slot of this popup
            reassign,    // held: the slot is in the assign box; the browser asks for the chooser
            recallOther, // a favourite of the other kind pressed: the browser asks the hub for it
            recallOwn,   // a favourite of the browser's own kind: the browser chooses it, then highlights
            highlight    // an empty slot pressed, or another state: only the highlight moves
        } kind = none;
        int slot = -1, number = 0;
    };
    SlotAction slotChanged (juce::ChangeBroadcaster* source);
    /** What a browser does with the action: a reassignment or a favourite of the other kind
        goes to `post` (kind 19, or 24 with the slot and number); one of its own kind is
        chosen by `choose` and then highlighted; an empty slot only takes the highlight. */
    void carryOut (const SlotAction& action, const std::function<void (int kind, int id, int value)>& post,
                   const std::function<void (int number)>& choose);
    /** Lights the slot's highlight and puts out every other. */
    void highlightSlot (int slot);
    /** The slot that the assign box holds (in its parameter id). */
    int getAssignSlot() const { return assignBox->getAddress().paramId; }
    /** Takes the assign box's events: a 19 ends the reading; at the first 17 the picked
        value is stored in the box's slot with the popup's kind and returned; -1 when none was
        picked. */
    int takeAssignment();

    bool lastSaveFailed() const;

    void paint (juce::Graphics& g) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    /** One short press of `currentSlot` (state 501, no hold); the popup's timer stops. */
    void timerCallback() override;

    static constexpr const char* hintText = "To reassign favorite Program or Multi press and hold";
    static constexpr const char* unsavedText = "Favourites could not be saved";

    MidiCntrState& state;
    const int mode;
    /** Carries the value picked in the value chooser during a reassignment, and the slot
        being reassigned in its parameter id. Never shown; it has no address, so it sends
        nothing. */
    std::unique_ptr<OrvCont> assignBox;
    juce::OwnedArray<FavBut> slots;
    // 11 high: "CLOSE" beside the lamp of a 60-pixel button has 34 pixels.
    WynBut closeButton { "CLOSE", 0, true, 11.0f, 20 };
    int currentSlot = 0;

private:
    void holdInAssignBox (int slot);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FavoriteCont)
};
