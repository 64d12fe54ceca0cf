#include "editors/program/ArpDataReader.h"
#include "model/ObjMultiClass.h"
#include "model/SetupBuilder.h"
#include "model/ZoneLayout.h"
#include "model/subObjZone.h"
#include "sim/SimArpBlocks.h"
#include "sim/SimObjectMemory.h"
#include "sim/SimZoneArp.h"
#include "sim/SimulatedMultiBuffer.h"

#include <gtest/gtest.h>

namespace
{
/** The simulated multi buffer with factory setup 1 (five zones, zone 2 a step chain), read
    back through the model as the program reads the zones it is sent. */
struct ZoneArpMulti
{
    juce::StringArray apply (SimMultiBursts::Address a, int value)
    {
        return buffer.applyBurst (a, value, [this]() -> const SimObjectMemory& { return memory; });
    }
    /** The setup as the program's multi buffer holds it once it has all of it. */
    std::unique_ptr<ObjMultiClass> model()
    {
        auto m = std::make_unique<ObjMultiClass> (lock);
        m->loadSetupBytes (setup());
        return m;
    }
    juce::MemoryBlock setup()
    {
        if (buffer.getSetup().isEmpty())
            buffer.setSetup (memory.getObject (155, 1));
        return buffer.getSetup();
    }
    /** What the page loads for zone z: the model's arpeggiator block of that zone. */
    juce::MemoryBlock arpBlock (int z)
    {
        juce::MemoryBlock b;
        model()->getZone (z)->getArpBlock (b);
        return b;
    }
    int zoneField (int z, int p) { return model()->getParameter (z, p, 43); }

    juce::CriticalSection lock;
    SimObjectMemory memory;
    SimulatedMultiBuffer buffer;
};

std::vector<int> zoneLengths (ObjMultiClass& m)
{
    std::vector<int> lengths;
    for (int z = 0; z < m.getZoneCount(); ++z)
        lengths.push_back (m.getZoneLength (z));
    return lengths;
}

constexpr ArpDataReader::Lane zoneArpLanes[] = { ArpDataReader::note, ArpDataReader::velocity, ArpDataReader::duration, ArpDataReader::beat };
} // namespace

TEST (SimZoneArp, ABlockTakenFromAZonePutsBackWholeAndTheModelReadsEveryLaneOfIt)
{
    ZoneArpMulti m;
    auto model = m.model();
    ASSERT_EQ (model->getZoneCount(), 5);
    for (int z = 0; z < 5; ++z)
    {
        const auto zone = model->getZoneBytes (z);
        const auto block = SimZoneArp::blockOf (zone);
        ASSERT_FALSE (block.isEmpty()) << z;
        EXPECT_EQ (SimZoneArp::withBlock (zone, block), zone) << z;

        // The page reads the model's block: every byte the sim's block holds up to the end
        // of the beat lane is there, the last beat values inside the riff block included.
        juce::MemoryBlock seen;
        model->getZone (z)->getArpBlock (seen);
        const ArpDataReader sim (block), page (seen);
        const bool chain = sim.byteAt (41) == 1;
        EXPECT_EQ (chain, z == 2) << "factory setup 1 has one step chain";
        const int c = sim.stepCount();
        const int last = chain ? ArpDataReader::laneStart (ArpDataReader::beat, c) + c : 51;
        for (int n = 0; n < last; ++n)
            ASSERT_EQ (page.byteAt (n), sim.byteAt (n)) << "zone " << z << " byte " << n;
        if (chain)
        {
            EXPECT_GT (ArpDataReader::laneStart (ArpDataReader::beat, c) + c,
                       model->getZone (z)->getRiffStart() - model->getZone (z)->getArpBase())
                << "the beat lane reaches into the riff block";
        }
    }
    EXPECT_TRUE (SimZoneArp::blockOf (juce::MemoryBlock (200, true)).isEmpty()) << "a zone that does not walk";
}

