/*
 * Talks to the simulated multi in system exclusive messages and compares its answers with the
 * setup it holds. Two tests go through the simulator's ports: SimulatorPorts sends a message,
 * waits for delivery and returns the replies that came back. They cover reading the multi part by
 * part and selecting another one by number. The last test calls the multi buffer directly to store
 * single zones, then reads each stored zone back with the same kind of request.
 */
#include "link/MidiDevices.h"
#include "link/SevenInEight.h"
#include "model/SetupBuilder.h"
#include "sim/SimObjectMemory.h"
#include "sim/SimulatedInstrument.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

namespace
{
using Bytes = std::vector<juce::uint8>;


// Byte 5 is the command, bytes 9 and 10 choose the part and sub-part, and byte 11 is the
// operation: 0 asks, while 1 marks a message that carries data.
Bytes request (int part, int subPart)
{
    return { 0xF0, 0x07, 0x46, 0x03, 0x00, 11, 0, 0, 0, (juce::uint8) part, (juce::uint8) subPart, 0, 0xF7 };
}


/** The simulator on the device list with both of its ports open from this side: what
    is sent to its output is answered on its input, collected here. */
struct SimulatorPorts : juce::MidiInputCallback
{
    SimulatorPorts()
    {
        // The sim member is initialised before this body runs, so the simulator is already on the
        // device list when its ports are opened by index.
        input = MidiDevices::openInput (0, this);
        output = MidiDevices::openOutput (0);
        EXPECT_NE (input, nullptr);
        EXPECT_NE (output, nullptr);
        input->start();
    }
    ~SimulatorPorts() override
    {
        // The input calls back into this object, and lock and got are declared after it, so they
        // would be destroyed first. Releasing the input here ends the callbacks while both still
        // exist.
        input->stop();
        input.reset();
        output.reset();
        sim->uninstall();
    }
    void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& m) override
    {
        const juce::ScopedLock sl (lock);
        auto* d = m.getRawData();
        got.emplace_back (d, d + m.getRawDataSize());
    }
    /** Sends one message and returns what came back once the simulator has delivered it. */
    std::vector<Bytes> ask (const Bytes& m)
    {
        // The wait comes before the lock is taken, because the callback needs the same lock to
        // store the replies.
        output->sendMessageNow (juce::MidiMessage (m.data(), (int) m.size()));
        EXPECT_TRUE (sim->waitUntilDelivered (2000));
        const juce::ScopedLock sl (lock);
        // Taking the replies also empties got, so the next call returns only its own. A message
        // that gets no answer gives an empty list.
        return std::exchange (got, {});
    }

    std::shared_ptr<SimulatedInstrument> sim = SimulatedInstrument::install();
    std::unique_ptr<MidiInputPort> input;
    std::unique_ptr<MidiOutputPort> output;
    juce::CriticalSection lock;
    std::vector<Bytes> got;
};
} // namespace

