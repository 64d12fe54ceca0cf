/*
 * Checks a zone page on a simulated instrument: the boxes, key strip and velocity bar it shows,
 * the partner rules between range ends, and the background. Loading a zone with refreshValues
 * fills the controls and points the boxes at that zone, without sending anything. An edit then
 * goes to the instrument only; the buffer learns of it when the part is requested again. A partner
 * moved by a rule changes on screen alone, whereas a drag of the strip or bar sends both ends.
 */
#include "SetupPageRig.h"
#include "editors/setup/Setp_Zone.h"

#include <gtest/gtest.h>

namespace
{
using Z = Setp_Zone;

// One edit and where it must land: the address its burst carries, whose second number is the zone,
// and the field of object 43 that holds the value afterwards.
struct ZonePageEdit
{
    Z::Box box;
    int value;
    std::array<int, 5> address;
    int field;
};
} // namespace

TEST (SetpZone, EditsGoToTheZoneLoadedAndOnlyToTheInstrument)
{
    // Negative values and the upper limit of 8191 are included because a burst carries the sign
    // and the whole range in two bytes.
    const ZonePageEdit edits[] = {
        { Z::volume, 100, { 5, 3, 0, 0, 23 }, 26 },
        { Z::volume, -1, { 5, 3, 0, 0, 23 }, 26 },
        { Z::velocityScale, -300, { 5, 3, 1, 0, 0 }, 31 },
        { Z::programAssign, 8191, { 5, 3, 0, 0, 14 }, 93 },
    };
    SetupPageRig rig;
    Setp_Zone page (rig.state.get());
    for (const auto& e : edits)
    {
        SCOPED_TRACE (page.table[e.box].caption + juce::String (" ") + juce::String (e.value));
        // The zone is loaded anew each round, since the round before ended with a fresh part in
        // the buffer.
        page.refreshValues (3);
        // The zone's bytes are kept from before the edit, so that a write to any field of the
        // buffer's zone would show, not just to the one edited.
        const auto before = rig.multi().getZoneBytes (3);
        const auto sent = rig.burstsDuring ([&] { page.boxes[e.box]->setValueAndNotify (e.value, true, true); });
        EXPECT_EQ (sent, (std::vector<SentBurst> { { 0, e.address, e.value } }));
        EXPECT_EQ (rig.multi().getZoneBytes (3), before);
        EXPECT_EQ (rig.simulatorField (3, e.field), e.value);

        rig.state->requestSetupPart (3);
        // Besides proving the way back, the wait keeps this round's answer from arriving during
        // the next.
        EXPECT_TRUE (runMessageLoopUntil ([&] { return rig.multi().getParameter (3, e.field, 43) == e.value; }, 5000));
    }
}

TEST (SetpZone, VolumeTravelsAsTheInstrumentReadsIt)
{
    SetupPageRig rig;
    Setp_Zone page (rig.state.get());
    page.refreshValues (3);
    // Cleared so that the bytes compared below are those of the edit alone.
    rig.sim->clearReceived();
    page.boxes[Z::volume]->setValueAndNotify (100, true, true);
    // The value travels with 8192 added, split by 128: 100 gives 8292, which is 64 * 128 + 100.
    EXPECT_EQ (rig.receivedUpToMarker(), burst (0, { 5, 3, 0, 0, 23 }, 64, 100));
    rig.sim->clearReceived();
    page.boxes[Z::volume]->setValueAndNotify (-1, true, true);
    // A negative value needs no sign of its own: -1 gives 8191, which is 63 * 128 + 127.
    EXPECT_EQ (rig.receivedUpToMarker(), burst (0, { 5, 3, 0, 0, 23 }, 63, 127));
}

