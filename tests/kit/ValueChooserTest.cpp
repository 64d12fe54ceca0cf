/*
 * Opens the value chooser over a value box, drives it with synthetic mouse events and direct
 * button notifications, and checks what the panel shows and which edits reach the box. A pick is
 * queued in the list's `pending`, crosses to the chooser when the message loop runs, and ends as
 * an event in the box's own queue. So a test acts, calls settle(), and then reads boxEdits(),
 * which drains that queue.
 */
#include "SentBursts.h"
#include "SyntheticMouse.h"
#include "kit/KitFont.h"
#include "kit/OrvCont.h"
#include "kit/i_Control.h"
#include "link/MidiCntrState.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Fixture with one box and one chooser, both given the same state. The state is declared first, so
// it is built before them and destroyed after them.
struct Chooser : testing::Test
{
    MidiCntrState state;
    OrvCont box { &state };
    i_Control chooser { &state };

    // The body runs before the members are destroyed, so the state saves and closes while the box
    // and chooser still exist.
    ~Chooser() override { state.saveStateAndClosePorts(); }

    /** A box over minimum..maximum at `current` (plain numbers), the chooser open over it. */
    void open (int minimum, int maximum, int current, int displayCode = 0)
    {
        box.setParameter (5, "Cutoff", minimum, maximum, displayCode);
        box.setStyle (OrvCont::field, 0, 0, 120, 40);
        box.setValue (current);
        // Drops whatever the setup queued on the box, so a later boxEdits() reports what the
        // chooser did.
        box.takePendingEvents();
        chooser.showForBox (1024, 768, &box);
    }

    /** Lets the list's change messages reach the chooser. */
    void settle()
    {
        // The list queues its picks and delivers them from the message loop, so edits read before
        // this could be incomplete. 2000 bounds the wait.
        runMessageLoopUntil ([this] { return chooser.getList().pending.isEmpty(); }, 2000);
    }

    // Takes the edits queued since the last call, oldest first, and leaves the queue empty. A
    // wrong kind is reported without stopping, so the values are still collected.
    std::vector<int> boxEdits()
    {
        std::vector<int> values;
        for (auto e : box.takePendingEvents())
        {
            EXPECT_EQ (ControlEvents::kindOf (e), 17);
            values.push_back (ControlEvents::signedValueOf (e));
        }
        return values;
    }

    // Presses a key by notifying its listeners directly, with no mouse event. A missing id ends
    // this helper but not the calling test, because a fatal assertion returns from the enclosing
    // function.
    void key (int id)
    {
        auto* k = chooser.getKey (id);
        ASSERT_NE (k, nullptr) << id;
        k->notifyButtonListeners();
    }

    juce::String entry() { return chooser.getEntryLabel().getText(); }

    // Takes coordinates in the list's own space: 16 rows fill 480 pixels, so a row is 30 high. x =
    // 50 lands on the rows and x = 220 on the scroll bar.
    void pressList (int x, int y, int clicks = 1)
    {
        auto& list = chooser.getList();
        list.mouseDown (syntheticMouseEvent (list, { (float) x, (float) y }, clicks));
    }
    void releaseList (int x, int y)
    {
        auto& list = chooser.getList();
        list.mouseUp (syntheticMouseEvent (list, { (float) x, (float) y }));
    }
};
} // namespace

// Rows 0 to 15 open with the list at its top; from row 16 on, the selected row comes first, capped
// at 128 - 16 = 112 so the last page stays full. Thus 64 opens at 64, but 120 opens at 112. One
// chooser serves the cases in turn, so 5 after 64 also shows that the old scroll position is not
// kept.
TEST_F (Chooser, OpensWithTheCurrentValueSelectedAndScrolledIntoView)
{
    struct Case
    {
        int current, selected, first;
    };
    for (auto c : { Case { 64, 64, 64 }, Case { 5, 5, 0 }, Case { 15, 15, 0 }, Case { 16, 16, 16 }, Case { 120, 120, 112 }, Case { 127, 127, 112 } })
    {
        open (0, 127, c.current);
        auto& list = chooser.getList();
        EXPECT_EQ (list.getCount(), 128);
        EXPECT_EQ (list.visibleRows(), 16);
        EXPECT_EQ (list.getSelectedIndex(), c.selected) << c.current;
        EXPECT_EQ (list.getFirstRow(), c.first) << c.current;
        EXPECT_EQ (chooser.getSlider().getMaximum(), 127);
        EXPECT_EQ (chooser.getSlider().getPosition(), c.selected);
        EXPECT_TRUE (list.pending.isEmpty()) << "opening posts nothing";
    }
    EXPECT_TRUE (chooser.isShown());
    EXPECT_TRUE (chooser.isVisible());
    EXPECT_TRUE (chooser.isAlwaysOnTop());
    EXPECT_EQ (chooser.getBounds(), juce::Rectangle<int> (0, 0, 1024, 768));
    EXPECT_EQ (chooser.getNameLabel().getText(), "Cutoff");
    EXPECT_EQ (chooser.getValueLabel().getText(), "127");
    EXPECT_TRUE (boxEdits().empty());

    // Rows are values, not positions: a range from -64 puts value 0 in row 64.
    open (-64, 63, 0);
    EXPECT_EQ (chooser.getList().getSelectedIndex(), 64);
    EXPECT_EQ (chooser.getList().valueOfRow (0), -64);

    chooser.hideChooser();
    EXPECT_FALSE (chooser.isShown());
    EXPECT_FALSE (chooser.isVisible());
    EXPECT_EQ (chooser.getBounds(), juce::Rectangle<int> (-500, -500, 50, 50));
}

