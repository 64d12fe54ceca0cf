/*
 * Checks a mixer page that shows strips four at a time, strip k being on page k / 4. The tests put
 * zones and values into the rig's buffer, refresh the page, turn to another page by layOutPage or
 * the bar, and read which boxes show. An edit here reaches both the buffer and the simulator. A
 * refresh goes back to page 0, so a test that looks at a later page lays it out again afterwards.
 */
#include "SetupPageRig.h"
#include "editors/setup/Setp_Mix.h"

#include <gtest/gtest.h>

namespace
{
using M = Setp_Mix;

/** Whether strip k shows its Status box and nothing else. */
bool showsOnlyStatus (const Setp_Mix& page, int k)
{
    // A strip that is not on the current page fails here, as its Status box is hidden too.
    if (! page.boxAt (M::status, k).isVisible())
        return false;
    // The loop starts at volume, so a column placed before it, other than status, would go
    // unchecked.
    for (int c = M::volume; c < M::columnCount; ++c)
        if (page.boxAt (c, k).isVisible())
            return false;
    return true;
}

// A clipped image shares its pixels with the image it came from; the copy keeps an earlier title
// unchanged when the background is drawn again.
juce::Image titleOf (const Setp_Mix& page, int j)
{
    return page.getBackground().getClippedImage (Setp_Mix::slotTitleArea (j)).createCopy();
}
} // namespace

TEST (SetpMix, ThePageBarFollowsTheZoneCount)
{
    struct Case
    {
        int zones;
        bool shown;
        int maximum;
    };
    // The maximum is (zones - 1) / 4 in whole numbers: 5 zones give 1, 9 give 2 and 16 give 3.
    for (const auto& c : { Case { 4, false, 0 }, Case { 5, true, 1 }, Case { 9, true, 2 }, Case { 16, true, 3 } })
    {
        SCOPED_TRACE (std::to_string (c.zones) + " zones");
        SetupPageRig rig (c.zones);
        Setp_Mix page (rig.state.get());
        page.refresh();
        EXPECT_EQ (page.pageBar->isVisible(), c.shown);
        if (c.shown)
        {
            EXPECT_EQ (page.pageBar->maximum, c.maximum);
        }
        EXPECT_EQ (page.page, 0);
    }
}

TEST (SetpMix, StripsOfZonesTheSetupLacksShowOnlyStatus)
{
    SetupPageRig rig (9);
    rig.activateZones (9);
    rig.multi().setParameter (8, 26, 43, 77);
    Setp_Mix page (rig.state.get());
    page.refresh();
    const auto firstTitle = titleOf (page, 0);
    // Page 2 holds strips 8 to 11, and with nine zones only strip 8 has a zone behind it.
    page.layOutPage (2);

    EXPECT_FALSE (differingArea (titleOf (page, 0), firstTitle).isEmpty()); // "Zone 9", not "Zone 1"
    EXPECT_EQ (page.boxAt (M::volume, 8).getValue(), 77);
    EXPECT_TRUE (page.boxAt (M::volume, 8).isVisible());
    EXPECT_EQ (page.boxAt (M::status, 8).getX(), 80);
    for (int k = 9; k < 12; ++k)
        EXPECT_TRUE (showsOnlyStatus (page, k)) << k;
    for (int k = 0; k < 8; ++k)
    {
        EXPECT_FALSE (page.boxAt (M::status, k).isVisible()) << k;
        EXPECT_EQ (page.boxAt (M::status, k).getX(), Setp_Mix::hiddenX) << k;
    }
}

TEST (SetpMix, EditsAreSentAndStoredForTheirStrip)
{
    SetupPageRig rig (7);
    rig.activateZones (7);
    Setp_Mix page (rig.state.get());
    page.refresh();

    // Status 2 to 1 hides the strip's other boxes and goes into the buffer.
    page.boxAt (M::status, 2).setValueAndNotify (1, true, true);
    runMessageLoopFor (5);
    EXPECT_TRUE (showsOnlyStatus (page, 2));
    EXPECT_EQ (rig.multi().getParameter (2, 2, 43), 1);

    // Strip 6 is on page 1, which holds strips 4 to 7.
    page.layOutPage (1);
    const auto sent = rig.burstsDuring ([&] { page.boxAt (M::pan, 6).setValueAndNotify (33, true, true); });
    EXPECT_EQ (sent, (std::vector<SentBurst> { { 0, { 5, 6, 0, 0, 25 }, 33 } }));
    EXPECT_EQ (rig.multi().getParameter (6, 28, 43), 33);
    EXPECT_EQ (rig.simulatorField (6, 28), 33);
}

TEST (SetpMix, AZonePartShowsPageZeroWithTheBarAtZero)
{
    SetupPageRig rig (9);
    Setp_Mix page (rig.state.get());
    page.refresh();
    page.pageBar->setPosition (2);
    runMessageLoopFor (5);
    // Without this the test would pass on a page that had never left 0.
    ASSERT_EQ (page.page, 2);

    page.refresh();
    EXPECT_EQ (page.page, 0);
    EXPECT_EQ (page.pageBar->position, 0);
    EXPECT_EQ (page.boxAt (M::status, 0).getX(), 80);
}

TEST (SetpMix, AZoneDroppedFromTheSetupShowsOnlyItsStatus)
{
    SetupPageRig rig (6);
    rig.activateZones (6);
    Setp_Mix page (rig.state.get());
    page.refresh();
    page.layOutPage (1);
    ASSERT_TRUE (page.boxAt (M::volume, 5).isVisible());

    rig.multi().deleteZone (5);
    const auto sent = rig.burstsDuring ([&] { page.refresh(); });
    EXPECT_TRUE (sent.empty());
    // The refresh has gone back to page 0, so page 1 is laid out again to bring strip 5 into
    // place.
    page.layOutPage (1);
    EXPECT_TRUE (showsOnlyStatus (page, 5));
    EXPECT_EQ (page.boxAt (M::status, 5).getValue(), 1);
}