TEST (SetpZone, StatusAndVelocityModeChooseTheControlsShown)
{
    struct Case
    {
        int status, mode;
        bool fixedShown, scaleShown;
    };
    // Status 2 makes the zone active. Mode then picks between the fixed velocity at 1 and scale,
    // offset and curve at 0; with status 1 neither group shows, whatever the mode.
    const Case cases[] = { { 1, 0, false, false }, { 1, 1, false, false }, { 2, 0, false, true }, { 2, 1, true, false } };
    SetupPageRig rig;
    Setp_Zone page (rig.state.get());
    for (const auto& c : cases)
    {
        SCOPED_TRACE ("status " + std::to_string (c.status) + ", mode " + std::to_string (c.mode));
        rig.setFields (0, { { 2, c.status }, { 37, c.mode } });
        page.refreshValues (0);
        const bool active = c.status == 2;
        EXPECT_EQ (page.zoneActive, active);
        EXPECT_TRUE (page.boxes[Z::status]->isVisible());
        EXPECT_EQ (page.zoneKeys->isVisible(), active);
        EXPECT_EQ (page.velocityBar->isVisible(), active);
        for (auto b : { Z::channel, Z::volume, Z::pan, Z::programAssign, Z::velocityMode, Z::velocityLow })
            EXPECT_EQ (page.boxes[b]->isVisible(), active) << page.table[b].caption;
        EXPECT_EQ (page.boxes[Z::velocityFixed]->isVisible(), c.fixedShown);
        for (auto b : { Z::velocityScale, Z::velocityOffset, Z::velocityCurve })
            EXPECT_EQ (page.boxes[b]->isVisible(), c.scaleShown) << page.table[b].caption;
    }

    // An edit of Status shows the rest at once.
    rig.multi().setParameter (0, 2, 43, 1);
    page.refreshValues (0);
    page.boxes[Z::status]->setValueAndNotify (2, true, false);
    runMessageLoopFor (5);
    EXPECT_TRUE (page.zoneActive);
    EXPECT_TRUE (page.boxes[Z::volume]->isVisible());
}

TEST (SetpZone, PartnerRulesChangeThePartnerOnScreenOnly)
{
    SetupPageRig rig;
    Setp_Zone page (rig.state.get());
    // The keys start at 40 to 60 and the velocities at 30 to 90.
    rig.setFields (0, { { 2, 2 }, { 17, 40 }, { 18, 60 }, { 34, 30 }, { 35, 90 } });
    page.refreshValues (0);

    // Low at 70 passes High at 60, and High follows to the same key. Only Low is sent.
    auto sent = rig.burstsDuring ([&] { page.boxes[Z::keyLow]->setValueAndNotify (70, true, true); });
    EXPECT_EQ (sent, (std::vector<SentBurst> { { 0, { 5, 0, 0, 0, 15 }, 70 } }));
    EXPECT_EQ (page.boxes[Z::keyHigh]->getValue(), 70);
    EXPECT_EQ (page.zoneKeys->getLowKey(), 70);
    EXPECT_EQ (page.zoneKeys->getHighKey(), 70);

    // Velocity ends keep one apart where keys may meet: High at 20 falls below Low at 30, so Low
    // goes to 20 - 1 = 19.
    sent = rig.burstsDuring ([&] { page.boxes[Z::velocityHigh]->setValueAndNotify (20, true, true); });
    EXPECT_EQ (sent, (std::vector<SentBurst> { { 0, { 5, 0, 1, 0, 3 }, 20 } }));
    EXPECT_EQ (page.boxes[Z::velocityLow]->getValue(), 19);
    EXPECT_EQ (page.velocityBar->rangeLow, 19);
    EXPECT_EQ (page.velocityBar->rangeHigh, 20);

    // Low raised past High pushes High to one above it.
    page.boxes[Z::velocityLow]->setValueAndNotify (50, true, false);
    runMessageLoopFor (5);
    EXPECT_EQ (page.boxes[Z::velocityHigh]->getValue(), 51);
}

