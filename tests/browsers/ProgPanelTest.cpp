/*
 * Checks the program panel without a window: first the place, text, id and visibility of its
 * buttons, then how a filter fills the grid and who hears a button press. Each test builds the
 * panel over its own MidiCntrState, whose program bank also supplies the expected grid contents,
 * and ends by saving that state and closing its ports. The state is declared first, so it outlives
 * the panel that refers to it.
 */
#include "browsers/ProgPanel.h"

#include "kit/SyntheticMouse.h"
#include "link/MidiCntrState.h"

#include <gtest/gtest.h>

namespace
{
// Keeps the ids in the order of the presses, so a missing, repeated or foreign press shows in one
// comparison.
struct ProgPanelRecorder : wynbutListener
{
    std::vector<int> ids;
    void buttonClicked (WynBut*, int buttonId) override { ids.push_back (buttonId); }
};
} // namespace

TEST (ProgPanel, ControlsStandAtTheirPlacesAndOnlyCategoriesOneToTenShow)
{
    MidiCntrState state;
    ProgPanel panel (state);
    struct Place
    {
        const WynBut* button;
        const char* text;
        int id;
        juce::Rectangle<int> bounds;
    };
    // An index is a position, not an id: keypad entry 0 is the key "1". Ids also repeat between
    // groups, as 200 is both ALL and the minus key, so an id identifies a button only within its
    // group.
    const Place places[] = {
        { panel.closeButton, "CLOSE", 1111, { 838, 518, 60, 36 } },
        { panel.bankButtons[0], "FACTORY", 0, { 380, 268, 74, 34 } },
        { panel.bankButtons[1], "USER", 1, { 380, 316, 74, 34 } },
        { panel.bankButtons[2], "ALL", 200, { 380, 220, 74, 34 } },
        { panel.categoryButtons[1], "PIANO", 101, { 490, 218, 86, 34 } },
        { panel.categoryButtons[2], "E. PIANO", 102, { 592, 218, 86, 34 } },
        { panel.categoryButtons[3], "CLAV", 103, { 694, 218, 86, 34 } },
        { panel.categoryButtons[4], "ORGAN", 104, { 490, 266, 86, 34 } },
        { panel.categoryButtons[9], "DRUM/PERC", 109, { 694, 314, 86, 34 } },
        { panel.categoryButtons[10], "MISC", 110, { 592, 362, 86, 34 } },
        { panel.categoryButtons[11], "FM", 111, { 694, 362, 86, 34 } },
        { panel.categoryButtons[0], "- - - - -", 100, { -1000, 208, 86, 34 } },
        { panel.keypadButtons[0], "1", 1, { 760, 17, 44, 34 } },
        { panel.keypadButtons[5], "6", 6, { 852, 53, 44, 34 } },
        { panel.keypadButtons[9], "Clear", 99, { 760, 125, 44, 34 } },
        { panel.keypadButtons[10], "0", 0, { 806, 125, 44, 34 } },
        { panel.keypadButtons[11], "Enter", 100, { 852, 125, 44, 34 } },
        { panel.keypadButtons[12], "+", 201, { 696, 125, 44, 34 } },
        { panel.keypadButtons[13], "-", 200, { 640, 125, 44, 34 } },
    };
    for (const auto& p : places)
    {
        SCOPED_TRACE (p.text);
        EXPECT_EQ (p.button->text, p.text);
        EXPECT_EQ (p.button->buttonId, p.id);
        EXPECT_EQ (p.button->getBounds(), p.bounds);
        EXPECT_TRUE (p.button->showsToggleLamp());
    }
    ASSERT_EQ (panel.categoryButtons.size(), 15);
    ASSERT_EQ (panel.keypadButtons.size(), 14);
    // Categories 11 to 14 have buttons too, FM among them, but these stay hidden like number 0.
    for (int c = 0; c < 15; ++c)
        EXPECT_EQ (panel.categoryButtons[c]->isVisible(), c >= 1 && c <= 10) << c;
    EXPECT_EQ (panel.categoryButtons[12]->text, "12");
    EXPECT_EQ (panel.bankButtons[0]->fontHeight, 11.0f);
    EXPECT_EQ (panel.keypadButtons[12]->fontHeight, 15.0f);
    EXPECT_EQ (panel.grid->getBounds(), juce::Rectangle<int> (0, 0, 274, 544));

    // Shown, the grid stands at its inset until a resize puts it home again.
    panel.showAt (4, 944, 598);
    // The inset is kept in the frame alone; the grid's own bounds still start at 0, 0.
    EXPECT_EQ (panel.gridFrame, juce::Rectangle<int> (30, 26, 274, 544));
    EXPECT_EQ (panel.getBounds(), juce::Rectangle<int> (0, 0, 944, 598));
    EXPECT_EQ (panel.grid->getBounds(), juce::Rectangle<int> (0, 0, 274, 544));
    EXPECT_EQ (panel.channel, 4);
    EXPECT_EQ (state.currentPage, 122);
    state.saveStateAndClosePorts();
}

TEST (ProgPanel, FilterListsFmAndButtonsReachOnlyTheirListeners)
{
    MidiCntrState state;
    ProgPanel panel (state);
    // The filter is set directly, since the button for category 11 is hidden.
    panel.setFilter (2, 11);
    EXPECT_FALSE (panel.categoryButtons[11]->isVisible());
    // An empty grid would pass the loop over its ids without checking anything.
    ASSERT_FALSE (panel.grid->ids.isEmpty());
    int fm = 0;
    // Counts the matches independently over all 16384 numbers, asking for existence before the
    // category.
    for (int n = 0; n < 16384; ++n)
        fm += state.model.programBank->exists (n) && state.model.programBank->getCategory (n) == 11 ? 1 : 0;
    EXPECT_EQ (panel.grid->ids.size(), fm);
    for (int id : panel.grid->ids)
        EXPECT_EQ (state.model.programBank->getCategory (id), 11);

    // No owner registered: a press changes nothing.
    const auto ids = panel.grid->ids;
    // Presses every button in the three groups. The panel does not act on its own buttons, so the
    // grid and the filter must stay as they are.
    for (auto* list : { &panel.keypadButtons, &panel.bankButtons, &panel.categoryButtons })
        for (auto* b : *list)
            b->notifyButtonListeners();
    EXPECT_EQ (panel.grid->ids, ids);
    EXPECT_EQ (panel.filterMode, 2);

    ProgPanelRecorder owner, other;
    panel.keypadButtons[3]->addListener (&owner);
    panel.categoryButtons[4]->addListener (&other);
    // Pressing down is enough, without a release. Keypad entry 3 is the key "4", hence the id 4.
    panel.keypadButtons[3]->mouseDown (syntheticMouseEventAtCentre (*panel.keypadButtons[3]));
    EXPECT_EQ (owner.ids, std::vector<int> { 4 });
    EXPECT_TRUE (other.ids.empty());
    state.saveStateAndClosePorts();
}
