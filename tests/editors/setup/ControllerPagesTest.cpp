/*
 * Checks the setup editor's controller pages against a simulated instrument: the rows built for a
 * page id, how they scroll and settle, what a page requests and which messages climb to the frame.
 * Some tests open a page through SetupEdit::showPage and read it back from assignmentPage; others
 * build one page directly and place it themselves. The instrument answers a page's request later,
 * so a test that sets parameters after opening lets the rig settle first, or the answer could
 * overwrite them. Scroller changes and broadcasts travel through the message loop, which has to
 * run before their effect is checked.
 */
#include "ControllerRig.h"
#include "editors/setup/Multi_Ribbon.h"
#include "editors/setup/Multi_Switch.h"
#include "editors/setup/SetupEdit.h"
#include "editors/setup/Setp_CCPedal.h"
#include "editors/setup/Setp_KeyTrig.h"
#include "editors/setup/Setp_Knobs.h"
#include "editors/setup/Setp_Pads.h"
#include "editors/setup/Setp_PedalSW.h"
#include "editors/setup/Setp_Pressure.h"
#include "editors/setup/Setp_Ribbon.h"
#include "editors/setup/Setp_Sliders.h"
#include "editors/setup/Setp_Switches.h"
#include "editors/setup/Setp_Wheel.h"
#include "kit/SyntheticMouse.h"
#include "support/Artefacts.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace
{
// What a test compares of a row: its title and its controller index, which need not follow the
// row's place on the page.
struct RowOnPage
{
    std::string title;
    int index;
};

// Keeps the page's order, so comparing the result with a list also checks the order of the rows.
std::vector<RowOnPage> rowsOf (const ControllerPage& page)
{
    std::vector<RowOnPage> out;
    for (auto* row : page.rows)
        out.push_back ({ row->title.toStdString(), row->index });
    return out;
}

// Both operators stand beside the type so that argument-dependent lookup finds them: vector
// comparison needs the first, and the test library prints rows such as Slider 1:4 with the second.
bool operator== (const RowOnPage& a, const RowOnPage& b) { return a.title == b.title && a.index == b.index; }
std::ostream& operator<< (std::ostream& os, const RowOnPage& r) { return os << r.title << ":" << r.index; }

int rowTop (const ControllerPage& page, int i) { return page.rows[i]->getY(); }
} // namespace

