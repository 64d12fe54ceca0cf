/*
 * Drives an FX page against a simulated instrument and checks its box table, the columns in view,
 * its bar and the path of an edit. Each test builds a rig for a number of zones and puts the page
 * on the rig's state. An edit goes out as a burst to the simulator and leaves the setup buffer
 * alone; a requested part brings it into the buffer, and a refresh loads the boxes from there. The
 * message loop runs between a gesture on the bar and the reading of the page.
 */
#include "SetupCommonRig.h"
#include "editors/setup/Setp_FX.h"
#include "kit/SyntheticMouse.h"

#include <gtest/gtest.h>

namespace
{
using F = Setp_FX;

/** Whether column k of the row is seen: visible and in one of the page's eight slots. */
bool columnSeen (const Setp_FX& page, F::Row row, int k)
{
    // Visibility alone does not settle it: a column of the other half is parked at hiddenX, so the
    // x is tested too.
    const auto& b = page.boxAt (row, k);
    return b.isVisible() && b.getX() >= 0;
}

/** The columns seen (1-based, as captioned) in each of the three rows that show; the rows
    must agree. */
std::vector<int> seenColumns (const Setp_FX& page)
{
    std::vector<int> seen;
    for (int k = 0; k < F::columns; ++k)
        if (columnSeen (page, F::allocation, k))
            seen.push_back (k + 1);
    // The allocation row is the reference. A row that differs fails the calling test through
    // EXPECT, while the list returned still describes the allocation row.
    for (auto row : { F::aux1Row, F::aux2Row })
        for (int k = 0; k < F::columns; ++k)
            EXPECT_EQ (columnSeen (page, row, k), columnSeen (page, F::allocation, k)) << row << " " << k;
    return seen;
}

// Both ends are included: columnsFrom (9, 12) is 9, 10, 11, 12. A last below first gives an empty
// list.
std::vector<int> columnsFrom (int first, int last)
{
    std::vector<int> out;
    for (int k = first; k <= last; ++k)
        out.push_back (k);
    return out;
}

// A press and release at one x with no drag between. The caller has to run the message loop before
// it reads the page.
void pressBar (LscrollClass& bar, int x)
{
    bar.mouseDown (mouseAt (bar, (float) x, 15.0f));
    bar.mouseUp (mouseAt (bar, (float) x, 15.0f));
}
} // namespace

