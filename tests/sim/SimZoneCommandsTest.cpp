/*
 * Checks zone duplicate and delete commands on the simulator's multi, first as controller bursts
 * sent over the link, then as text lines that are parsed and applied directly. Each setup comes
 * from SetupBuilder together with its zone positions, and the expected bytes are worked out from
 * those positions alone. An accepted burst is compared a second time with ObjMultiClass making the
 * same edit, so the simulator and the edit buffer must agree. A refused command has to leave the
 * setup byte for byte as it was.
 */
#include "model/ObjMultiClass.h"
#include "model/SetupBuilder.h"
#include "sim/SimZoneCommands.h"
#include "sim/SimulatedInstrumentState.h"
#include "support/Bytes.h"
#include "support/SimulatorLink.h"

#include <gtest/gtest.h>

namespace
{
Bytes sliceOfSetup (const Bytes& b, size_t from, size_t to)
{
    return Bytes (b.begin() + (long) from, b.begin() + (long) to);
}

/** A setup of `zones` varied zones, none of them waiting to be reordered. */
SetupBuilder::Setup zoneCommandSetup (int zones)
{
    auto specs = SetupBuilder::variedZones (zones);
    for (auto& z : specs)
        z.reorder = false;
    return SetupBuilder::buildSetup ("Zone commands", specs);
}

/** The setup after the command, worked out from the builder's own zone positions: a
    duplicate's copy behind the last zone, a delete's later zones moved down, each written
    zone on channel position + 1; the bytes behind the zones stay behind them. */
Bytes expectedAfter (const SetupBuilder::Setup& setup, int code, int zone)
{
    // The zone must be an index into setup.zones, and a code other than duplicateCode is treated
    // as a delete, so this is called only for rows whose command is accepted.
    const auto& b = setup.bytes;
    const auto& at = setup.zones;
    const int count = (int) at.size();
    Bytes out;
    if (code == SimZoneCommands::duplicateCode)
    {
        out = sliceOfSetup (b, 0, at.back().end);
        // Byte 3 of a zone is its channel and byte 67 of the setup the zone count. Duplicating
        // zone 1 of 6 appends a copy at position 6, so both bytes become 7.
        auto copy = sliceOfSetup (b, at[(size_t) zone].start, at[(size_t) zone].end);
        copy[3] = (juce::uint8) (count + 1);
        out.insert (out.end(), copy.begin(), copy.end());
        out[67] = (juce::uint8) (count + 1);
    }
    else
    {
        out = sliceOfSetup (b, 0, at[(size_t) zone].start);
        // Deleting zone 2 of 6 moves zones 3, 4 and 5 down onto channels 3, 4 and 5, and the count
        // becomes 5. For the last zone the loop does not run.
        for (int z = zone + 1; z < count; ++z)
        {
            auto moved = sliceOfSetup (b, at[(size_t) z].start, at[(size_t) z].end);
            moved[3] = (juce::uint8) z; // its new position (z - 1) + 1
            out.insert (out.end(), moved.begin(), moved.end());
        }
        out[67] = (juce::uint8) (count - 1);
    }
    const auto trailing = sliceOfSetup (b, at.back().end, b.size());
    out.insert (out.end(), trailing.begin(), trailing.end());
    return out;
}
} // namespace