// Opens the pages one after another in the same frame, so it also covers replacing one page by the
// next.
TEST (ControllerPages, EachFrameIdBuildsItsRowsAndScroller)
{
    struct Case
    {
        int pageId;
        std::vector<RowOnPage> rows;
        // A scrollMaximum of 0 means the page has no scroller, and then wheelStep and factor are
        // not compared. Rows are 780 wide beside a scroller and 840 without one; the ribbon page
        // has 780 and no scroller.
        int scrollMaximum, wheelStep, factor, rowWidth;
    };
    std::vector<RowOnPage> keys;
    // Key 1 has index 18 and Key 12 has index 29.
    for (int i = 0; i < 12; ++i)
        keys.push_back ({ "Key " + std::to_string (i + 1), 18 + i });
    const Case cases[] = {
        { 2, { { "Pitch Up", 0 }, { "Pitch Down", 1 }, { "Mod Wheel", 2 } }, 0, 0, 1, 840 },
        { 3, { { "Slider 1", 4 }, { "Slider 2", 5 }, { "Slider 3", 6 }, { "Slider 4", 7 }, { "Slider 5", 14 } }, 420, 1, 1, 780 },
        { 4, { { "Variation Sw.", 4 }, { "Arp Sw.", 3 }, { "Arp Latch", 2 }, { "CC Sequencer", 1 }, { "Switch 1", 8 },
               { "Switch 2", 9 }, { "Switch 3", 10 }, { "Switch 4", 11 }, { "Switch 5", 12 } }, 260, 20, 1, 780 },
        { 8, { { "Pedal SW 1a", 5 }, { "Pedal SW 1b", 17 }, { "Pedal SW 2a", 6 }, { "Pedal SW 2b", 7 } }, 0, 0, 1, 840 },
        { 9, {}, 0, 0, 1, 840 },
        { 12, keys, 440, 1, 2, 780 },
        { 13, { { "CC Pedal", 8 } }, 0, 0, 1, 840 },
        { 14, { { "Pressure", 3 } }, 0, 0, 1, 840 },
        { 17, { { "Knob 1", 19 }, { "Knob 2", 20 }, { "Knob 3", 21 }, { "Knob 4", 22 }, { "Knob 5", 23 } }, 228, 20, 1, 780 },
        { 18, { { "Sector 1", 0 }, { "Sector 2", 1 }, { "Sector 3", 2 } }, 0, 0, 1, 780 },
    };
    ControllerRig rig;
    SetupEdit frame (*rig.state);
    for (const auto& c : cases)
    {
        SCOPED_TRACE ("page " + std::to_string (c.pageId));
        frame.showPage (0, c.pageId);
        // Fetched anew for each page, since showPage replaces the one before; the cast gives null
        // if the frame made some other kind of page.
        auto* page = dynamic_cast<ControllerPage*> (frame.assignmentPage.get());
        ASSERT_NE (page, nullptr);
        EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (110, 160, 840, 500));
        EXPECT_TRUE (page->isVisible());
        EXPECT_EQ (rowsOf (*page), c.rows);
        EXPECT_EQ (page->rowCount, (int) c.rows.size());
        EXPECT_EQ (page->scroller != nullptr, c.scrollMaximum > 0);
        if (page->scroller != nullptr)
        {
            EXPECT_EQ (page->scroller->getBounds(), ControllerPage::scrollerArea());
            EXPECT_EQ (page->scroller->maximum, c.scrollMaximum);
            EXPECT_EQ (page->scroller->wheelStep, c.wheelStep);
            EXPECT_EQ (page->scroller->mode, LscrollClass::dragSurface);
            EXPECT_EQ (page->positionFactor, c.factor);
        }
        // Ribbon rows are 130 high and begin at 100, so they stand at 100, 230 and 360; the other
        // pages stack rows of 76 from the top.
        const bool ribbon = c.pageId == SetupEdit::ribbonPageId;
        for (int i = 0; i < page->rows.size(); ++i)
            EXPECT_EQ (page->rows[i]->getBounds(), ribbon ? juce::Rectangle<int> (0, 100 + 130 * i, 780, 130)
                                                          : juce::Rectangle<int> (0, 76 * i, c.rowWidth, 76));
    }
    // A page switch drops the page: the Zone page leaves none of these.
    frame.showPage (0, 0);
    EXPECT_EQ (frame.assignmentPage, nullptr);
}

// A page opened by the frame must already show the values of the zone given, not wait for the
// first refresh, and must ask the instrument for that zone.
TEST (ControllerPages, AFrameOpenedPageIsRefreshedForTheZoneAndAsksForIt)
{
    ControllerRig rig;
    SetupEdit frame (*rig.state);
    frame.currentZone = 2;
    rig.multi().setParameter (2, 57, 37, 0);
    // What was sent so far is drained and then forgotten, so the zones listed below were asked for
    // by the page.
    rig.receivedUpToMarker();
    rig.sim->clearReceived();
    frame.showPage (2, 3);
    auto* page = dynamic_cast<ControllerPage*> (frame.assignmentPage.get());
    ASSERT_NE (page, nullptr);
    EXPECT_EQ (page->rows[1]->modeShown, 0);
    EXPECT_EQ (page->rows[1]->boxes[0]->getAddress().part, 2);
    EXPECT_EQ (rig.requestedZones(), std::vector<int> { 2 });

    // The Ribbon page asks for the head, and for zone 0 once the head has come.
    rig.sim->clearReceived();
    // Zone 2 is passed here as well, yet the request that follows the head is for zone 0.
    frame.showPage (2, SetupEdit::ribbonPageId);
    const auto head = rig.receivedUpToMarker();
    ASSERT_EQ (head.size(), 1u);
    EXPECT_EQ (head[0], (std::vector<juce::uint8> { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7 }));
    // The zone request goes out after the head has been answered, so it cannot be expected at once
    // as the head's can.
    ASSERT_TRUE (runMessageLoopUntil ([&] { return ! rig.requestedZones().empty(); }, 5000));
    EXPECT_EQ (rig.requestedZones(), std::vector<int> { 0 });
}

