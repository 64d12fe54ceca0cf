/*
 * Checks the arp blocks of the simulator, from single byte edits up to whole sysex answers.
 * SimArpBlocks builds a preset's block from the object memory and edits it in place, and
 * ArpDataReader reads the result back. SimProgramEditBuffers holds the block of a channel, changes
 * it on bursts and sends it on request. The last test turns to the command file, whose lines reach
 * the answer handler through poll.
 */
#include "sim/SimArpBlocks.h"
#include "sim/SimCommandFile.h"
#include "sim/SimObjectMemory.h"
#include "sim/SimProgramEditBuffers.h"
#include "editors/program/ArpDataReader.h"

#include <gtest/gtest.h>

namespace
{
int arpByte (const juce::MemoryBlock& block, int n) { return ArpDataReader (block).byteAt (n); }
} // namespace

TEST (SimArpBlocks, FieldsTempoAndLanesLandAtTheirBytes)
{
    SimObjectMemory memory;
    auto block = SimArpBlocks::presetBlock (memory, 66);
    // The lane positions below are worked out for 20 steps, so another count ends the test here.
    ASSERT_EQ (arpByte (block, 51), 20) << "preset 66 has 20 steps";
    // The four lanes take one byte per step: 4 + 77 + 80 = 161 bytes.
    EXPECT_EQ (block.getSize(), (size_t) (4 + 77 + 4 * 20));

    struct Field { int number, byte, value; };
    const Field fields[] = { { 8, 13, 24 }, { 28, 41, 0xFF }, { 14, 21, 0xF4 }, { 0, 4, 36 }, { 1, 5, 72 }, { 29, 45, 7 } };
    for (const auto& f : fields)
    {
        SimArpBlocks::apply (block, 3, 0, f.number, f.value);
        EXPECT_EQ (arpByte (block, f.byte), f.value) << f.number;
    }
    // Fields 24 and 25 share one word in hundredths, high byte first: 133 and 7 make 13307, stored
    // as 51 and 251.
    SimArpBlocks::apply (block, 3, 0, 24, 133);
    SimArpBlocks::apply (block, 3, 0, 25, 7);
    EXPECT_EQ (arpByte (block, 16) * 256 + arpByte (block, 17), 13307);

    // Fields 34 to 37 address the lanes by step. The returned line names the byte that changed,
    // here 74 + 60 + 5 = 139.
    const auto lines = SimArpBlocks::apply (block, 3, 5, 37, 9);
    EXPECT_EQ (lines, juce::StringArray ("arp-byte 3 " + juce::String (74 + 3 * 20 + 5) + " 9"));
    EXPECT_TRUE (SimArpBlocks::apply (block, 3, 20, 34, 9).isEmpty()) << "no step 21";
}

TEST (SimArpBlocks, ANewStepCountMovesTheLanesAndKeepsEachStep)
{
    SimObjectMemory memory;
    const auto before = SimArpBlocks::presetBlock (memory, 66);
    auto block = before;
    // Field 33 is the step count. Going from 20 to 24 lengthens the lanes, so their old values
    // have to move to new positions.
    SimArpBlocks::apply (block, 0, 0, 33, 24);
    const ArpDataReader was (before), now (block);
    EXPECT_EQ (now.stepCount(), 24);
    EXPECT_EQ (block.getSize(), (size_t) (4 + 77 + 4 * 24));
    for (auto lane : { ArpDataReader::note, ArpDataReader::velocity, ArpDataReader::duration, ArpDataReader::beat })
    {
        // The lane's place depends on the step count, so each reader gets its own count while the
        // same 20 values are compared.
        EXPECT_EQ (now.laneValues (lane, 24, 20), was.laneValues (lane, 20, 20)) << lane;
        EXPECT_EQ (now.byteAt (ArpDataReader::laneStart (lane, 24) - 1), 24) << "each lane's count";
    }
    // Byte 51 holds the first step count, and what lies before it must stay as it was.
    for (int n = 0; n < 51; ++n)
        EXPECT_EQ (now.byteAt (n), was.byteAt (n)) << n;
    // Shrinking cuts a lane at its end, so the first three beats still match the original block.
    SimArpBlocks::apply (block, 0, 0, 33, 3);
    EXPECT_EQ (ArpDataReader (block).laneValues (ArpDataReader::beat, 3, 3), was.laneValues (ArpDataReader::beat, 20, 3));
}