TEST (SimZoneArp, FieldsTempoAndLanesOfAZoneLandAtTheirBytesAndNothingElseMoves)
{
    ZoneArpMulti m;
    const auto before = m.setup();
    auto was = m.model();

    struct Edit { SimMultiBursts::Address address; int value, dataByte; const char* line; };
    const Edit edits[] = {
        { { 5, 1, 5, 0, 8 }, 24, 13, "zone-arp-byte 1 13 24" },    // Beats
        { { 5, 3, 5, 0, 14 }, -12, 21, "zone-arp-byte 3 21 244" }, // Amount, signed
        { { 5, 4, 5, 0, 3 }, 2, 7, "zone-arp-byte 4 7 2" },        // Latch
        { { 5, 2, 5, 3, 34 }, 9, -1, "zone-arp-byte 2 55 9" },     // step 3's note
    };
    for (const auto& e : edits)
    {
        EXPECT_EQ (m.apply (e.address, e.value), juce::StringArray (e.line)) << e.line;
        if (e.dataByte >= 0)
        {
            EXPECT_EQ (ArpDataReader (m.arpBlock (e.address[1])).byteAt (e.dataByte), e.value & 0xFF) << e.line;
        }
    }
    EXPECT_EQ (ArpDataReader (m.arpBlock (2)).signedByteAt (52 + 3), 9);
    EXPECT_EQ (m.setup().getSize(), before.getSize()) << "no zone changed its length";

    // Tempo and Fraction share bytes 16-17; zone 0's is the multi's tempo.
    m.apply ({ 5, 0, 5, 0, 24 }, 133);
    m.apply ({ 5, 0, 5, 0, 25 }, 7);
    auto now = m.model();
    EXPECT_EQ (now->getParameter (0, 17, 470), 13307);
    EXPECT_EQ (now->getParameter (0, 100, 4), 133);
    EXPECT_EQ (now->getParameter (0, 102, 4), 7);
    for (int z = 0; z < 5; ++z)
        for (int p : { 3, 17, 18, 26, 28, 93 })
            EXPECT_EQ (now->getParameter (z, p, 43), was->getParameter (z, p, 43)) << z << " " << p;

    // Sync Type has no byte; a step past the count, a zone the multi lacks, an unknown number.
    const SimMultiBursts::Address nothing[] = { { 5, 1, 5, 0, 19 }, { 5, 2, 5, 60, 34 }, { 5, 7, 5, 0, 8 }, { 5, 1, 5, 0, 40 } };
    const auto kept = m.setup();
    for (const auto& a : nothing)
        EXPECT_TRUE (m.apply (a, 5).isEmpty()) << a[1] << " " << a[3] << " " << a[4];
    EXPECT_EQ (m.setup(), kept);
}

TEST (SimZoneArp, StepCountsAndPresetsResizeTheZoneAndTheZonesBehindFollow)
{
    ZoneArpMulti m;
    auto was = m.model();
    const auto lengthsBefore = zoneLengths (*was);
    const auto raw = m.setup();
    const int c = ArpDataReader (m.arpBlock (2)).stepCount();
    ASSERT_GE (c, 4);
    m.apply ({ 5, 2, 5, c - 1, 37 }, 33); // the last step's beat, inside the riff block
    const auto lanesBefore = SimZoneArp::blockOf (m.model()->getZoneBytes (2));

    // Five more steps: the zone grows by a byte per step and lane, each step keeps its values.
    EXPECT_EQ (m.apply ({ 5, 2, 5, 0, 33 }, c + 5), juce::StringArray ("zone-arp-steps 2 " + juce::String (c + 5)));
    auto now = m.model();
    auto lengths = zoneLengths (*now);
    auto expected = lengthsBefore;
    expected[2] += 4 * 5;
    EXPECT_EQ (lengths, expected);
    const auto grownBlock = m.arpBlock (2);
    const ArpDataReader old (lanesBefore), grown (grownBlock);
    EXPECT_EQ (grown.stepCount(), c + 5);
    EXPECT_EQ (grown.byteAt (ArpDataReader::laneStart (ArpDataReader::beat, c + 5) + c - 1), 33);
    for (auto lane : zoneArpLanes)
        EXPECT_EQ (grown.laneValues (lane, c + 5, c), old.laneValues (lane, c, c)) << lane;
    for (int z : { 0, 1, 3, 4 })
        EXPECT_EQ (now->getZoneBytes (z), was->getZoneBytes (z)) << z;
    for (int p : { 3, 17, 26, 28, 93 })
        EXPECT_EQ (now->getParameter (2, p, 43), was->getParameter (2, p, 43)) << "behind the arpeggiator: " << p;
    EXPECT_EQ (now->getParameter (2, 276, 35), was->getParameter (2, 276, 35)) << "the riff's tempo source";
    const auto tail = (size_t) (now->getZoneOffset (4) + now->getZoneLength (4));
    const auto oldTail = (size_t) (was->getZoneOffset (4) + was->getZoneLength (4));
    EXPECT_EQ (m.setup().getSize() - tail, raw.getSize() - oldTail) << "the bytes behind the last zone stay";

    // A step-sequence preset into a classic zone, then a classic one back.
    const auto preset66 = SimArpBlocks::presetBlock (m.memory, 66);
    ASSERT_EQ (ArpDataReader (preset66).stepCount(), 20);
    EXPECT_EQ (m.apply ({ 5, 0, 0, 0, 37 }, 66), juce::StringArray ("zone-arp-preset 0 66"));
    now = m.model();
    const auto pickedBlock = m.arpBlock (0);
    const ArpDataReader picked (pickedBlock), preset (preset66);
    for (int n = 0; n < ArpDataReader::laneStart (ArpDataReader::beat, 20) + 20; ++n)
        ASSERT_EQ (picked.byteAt (n), preset.byteAt (n)) << n;
    EXPECT_EQ (now->getZoneLength (0), lengthsBefore[0] + (77 + 4 * 20) - (69 + ZoneLayout::stepChainTail));
    EXPECT_EQ (now->getParameter (0, 93, 43), was->getParameter (0, 93, 43));
    EXPECT_EQ (now->getZoneBytes (1), was->getZoneBytes (1));
    EXPECT_EQ (m.apply ({ 5, 0, 0, 0, 37 }, 1), juce::StringArray ("zone-arp-preset 0 1"));
    EXPECT_EQ (m.model()->getZoneLength (0), lengthsBefore[0]);
    EXPECT_EQ (ArpDataReader (m.arpBlock (0)).byteAt (41), 0);
    EXPECT_TRUE (m.apply ({ 5, 0, 0, 0, 37 }, 8000).isEmpty()) << "no such preset";
}

