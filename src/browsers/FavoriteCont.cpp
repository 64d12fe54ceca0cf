/*
 * Shows the favourites as a grid of slot buttons and keeps their entries in the state's favourites
 * block, three bytes for a slot. Loading runs from the block to the buttons; storing reads the
 * file again, changes the block, labels the button and saves. A slot's change message is turned
 * into an action by slotChanged and performed by carryOut, with the browser supplying the
 * functions. A reassignment takes two steps: a hold parks the slot in the assign box, and
 * takeAssignment later stores the picked number there.
 */
#include "FavoriteCont.h"
#include "kit/KitFont.h"
#include "link/MidiCntrState.h"
#include "model/BigEndian.h"

// The order matters: the slots must exist before loadFavorites labels them, and the assign box
// before holdInAssignBox writes to it.
FavoriteCont::FavoriteCont (MidiCntrState& s, int m) : state (s), mode (m)
{
    closeButton.setTextColour (juce::Colour (0xFFFFFFFF));
    closeButton.setShowsToggleLamp (true);
    closeButton.setHomeBounds (912, 540, 60, 36);
    addAndMakeVisible (closeButton);

    for (int i = 0; i < numSlots; ++i)
    {
        auto* slot = slots.add (new FavBut());
        const auto at = slotPosition (i);
        slot->baseX = at.x;
        slot->baseY = at.y;
        slot->restoreHomePosition();
        // Slots 20 to 31 are children too, but stay hidden; they are still loaded, labelled and
        // listened to like the rest.
        if (i < shownSlots)
            addAndMakeVisible (slot);
        else
            addChildComponent (slot);
    }

    assignBox = std::make_unique<OrvCont> (&state);
    // For multis the box starts at 93, which is outside the slots 0 to 31, so storeFavoriteSlot
    // refuses it until a hold puts a real slot there.
    holdInAssignBox (mode == 0 ? 0 : 93);
    addChildComponent (*assignBox);

    loadFavorites();
}

FavoriteCont::~FavoriteCont()
{
    // Stopped while the slots still exist, since timerCallback uses them.
    stopTimer();
}

juce::Point<int> FavoriteCont::slotPosition (int slot)
{
    // Slots run left to right, then down. Slot 5 is in column 1 of row 1, which gives (12 + 224,
    // 34 + 110) = (236, 144).
    return { 12 + 224 * (slot % 4), 34 + 110 * (slot / 4) };
}

// The slot number travels as the box's parameter id, which is how getAssignSlot finds it again.
// The mode decides the name and the last argument.
void FavoriteCont::holdInAssignBox (int slot)
{
    if (mode == 0)
        assignBox->setParameter (slot, "Program Assign", 0, 8191, 2100);
    else
        assignBox->setParameter (slot, "Multi Assign", 0, 8191, 2800);
}

void FavoriteCont::loadFavorites()
{
    state.loadFavoritesBlock();
    for (int s = 0; s < numSlots; ++s)
        setFavoriteSlot (s, getSlotKind (s), getSlotNumber (s));
}

int FavoriteCont::getSlotKind (int slot) const
{
    if (slot < 0 || slot >= numSlots)
        return 0;
    const auto& block = state.favoritesBlock;
    // An entry is one byte of kind followed by two of number, high byte first: slot 2 has its kind
    // at byte 6 and its number at bytes 7 and 8.
    return (int) BigEndian::read8 (static_cast<const juce::uint8*> (block.getData()), block.getSize(), (size_t) (3 * slot));
}

int FavoriteCont::getSlotNumber (int slot) const
{
    if (slot < 0 || slot >= numSlots)
        return 0;
    const auto& block = state.favoritesBlock;
    return (int) BigEndian::read16 (static_cast<const juce::uint8*> (block.getData()), block.getSize(),
                                    (size_t) (3 * slot + 1));
}

// Changes only the button, not the block, so the entry lasts only if storeFavoriteSlot writes it
// as well.
void FavoriteCont::setFavoriteSlot (int slot, int kind, int number)
{
    if (slot < 0 || slot >= numSlots)
        return;
    auto& button = *slots.getUnchecked (slot);
    // Both are kept before the kind is checked, because slotChanged reads them from the button
    // even when the face was not relabelled.
    button.number = number;
    button.kind = kind;
    if (kind != 0 && kind != 1)
        return;
    // A number of 0 means an empty slot, so neither bank is asked about it.
    if (number <= 0)
        button.setSlot (0, 0, {}, {}, kind, {});
    else if (kind == 0)
    {
        const auto& programs = *state.model.programBank;
        const int category = programs.getCategory (number);
        button.setSlot (number, category, programs.getName (number), programCategoryName (category), 0,
                        programs.getEngineName (number));
    }
    else
    {
        button.setSlot (number, 0, state.model.setupBank->getSetupName (number), {}, 1, {});
    }
}

bool FavoriteCont::storeFavoriteSlot (int slot, int kind, int number)
{
    if (slot < 0 || slot >= numSlots)
        return false;
    // This relabels every slot from the block, so it has to come before the new entry is written
    // and shown.
    loadFavorites();
    auto& block = state.favoritesBlock;
    // A short or empty block grows to 96 bytes with zeros, so the added slots read as empty. It
    // must grow before the data pointer is taken, since resizing can move the memory.
    if (block.getSize() < (size_t) (3 * numSlots))
        block.setSize ((size_t) (3 * numSlots), true);
    auto* bytes = static_cast<juce::uint8*> (block.getData());
    bytes[3 * slot] = (juce::uint8) kind;
    // The number is split to match read16: 300 becomes 1 and 44, read back as 1 * 256 + 44. Two
    // bytes hold at most 65535.
    bytes[3 * slot + 1] = (juce::uint8) (number / 256);
    bytes[3 * slot + 2] = (juce::uint8) (number % 256);
    setFavoriteSlot (slot, kind, number);
    const bool saved = state.saveFavoritesBlock();
    // The header line depends on whether the save worked, so the whole popup is drawn again.
    repaint();
    return saved;
}