// A double click on a box passes a request from the box to the page and on to the frame, while a
// change of value must stop at the page.
TEST (ControllerPages, AChooserRequestGoesUpWithItsRowAndBox)
{
    ControllerRig rig;
    SetupEdit frame (*rig.state);
    frame.showPage (0, 4);
    auto* page = dynamic_cast<ControllerPage*> (frame.assignmentPage.get());
    ASSERT_NE (page, nullptr);
    // The page asked for its zone: the answer lands before the field is set, not after.
    rig.settle();
    rig.multi().setParameter (0, 1107, 39, 0);
    page->refreshValues (0);
    // Attached after the refresh, so that just the messages from the double click onwards are
    // counted.
    BroadcastCounter pageMessages (*page);
    auto& box = *page->boxAt (3, Multi_Switch::destination);
    box.mouseDoubleClick (syntheticMouseEventAtCentre (box));
    runMessageLoopFor (20);
    EXPECT_EQ (pageMessages.count, 1);
    EXPECT_EQ (page->requestingRow, 3);
    EXPECT_EQ (page->requestingBox, (int) Multi_Switch::destination);
    // The page has taken the event out of the box, and it now waits in the frame instead.
    EXPECT_TRUE (box.pending.isEmpty());
    ASSERT_EQ (frame.pending.size(), 1);
    EXPECT_EQ (ControlEvents::kindOf (frame.pending[0]), (int) ControlEventKind::valueChooserRequested);
    EXPECT_EQ (frame.chooserBox.getComponent(), &box);

    // An edit stays with the page.
    box.setValueAndNotify (20, true, false);
    runMessageLoopFor (20);
    EXPECT_EQ (pageMessages.count, 1);
    EXPECT_EQ (frame.pending.size(), 1);
}

// The rows stand at the scroller's position times the page's factor. While the scroller is held
// that offset is used as it is; on release it goes to the nearest multiple of the row height 76.
// On the key page 100 times 2 is 200 when held and 228, three rows, when released.
TEST (ControllerPages, ReleasedScrollersSettleOnARow)
{
    struct Case
    {
        int pageId, position;
        bool held;
        int offset;
    };
    const Case cases[] = {
        { 12, 100, true, 200 }, { 12, 100, false, 228 }, { 3, 114, false, 76 }, { 3, 115, false, 152 },
        { 3, 37, true, 37 },    { 17, 38, false, 0 },    { 17, 39, false, 76 }, { 4, 0, false, 0 },
    };
    // An offset exactly halfway goes down: 38 gives 0 and 114, which is 76 + 38, gives 76. One
    // pixel more goes up, as the cases with 39 and 115 show.
    EXPECT_EQ (ControllerPage::snappedOffset (38), 0);
    EXPECT_EQ (ControllerPage::snappedOffset (114), 76);
    ControllerRig rig;
    SetupEdit frame (*rig.state);
    for (const auto& c : cases)
    {
        SCOPED_TRACE ("page " + std::to_string (c.pageId) + " at " + std::to_string (c.position));
        // Cases for the same page keep it open, so a later one starts from the offset the earlier
        // one left.
        if (frame.assignmentPageId != c.pageId)
            frame.showPage (0, c.pageId);
        auto* page = dynamic_cast<ControllerPage*> (frame.assignmentPage.get());
        ASSERT_NE (page, nullptr);
        auto& scroller = *page->scroller;
        // The drag is played by hand: state and position are set first, because the page reads
        // them when the change message arrives.
        scroller.resultCode = c.held ? LscrollClass::active : LscrollClass::released;
        scroller.position = c.position;
        scroller.sendChangeMessage();
        runMessageLoopFor (10);
        EXPECT_EQ (page->scrollOffset, c.offset);
        for (int i = 0; i < page->rows.size(); ++i)
            EXPECT_EQ (page->rows[i]->getBounds(), juce::Rectangle<int> (0, 76 * i - c.offset, 780, 76));
        // A refresh keeps the rows where they are.
        page->refreshValues (0);
        EXPECT_EQ (rowTop (*page, 1), 76 - c.offset);
    }
}