TEST (SetpFX, TheBoxListFollowsTheTable)
{
    SetupCommonRig rig (16);
    Setp_FX page (rig.state.get());
    // Five rows of 16 columns make 80, and two blocks of three boxes make 86. The test stops here
    // on a wrong count, because the lookups below rely on the table being whole.
    ASSERT_EQ (page.boxes.size(), 86);
    struct Case
    {
        F::Row row;
        int column, objectId;
        std::array<int, 3> address;
        juce::Rectangle<int> bounds;
        int minimum, maximum, style;
    };
    // In the rows the second address number is the column and the third tells the rows apart.
    // Columns lie 98 pixels apart: allocation column 3 is at 50 + 3 * 98 = 344, and AUX 1 column 2
    // at 46 + 2 * 98 = 242. The third and fifth rows have a y that puts them wholly above the
    // page, as -222 + 40 is still negative.
    const Case cases[] = {
        { F::allocation, 3, 13, { 1, 3, 0 }, { 344, 50, 50, 40 }, 0, 2, 0 },
        { F::aux1Row, 2, 17, { 1, 2, 2 }, { 242, 164, 59, 80 }, -1, 100, 3 },
        { F::thirdRow, 0, 19, { 1, 0, 4 }, { 50, -222, 50, 40 }, 0, 2, 0 },
        { F::aux2Row, 5, 23, { 1, 5, 3 }, { 536, 334, 59, 80 }, -1, 100, 3 },
        { F::fifthRow, 7, 25, { 1, 7, 5 }, { 736, -392, 50, 40 }, 0, 2, 0 },
        { F::aux1Block, F::overrideBox, 27, { 0, 0, 2 }, { 130, 108, 50, 40 }, 0, 1, 0 },
        { F::aux1Block, F::chainBox, 272, { 0, 0, 0 }, { 216, 108, 170, 40 }, 0, 8191, 54 },
        { F::aux1Block, F::modulationBox, 271, { 0, 0, 6 }, { 410, 108, 170, 40 }, 0, 255, 0 },
        { F::aux2Block, F::overrideBox, 31, { 0, 0, 3 }, { 130, 278, 50, 40 }, 0, 1, 0 },
        { F::aux2Block, F::chainBox, 312, { 0, 0, 1 }, { 216, 278, 170, 40 }, 0, 8191, 54 },
        { F::aux2Block, F::modulationBox, 311, { 0, 0, 7 }, { 410, 278, 170, 40 }, 0, 255, 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (std::to_string (c.row) + " " + std::to_string (c.column));
        const auto& b = page.boxAt (c.row, c.column);
        const auto& a = b.getAddress();
        EXPECT_EQ (a.group, c.objectId);
        // The extra parentheses keep the commas in the template arguments from splitting the
        // macro's arguments.
        EXPECT_EQ ((std::array<int, 5> { a.addressKind, a.part, a.address1, a.address2, a.address3 }),
                   (std::array<int, 5> { 6, 0, c.address[0], c.address[1], c.address[2] }));
        EXPECT_EQ (a.channel, 0);
        EXPECT_EQ (b.getBounds(), c.bounds);
        EXPECT_EQ (b.getMinimum(), c.minimum);
        EXPECT_EQ (b.getMaximum(), c.maximum);
        EXPECT_EQ (b.getStyle(), c.style);
        EXPECT_FALSE (b.hideLabel);
    }
    // Captions count from one, so index 4 reads "5"; the third row carries no caption.
    EXPECT_EQ (page.boxAt (F::aux1Row, 4).getLabel(), "5");
    EXPECT_TRUE (page.boxAt (F::thirdRow, 4).getLabel().isEmpty());
    EXPECT_EQ (page.boxAt (F::aux2Block, F::chainBox).valueColour, juce::Colours::white);
    EXPECT_EQ (page.columnBar->getBounds(), juce::Rectangle<int> (60, 448, 700, 30));
}

TEST (SetpFX, TheColumnsShownFollowTheZonesAndTheBar)
{
    struct Case
    {
        int zones;
        bool bar;
        std::vector<int> first, second;
    };
    // Eight zones already bring the bar although the first half holds them all, so its second half
    // is empty. For four and six zones the second list is not read, since the loop moves on when
    // there is no bar.
    const Case cases[] = {
        { 4, false, columnsFrom (1, 4), {} },
        { 6, false, columnsFrom (1, 6), {} },
        { 8, true, columnsFrom (1, 8), {} },
        { 12, true, columnsFrom (1, 8), columnsFrom (9, 12) },
        { 16, true, columnsFrom (1, 8), columnsFrom (9, 16) },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (std::to_string (c.zones) + " zones");
        SetupCommonRig rig (c.zones);
        Setp_FX page (rig.state.get());
        page.refresh();
        EXPECT_EQ (page.columnBar->isVisible(), c.bar);
        EXPECT_EQ (seenColumns (page), c.first);
        if (! c.bar)
            continue;
        // Each press switches once, to the other half and back.
        pressBar (*page.columnBar, 100);
        runMessageLoopFor (5);
        EXPECT_TRUE (page.secondHalf);
        EXPECT_EQ (seenColumns (page), c.second);
        if (c.zones > 8)
        {
            // Index 8, captioned 9, takes the first slot of the second half: x 46, where index 0
            // stands in the first half.
            EXPECT_EQ (page.boxAt (F::aux1Row, 8).getX(), 46);
        }
        // Both presses land on the side of the half already shown, 100 in the left 350 pixels and
        // then 600 in the right. A plain press therefore switches wherever the pointer is, unlike
        // a drag that crosses the middle.
        pressBar (*page.columnBar, 600);
        runMessageLoopFor (5);
        EXPECT_FALSE (page.secondHalf);
        EXPECT_EQ (seenColumns (page), c.first);
        EXPECT_EQ (page.boxAt (F::allocation, 8).getX(), Setp_FX::hiddenX);
    }
}

TEST (SetpFX, ADragAcrossTheBarEndsOnTheHalfUnderThePointer)
{
    SetupCommonRig rig (12);
    Setp_FX page (rig.state.get());
    auto& bar = *page.columnBar;
    struct Drag
    {
        int from, to;
        bool second;
    };
    // The page and bar are shared, so each drag starts from the half the one before left, and the
    // order counts. The last drag stays in the right half and ends on the first: without a
    // crossing it switches as a press does, from the second half that the fourth drag left.
    for (const auto& d : { Drag { 100, 600, true }, Drag { 600, 100, false }, Drag { 650, 40, false }, Drag { 20, 690, true },
                           Drag { 690, 680, false } })
    {
        SCOPED_TRACE (std::to_string (d.from) + " to " + std::to_string (d.to));
        bar.mouseDown (mouseAt (bar, (float) d.from, 15.0f));
        // Ten even steps make the pointer cross the bar gradually. For 100 to 600 they are 150,
        // 200 and so on, and the tenth is exactly the end point.
        for (int i = 1; i <= 10; ++i)
            bar.mouseDrag (mouseAt (bar, (float) (d.from + (d.to - d.from) * i / 10), 15.0f));
        bar.mouseUp (mouseAt (bar, (float) d.to, 15.0f));
        runMessageLoopFor (5);
        // The bar is 700 wide, so integer division by 350 gives 0 for the left half and 1 for the
        // right: 650 to 40 crosses, 690 to 680 does not.
        if (d.from / 350 != d.to / 350)
        {
            EXPECT_EQ (page.secondHalf, d.to >= 350);
        }
        EXPECT_EQ (page.secondHalf, d.second);
        EXPECT_EQ (page.secondHalf, bar.position == 1);
    }
}

TEST (SetpFX, EditsGoToTheirAddressesAndTheInstrumentKeepsThem)
{
    SetupCommonRig rig (8);
    Setp_FX page (rig.state.get());
    page.refresh();
    struct Case
    {
        const char* what;
        F::Row row;
        int column, value;
        SentBurst sent;
        int objectId, parameter;
    };
    // An objectId of 0 marks a case whose stored value is not read back; only its burst is
    // checked. The sent value is listed apart from the one set because the box may clamp it, as
    // 8192 becomes 8191.
    const Case cases[] = {
        { "allocation column 3", F::allocation, 3, 2, { 0, { 6, 0, 1, 3, 0 }, 2 }, 0, 0 },
        { "AUX 1 column 2", F::aux1Row, 2, 77, { 0, { 6, 0, 1, 2, 2 }, 77 }, 17, 2 },
        { "AUX 2 column 5", F::aux2Row, 5, -1, { 0, { 6, 0, 1, 5, 3 }, -1 }, 23, 5 },
        { "AUX 1 Override", F::aux1Block, F::overrideBox, 1, { 0, { 6, 0, 0, 0, 2 }, 1 }, 27, 0 },
        { "AUX 1 Chain, never above 8191", F::aux1Block, F::chainBox, 8192, { 0, { 6, 0, 0, 0, 0 }, 8191 }, 272, 0 },
        { "AUX 1 Modulation", F::aux1Block, F::modulationBox, 200, { 0, { 6, 0, 0, 0, 6 }, 200 }, 271, 0 },
        { "AUX 2 Override", F::aux2Block, F::overrideBox, 1, { 0, { 6, 0, 0, 0, 3 }, 1 }, 31, 0 },
        { "AUX 2 Chain", F::aux2Block, F::chainBox, 4100, { 0, { 6, 0, 0, 0, 1 }, 4100 }, 312, 0 },
        { "AUX 2 Modulation", F::aux2Block, F::modulationBox, 9, { 0, { 6, 0, 0, 0, 7 }, 9 }, 311, 0 },
        { "hidden third row, column 1", F::thirdRow, 1, 2, { 0, { 6, 0, 1, 1, 4 }, 2 }, 0, 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto& b = page.boxAt (c.row, c.column);
        // The whole list is compared, so a second burst to another address would fail as well.
        EXPECT_EQ (rig.burstsDuring ([&] { b.setValueAndNotify (c.value, true, true); }), std::vector<SentBurst> { c.sent });
        if (c.objectId != 0)
        {
            // The check on the buffer below needs a value that the buffer does not hold
            // beforehand; a new case must choose its value with that in mind.
            EXPECT_EQ (rig.simulatorParameter (c.objectId, c.parameter), c.sent.value);
            // Edits go to the instrument only.
            EXPECT_NE (rig.multi().getParameter (0, c.parameter, c.objectId), c.sent.value);
        }
    }

    // The FX part asked for again brings what the instrument stored into the buffer.
    rig.state->sendObjectMessage (FIFO_Class::buildSetupPart1Request());
    // The loop above found that the buffer did not hold 8191 here, so its appearance shows that
    // the part has arrived. A timeout ends the test before the reads below would use old values.
    ASSERT_TRUE (runMessageLoopUntil ([&] { return rig.multi().getParameter (0, 0, 272) == 8191; }, 5000));
    for (const auto& c : cases)
        if (c.objectId != 0)
        {
            EXPECT_EQ (rig.multi().getParameter (0, c.parameter, c.objectId), c.sent.value) << c.what;
        }
    // The boxes already show the edits, so this checks that the values survive the way back from
    // the instrument.
    page.refresh();
    for (const auto& c : cases)
        if (c.objectId != 0)
        {
            EXPECT_EQ (page.boxAt (c.row, c.column).getValue(), c.sent.value) << c.what;
        }
}

TEST (SetpFX, ARefreshLoadsTheZonesColumnsAndLeavesTheLayout)
{
    SetupCommonRig rig (6);
    // Values are set for all sixteen columns although the setup has six zones. A refresh that
    // loaded too many would show 16 in column index 6 instead of the -1 expected below.
    for (int k = 0; k < 16; ++k)
    {
        rig.multi().setParameter (k, k, 17, 10 + k);
        rig.multi().setParameter (k, k, 23, 40 + k);
    }
    rig.multi().setParameter (0, 0, 312, 321);
    Setp_FX page (rig.state.get());
    page.refresh();
    for (int k = 0; k < 6; ++k)
    {
        EXPECT_EQ (page.boxAt (F::aux1Row, k).getValue(), 10 + k) << k;
        EXPECT_EQ (page.boxAt (F::aux2Row, k).getValue(), 40 + k) << k;
    }
    // Columns of zones the setup lacks keep what they showed.
    EXPECT_EQ (page.boxAt (F::aux1Row, 6).getValue(), -1);
    EXPECT_EQ (page.boxAt (F::aux2Block, F::chainBox).getValue(), 321);

    // A head that reports nine zones changes nothing of what is shown.
    {
        // The count is changed under the multi's lock, and the braces release it before the
        // refresh.
        const juce::ScopedLock sl (rig.multi().getLock());
        rig.multi().getCommon().setZoneCount (9);
    }
    page.refresh();
    EXPECT_EQ (seenColumns (page), columnsFrom (1, 6));
    EXPECT_FALSE (page.columnBar->isVisible());
    // Only the layout stays at six columns: the values now load for nine zones, so the unseen
    // column index 6 takes 10 + 6 = 16.
    EXPECT_EQ (page.boxAt (F::aux1Row, 6).getValue(), 16);
}