TEST (SimulatedMultiBuffer, ThreadedAnswersThePartsOfItsMulti)
{
    const auto setup = SetupBuilder::buildSetup ("Simulated multi", SetupBuilder::variedZones (5));
    const auto& b = setup.bytes;
    SimulatorPorts ports;
    ports.sim->getMultiBuffer().setSetup ({ b.data(), b.size() });
    auto ask = [&] (const Bytes& m) { return ports.ask (m); };
    // An answer repeats the first 11 bytes of its request and has operation 1 in byte 11.
    auto headerOf = [] (int part, int subPart) {
        return Bytes { 0xF0, 0x07, 0x46, 0x03, 0x00, 11, 0, 0, 0, (juce::uint8) part, (juce::uint8) subPart, 1 };
    };

    // Part 0: the name as it stands, then bytes 23-67 packed; 85 bytes in all.
    auto replies = ask (request (0, 0));
    ASSERT_EQ (replies.size(), 1u);
    auto& head = replies[0];
    // Seven bytes are packed into eight, and a shorter last group takes one byte more than it
    // holds. The 45 bytes 23-67 are six groups and 3 over, so 48 + 4 = 52, and 12 + 20 + 52 + 1 =
    // 85.
    ASSERT_EQ (head.size(), 85u);
    EXPECT_EQ (slice (head, 0, 12), headerOf (0, 0));
    EXPECT_EQ (slice (head, 12, 32), slice (b, 0, 20));
    EXPECT_EQ (unpack (slice (head, 32, head.size())), slice (b, 23, 68));
    EXPECT_EQ (head.back(), 0xF7);

    // Part 1 and part 2 with 16 or 17: the 394 common parameters.
    for (auto [part, sub] : { std::pair { 1, 0 }, std::pair { 2, 16 }, std::pair { 2, 17 } })
    {
        replies = ask (request (part, sub));
        ASSERT_EQ (replies.size(), 1u) << part << "/" << sub;
        // The 394 bytes are 56 groups and 2 over: 448 + 3 = 451 packed, plus 12 of header and the
        // closing byte.
        EXPECT_EQ (replies[0].size(), 464u);
        EXPECT_EQ (slice (replies[0], 0, 12), headerOf (part, sub));
        EXPECT_EQ (unpack (slice (replies[0], 12, replies[0].size())), slice (b, 68, 462));
    }

    // Part 2 with a zone: that zone's bytes.
    for (int z = 0; z < 5; ++z)
    {
        replies = ask (request (2, z));
        ASSERT_EQ (replies.size(), 1u) << z;
        EXPECT_EQ (slice (replies[0], 0, 12), headerOf (2, z));
        const auto& at = setup.zones[(size_t) z];
        EXPECT_EQ (unpack (slice (replies[0], 12, replies[0].size())), slice (b, at.start, at.end)) << z;
    }

    // Zones past the count, other parts, commands and operations get no answer.
    auto other = request (2, 1);
    other[11] = 1;
    // Zone 5 is the first one past the five, and 15 the last sub-part before 16 means the common
    // parameters. The message in other has operation 1 but carries no zone.
    for (const auto& m : { request (2, 5), request (2, 15), request (5, 0), other })
        EXPECT_TRUE (ask (m).empty());
    // The same request with command 2 asks for channel 0's program edit buffer: the
    // program answers it, not the multi.
    auto program = request (0, 0);
    program[5] = 2;
    const auto programParts = ask (program);
    EXPECT_FALSE (programParts.empty());
    for (const auto& reply : programParts)
        EXPECT_EQ (reply[5], 2);
}

TEST (SimulatedMultiBuffer, ThreadedPlaysSetupOneUntilAMultiIsSelected)
{
    SimulatorPorts ports;
    auto ask = [&] (const Bytes& m) { return ports.ask (m); };
    // Gives the 20 name bytes of a part 0 answer, or an empty string unless exactly one reply of
    // 85 bytes came.
    auto nameOf = [] (const std::vector<Bytes>& replies) {
        return replies.size() == 1 && replies[0].size() == 85 ? std::string (replies[0].begin() + 12, replies[0].begin() + 32)
                                                               : std::string();
    };
    const auto& memory = ports.sim->getObjectMemory();
    EXPECT_EQ (juce::String (nameOf (ask (request (0, 0)))), memory.getName (155, 1));

    // Multi select 0x11, number high and low 7 bits; a number that holds nothing changes nothing.
    EXPECT_TRUE (ask ({ 0xF0, 0x07, 0x46, 0x03, 0x00, 0x11, 0x00, 0x02, 0xF7 }).empty());
    EXPECT_EQ (juce::String (nameOf (ask (request (0, 0)))), memory.getName (155, 2));
    // The number is 0x3F * 128 + 0x7F = 8191, where the select before it sent 0 * 128 + 2 = 2.
    ask ({ 0xF0, 0x07, 0x46, 0x03, 0x00, 0x11, 0x3F, 0x7F, 0xF7 });
    EXPECT_EQ (juce::String (nameOf (ask (request (0, 0)))), memory.getName (155, 2));
    EXPECT_EQ (ports.sim->getMultiBuffer().getSetup(), memory.getObject (155, 2));
}