TEST (ControllerPages, TheWheelMovesTheRowsWithoutSettling)
{
    ControllerRig rig;
    Setp_Switches page (rig.state.get());
    page.placeOnFrame();
    // The braces zero the other fields, so the event carries nothing but deltaY.
    juce::MouseWheelDetails notch {};
    notch.deltaY = 1.0f;
    page.scroller->mouseWheelMove (syntheticMouseEventAtCentre (*page.scroller), notch);
    runMessageLoopFor (10);
    // One notch moves this page by its wheel step of 20. Settling would have taken it back to 0,
    // since 20 is less than half a row.
    EXPECT_EQ (page.scrollOffset, 20);
    EXPECT_EQ (rowTop (page, 0), -20);
    notch.deltaY = -1.0f;
    page.scroller->mouseWheelMove (syntheticMouseEventAtCentre (*page.scroller), notch);
    runMessageLoopFor (10);
    EXPECT_EQ (rowTop (page, 0), 0);
}

// The page clips its rows to its 500 pixels; a row scrolled wholly past them is hidden, so
// that nothing stands below the page, and shown again when it scrolls back in.
TEST (ControllerPages, RowsScrolledWhollyOffThePageAreHidden)
{
    ControllerRig rig;
    Setp_KeyTrig page (rig.state.get());
    page.placeOnFrame();
    // Lists the visible rows by number; called after each scroll, it reads them afresh.
    auto shown = [&] {
        std::vector<int> rows;
        for (int i = 0; i < page.rows.size(); ++i)
            if (page.rows[i]->isVisible())
                rows.push_back (i);
        return rows;
    };
    struct Case
    {
        int offset;
        std::vector<int> rows;
    };
    // Row i stands at 76 i - offset: row 6 reaches into the page from 456, row 7 begins at its edge.
    const Case cases[] = { { 0, { 0, 1, 2, 3, 4, 5, 6 } }, { 228, { 3, 4, 5, 6, 7, 8, 9 } }, { 200, { 2, 3, 4, 5, 6, 7, 8, 9 } },
                           { 440 * 2, { 11 } }, { 0, { 0, 1, 2, 3, 4, 5, 6 } } };
    for (const auto& c : cases)
    {
        page.scrollEditors (c.offset);
        EXPECT_EQ (shown(), c.rows) << c.offset;
    }
}

// The stored section count is a choice and not a number of rows: 0 shows one section and 1 shows
// all three. Changing it must reach the link's copy and the instrument, and the page must update
// its rows.
TEST (ControllerPages, TheRibbonsSectionCountStoresAndShowsTheSections)
{
    ControllerRig rig;
    // Set before the page is built, so the first refresh starts from one section.
    rig.multi().setParameter (0, 15, 3, 0);
    Setp_Ribbon page (rig.state.get());
    page.placeOnFrame();
    page.refreshValues();
    auto shown = [&] { return std::vector<bool> { page.rows[0]->isVisible(), page.rows[1]->isVisible(), page.rows[2]->isVisible() }; };
    EXPECT_EQ (shown(), (std::vector<bool> { true, false, false }));
    EXPECT_EQ (page.sectionCount().getValueText(), "One Section");

    const auto sent = rig.burstsDuring ([&] { page.sectionCount().setValueAndNotify (1, true, true); });
    EXPECT_EQ (sent, (std::vector<SentBurst> { { 0, { 4, 0, 0, 0, 2 }, 1 } }));
    // Checked on both sides: first the link's own copy, then what the instrument stored from the
    // message sent.
    EXPECT_EQ (rig.multi().getParameter (0, 15, 3), 1);
    EXPECT_EQ (rig.simulatorParameter (0, 15, 3), 1);
    EXPECT_EQ (shown(), (std::vector<bool> { true, true, true }));
    // The page has already taken the change out of the box.
    EXPECT_TRUE (page.sectionCount().pending.isEmpty());

    page.sectionCount().setValueAndNotify (0, true, true);
    runMessageLoopFor (5);
    EXPECT_EQ (shown(), (std::vector<bool> { true, false, false }));

    // Sections read the common block and controller 11 + section of zone 0 (set once
    // whatever the simulator answered has landed).
    rig.settle();
    rig.multi().setParameter (0, 36, 3, 77);
    rig.multi().setParameter (0, 130, 37, 44);
    // A different value in zone 1, which is also the zone passed to the refresh: reading 44 and
    // not 45 below proves that the section takes its destination from zone 0.
    rig.multi().setParameter (1, 130, 37, 45);
    page.refreshValues (1);
    EXPECT_EQ (page.rows[2]->boxes[Multi_Ribbon::center]->getValue(), 77);
    EXPECT_EQ (page.rows[2]->boxes[Multi_Ribbon::destination]->getValue(), 44);
}