// Types each key sequence, checks the entry, then presses ENTER and checks whether the number was
// found among the list's values. ENTER clears the entry whether or not it finds a row.
TEST_F (Chooser, KeypadEntriesAndWhatEnterFinds)
{
    struct Case
    {
        const char* what;
        int minimum, maximum, current;
        std::vector<int> keys;
        juce::String entryBeforeEnter;
        std::vector<int> picked; // values set on the box once ENTER has been pressed
    };
    const int enter = 100, minus = -1, clear = 99;
    // The length limit is one more than the digits in the row count: four for 128 rows, three for
    // 10. A minus is not counted: 1, 2, minus gives "-12", then 3 and 4 make "-1234" and the 5 is
    // refused. An entry such as 1234 matches no value, so nothing is picked.
    const Case cases[] = {
        { "four digits at most for 128 rows", 0, 127, 64, { 1, 2, 3, 4, 5 }, "1234", {} },
        { "a number the list holds", 0, 127, 64, { 1, 0, 0 }, "100", { 100 } },
        { "a typed 0 gives way to the next digit", 0, 127, 64, { 0, 7 }, "7", { 7 } },
        { "0 alone", 0, 127, 64, { 0 }, "0", { 0 } },
        { "minus on an empty entry gives 0", 0, 127, 64, { minus }, "0", { 0 } },
        { "minus on 5 finds -5 on a -64..63 box", -64, 63, 0, { 5, minus }, "-5", { -5 } },
        { "minus on 5 only clears on a 0..127 box", 0, 127, 64, { 5, minus }, "-5", {} },
        { "minus twice is the number again", 0, 127, 64, { 5, minus, minus }, "5", { 5 } },
        { "a negative entry takes one character more", -64, 63, 0, { 1, 2, minus, 3, 4, 5 }, "-1234", {} },
        { "C clears", 0, 127, 64, { 1, 2, clear, 3 }, "3", { 3 } },
        { "ten rows: three characters", 0, 9, 4, { 1, 2, 3, 4 }, "123", {} },
    };
    for (const auto& c : cases)
    {
        open (c.minimum, c.maximum, c.current);
        for (int k : c.keys)
            key (k);
        EXPECT_EQ (entry(), c.entryBeforeEnter) << c.what;
        key (enter);
        EXPECT_EQ (entry(), "") << c.what;
        settle();
        EXPECT_EQ (boxEdits(), c.picked) << c.what;
        if (! c.picked.empty())
        {
            EXPECT_EQ (box.getValue(), c.picked.back()) << c.what;
            EXPECT_EQ (chooser.getSlider().getPosition(), chooser.getList().getSelectedIndex()) << c.what;
        }
        else
        {
            EXPECT_EQ (box.getValue(), c.current) << c.what;
        }
        // Failed expectations do not stop the loop, so the entry is cleared here to keep a
        // leftover out of the next case.
        chooser.getEntryLabel().setText ({}, juce::dontSendNotification);
    }
    // ENTER on an empty entry does nothing.
    open (0, 127, 64);
    key (enter);
    settle();
    EXPECT_TRUE (boxEdits().empty());
}