TEST (SimArpBlocks, PresetPicksAndPartSixRequestsAreAnswered)
{
    SimObjectMemory memory;
    SimProgramEditBuffers sim;
    auto mem = [&]() -> SimObjectMemory& { return memory; };
    EXPECT_EQ (sim.getArpBlock (2, mem), SimArpBlocks::presetBlock (memory, 1));
    // Two different addresses pick a preset, this one and the one ending in 14. A channel starts
    // on preset 1.
    sim.applyBurst (2, { 1, 0, 10, 0, 2 }, 66, mem);
    EXPECT_EQ (sim.getArpBlock (2, mem), SimArpBlocks::presetBlock (memory, 66));
    sim.applyBurst (2, { 1, 0, 0, 0, 14 }, 35, mem);
    EXPECT_EQ (sim.getArpBlock (2, mem), SimArpBlocks::presetBlock (memory, 35));
    EXPECT_TRUE (sim.applyBurst (2, { 1, 0, 0, 0, 14 }, 8000, mem).isEmpty()) << "no such preset";
    EXPECT_EQ (sim.getArpBlock (3, mem), SimArpBlocks::presetBlock (memory, 1)) << "other channels keep theirs";

    std::vector<std::vector<juce::uint8>> replies;
    // Byte 8 is the channel and byte 9 the part. Byte 11 is 0 in a request and 1 in the answer.
    sim.handle ({ 0xF0, 0x07, 0x46, 0x03, 0x00, 0x02, 0x00, 0x00, 2, 0x06, 0x00, 0x00, 0xF7 }, mem, replies);
    ASSERT_EQ (replies.size(), 1u);
    EXPECT_EQ (replies[0][8], 2);
    EXPECT_EQ (replies[0][9], 6);
    EXPECT_EQ (replies[0][11], 1);
}

TEST (SimArpBlocks, CommandLinesMakeTheAnswersLateOrSilent)
{
    struct Line { const char* text; bool parsed; SimCommandFile::Command::Kind kind; int ms; };
    // The kind and time of a rejected line are placeholders that the loop doesn't compare.
    const Line lines[] = { { "delay 250", true, SimCommandFile::Command::arpDelay, 250 },
                           { "delay 0", true, SimCommandFile::Command::arpDelay, 0 },
                           { "silent", true, SimCommandFile::Command::arpSilent, 0 },
                           { "delay 60001", false, {}, 0 }, { "delay -5", false, {}, 0 }, { "delay", false, {}, 0 },
                           { "silent 3", false, {}, 0 } };
    for (const auto& l : lines)
    {
        const auto c = SimCommandFile::parseLine (l.text);
        ASSERT_EQ (c.has_value(), l.parsed) << l.text;
        if (c)
        {
            EXPECT_EQ (c->kind, l.kind) << l.text;
            EXPECT_EQ (c->milliseconds, l.ms) << l.text;
        }
    }

    const auto file = juce::File::createTempFile ("commands");
    // No line can give -1, as negative delays are rejected, so a changed value proves the handler
    // ran.
    int delay = -1;
    bool silent = false;
    SimCommandFile commands (file, {}, {});
    commands.setArpAnswerHandler ([&] (int ms, bool s) { delay = ms, silent = s; });
    file.replaceWithText ("silent\n");
    commands.poll();
    EXPECT_TRUE (silent);
    file.appendText ("delay 40\n");
    commands.poll();
    EXPECT_EQ (delay, 40);
    // A delay line also ends the silence, because the handler gets both settings together.
    EXPECT_FALSE (silent);
    file.deleteFile();
}
