#include "editors/program/ArpDataReader.h"
#include "editors/program/Edit_Arp.h"
#include "model/ObjMultiClass.h"
#include "model/subObjZone.h"
#include "sim/SimArpBlocks.h"

#include "kit/SyntheticMouse.h"
#include "support/MessageLoop.h"
#include "support/SimulatorLink.h"

#include <gtest/gtest.h>

namespace
{
/** The arpeggiator page of one zone of the multi, open on the link to the simulated
    instrument, which plays factory setup 1 as the program does at its start. */
class ArpZonePage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state.arpTarget = { 13, (juce::uint8) zone };
        frame = std::make_unique<Edit_Arp> (&state);
        frame->setArea (1888, 1016);
        ASSERT_TRUE (arrives ([&] (const ArpDataReader& d) { return d.byteAt (41) == 1; })) << "zone 2 is a step chain";
        page().loadArpSettings (modelBlock());
    }
    void TearDown() override
    {
        frame.reset();
        runMessageLoopFor (5);
    }

    Arp_Cont& page() { return *frame->page; }

    /** The arpeggiator block of the zone as the program's multi buffer holds it. */
    juce::MemoryBlock modelBlock()
    {
        const juce::ScopedLock sl (state.stateLock);
        juce::MemoryBlock b;
        if (auto* z = state.model.multiEdit->getZone (zone))
            z->getArpBlock (b);
        return b;
    }
    /** Waits until the zone the instrument sent shows what the check looks for. */
    bool arrives (const std::function<bool (const ArpDataReader&)>& check)
    {
        for (int i = 0; i < 2500; ++i)
        {
            const auto block = modelBlock();
            if (check (ArpDataReader (block)))
                return true;
            juce::Thread::sleep (2);
        }
        return false;
    }
    /** Asks again, as a click on the page does, and waits for the answer to show it. */
    bool comesBack (const std::function<bool (const ArpDataReader&)>& check)
    {
        page().mouseDown (mouseAt (page(), 5, 5));
        if (! arrives (check))
            return false;
        page().loadArpSettings (modelBlock());
        return true;
    }

    int zoneField (int p)
    {
        const juce::ScopedLock sl (state.stateLock);
        return state.model.multiEdit->getParameter (zone, p, 43);
    }

    SimulatorLink link;
    MidiCntrState& state = *link.state;
    const int zone = 2;
    std::unique_ptr<Edit_Arp> frame;
};
} // namespace

TEST_F (ArpZonePage, BoxLaneAndPresetEditsReachTheZoneAndComeBackInItsNextAnswer)
{
    const int c = page().stepEditor->getStepCount();
    ASSERT_GE (c, 4);
    ASSERT_EQ (page().box (10).getValue(), c);

    // A box: Latch, on 5, 2, 5, 0, 3.
    const int latch = page().box (7).getValue() == 4 ? 5 : 4;
    page().box (7).setValueAndNotify (latch, true, true);
    ASSERT_TRUE (comesBack ([&] (const ArpDataReader& d) { return d.byteAt (7) == latch; }));
    EXPECT_EQ (page().box (7).getValue(), latch);

    // A lane step: step 2's note dragged up.
    auto& note = page().stepEditor->lane (0);
    const int before = note.getValue (2);
    note.mouseDown (mouseAt (note, 2 * 54 + 10, 200));
    note.mouseDrag (mouseAt (note, 2 * 54 + 10, 150));
    note.mouseUp (mouseAt (note, 2 * 54 + 10, 150));
    const int v = note.getValue (2);
    ASSERT_NE (v, before);
    // What the page shows next must come from the answer.
    juce::Array<int> stale;
    stale.insertMultiple (0, v == -50 ? -49 : -50, c);
    note.setValues (stale, c);
    ASSERT_TRUE (comesBack ([&] (const ArpDataReader& d) { return d.signedByteAt (52 + 2) == v; }));
    EXPECT_EQ (page().stepEditor->lane (0).getValue (2), v);

    // More steps: the instrument moves the lanes, each step keeps its values.
    const auto lanesBefore = modelBlock();
    page().box (10).setValueAndNotify (c + 4, true, true);
    ASSERT_TRUE (comesBack ([&] (const ArpDataReader& d) { return d.stepCount() == c + 4; }));
    EXPECT_EQ (page().stepEditor->getStepCount(), c + 4);
    const auto grown = modelBlock();
    for (auto lane : { ArpDataReader::note, ArpDataReader::velocity, ArpDataReader::duration, ArpDataReader::beat })
        EXPECT_EQ (ArpDataReader (grown).laneValues (lane, c + 4, c), ArpDataReader (lanesBefore).laneValues (lane, c, c)) << lane;

    // A preset pick: box 22's address, then the request; the zone now holds preset 66.
    frame->applyPreset (66);
    ASSERT_TRUE (arrives ([&] (const ArpDataReader& d) { return d.stepCount() == 20; }));
    page().loadArpSettings (modelBlock());
    EXPECT_EQ (page().presetBox->getValue(), 66);
    EXPECT_EQ (page().box (10).getValue(), 20);
    const auto preset = SimArpBlocks::presetBlock (link.sim->getObjectMemory(), 66);
    const auto arrived = modelBlock();
    const ArpDataReader want (preset), got (arrived);
    for (auto lane : { ArpDataReader::note, ArpDataReader::velocity, ArpDataReader::duration, ArpDataReader::beat })
        EXPECT_EQ (got.laneValues (lane, 20, 20), want.laneValues (lane, 20, 20)) << lane;
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ (page().stepEditor->lane (3).getValue (i), want.byteAt (ArpDataReader::laneStart (ArpDataReader::beat, 20) + i)) << i;

    // The preset box picks on the zone's pick address, not on its Program Assign (0, 0, 14).
    const int programAssign = zoneField (93);
    const int classic = programAssign == 2 ? 3 : 2; // presets 1-4 are classic
    page().presetBox->setValueAndNotify (classic, false, true);
    ASSERT_TRUE (comesBack ([&] (const ArpDataReader& d) { return d.byteAt (41) == 0; }));
    EXPECT_EQ (ArpDataReader (modelBlock()).byteAt (22), (classic - 1) * 12) << "its octaves as the Shift Limit";
    EXPECT_TRUE (page().box (1).isVisible());
    EXPECT_EQ (zoneField (93), programAssign);

    // The instrument's other zones kept their bytes.
    juce::CriticalSection lock;
    ObjMultiClass played (lock), factory (lock);
    played.loadSetupBytes (link.sim->getMultiBuffer().getSetup());
    factory.loadSetupBytes (link.sim->getObjectMemory().getObject (155, 1));
    ASSERT_EQ (played.getZoneCount(), 5);
    for (int z : { 0, 1, 3, 4 })
        EXPECT_EQ (played.getZoneBytes (z), factory.getZoneBytes (z)) << z;
}