TEST_F (Chooser, PicksFromTheListSetTheBoxAndSendIt)
{
    open (0, 127, 64);
    box.setAddress (1, 43, 3, 0, 0, 0, 7);
    // settle() runs inside the recorded call because the box is set, and the value sent, when the
    // list's message arrives, not at the press.
    const auto sent = recordSentBy (state, [&] {
        pressList (50, 30 * 2 + 5); // row 66 (the list shows 64 at the top)
        settle();
    });
    EXPECT_EQ (boxEdits(), std::vector<int> { 66 });
    EXPECT_EQ (burstsOf (sent), (std::vector<SentBurst> { { 3, { 1, 0, 0, 0, 7 }, 66 } }));
    EXPECT_EQ (chooser.getValueLabel().getText(), "66");
    EXPECT_TRUE (chooser.isShown()) << "a single click leaves the chooser open";

    // A double-click picks on each press and once more for the double-click, then closes.
    pressList (50, 5);
    releaseList (50, 5);
    pressList (50, 5, 2);
    releaseList (50, 5);
    auto& list = chooser.getList();
    // The handlers are called directly, bypassing JUCE's dispatch, which would make this call for
    // a second click, so the test makes it itself.
    list.mouseDoubleClick (syntheticMouseEvent (list, { 50.0f, 5.0f }, 2));
    settle();
    EXPECT_EQ (boxEdits(), (std::vector<int> { 64, 64, 64 }));
    EXPECT_FALSE (chooser.isShown());

    // INC and DEC step the list and move the slider with it.
    open (0, 127, 10);
    // Starting at 10, INC (201) twice and DEC (200) once give 11, 12, 11. The steps are queued
    // before settle(), and each still arrives as its own edit.
    key (201);
    key (201);
    key (200);
    settle();
    EXPECT_EQ (boxEdits(), (std::vector<int> { 11, 12, 11 }));
    EXPECT_EQ (chooser.getSlider().getPosition(), 11);
    EXPECT_EQ (chooser.getSliderMode(), 0) << "DEC shares its id with the mode button, not its pointer";
}

TEST_F (Chooser, ClicksOutsideThePanelCloseIt)
{
    open (0, 127, 64);
    const int left = chooser.panelLeft();
    // The panel is 280 wide and sits at the right edge: 1024 - 280 = 744 here, and 1400 - 280 =
    // 1120 below.
    EXPECT_EQ (left, 744);
    chooser.mouseDown (syntheticMouseEvent (chooser, { (float) left + 4.0f, 12.0f }));
    EXPECT_TRUE (chooser.isShown()) << "the panel's empty area";
    chooser.mouseDown (syntheticMouseEvent (chooser, { (float) left - 1.0f, 300.0f }));
    EXPECT_FALSE (chooser.isShown());
    EXPECT_TRUE (boxEdits().empty());

    // A wider window moves the panel to its right edge.
    box.setValue (64);
    chooser.showForBox (1400, 900, &box);
    EXPECT_EQ (chooser.panelLeft(), 1120);
    EXPECT_EQ (chooser.getList().getX(), 1130);
    EXPECT_EQ (chooser.getKey (100)->getBounds(), juce::Rectangle<int> (1120 + 184, 694, 60, 40));
}

TEST_F (Chooser, TheScrollBarRepeatsWhileHeld)
{
    open (0, 127, 0);
    auto& list = chooser.getList();
    ASSERT_EQ (list.thumbY(), 0);
    pressList (220, 400); // below the thumb
    EXPECT_EQ (list.getFirstRow(), 1) << "once at once";
    list.timerCallback();
    list.timerCallback();
    EXPECT_EQ (list.getFirstRow(), 3) << "once per tick";
    releaseList (220, 400);
    runMessageLoopFor (450);
    EXPECT_EQ (list.getFirstRow(), 3) << "the release stops the repeat";
    EXPECT_EQ (list.getSelectedIndex(), 0) << "scrolling leaves the selection";

    const int thumb = list.thumbY();
    // The 112 steps from the first page to the last share 437 pixels, about 3.9 a row; at row 3
    // that is 11.7, cut to 11.
    EXPECT_EQ (thumb, (int) ((480.0f - 43.0f) / 112.0f * 3.0f));
    pressList (220, thumb - 1); // above the thumb
    releaseList (220, thumb - 1);
    EXPECT_EQ (list.getFirstRow(), 2);

    // Dragging the thumb: (480 - 43) / 112 pixels a row.
    pressList (220, list.thumbY() + 10);
    // The press is 10 pixels into the thumb, at 17 with the thumb at 7 for row 2. Moving 40 down
    // is 10.25 rows, so the list goes from row 2 to row 12.
    list.mouseDrag (syntheticMouseEvent (list, { 220.0f, (float) list.thumbY() + 10.0f + 40.0f }));
    EXPECT_EQ (list.getFirstRow(), 12);
    list.mouseDrag (syntheticMouseEvent (list, { 220.0f, 5000.0f }));
    EXPECT_EQ (list.getFirstRow(), 112);
    releaseList (220, 5000);

    // The wheel scrolls and leaves the selection.
    list.mouseWheelMove (syntheticMouseEvent (list, { 50.0f, 50.0f }), { 0.0f, 1.0f, false, false, false });
    EXPECT_EQ (list.getFirstRow(), 111);
    EXPECT_EQ (list.getSelectedIndex(), 0);
    settle();
    EXPECT_TRUE (boxEdits().empty());
}

