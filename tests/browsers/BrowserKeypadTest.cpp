/*
 * Presses keys on a keypad joined to a number display and a program grid, then checks what the
 * display shows, how often the list-all callback ran and which events the grid holds. A digit goes
 * to the display, while Enter runs the callback and then looks for the typed number in the grid.
 * The step keys start from the grid's selected row and leave the typed number out of it. Events
 * wait in the grid until a test takes them, so each check sees what came since the last one.
 */
#include "browsers/BrowserKeypad.h"
#include "model/BankBuilder.h"
#include "model/ObjBank.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace keypad_test
{
/** A keypad over a display and a grid of programs 1-3000 (all existing), listed as 1-20
    until "Enter" lists them all. */
struct Keypad
{
    Keypad()
    {
        bank.indexBank (138, BankBuilder::programs().upTo (3000).with (1234, BankBuilder::payload ("A", 40))
                                 .with (12, BankBuilder::payload ("B", 40)).with (7, BankBuilder::payload ("C", 40)).block(),
                        8191);
        grid.setDefaultLayout();
        grid.setHomeBounds (0, 310, 544);
        grid.setIdList ({ 20, 21 });
    }
    void press (std::initializer_list<int> keys)
    {
        for (int k : keys)
            pad.press (k);
    }
    // Empties the grid's event queue and reduces each event to its kind and value. A second call
    // right after the first returns an empty list.
    std::vector<std::pair<int, int>> take()
    {
        std::vector<std::pair<int, int>> out;
        for (auto e : grid.takePendingEvents())
            out.push_back ({ ControlEvents::kindOf (e), ControlEvents::valueOf (e) });
        return out;
    }

    ObjBank bank;
    // The grid takes the bank by reference and the pad takes the display and grid, so the
    // declaration order matters: each is built after what it refers to.
    WynGrid grid { bank };
    LCD_Comp display { 0, 280, 150 };
    int listed = 0;
    // Widens the list from the two ids 20 and 21 before the keypad looks the number up. Without
    // the filter call, Enter on 12 would have no row to choose.
    BrowserKeypad pad { display, grid, [this] { ++listed; grid.setFilter (0, 4); } };
};
} // namespace keypad_test
using namespace keypad_test;

TEST (BrowserKeypad, TypesUpToFourDigitsAndChoosesOnEnter)
{
    constexpr int clear = BrowserKeypad::clearKey, enter = BrowserKeypad::enterKey;
    using Events = std::vector<std::pair<int, int>>;
    struct Case
    {
        const char* what;
        std::vector<int> keys;
        bool editing;
        int typed, listed;
        Events events;
    };
    // The number 9999 lies above the bank's 3000, so Enter finds no row and the digits stay. In
    // the last case 3333 fails the same way, the 1 is a dropped fifth digit, Clear empties the
    // display, and 7 is then found: two Enters, so listed is 2.
    const Case cases[] = {
        { "a fifth digit is dropped", { 1, 2, 3, 4, 5 }, true, 1234, 0, {} },
        { "a first 0 does nothing", { 0 }, false, 0, 0, {} },
        { "0 after a digit appends", { 7, 0 }, true, 70, 0, {} },
        { "Clear ends edit mode", { 4, clear }, false, 0, 0, {} },
        { "Clear then Enter lists all and chooses nothing", { 4, clear, enter }, false, 0, 1, {} },
        { "Enter on a listed number chooses it", { 1, 2, enter }, true, 12, 1, { { 14, 12 }, { 7, 12 } } },
        { "Enter on an unlisted number keeps edit mode", { 9, 9, 9, 9, enter }, true, 9999, 1, {} },
        { "digits then append until Clear", { 3, 3, 3, 3, enter, 1, clear, 7, enter }, true, 7, 2, { { 14, 7 }, { 7, 7 } } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        Keypad k;
        for (int key : c.keys)
            k.pad.press (key);
        EXPECT_EQ (k.display.isInEditMode(), c.editing);
        EXPECT_EQ (k.display.getTypedNumber(), c.typed);
        EXPECT_EQ (k.listed, c.listed);
        EXPECT_EQ (k.take(), c.events);
    }
}

TEST (BrowserKeypad, StepsChooseOnlyWhenARowIsSelected)
{
    Keypad k;
    k.pad.press (BrowserKeypad::stepBackKey);
    EXPECT_TRUE (k.take().empty()) << "nothing selected: a step back chooses nothing";
    k.pad.press (BrowserKeypad::stepForwardKey);
    EXPECT_EQ (k.take(), (std::vector<std::pair<int, int>> { { 14, 20 }, { 7, 20 } }));
    // From 20 the first step moves to 21 and gives 14 and 7. The second has no further row, so it
    // repeats the 7 without a 14.
    k.pad.step (1);
    k.pad.step (1);
    EXPECT_EQ (k.take(), (std::vector<std::pair<int, int>> { { 14, 21 }, { 7, 21 }, { 7, 21 } })) << "the last row again";
    k.grid.setIdList ({});
    k.pad.step (1);
    k.pad.step (-1);
    EXPECT_TRUE (k.take().empty());
}

TEST (BrowserKeypad, BuildsItsKeysInTheirOrderAtTheLayout)
{
    // The page and listener come before the keypad so that they outlive the buttons that refer to
    // them.
    juce::Component page;
    struct : wynbutListener
    {
        void buttonClicked (WynBut*, int id) override { ids.push_back (id); }
        std::vector<int> ids;
    } listener;
    Keypad k;
    // Keys stand three to a row from (806, 28), 58 apart across and 36 down. Button 5 is column 2,
    // row 1: 806 + 2 * 58 = 922 and 28 + 36 = 64. The minus key takes the first of the two
    // separate points and plus the second, although plus is built first.
    const BrowserKeypad::Layout layout { 806, 28, 58, 36, 46, 34, { 680, 136 }, { 736, 136 }, 46, 34 };
    k.pad.build (page, listener, layout);
    ASSERT_EQ (k.pad.buttons.size(), 14);
    const char* texts[] = { "1", "2", "3", "4", "5", "6", "7", "8", "9", "Clear", "0", "Enter", "+", "-" };
    const int ids[] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 99, 0, 100, 201, 200 };
    for (int i = 0; i < 14; ++i)
    {
        EXPECT_EQ (k.pad.buttons[i]->text, texts[i]);
        EXPECT_EQ (k.pad.buttons[i]->buttonId, ids[i]);
        EXPECT_EQ (k.pad.buttons[i]->getParentComponent(), &page);
        EXPECT_TRUE (k.pad.buttons[i]->showsToggleLamp());
        k.pad.buttons[i]->notifyButtonListeners();
    }
    EXPECT_EQ (listener.ids, std::vector<int> (std::begin (ids), std::end (ids)));
    EXPECT_EQ (k.pad.buttons[0]->getBounds(), juce::Rectangle<int> (806, 28, 46, 34));
    EXPECT_EQ (k.pad.buttons[5]->getBounds(), juce::Rectangle<int> (922, 64, 46, 34));
    EXPECT_EQ (k.pad.buttons[9]->getBounds(), juce::Rectangle<int> (806, 136, 46, 34));
    EXPECT_EQ (k.pad.buttons[11]->getBounds(), juce::Rectangle<int> (922, 136, 46, 34));
    EXPECT_EQ (k.pad.buttons[12]->getBounds(), juce::Rectangle<int> (736, 136, 46, 34));
    EXPECT_EQ (k.pad.buttons[13]->getBounds(), juce::Rectangle<int> (680, 136, 46, 34));
}
