/*
 * Checks ZonesArray, a panel that shows the first five zones of a multi, in its two modes. The
 * tests fill a multi with loadOverviewMulti, hand it to loadSetup, then call the mouse handlers of
 * the rows' controls directly and compare boxes, key strips and curtains. Results are read after
 * settleOverview has let the message loop run, and traffic to the instrument is read from a
 * SimulatorLink whose record is cleared before the action under test. Select mode picks a row and
 * reports it by a change message; edit mode sends new values to the instrument. In both, the
 * loaded multi's bytes must stay as they were.
 */
#include "editors/setup/ZonesArray.h"

#include "kit/SentBursts.h"
#include "kit/SyntheticMouse.h"
#include "model/ObjMultiClass.h"
#include "model/ObjSetupBankClass.h"
#include "model/SetupBuilder.h"
#include "support/MessageLoop.h"
#include "support/SimulatorLink.h"

#include "TestPaths.h"

#include <gtest/gtest.h>

namespace
{
// One zone's values as the tests give them. In status, 2 is active and 0 and 1 are not; low and
// high are key numbers.
struct OverviewZone
{
    int status, low, high, program;
};

/** Writes the zones' status, keys and program into a multi built with `count` zones. */
void loadOverviewMulti (ObjMultiClass& multi, int count, const std::vector<OverviewZone>& zones)
{
    // At least one spec is passed even for a count of 0. The count itself goes to buildSetup
    // separately, so an empty multi can be asked for too.
    std::vector<SetupBuilder::ZoneSpec> specs ((size_t) juce::jmax (count, 1));
    for (size_t z = 0; z < specs.size(); ++z)
        specs[z].filler = (int) z;
    const auto setup = SetupBuilder::buildSetup ("Overview", specs, 300, count);
    multi.loadSetupBytes (juce::MemoryBlock (setup.bytes.data(), setup.bytes.size()));
    // Runs over the given zones, not over count: with a count of 0 and seven zones, seven are
    // still written, so a test can put values in zones that the overview must not show. Zones
    // without an entry keep what the built setup gave them.
    for (int z = 0; z < (int) zones.size(); ++z)
    {
        const auto& zone = zones[(size_t) z];
        // Parameter 2 is the status, 17 and 18 are the low and high key and 93 is the program, all
        // in group 43. The addresses of the overview's boxes are checked against the same numbers
        // below.
        multi.setParameter (z, 2, 43, zone.status);
        multi.setParameter (z, 17, 43, zone.low);
        multi.setParameter (z, 18, 43, zone.high);
        multi.setParameter (z, 93, 43, zone.program);
    }
}

juce::MouseWheelDetails overviewNotch (float deltaY)
{
    // The empty braces zero the other fields, so a notch has no sideways movement and is neither
    // reversed nor inertial.
    juce::MouseWheelDetails wheel {};
    wheel.deltaY = deltaY;
    return wheel;
}

/** What the simulator received up to a marker sent after everything else, marker left out. */
Messages receivedUpToMarker (SimulatorLink& link)
{
    const auto m = link.receivedUpToMarker();
    return Messages (m.begin(), m.end());
}

std::vector<juce::MemoryBlock> zoneBytesOf (const ObjMultiClass& multi)
{
    std::vector<juce::MemoryBlock> out;
    // Goes over the full capacity rather than the multi's zone count, so a stray write to an
    // unused zone shows up in a comparison too.
    for (int z = 0; z < ObjMultiClass::maxZones; ++z)
        out.push_back (multi.getZoneBytes (z));
    return out;
}

bool pendingListsEmpty (const ZonesArray& overview)
{
    // The status boxes count as well, although they are not visible, since they have a pending
    // list like the others. A single waiting entry is enough for false.
    for (int r = 0; r < ZonesArray::rowCount; ++r)
        for (auto* box : { &overview.getProgramBox (r), &overview.getLowBox (r), &overview.getHighBox (r), &overview.getStatusBox (r) })
            if (! box->pending.isEmpty())
                return false;
    return true;
}

// Lets the message loop run for a moment so that asynchronous work, such as queued change
// messages, is done before a test looks at the result. Without it, counts and values could be read
// too early.
void settleOverview()
{
    runMessageLoopFor (20);
}

/** Counts the overview's change messages. */
struct OverviewChanges : juce::ChangeListener
{
    // Registers here and unregisters in the destructor, so it must be destroyed before the
    // overview it refers to. Declaring it after the overview in the same scope gives that order.
    explicit OverviewChanges (ZonesArray& o) : overview (o) { overview.addChangeListener (this); }
    ~OverviewChanges() override { overview.removeChangeListener (this); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    ZonesArray& overview;
    int count = 0;
};

// Returns a file in the artefact folder and creates the folder first, since it may not be there
// yet; createDirectory does no harm when it already exists.
juce::File overviewArtefact (const juce::String& name)
{
    auto folder = juce::File (VX9_ARTEFACT_DIR);
    folder.createDirectory();
    return folder.getChildFile (name);
}

void saveOverviewImage (const juce::Image& image, const juce::String& name)
{
    const auto file = overviewArtefact (name);
    // A FileOutputStream writes at the end of an existing file, so a picture left by an earlier
    // run has to go first, or the new one would be appended to it.
    file.deleteFile();
    juce::FileOutputStream out (file);
    // ASSERT_TRUE returns from this helper alone: the calling test is marked as failed but goes
    // on. It also needs the helper to return void.
    ASSERT_TRUE (out.openedOk());
    juce::PNGImageFormat().writeImageToStream (image, out);
}

// Compares red, green and blue separately and ignores alpha. The channels are bytes that widen to
// int before the subtraction, so a negative difference reaches std::abs intact. With the default
// tolerance, 100 matches 102 but not 103.
bool nearColour (juce::Colour a, juce::Colour b, int tolerance = 2)
{
    return std::abs (a.getRed() - b.getRed()) <= tolerance && std::abs (a.getGreen() - b.getGreen()) <= tolerance
           && std::abs (a.getBlue() - b.getBlue()) <= tolerance;
}
} // namespace

TEST (ZonesArray, BuildsFiveRowsAtTheirPlacesOnZoneAddresses)
{
    for (bool selectMode : { false, true })
    {
        SCOPED_TRACE (selectMode ? "select mode" : "edit mode");
        ZonesArray overview (nullptr, selectMode);
        EXPECT_EQ (overview.getSelectedRow(), -1);
        EXPECT_EQ (overview.getZoneCount(), 1);
        overview.setDefaultBounds();
        EXPECT_EQ (overview.getBounds(), juce::Rectangle<int> (290, 174, 670, 460));
        for (int r = 0; r < ZonesArray::rowCount; ++r)
        {
            // Rows are 28 pixels apart: the program box of row 0 starts at 9, that of row 4 at 9 +
            // 112 = 121.
            const int top = 9 + 28 * r;
            struct Expected
            {
                OrvCont* box;
                int paramId, minimum, maximum, code, style, sendNumber;
                juce::Rectangle<int> bounds;
                juce::String label;
            };
            // From left to right a row holds the program box (25 to 165), the low key (168 to
            // 204), the strip (206 to 547) and the high key (552 to 588). The gaps between them
            // belong to the overview itself, and one is pressed in the select mode test. The
            // status box ends at x = -20, outside the panel.
            const Expected boxes[] = {
                { &overview.getProgramBox (r), 93, 0, 8191, 2100, 54, 14, { 25, top, 140, 22 }, "Program Assign" },
                { &overview.getLowBox (r), 17, 0, 127, 777, 50, 15, { 168, top + 1, 36, 18 }, "Key Zone Low" },
                { &overview.getHighBox (r), 18, 0, 127, 777, 50, 16, { 552, top + 1, 36, 18 }, "Key Zone High" },
                { &overview.getStatusBox (r), 2, 1, 2, 327, 0, 0, { -100, top, 80, 18 }, "Status" },
            };
            for (const auto& e : boxes)
            {
                SCOPED_TRACE ("row " + std::to_string (r) + " " + e.label.toStdString());
                const auto& a = e.box->getAddress();
                EXPECT_EQ (e.box->getLabel(), e.label);
                EXPECT_EQ (a.paramId, e.paramId);
                EXPECT_EQ (a.group, 43);
                EXPECT_EQ (a.channel, 0);
                // The kind, the part and the three address numbers are what an edit carries to the
                // instrument. In edit mode the low box of row 2 has 5, 2, 0, 0, 15, the address
                // that the edit test finds in the burst sent.
                EXPECT_EQ (a.addressKind, selectMode ? 0 : 5);
                EXPECT_EQ (std::vector<int> ({ a.part, a.address1, a.address2, a.address3 }), std::vector<int> ({ r, 0, 0, e.sendNumber }));
                EXPECT_EQ (e.box->getMinimum(), e.minimum);
                EXPECT_EQ (e.box->getMaximum(), e.maximum);
                EXPECT_EQ (e.box->getDisplayCode(), e.code);
                EXPECT_EQ (e.box->getStyle(), e.style);
                EXPECT_EQ (e.box->getBounds(), e.bounds);
                EXPECT_EQ (e.box->getScale(), 1.0f);
                EXPECT_EQ (e.box->clickOnly, selectMode);
                EXPECT_EQ (e.box->wheelOnlyBroadcasts, selectMode);
            }
            // Three pixels of drag make one key; the drag distances in the edit test rely on this.
            EXPECT_EQ (overview.getLowBox (r).getDragFactor(), 3.0f);
            EXPECT_EQ (overview.getHighBox (r).getDragFactor(), 3.0f);
            EXPECT_EQ (overview.getProgramBox (r).valueColour, juce::Colour (0xFFFFFFFF));
            EXPECT_FALSE (overview.getStatusBox (r).isVisible());
            auto& strip = overview.getKeyStrip (r);
            EXPECT_EQ (strip.getKeyboardWidth(), 341);
            EXPECT_EQ (strip.getMode(), 2);
            EXPECT_EQ (strip.getBounds(), juce::Rectangle<int> (206, top + 2, 341, 14));
            EXPECT_EQ (strip.clickOnly, selectMode);
        }
    }
}

TEST (ZonesArray, LoadSetupShowsTheFirstFiveZonesAndCurtainsTheInactiveOnes)
{
    // Declared ahead of the multi that is built on it, so that it is destroyed after the multi.
    juce::CriticalSection lock;
    ObjMultiClass multi (lock);
    ZonesArray overview (nullptr, false);
    const std::vector<OverviewZone> zones {
        { 0, 10, 20, 101 }, { 1, 30, 50, 202 }, { 2, 0, 127, 8000 }, { 5, 60, 60, 4 }, { 6, 36, 96, 55 },
        { 1, 1, 2, 3 }, { 1, 4, 5, 6 }
    };
    struct Case
    {
        int zoneCount, rowsShown;
    };
    // One overview goes through the counts in turn, starting with an empty multi, so the loads of
    // 4 and 5 zones have to bring back rows hidden by the load before. With 16 zones there are
    // still five rows.
    for (const auto& c : { Case { 0, 0 }, Case { 4, 4 }, Case { 5, 5 }, Case { 16, 5 } })
    {
        SCOPED_TRACE ("zone count " + std::to_string (c.zoneCount));
        loadOverviewMulti (multi, c.zoneCount, zones);
        overview.loadSetup (&multi);
        EXPECT_EQ (overview.getZoneCount(), c.zoneCount);
        for (int r = 0; r < ZonesArray::rowCount; ++r)
        {
            SCOPED_TRACE ("row " + std::to_string (r));
            const bool shown = r < c.rowsShown;
            for (juce::Component* control : { (juce::Component*) &overview.getProgramBox (r), (juce::Component*) &overview.getLowBox (r),
                                              (juce::Component*) &overview.getHighBox (r), (juce::Component*) &overview.getKeyStrip (r) })
                EXPECT_EQ (control->isVisible(), shown);
            EXPECT_FALSE (overview.getStatusBox (r).isVisible());
            const auto& zone = zones[(size_t) r];
            // Statuses 0 and 1 are covered; 2, 5 and 6 clamp to 2 (Active) and are not.
            const bool covered = shown && zone.status < 2;
            // A curtain in use starts at the left edge of the program box and ends at x = 589, one
            // pixel past the high key's box. One that is not needed is parked at -10, -10, outside
            // the panel.
            EXPECT_EQ (overview.getCourtain (r).getBounds(), covered ? juce::Rectangle<int> (25, 8 + 28 * r, 564, 26)
                                                                    : juce::Rectangle<int> (-10, -10, 5, 5));
            if (covered)
            {
                EXPECT_TRUE (overview.getCourtain (r).isVisible());
                EXPECT_TRUE (overview.getCourtain (r).isAlwaysOnTop());
                // JUCE paints children in index order, so the one with the higher index lies in
                // front.
                EXPECT_EQ (overview.getIndexOfChildComponent (&overview.getCourtain (r)) >
                               overview.getIndexOfChildComponent (&overview.getHighBox (r)),
                           true)
                    << "the curtain lies in front of the row";
            }
            if (! shown)
                continue;
            EXPECT_EQ (overview.getStatusBox (r).getValue(), zone.status < 2 ? 1 : 2);
            EXPECT_EQ (overview.getProgramBox (r).getValue(), zone.program);
            EXPECT_EQ (overview.getLowBox (r).getValue(), zone.low);
            EXPECT_EQ (overview.getHighBox (r).getValue(), zone.high);
            EXPECT_EQ (overview.getKeyStrip (r).getLowKey(), zone.low);
            EXPECT_EQ (overview.getKeyStrip (r).getHighKey(), zone.high);
        }
    }
    // A null multi shows no row rather than reading through it.
    overview.loadSetup (nullptr);
    EXPECT_EQ (overview.getZoneCount(), 0);
    EXPECT_FALSE (overview.getLowBox (0).isVisible());
}

TEST (ZonesArray, ValuesOutsideTheBoxesRangesAreClampedAndShowAllRowsShowsEveryRow)
{
    juce::CriticalSection lock;
    ObjMultiClass multi (lock);
    // Zone 0 is out of range in all four values: status 9 shows as 2, keys 200 and 255 as 127 and
    // program -5 as 0. Zone 1 tries the upper end of the program, where 9000 shows as 8191.
    loadOverviewMulti (multi, 4, { { 9, 200, 255, -5 }, { 2, 0, 0, 9000 } });
    ZonesArray overview (nullptr, false);
    overview.loadSetup (&multi);
    EXPECT_EQ (overview.getStatusBox (0).getValue(), 2);
    EXPECT_EQ (overview.getLowBox (0).getValue(), 127);
    EXPECT_EQ (overview.getHighBox (0).getValue(), 127);
    EXPECT_EQ (overview.getProgramBox (0).getValue(), 0);
    EXPECT_EQ (overview.getProgramBox (1).getValue(), 8191);
    // With four zones the fifth row starts hidden, so its appearance after showAllRows is a real
    // change.
    EXPECT_FALSE (overview.getLowBox (4).isVisible());
    overview.showAllRows();
    for (int r = 0; r < ZonesArray::rowCount; ++r)
        EXPECT_TRUE (overview.getLowBox (r).isVisible() && overview.getHighBox (r).isVisible()
                     && overview.getProgramBox (r).isVisible() && overview.getKeyStrip (r).isVisible())
            << r;
    EXPECT_FALSE (overview.getStatusBox (4).isVisible());
}

TEST (ZonesArray, APrivateMultiShowsItsOwnZonesWhileTheEditBufferHoldsAnother)
{
    SimulatorLink link;
    auto& setups = *link.state->model.setupBank;
    // Setup 1 goes into the edit buffer and setup 3 into the private copy. The comparison below
    // means something only if both copies succeed, hence the assertions.
    ASSERT_TRUE (setups.copySetupTo (1, *link.state->model.multiEdit));
    // The copy-to-zone dialog's way: a multi of its own over a lock of its own.
    juce::CriticalSection ownLock;
    ObjMultiClass copy (ownLock);
    ASSERT_TRUE (setups.copySetupTo (3, copy));

    ZonesArray overview (link.state.get(), true);
    overview.loadSetup (&copy);
    ASSERT_EQ (overview.getZoneCount(), copy.getZoneCount());
    int differing = 0;
    // A setup may hold fewer than five zones, and rows beyond them have no zone to be compared
    // with.
    for (int r = 0; r < juce::jmin (5, copy.getZoneCount()); ++r)
    {
        EXPECT_EQ (overview.getProgramBox (r).getValue(), copy.getParameter (r, 93, 43)) << r;
        EXPECT_EQ (overview.getLowBox (r).getValue(), copy.getParameter (r, 17, 43)) << r;
        EXPECT_EQ (overview.getHighBox (r).getValue(), copy.getParameter (r, 18, 43)) << r;
        // Counts the rows whose program differs between the two multis. If it stayed 0, an
        // overview that read the edit buffer instead of the copy could pass the checks above.
        differing += copy.getParameter (r, 93, 43) != link.state->model.multiEdit->getParameter (r, 93, 43) ? 1 : 0;
    }
    EXPECT_GT (differing, 0) << "setups 1 and 3 must differ for this test to show anything";
}

TEST (ZonesArray, InSelectModeEveryPressOrNotchOnARowButOnItsProgramOnlyPicksIt)
{
    SimulatorLink link;
    ZonesArray overview (link.state.get(), true);
    OverviewChanges changes (overview);
    // Row 3 is the one inactive zone and so has a curtain; the other four are open.
    const std::vector<OverviewZone> zones { { 2, 0, 127, 1 }, { 2, 12, 24, 2 }, { 2, 40, 70, 3 }, { 1, 50, 80, 4 }, { 2, 60, 90, 5 } };
    loadOverviewMulti (*link.state->model.multiEdit, 5, zones);
    const auto before = zoneBytesOf (*link.state->model.multiEdit);
    overview.loadSetup (link.state->model.multiEdit.get());
    settleOverview();
    // Earlier traffic is dropped here, so that the check at the end sees just what the cases
    // caused.
    link.sim->clearReceived();

    struct Case
    {
        const char* what;
        std::function<void()> act;
        // The row the action must pick, or -1 if it must leave both the selection and the change
        // count alone.
        int pickedRow;
    };
    auto& o = overview;
    // The order matters: the selection carries over from case to case, and the last case leaves
    // row 1 picked, which is checked after the loop. The first four all pick row 3, so a repeated
    // pick has to be reported again. The drags are long enough to change a value in edit mode: 69
    // pixels up on the low box would be 23 keys.
    const Case cases[] = {
        { "a press on row 3's low box", [&] { auto& b = o.getLowBox (3); b.mouseDown (mouseAt (b, 10, 9)); b.mouseDrag (mouseAt (b, 10, -60)); b.mouseUp (mouseAt (b, 10, -60)); }, 3 },
        { "a press on row 3's high box", [&] { auto& b = o.getHighBox (3); b.mouseDown (mouseAt (b, 10, 9)); b.mouseDrag (mouseAt (b, 10, 60)); }, 3 },
        { "a press and drag on row 3's strip", [&] { auto& s = o.getKeyStrip (3); s.mouseDown (mouseAt (s, 100, 7)); s.mouseDrag (mouseAt (s, 200, 7)); s.mouseUp (mouseAt (s, 200, 7)); }, 3 },
        { "a press on row 3's curtain", [&] { auto& c = o.getCourtain (3); c.mouseDown (mouseAt (c, 300, 10)); }, 3 },
        { "a press on row 1's program box", [&] { auto& b = o.getProgramBox (1); b.mouseDown (mouseAt (b, 20, 10)); b.mouseUp (mouseAt (b, 20, 10)); }, -1 },
        { "a notch on row 0's program box", [&] { auto& b = o.getProgramBox (0); b.mouseWheelMove (mouseAt (b, 20, 10), overviewNotch (1.0f)); }, -1 },
        { "a press on row 2's number", [&] { o.mouseDown (mouseAt (o, 8, (float) ZonesArray::rowTop (2) + 10)); }, 2 },
        { "a press between row 4's program and its low key", [&] { o.mouseDown (mouseAt (o, 166, (float) ZonesArray::rowTop (4) + 12)); }, 4 },
        { "a press right of row 3's high key", [&] { o.mouseDown (mouseAt (o, 594, (float) ZonesArray::rowTop (3) + 2)); }, 3 },
        { "a press above the first row", [&] { o.mouseDown (mouseAt (o, 100, 3)); }, -1 },
        { "a press below the fifth row", [&] { o.mouseDown (mouseAt (o, 100, (float) ZonesArray::rowTop (5) + 4)); }, -1 },
        { "a notch over row 2's low box", [&] { auto& b = o.getLowBox (2); b.mouseWheelMove (mouseAt (b, 10, 9), overviewNotch (1.0f)); }, 2 },
        { "a notch over row 4's high box", [&] { auto& b = o.getHighBox (4); b.mouseWheelMove (mouseAt (b, 10, 9), overviewNotch (-1.0f)); }, 4 },
        { "a notch over row 0's strip", [&] { auto& s = o.getKeyStrip (0); s.mouseWheelMove (mouseAt (s, 100, 7), overviewNotch (1.0f)); }, 0 },
        { "a double-click on row 1's low box", [&] { auto& b = o.getLowBox (1); b.mouseDoubleClick (syntheticMouseEvent (b, { 10, 9 }, 2)); }, 1 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const int countBefore = changes.count;
        const int rowBefore = o.getSelectedRow();
        c.act();
        settleOverview();
        if (c.pickedRow < 0)
        {
            // A press on a program box or outside the rows does not clear an earlier pick: row 3,
            // picked by the first four cases, must still be selected after the program box cases.
            EXPECT_EQ (changes.count, countBefore);
            EXPECT_EQ (o.getSelectedRow(), rowBefore);
        }
        else
        {
            // Exactly one message is expected, even for a press followed by a drag and a release.
            EXPECT_EQ (changes.count, countBefore + 1);
            EXPECT_EQ (o.getSelectedRow(), c.pickedRow);
        }
        // The loaded values stay on screen.
        for (int r = 0; r < 5; ++r)
        {
            EXPECT_EQ (o.getLowBox (r).getValue(), zones[(size_t) r].low) << r;
            EXPECT_EQ (o.getHighBox (r).getValue(), zones[(size_t) r].high) << r;
            EXPECT_EQ (o.getProgramBox (r).getValue(), zones[(size_t) r].program) << r;
            EXPECT_EQ (o.getKeyStrip (r).getLowKey(), zones[(size_t) r].low) << r;
            EXPECT_EQ (o.getKeyStrip (r).getHighKey(), zones[(size_t) r].high) << r;
        }
        EXPECT_TRUE (pendingListsEmpty (o));
    }
    // A load keeps the picked row.
    overview.loadSetup (link.state->model.multiEdit.get());
    EXPECT_EQ (overview.getSelectedRow(), 1);
    EXPECT_TRUE (receivedUpToMarker (link).empty()) << "select mode sent something to the instrument";
    EXPECT_EQ (zoneBytesOf (*link.state->model.multiEdit), before);
}

TEST (ZonesArray, InEditModeEachEditGoesToTheInstrumentAndTheMultiStaysAsLoaded)
{
    SimulatorLink link;
    ZonesArray overview (link.state.get(), false);
    // The keys are set so that two of the edits cross over: row 2's low key is dragged past 60 and
    // row 3's high key below 10.
    const std::vector<OverviewZone> zones { { 2, 0, 127, 100 }, { 2, 40, 60, 2 }, { 2, 40, 60, 3 }, { 2, 10, 20, 4 }, { 2, 0, 0, 5 } };
    auto& editBuffer = *link.state->model.multiEdit;
    loadOverviewMulti (editBuffer, 5, zones);
    const auto before = zoneBytesOf (editBuffer);
    overview.loadSetup (&editBuffer);
    settleOverview();

    {
        SCOPED_TRACE ("row 2's low box dragged 25 keys up, above its high key");
        link.sim->clearReceived();
        auto& low = overview.getLowBox (2);
        low.mouseDown (mouseAt (low, 10, 9));
        // 75 pixels at three per key raise the low key by 25, from 40 to 65, past the high key at
        // 60. The high key then follows to 65, so the range does not turn over.
        low.mouseDrag (mouseAt (low, 10, 9 - 75));
        low.mouseUp (mouseAt (low, 10, 9 - 75));
        settleOverview();
        // There is one burst although both keys moved: the dragged box sends its value, while the
        // key that followed changes on screen without a message of its own.
        EXPECT_EQ (burstsOf (receivedUpToMarker (link)), (std::vector<SentBurst> { { 0, { 5, 2, 0, 0, 15 }, 65 } }));
        EXPECT_EQ (low.getValue(), 65);
        EXPECT_EQ (overview.getHighBox (2).getValue(), 65);
        EXPECT_EQ (overview.getKeyStrip (2).getLowKey(), 65);
        EXPECT_EQ (overview.getKeyStrip (2).getHighKey(), 65);
        int held = 0;
        // Reading the value back from the simulator's state shows that the message was not just
        // sent but also stored under that address.
        EXPECT_TRUE (link.sim->getState().getAddressValue (0, 5, 2, 0, 0, 15, held));
        EXPECT_EQ (held, 65);
    }
    {
        SCOPED_TRACE ("row 3's high box dragged below its low key");
        link.sim->clearReceived();
        auto& high = overview.getHighBox (3);
        high.mouseDown (mouseAt (high, 10, 9));
        // 45 pixels down are 15 keys: 20 becomes 5, below the low key at 10, which follows to 5.
        // Again just the dragged box sends.
        high.mouseDrag (mouseAt (high, 10, 9 + 45));
        settleOverview();
        EXPECT_EQ (burstsOf (receivedUpToMarker (link)), (std::vector<SentBurst> { { 0, { 5, 3, 0, 0, 16 }, 5 } }));
        EXPECT_EQ (overview.getLowBox (3).getValue(), 5);
        EXPECT_EQ (overview.getKeyStrip (3).getLowKey(), 5);
        EXPECT_EQ (overview.getKeyStrip (3).getHighKey(), 5);
    }
    {
        SCOPED_TRACE ("row 1's strip dragged ten keys to the right");
        link.sim->clearReceived();
        auto& strip = overview.getKeyStrip (1);
        strip.mouseDown (mouseAt (strip, 100, 7));
        // 27 * 127 / 341 is 10.06, so the range moves by ten keys, from 40-60 to 50-70, and keeps
        // its width.
        strip.mouseDrag (mouseAt (strip, 127, 7)); // 341 pixels span the 127 keys
        settleOverview();
        // Unlike a key box, the strip moves both ends and sends both, the low key first.
        EXPECT_EQ (burstsOf (receivedUpToMarker (link)),
                   (std::vector<SentBurst> { { 0, { 5, 1, 0, 0, 15 }, 50 }, { 0, { 5, 1, 0, 0, 16 }, 70 } }));
        EXPECT_EQ (overview.getLowBox (1).getValue(), 50);
        EXPECT_EQ (overview.getHighBox (1).getValue(), 70);
    }
    {
        SCOPED_TRACE ("a notch on row 0's program box");
        link.sim->clearReceived();
        auto& program = overview.getProgramBox (0);
        program.mouseWheelMove (mouseAt (program, 20, 10), overviewNotch (1.0f));
        settleOverview();
        EXPECT_EQ (burstsOf (receivedUpToMarker (link)), (std::vector<SentBurst> { { 0, { 5, 0, 0, 0, 14 }, 101 } }));
    }
    {
        SCOPED_TRACE ("a hundred drag steps on row 4's high box and strip");
        auto& high = overview.getHighBox (4);
        auto& strip = overview.getKeyStrip (4);
        high.mouseDown (mouseAt (high, 10, 9));
        size_t longest = 0;
        for (int step = 1; step <= 100; ++step)
        {
            // The distance starts over at every fortieth step: it grows to 117 pixels, or 39 keys,
            // then drops to 0, so the value keeps changing without running into 127.
            high.mouseDrag (mouseAt (high, 10, 9 - 3 * (step % 40)));
            // The lists are measured during the drag, each time just after the message loop has
            // run. A look at the end alone would miss entries that had piled up in between and
            // were gone by then.
            if (step % 10 == 0)
            {
                settleOverview();
                for (auto* box : { &overview.getLowBox (4), &high, &overview.getProgramBox (4) })
                    longest = juce::jmax (longest, (size_t) box->pending.size());
            }
        }
        high.mouseUp (mouseAt (high, 10, 9));
        strip.mouseDown (mouseAt (strip, 100, 7));
        for (int step = 1; step <= 100; ++step)
            strip.mouseDrag (mouseAt (strip, 100 + (step % 30), 7));
        settleOverview();
        EXPECT_EQ (longest, 0u);
        EXPECT_TRUE (pendingListsEmpty (overview));
    }
    EXPECT_EQ (zoneBytesOf (editBuffer), before) << "an edit in the overview went into the multi edit buffer";
}

TEST (ZonesArray, PaintsNumbersCurtainsAndThePickedRow)
{
    juce::CriticalSection lock;
    ObjMultiClass multi (lock);
    // Rows 0, 1 and 2 have the same key range, so their strips can be compared with each other.
    // Row 1 is inactive, and with four zones the fifth row is not shown.
    loadOverviewMulti (multi, 4, { { 2, 0, 127, 1 }, { 1, 0, 127, 2 }, { 2, 0, 127, 3 }, { 2, 36, 84, 4 } });
    const juce::Colour background (ZonesArray::backgroundColour);
    SimulatorLink link; // names the values: note names and program names
    for (bool selectMode : { false, true })
    {
        SCOPED_TRACE (selectMode ? "select mode" : "edit mode");
        ZonesArray overview (link.state.get(), selectMode);
        overview.setDefaultBounds();
        overview.loadSetup (&multi);
        if (selectMode)
        {
            auto& strip = overview.getKeyStrip (2);
            strip.mouseDown (mouseAt (strip, 10, 7));
            settleOverview();
            ASSERT_EQ (overview.getSelectedRow(), 2);
        }
        // At scale 1 a pixel of the picture is a component coordinate, so row and box positions
        // can be used as they are.
        const auto image = overview.createComponentSnapshot (overview.getLocalBounds(), true, 1.0f);
        saveOverviewImage (image, selectMode ? "zones-select.png" : "zones-edit.png");

        // Below the row's program box, inside the curtain: the background darkened.
        const auto darkened = background.overlaidWith (juce::Colour (courtain::fillColour));
        EXPECT_TRUE (nearColour (image.getPixelAt (100, ZonesArray::rowTop (1) + 23), darkened));
        EXPECT_TRUE (nearColour (image.getPixelAt (100, ZonesArray::rowTop (0) + 23), background));
        // Over the key strip: the muted row is darker than the same keys in the row below it.
        const auto covered = image.getPixelAt (300, ZonesArray::rowTop (1) + 9);
        // This point has the same x and the same height within its row as the covered one, and
        // both rows span 0 to 127, so the curtain accounts for the difference in brightness.
        const auto open = image.getPixelAt (300, ZonesArray::rowTop (2) + 9);
        EXPECT_LT (covered.getBrightness(), open.getBrightness() * 0.6f);
        // The picked row's highlight, right of its high box; none in edit mode.
        const auto highlighted = background.overlaidWith (juce::Colour (ZonesArray::highlightColour));
        // x = 594 lies beyond the high key's box, which ends at 588, and the curtain, which ends
        // at 589, so neither can tint this pixel.
        EXPECT_TRUE (nearColour (image.getPixelAt (594, ZonesArray::rowTop (2) + 10), selectMode ? highlighted : background));
        EXPECT_TRUE (nearColour (image.getPixelAt (594, ZonesArray::rowTop (0) + 10), background));
        // The numbers of the rows shown stand in 0-18; none for the fifth row.
        auto litIn = [&image] (juce::Rectangle<int> area) {
            int lit = 0;
            // The area may begin left of the picture, so x starts at 0 at the least.
            for (int y = area.getY(); y < area.getBottom(); ++y)
                for (int x = juce::jmax (0, area.getX()); x < area.getRight(); ++x)
                    lit += image.getPixelAt (x, y).getBrightness() > 0.5f ? 1 : 0;
            return lit;
        };
        // For four zones, row 3 is the last one shown and row 4 the first one hidden.
        EXPECT_GT (litIn (ZonesArray::numberBounds (3)), 0);
        EXPECT_EQ (litIn (ZonesArray::numberBounds (4)), 0);
    }
}
