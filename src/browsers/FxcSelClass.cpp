/*
 * Lists the effect chains for one FX slot of a channel, narrows the list by category and shows the
 * chosen chain with its slot. The constructor lays out the buttons, initGrid supplies the list,
 * and showAt records which slot is being edited before it writes the display. Later captions are
 * compared with that record, so one for another slot leaves the display alone.
 */
#include "FxcSelClass.h"
#include "link/MidiCntrState.h"

const SelectorLayout FxcSelClass::selectorLayout {
    117,
    1010,
    660,
    2,
    212,
    103,
    { 386, 44 },
    280,
    150,
    { 36, 36, 274, 544 },
    { 660, 28 },
    { 786, 28, 57, 36, 45, 34, { 660, 136 }, { 716, 136 }, 45, 34 },
    { -3200, -3000, 50, 50 },
    false,
};

juce::Rectangle<int> FxcSelClass::categoryButtonBounds (int category)
{
    // Six buttons to a row: category 8 is in column 2 of row 1, at (370 + 168, 300 + 60) = (538,
    // 360).
    return { 370 + 84 * (category % 6), 300 + 60 * (category / 6), 72, 36 };
}

// The order of the calls must match the header's indexes: CLOSE before SELECT NONE, and the
// categories before ALL, which makes ALL number 18.
FxcSelClass::FxcSelClass (MidiCntrState& s) : SelectorFrame (s, selectorLayout)
{
    display->lineThreeX = 140;
    addCommandButton ("CLOSE", 0, { closeAt.x, closeAt.y, 60, 20 });
    addCommandButton ("SELECT NONE", 0, { 370, 480, 100, 36 });
    // "------" lists nothing of its own, so it is the one filter button that is not heard.
    for (int k = 0; k < categoryCount; ++k)
        addFilterButton (fxCategoryName (k), 100 + k, categoryButtonBounds (k), k != 0);
    addFilterButton ("ALL", 200, { 370, 242, 68, 34 });
}

void FxcSelClass::initGrid (int slot)
{
    listSlotType = slot;
    replaceGrid (state.model.fxChainBank->bank);
}

void FxcSelClass::setFilter (int mode, int value)
{
    if (mode != 2)
    {
        SelectorFrame::setFilter (mode, value);
        return;
    }
    // Without a list, or with a value that has no button, the earlier filter stays recorded.
    if (grid == nullptr || value < 0 || value >= filterButtons.size())
        return;
    filterMode = mode;
    filterValue = value;
    // The chains are looked up by the button's caption, so changing a caption also changes what it
    // lists.
    grid->setIdList (state.model.fxChainBank->getChainsInCategory (filterButtons[value]->text));
}

void FxcSelClass::showAt (int ch, int slot, int x, int y, int height, int chain, int width)
{
    // These are set first because showSlotCaption compares its arguments with them and would
    // otherwise skip the display.
    channel = ch;
    slotType = slot;
    chainNumber = chain;
    SelectorFrame::showAt (x, y, width, height);
    showSlotCaption (ch, slot, chain);
}

void FxcSelClass::resized()
{
    commandButtons[closeIndex]->setHomeBounds (panel.getX() + panel.getWidth() - 80, panel.getY() + getHeight() - 70, 60, 36);
}

juce::String FxcSelClass::slotCaption (int ch, int slot)
{
    // Channels count from 0, so channel 2 with slot type 3 reads "Ch. 3   AUX 1". Other slot types
    // give the channel alone.
    const char* name = slot == 0 ? "   Insert" : slot == 3 ? "   AUX 1" : slot == 6 ? "   AUX 2" : "";
    return "Ch. " + juce::String (ch + 1) + name;
}

void FxcSelClass::showSlotCaption (int ch, int slot, int chain)
{
    chainNumber = chain;
    if (ch != channel || slot != slotType)
        return;
    const auto& chains = state.model.fxChainBank->bank;
    display->setContent (chain, chains.getCategoryByte (chain), chains.getSubCategoryByte (chain), chains.getEntryName (chain),
                         chains.getCategoryName (chain), slotCaption (ch, slot), {});
}

void FxcSelClass::commandClicked (int index)
{
    if (index == closeIndex)
        postOwnEvent();
    else if (index == selectNoneIndex && grid != nullptr)
    {
        // The list reports "no chain" once; the highlighted row stays the chosen one.
        const int selected = grid->selectedId;
        grid->selectedId = 0;
        grid->postEvent (7);
        grid->selectedId = selected;
    }
}