TEST (ControllerPages, ThePadsPageNeverBroadcasts)
{
    ControllerRig rig;
    Setp_Pads page (rig.state.get());
    // Listens from before the page is placed, so a broadcast from placing, refreshing or clicking
    // would be counted.
    BroadcastCounter messages (page);
    page.placeOnFrame();
    page.refreshValues (1);
    page.mouseDown (syntheticMouseEventAtCentre (page));
    runMessageLoopFor (10);
    EXPECT_EQ (messages.count, 0);
    EXPECT_TRUE (page.rows.isEmpty());
    EXPECT_EQ (page.getChildren().size(), 0);
}

TEST (ControllerPages, ThePagesNoTabOpensAreShownByTheFrame)
{
    ControllerRig rig;
    SetupEdit frame (*rig.state);
    frame.setBounds (0, 0, 992, 704);
    // These page ids are opened straight through showPage, so no tab is involved.
    for (int id : { 5, 9, 12, 14, 18 })
    {
        SCOPED_TRACE ("page " + std::to_string (id));
        frame.showPage (0, id);
        ASSERT_NE (frame.assignmentPage, nullptr);
        EXPECT_EQ (frame.assignmentPage->getBounds(), juce::Rectangle<int> (110, 160, 840, 500));
        // The part the page asked for lands and is shown first; the fields that make every
        // page show its boxes are set over it, not raced by it.
        rig.settle();
        runMessageLoopFor (5);
        rig.multi().setParameter (0, 257, 35, 1);
        rig.multi().setParameter (0, 15, 3, 1);
        rig.multi().setParameter (0, 1807, 111, 1);
        rig.multi().setParameter (0, 1907, 111, 0);
        rig.multi().setParameter (0, 37, 37, 0);
        frame.refreshAssignmentPage (0);
        // Gives the refreshed boxes time in the message loop before the picture is taken.
        runMessageLoopFor (20);
        const auto image = frame.createComponentSnapshot (frame.getLocalBounds());
        saveArtefactPicture (image, "setup-page-" + juce::String (id) + ".png");
        // Gathers the distinct colours of the page's area as a rough sign of whether something is
        // drawn there.
        std::set<juce::uint32> colours;
        // The picture is of the whole frame, so the loops cover the page's place in it, 110 to 950
        // across and 160 to 660 down. Taking every third pixel each way gives 280 by 167 samples,
        // enough to meet the boxes.
        for (int y = 160; y < 660; y += 3)
            for (int x = 110; x < 950; x += 3)
                colours.insert (image.getPixelAt (x, y).getARGB());
        // The pads page is its background only; the others show their boxes.
        if (id == 9)
        {
            EXPECT_EQ (colours, (std::set<juce::uint32> { 0xFF191919 }));
        }
        else
        {
            // A bare background would give a single colour, so more than 20 means that boxes and
            // their text were drawn.
            EXPECT_GT (colours.size(), 20u);
        }
    }
}