TEST (SimulatedMultiBuffer, AZoneSentToItTakesThatZonesPlaceAsItCame)
{
    auto specs = SetupBuilder::variedZones (5);
    for (auto& z : specs)
        z.reorder = false;
    // Zone 1 alone keeps the reorder flag, and storing its bytes is reported as "older" where zone
    // 4's are reported as "converted".
    specs[1].reorder = true;
    const auto setup = SetupBuilder::buildSetup ("Stored zones", specs);
    const auto& b = setup.bytes;
    auto zoneOf = [&] (int z) { return slice (b, setup.zones[(size_t) z].start, setup.zones[(size_t) z].end); };
    // Builds a store message: the 12-byte header, the zone's bytes packed, then the closing 0xF7.
    // Passing operation 0 gives the same message with the operation of a request.
    auto store = [] (int z, const Bytes& zone, juce::uint8 operation = 1) {
        juce::MemoryBlock packed;
        SevenInEight::appendPacked (zone.data(), zone.size(), packed);
        Bytes m { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x02, (juce::uint8) z, operation };
        m.insert (m.end(), static_cast<const juce::uint8*> (packed.getData()), static_cast<const juce::uint8*> (packed.getData()) + packed.getSize());
        m.push_back (0xF7);
        return m;
    };
    auto truncated = [] (Bytes m) {
        m.pop_back();
        return m;
    };
    const SimObjectMemory memory;
    // Zone 4's bytes into zone 2: the setup takes the new length, the other zones stay.
    const auto other = zoneOf (4);
    struct Row
    {
        Bytes message;
        juce::String line;
        int zone;
    };
    // The refused rows are a zone past the count, no data, a missing closing byte, operation 0,
    // and a bare header for zone 0.
    const std::vector<Row> rows {
        { store (2, other), "setup-zone-stored 2 " + juce::String ((int) other.size()) + " converted", 2 },
        { store (1, zoneOf (1)), "setup-zone-stored 1 " + juce::String ((int) zoneOf (1).size()) + " older", 1 },
        { store (5, other), {}, -1 },
        { store (2, {}), {}, -1 },
        { truncated (store (2, other)), {}, -1 },
        { store (2, other, 0), {}, -1 },
        { Bytes { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0xF7 }, {}, -1 },
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.line);
        // A fresh buffer for each row, so that no row starts from a zone stored by the one before.
        SimulatedMultiBuffer multi;
        multi.setSetup ({ b.data(), b.size() });
        EXPECT_EQ (multi.storeZone (row.message, memory), row.line);
        const auto now = multi.getSetup();
        const auto* p = static_cast<const juce::uint8*> (now.getData());
        const Bytes after (p, p + now.getSize());
        if (row.zone < 0)
        {
            EXPECT_EQ (after, b);
            continue;
        }
        const auto& at = setup.zones[(size_t) row.zone];
        const auto sent = row.zone == 2 ? other : zoneOf (row.zone);
        // These three slices cover the whole setup. What follows the zone begins at at.end in the
        // old bytes but at at.start + sent.size() in the new ones, so it may move when the length
        // changes but must keep its content.
        EXPECT_EQ (slice (after, 0, at.start), slice (b, 0, at.start));
        EXPECT_EQ (slice (after, at.start, at.start + sent.size()), sent);
        EXPECT_EQ (slice (after, at.start + sent.size(), after.size()), slice (b, at.end, b.size()));
        // Its answer for that zone is what it was sent.
        const auto reply = multi.answer (request (2, row.zone));
        juce::MemoryBlock data;
        // The 13 bytes taken off are the 12-byte header and the closing 0xF7, which leaves just
        // the packed zone.
        SevenInEight::unpack7BitData (reply.data() + 12, reply.size() - 13, data);
        EXPECT_EQ (Bytes (static_cast<const juce::uint8*> (data.getData()), static_cast<const juce::uint8*> (data.getData()) + data.getSize()), sent);
    }
}