TEST (SetpZone, StripAndBarDragsSendBothEnds)
{
    SetupPageRig rig;
    Setp_Zone page (rig.state.get());
    rig.setFields (0, { { 2, 2 }, { 17, 40 }, { 18, 60 }, { 34, 10 }, { 35, 50 } });
    page.refreshValues (0);

    auto sent = rig.burstsDuring ([&] {
        // The change message carries no values, so the range has to be set before it is sent.
        page.zoneKeys->setKeyRange (50, 70);
        page.zoneKeys->sendChangeMessage();
    });
    EXPECT_EQ (sent, (std::vector<SentBurst> { { 0, { 5, 0, 0, 0, 15 }, 50 }, { 0, { 5, 0, 0, 0, 16 }, 70 } }));
    EXPECT_EQ (page.boxes[Z::keyLow]->getValue(), 50);
    EXPECT_EQ (page.boxes[Z::keyHigh]->getValue(), 70);

    // The bar keeps its span: 10..50 moved up to end at 80 is 40..80.
    sent = rig.burstsDuring ([&] { page.velocityBar->moveRange (80); });
    EXPECT_EQ (sent, (std::vector<SentBurst> { { 0, { 5, 0, 1, 0, 2 }, 40 }, { 0, { 5, 0, 1, 0, 3 }, 80 } }));
    EXPECT_EQ (page.boxes[Z::velocityLow]->getValue(), 40);
    EXPECT_EQ (page.boxes[Z::velocityHigh]->getValue(), 80);

    // The broadcast at the end of a press, with nothing moved, sends nothing.
    sent = rig.burstsDuring ([&] { page.velocityBar->sendChangeMessage(); });
    EXPECT_TRUE (sent.empty());
}

TEST (SetpZone, ARefreshSendsAndPostsNothingAndRetargetsEveryBox)
{
    SetupPageRig rig;
    Setp_Zone page (rig.state.get());
    const auto sent = rig.burstsDuring ([&] { page.refreshValues (3); });
    EXPECT_TRUE (sent.empty());
    // The queues are checked as well as the bursts, since an event still waiting is not yet a
    // burst.
    EXPECT_TRUE (page.pending.isEmpty());
    for (auto* box : page.boxes)
    {
        EXPECT_TRUE (box->pending.isEmpty()) << box->getLabel();
        EXPECT_EQ (box->getAddress().part, 3) << box->getLabel();
        EXPECT_EQ (box->getAddress().channel, 0) << box->getLabel();
    }
    EXPECT_EQ (page.currentZone, 3);
    // Values outside a box's range come in clamped.
    rig.multi().setParameter (3, 36, 43, 0);
    page.refreshValues (3);
    EXPECT_EQ (page.boxes[Z::velocityCurve]->getValue(), 1);
}

TEST (SetpZone, TheBackgroundFollowsTheZoneAndItsState)
{
    SetupPageRig rig;
    Setp_Zone page (rig.state.get());
    const auto frame = page.groupFrameArea();
    // The frame's top edge, away from its rounded corners.
    const juce::Point<int> edge (frame.getCentreX(), frame.getY());
    // The background is fetched at each call, so the colour is that of the latest refresh.
    auto edgeColour = [&] { return page.getBackground().getPixelAt (edge.x, edge.y); };
    auto title = [&] { return page.getBackground().getClippedImage ({ 44, 16, 90, 14 }).createCopy(); };

    // Both zones start active, so that between them the title alone should differ and the frame
    // keep its colour.
    rig.multi().setParameter (0, 2, 43, 2);
    rig.multi().setParameter (3, 2, 43, 2);
    page.refreshValues (0);
    const auto activeEdge = edgeColour();
    const auto zone1Title = title();
    rig.multi().setParameter (0, 2, 43, 1);
    page.refreshValues (0);
    // An inactive zone has another frame colour; the return to the first colour below then shows
    // that the state decides it, not the zone.
    EXPECT_NE (edgeColour(), activeEdge);
    page.refreshValues (3);
    EXPECT_EQ (edgeColour(), activeEdge);
    EXPECT_FALSE (differingArea (title(), zone1Title).isEmpty());

    // The same zone in the same state renders nothing again.
    const int renders = page.getBackgroundRenders();
    page.refreshValues (3);
    EXPECT_EQ (page.getBackgroundRenders(), renders);
}