TEST_F (Chooser, ModeToggleKeepsSliderAndListInStepWithoutPicking)
{
    open (0, 127, 10);
    auto& modeButton = chooser.getModeButton();
    EXPECT_EQ (modeButton.text, "SLIDER");
    EXPECT_EQ (modeButton.buttonId, 200);
    modeButton.notifyButtonListeners();
    EXPECT_EQ (chooser.getSliderMode(), 1);
    EXPECT_EQ (modeButton.text, "LIST");
    EXPECT_TRUE (chooser.getSlider().isVisible());
    EXPECT_FALSE (chooser.getList().isVisible());
    EXPECT_EQ (chooser.getSlider().getPosition(), 10);

    chooser.getSlider().setPosition (20, false);
    modeButton.notifyButtonListeners();
    EXPECT_EQ (chooser.getSliderMode(), 0);
    EXPECT_EQ (modeButton.text, "SLIDER");
    EXPECT_FALSE (chooser.getSlider().isVisible());
    EXPECT_TRUE (chooser.getList().isVisible());
    EXPECT_EQ (chooser.getList().getSelectedIndex(), 20);
    settle();
    EXPECT_TRUE (boxEdits().empty());
    EXPECT_EQ (box.getValue(), 10);

    // The mode stays for the next showing; the slider picks rows as it moves.
    modeButton.notifyButtonListeners();
    // Slider positions are rows, not values: 150 lies at row 50 of 100..227, and three further is
    // row 53, value 153.
    open (100, 227, 150);
    EXPECT_EQ (chooser.getSliderMode(), 1);
    auto& slider = chooser.getSlider();
    slider.setPosition (slider.getPosition() + 3, true);
    // Waits on the box's queue rather than the list's, which may still be empty while the slider's
    // change is on its way.
    runMessageLoopUntil ([this] { return box.pending.size() > 0; }, 2000);
    EXPECT_EQ (boxEdits(), std::vector<int> { 153 });
    // A drag: the top of the track is the maximum, its bottom 0.
    slider.mouseDrag (syntheticMouseEvent (slider, { 40.0f, 37.0f }));
    EXPECT_EQ (slider.getPosition(), 127);
    runMessageLoopUntil ([this] { return box.pending.size() > 0; }, 2000);
    EXPECT_EQ (boxEdits(), std::vector<int> { 227 });
    slider.mouseDrag (syntheticMouseEvent (slider, { 40.0f, 37.0f + 406.0f }));
    EXPECT_EQ (slider.getPosition(), 0);
    runMessageLoopUntil ([this] { return box.pending.size() > 0; }, 2000);
    EXPECT_EQ (boxEdits(), std::vector<int> { 100 });
}