TEST (SimZoneCommands, ACommandBurstDuplicatesOrDeletesAZoneOfTheSimulatorsMulti)
{
    struct Row
    {
        int zones, code, zone;
        juce::String line; // empty: refused, nothing changes
    };
    // The rows sit on both sides of each limit: 15 zones can still grow to 16 but 16 cannot grow,
    // and 5 can shrink to 4 but 4 cannot shrink. The others name a zone just past the end, a
    // negative zone or an unknown code.
    const Row rows[] {
        { 6, 9, 1, "setup-zone-duplicated 1 7" },
        { 4, 9, 3, "setup-zone-duplicated 3 5" },
        { 15, 9, 0, "setup-zone-duplicated 0 16" },
        { 16, 9, 2, {} },
        { 6, 10, 2, "setup-zone-deleted 2 5" },
        { 6, 10, 5, "setup-zone-deleted 5 5" },
        { 5, 10, 0, "setup-zone-deleted 0 4" },
        { 4, 10, 1, {} },
        { 6, 9, 6, {} },
        { 6, 10, 6, {} },
        { 6, 11, 1, {} },
        { 6, 9, -1, {} },
    };
    SimulatorLink link;
    for (const auto& row : rows)
    {
        SCOPED_TRACE (juce::String (row.zones) + " zones, code " + juce::String (row.code) + " on " + juce::String (row.zone));
        const auto setup = zoneCommandSetup (row.zones);
        const juce::MemoryBlock bytes (setup.bytes.data(), setup.bytes.size());
        auto& multi = link.sim->getMultiBuffer();
        multi.setSetup (bytes);

        // A burst is nine messages, and a refused command sends all nine too: the refusal happens
        // on the simulator's side.
        const auto sent = link.receivedDuring ([&] { link.state->sendCommandBurst (row.zone, row.code); });
        ASSERT_EQ (sent.size(), 9u);
        const auto now = bytesOf (multi.getSetup());
        if (row.line.isEmpty())
        {
            EXPECT_EQ (now, setup.bytes);
            // Leaves before expectedAfter, which would index outside the zones for rows such as
            // zone 6 of 6 or zone -1.
            continue;
        }
        EXPECT_EQ (now, expectedAfter (setup, row.code, row.zone));

        // The edit buffer doing the same ends with the same zones.
        juce::CriticalSection lock;
        ObjMultiClass edited (lock);
        edited.loadSetupBytes (bytes);
        if (row.code == SimZoneCommands::duplicateCode)
            edited.insertZone (row.zone);
        else
            edited.deleteZone (row.zone);
        EXPECT_EQ (multi.getZoneCount(), edited.getZoneCount());
        EXPECT_TRUE (multi.differingZones (edited).isEmpty());
    }
}

TEST (SimZoneCommands, TheStateNamesEveryCommandButOnlyChannelOneActs)
{
    SimulatedInstrumentState state;
    // The zone travels as two 7-bit halves: 64 * 128 + 3 = 8195, less 8192 gives zone 3.
    // Controllers 116 and 117 are still reported as plain lines, so the command is the third line.
    juce::StringArray lines;
    // Controller 115 opens the command; 119 completes it (zone 3 + 8192 in 113 and 114).
    for (auto [cc, v] : { std::pair { 115, 4 }, { 111, 0 }, { 112, 10 }, { 113, 64 }, { 114, 3 }, { 116, 64 }, { 117, 0 }, { 118, 64 }, { 119, 0 } })
        lines.addArray (state.apply ({ 0xB0, (juce::uint8) cc, (juce::uint8) v }));
    EXPECT_EQ (lines, juce::StringArray ("controller 0 116 64", "controller 0 117 0", "zone-command 0 10 3"));

    const auto command = SimZoneCommands::parse (lines[2]);
    ASSERT_TRUE (command.has_value());
    EXPECT_EQ (command->code, 10);
    EXPECT_EQ (command->zone, 3);
    // In turn: another channel, a missing number, a line of another kind, and no text.
    for (const char* other : { "zone-command 1 10 3", "zone-command 0 10", "address 0 1 2 3 4 5 6", "" })
        EXPECT_FALSE (SimZoneCommands::parse (other).has_value()) << other;

    // A setup cut inside its zones, or shorter than its head, is left alone.
    const auto setup = zoneCommandSetup (6);
    // 40 bytes end before the zone count at byte 67, and 462 end with the common parameters. The
    // third size leaves zone 1 whole but cuts zone 2, so an intact target is not enough; the last
    // lacks a single byte of the final zone.
    for (size_t size : { (size_t) 40, (size_t) 462, setup.zones[2].end - 5, setup.zones[5].end - 1 })
    {
        SCOPED_TRACE ((int) size);
        juce::MemoryBlock cut (setup.bytes.data(), size);
        const auto before = cut;
        for (const SimZoneCommands::Command c : { SimZoneCommands::Command { 9, 1 }, SimZoneCommands::Command { 10, 1 } })
            EXPECT_TRUE (SimZoneCommands::apply (cut, c).isEmpty());
        EXPECT_EQ (cut, before);
    }
}