bool FavoriteCont::lastSaveFailed() const
{
    return state.favoritesUnsaved;
}

void FavoriteCont::attachTo (juce::Component& browser, wynbutListener& buttonListener, juce::ChangeListener& slotListener)
{
    browser.addChildComponent (*this);
    closePopup();
    closeButton.addListener (&buttonListener);
    for (auto* slot : slots)
        slot->addChangeListener (&slotListener);
    assignBox->addChangeListener (&slotListener);
}

void FavoriteCont::carryOut (const SlotAction& action, const std::function<void (int kind, int id, int value)>& post,
                             const std::function<void (int number)>& choose)
{
    switch (action.kind)
    {
        // The slot is not passed on, because slotChanged has already put it in the assign box.
        case SlotAction::reassign: post (19, 0, 0); break;
        case SlotAction::recallOther: post (24, action.slot, action.number); break;
        case SlotAction::recallOwn:
            choose (action.number);
            highlightSlot (action.slot);
            break;
        case SlotAction::highlight: highlightSlot (action.slot); break;
        case SlotAction::none: break;
    }
}

void FavoriteCont::detachFrom (juce::ChangeListener& slotListener)
{
    for (auto* slot : slots)
        slot->removeChangeListener (&slotListener);
    assignBox->removeChangeListener (&slotListener);
}

void FavoriteCont::openPopup (int width, int height)
{
    loadFavorites();
    for (auto* slot : slots)
        slot->restoreHomePosition();
    closeButton.setHomeBounds (912, 540, 60, 36);
    // JUCE ignores setAlwaysOnTop when the flag does not change, so it is switched off first to
    // make the second call bring the popup to the front on each opening.
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    setBounds (0, 0, width, height);
    setVisible (true);
}

void FavoriteCont::closePopup()
{
    setVisible (false);
    setBounds (-100, -100, 0, 0);
}

FavoriteCont::SlotAction FavoriteCont::slotChanged (juce::ChangeBroadcaster* source)
{
    SlotAction action;
    for (int i = 0; i < numSlots; ++i)
        if (source == slots.getUnchecked (i))
            action.slot = i;
    // A source that is not a slot, such as the assign box, leaves slot at -1 and must return here,
    // before the index is used.
    if (action.slot < 0)
        return action;

    auto& slot = *slots.getUnchecked (action.slot);
    if (slot.resultCode == FavBut::held)
    {
        holdInAssignBox (action.slot);
        // The box takes over the current number only if the slot is of this popup's kind, as a
        // number of the other kind belongs to another bank.
        if (slot.kind == mode && slot.number > 0)
            assignBox->setValue (slot.number);
        slot.setHighlight (false);
        action.kind = SlotAction::reassign;
    }
    else if (slot.resultCode == FavBut::pressed && slot.number > 0)
    {
        // A kind that is neither 0 nor 1 counts as a multi.
        const bool ownKind = (mode == 0) == (slot.kind == 0);
        action.number = slot.number;
        action.kind = ownKind ? SlotAction::recallOwn : SlotAction::recallOther;
    }
    else
    {
        action.kind = SlotAction::highlight;
    }
    return action;
}

// A slot outside the range, such as -1, puts out all the highlights and lights none.
void FavoriteCont::highlightSlot (int slot)
{
    for (int i = 0; i < numSlots; ++i)
        if (i != slot)
            slots.getUnchecked (i)->setHighlight (false);
    if (slot >= 0 && slot < numSlots)
        slots.getUnchecked (slot)->setHighlight (true);
}

int FavoriteCont::takeAssignment()
{
    // The order of the events decides: a 19 ahead of the first 17 means that nothing is stored.
    for (auto event : assignBox->takePendingEvents())
    {
        if (ControlEvents::kindOf (event) == 19)
            return -1;
        if (ControlEvents::kindOf (event) == 17)
        {
            const int number = assignBox->getValue();
            // The number is returned whether or not the file could be written; lastSaveFailed
            // tells the two apart.
            storeFavoriteSlot (getAssignSlot(), mode, number);
            return number;
        }
    }
    return -1;
}

void FavoriteCont::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xFF191919));
    g.setColour (juce::Colour (0xFFF0F0F0));
    g.setFont (kitFont (23.2f));
    g.drawText ("Favorites", 24, 0, 200, 30, juce::Justification::centredLeft, true);
    g.setColour (juce::Colour (0xFF858383));
    g.setFont (kitFont (15.0f));
    // The header row is free to the popup's right edge; the hint needs more than 300.
    g.drawText (lastSaveFailed() ? unsavedText : hintText, 180, 0, juce::jmax (300, getWidth() - 196), 30,
                juce::Justification::centredLeft, true);
}

void FavoriteCont::timerCallback()
{
    // currentSlot is a public field that others set, so it is checked before the unchecked access
    // below.
    if (currentSlot < 0 || currentSlot >= numSlots)
    {
        stopTimer();
        return;
    }
    // The owning browser may hide this popup from the press, but never deletes it.
    auto& slot = *slots.getUnchecked (currentSlot);
    slot.startBlinking();
    stopTimer();
    slot.stopBlinking();
}