TEST_F (Chooser, EmptyAndOneValueListsDoNothingHarmful)
{
    // Every value of code 700 reads as the empty text: the list is empty.
    open (0, 9, 4, 700);
    auto& list = chooser.getList();
    auto& slider = chooser.getSlider();
    EXPECT_EQ (list.getCount(), 0);
    EXPECT_EQ (list.getSelectedIndex(), -1);
    EXPECT_EQ (slider.getMaximum(), -1);
    EXPECT_EQ (slider.getPosition(), 0);
    EXPECT_EQ (iScrollClass::knobTop (0, -1), 0);
    const auto sent = recordSentBy (state, [&] {
        pressList (50, 5);
        pressList (220, 400);
        releaseList (220, 400);
        key (201);
        key (200);
        key (4);
        key (100);
        chooser.getModeButton().notifyButtonListeners();
        slider.mouseDrag (syntheticMouseEvent (slider, { 40.0f, 100.0f }));
        // Calls the slider's listeners at once whether or not its position changed, so the
        // chooser's handler is run with no rows.
        slider.sendSynchronousChangeMessage();
        chooser.getModeButton().notifyButtonListeners();
        settle();
    });
    EXPECT_TRUE (sent.empty());
    EXPECT_TRUE (boxEdits().empty());
    EXPECT_EQ (box.getValue(), 4);

    // One value: the knob stands at the top; its row can still be picked.
    open (5, 5, 5);
    EXPECT_EQ (slider.getMaximum(), 0);
    // With one row, position over maximum would be 0 / 0; the knob's top must still come out as 0.
    EXPECT_EQ (iScrollClass::knobTop (0, 0), 0);
    slider.mouseDrag (syntheticMouseEvent (slider, { 40.0f, 300.0f }));
    key (201);
    key (200);
    settle();
    EXPECT_TRUE (boxEdits().empty());
    // y = 200 is row 6 by height, taken back to row 0. Picking the value already set still posts
    // an edit.
    pressList (50, 200); // below the only row: the last row is chosen
    settle();
    EXPECT_EQ (boxEdits(), std::vector<int> { 5 });
}

TEST_F (Chooser, RowsWithoutItemsAreNeitherSelectableNorPainted)
{
    i_Grid empty, three;
    empty.setPlacement (0, 240);
    three.setPlacement (0, 240);
    three.setItems ({ "a", "b", "c" }, { 1, 2, 3 }, 0);
    EXPECT_EQ (empty.getCount(), 128) << "before its first items";
    empty.mouseDown (syntheticMouseEvent (empty, { 50.0f, 50.0f }));
    empty.selectIndex (3, true);
    EXPECT_EQ (empty.getSelectedIndex(), -1);
    EXPECT_TRUE (empty.pending.isEmpty());
    auto paintOf = [] (i_Grid& grid) {
        juce::Image image (juce::Image::ARGB, 240, 480, true);
        juce::Graphics g (image);
        grid.paintEntireComponent (g, true);
        return image;
    };
    const auto a = paintOf (empty), b = paintOf (three);
    EXPECT_NE (a.getPixelAt (100, 30), b.getPixelAt (100, 30)) << "row 1's separator";
    EXPECT_EQ (a.getPixelAt (100, 90), b.getPixelAt (100, 90)) << "no separator where no item is";
    EXPECT_EQ (a.getPixelAt (100, 300), b.getPixelAt (100, 300));
}

TEST_F (Chooser, ListEventsCarryKindAndValueOnly)
{
    open (-64, 63, 0);
    auto& list = chooser.getList();
    list.selectValue (7);
    list.selectValue (-5);
    ASSERT_EQ (list.pending.size(), 2);
    // The kind sits from bit 48 up and the value in the low 32 bits; the bits between stay zero.
    EXPECT_EQ (list.pending[0], (juce::int64) 6 << 48 | 7) << "no id, group or channel";
    // A negative value fills the low 32 bits and no more.
    EXPECT_EQ (list.pending[1], (juce::int64) 6 << 48 | 0xFFFFFFFBu);
    EXPECT_EQ (list.getSelectedValue(), -5);
    list.postEvent (13);
    // The event is posted with the selected value, -5. Sign-extended to 64 bits, that would fill
    // the kind's bits with ones. Kind 13 sets the value once more and closes the chooser, hence
    // the second -5 below.
    EXPECT_EQ (ControlEvents::kindOf (list.pending[2]), 13) << "a negative value never reaches the kind";
    settle();
    EXPECT_EQ (boxEdits(), (std::vector<int> { 7, -5, -5 }));
    EXPECT_FALSE (chooser.isShown());
}

// Requires 4 pixels of the width to stay free beside a caption. The second loop reads its captions
// from keyPlaces(), so a key added there is checked without changing the test.
TEST (ValueChooserCaptions, FitTheirBoxesInTheKitFont)
{
    struct Caption
    {
        const char* text;
        float height;
        int box;
    };
    for (auto c : { Caption { "SLIDER", 13.0f, 60 }, Caption { "LIST", 13.0f, 60 }, Caption { "INC", 15.0f, 40 },
                    Caption { "DEC", 15.0f, 40 }, Caption { "ENTER", 12.0f, 60 } })
        EXPECT_LE (kitFont (c.height).getStringWidthFloat (c.text), (float) (c.box - 4)) << c.text;
    for (const auto& place : i_Control::keyPlaces())
        EXPECT_LE (kitFont (place.fontHeight).getStringWidthFloat (place.caption), (float) (place.width - 4)) << place.caption;
}