TEST (SimZoneArp, ANewModeLaysTheBlockOutForIt)
{
    ZoneArpMulti m;
    const auto lengthBefore = m.model()->getZoneLength (1);
    const int beats = ArpDataReader (m.arpBlock (1)).byteAt (13);
    m.apply ({ 5, 1, 5, 0, 28 }, 1);
    EXPECT_EQ (m.model()->getZoneLength (1), lengthBefore) << "a chain of no steps covers what the classic sections did";
    EXPECT_EQ (m.apply ({ 5, 1, 5, 0, 33 }, 3), juce::StringArray ("zone-arp-steps 1 3"));
    EXPECT_EQ (m.model()->getZoneLength (1), lengthBefore + 4 * 3);
    const auto stepsBlock = m.arpBlock (1);
    const ArpDataReader steps (stepsBlock);
    EXPECT_EQ (steps.laneValues (ArpDataReader::velocity, 3, 3), juce::Array<int> ({ 100, 100, 100 }));
    EXPECT_EQ (steps.laneValues (ArpDataReader::beat, 3, 3), juce::Array<int> ({ 16, 16, 16 }));

    // Back to classic: the sections behind byte 48 switched off, the zone as long as before.
    m.apply ({ 5, 1, 5, 0, 28 }, 0);
    EXPECT_EQ (m.model()->getZoneLength (1), lengthBefore);
    const auto classicBlock = m.arpBlock (1);
    const ArpDataReader classic (classicBlock);
    EXPECT_EQ (classic.byteAt (41), 0);
    EXPECT_EQ (classic.byteAt (13), beats);
    EXPECT_EQ (m.model()->getZoneBytes (2), ZoneArpMulti().model()->getZoneBytes (2)) << "the zone behind is where it was";
}

TEST (SimZoneArp, BlocksThatDoNotLayOutChangeNothing)
{
    ZoneArpMulti m;
    const auto zone = m.model()->getZoneBytes (1);
    auto block = SimZoneArp::blockOf (zone);
    // A classic section that claims more bytes than the data holds.
    auto* b = static_cast<juce::uint8*> (block.getData());
    b[4 + 48] = 1;
    b[4 + 50] = 0x7F;
    EXPECT_TRUE (SimZoneArp::withBlock (zone, block).isEmpty());
    EXPECT_TRUE (SimZoneArp::withBlock (zone, juce::MemoryBlock (3, true)).isEmpty());
    // Data that reaches a whole riff block past its end.
    auto longBlock = SimZoneArp::blockOf (zone);
    longBlock.ensureSize (longBlock.getSize() + 60, true);
    EXPECT_TRUE (SimZoneArp::withBlock (zone, longBlock).isEmpty());
}
