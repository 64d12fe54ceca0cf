/*
 * Exercises how the model handles object messages: dispatch by command, part and size, the
 * building of outgoing messages, the master blocks, and access from two threads. Most tests hand a
 * message in received form to handleObjectMessage and read the result back from the edit buffers,
 * the master object or the reply buffer. Change callbacks arrive through the JUCE message loop, so
 * a test that counts them must run the loop first. A received message lacks the F0 that a prepared
 * one starts with, yet in both the data begins at byte 11.
 */
#include "link/SevenInEight.h"
#include "model/VX7Class.h"
#include "support/MessageLoop.h"
#include "support/SimulatorLink.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace
{
    struct ChangeCounter : juce::ChangeListener
    {
        // Counts callbacks, not posts: JUCE merges change messages that one broadcaster posts
        // before delivery into a single callback.
        int count = 0;
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    };

    /** Delivers every change message posted so far: they arrive before a message posted after them. */
    void deliverPendingChanges()
    {
        std::atomic<bool> done { false };
        juce::MessageManager::callAsync ([&done] { done = true; });
        ASSERT_TRUE (runMessageLoopUntil ([&done] { return done.load(); }, 5000));
    }

    /** A received object message (no F0, closing F7) of exactly `size` bytes, its data
        bytes packed 7-bit values counting up from `fill`. */
    juce::MemoryBlock objectMessage (int command, int channel, int part, int subPart, int operation, int size, int fill = 1)
    {
        juce::MemoryBlock m ((size_t) juce::jmax (size, 1));
        auto* b = static_cast<juce::uint8*> (m.getData());
        const juce::uint8 header[] = { 0x07, 0x46, 0x03, 0x00, (juce::uint8) command, 0, 0,
                                       (juce::uint8) channel, (juce::uint8) part, (juce::uint8) subPart, (juce::uint8) operation };
        for (int i = 0; i < size; ++i)
            b[i] = i < 11 ? header[i] : (juce::uint8) ((fill + i) & 0x7F);
        // The end byte counts towards `size`: a layer message of 376 bytes is 11 header bytes, 364
        // packed bytes and F7, and 364 packed bytes hold the 318 of a layer.
        b[size - 1] = 0xF7;
        m.setSize ((size_t) size);
        return m;
    }

    juce::MemoryBlock unpackedData (const juce::MemoryBlock& message, int from = 11)
    {
        juce::MemoryBlock data;
        // The slice runs to the end of the message, F7 included, so the comparisons need the
        // unpacker to yield no data byte for it.
        SevenInEight::unpack7BitData (static_cast<const char*> (message.getData()) + from, message.getSize() - (size_t) from, data);
        return data;
    }

    struct ModelWatch
    {
        VX7Class model;
        ChangeCounter program[16], multi, master;

        ModelWatch()
        {
            for (int c = 0; c < 16; ++c)
                model.programEdit[c]->addChangeListener (&program[c]);
            model.multiEdit->addChangeListener (&multi);
            model.master->addChangeListener (&master);
        }
        // The counters are declared after the model and so are destroyed before it; they must be
        // off the broadcasters by then.
        ~ModelWatch()
        {
            for (int c = 0; c < 16; ++c)
                model.programEdit[c]->removeChangeListener (&program[c]);
            model.multiEdit->removeChangeListener (&multi);
            model.master->removeChangeListener (&master);
        }
        // Sums all counters so that a change announced by the wrong object is caught as well.
        int totalChanges() const
        {
            int total = multi.count + master.count;
            for (const auto& p : program)
                total += p.count;
            return total;
        }
    };
}

TEST (VX7Class, DispatchOfReceivedObjectMessages)
{
    enum Target { none, program, multi, master, reply };
    struct Case
    {
        const char* what;
        int command, channel, part, subPart, operation, size;
        Target target;
        int index;   // program channel or master block
        // For a layer or a zone the code is its index. Program parts 0 and 2 share 32, since both
        // belong to the common bytes.
        int code;    // change code (program and multi)
    };
    // The fixed sizes follow from packing seven bytes into eight, plus 12 for header and F7.
    // Program part 0 holds 157 bytes: 22 groups give 176 and the last 3 bytes give 4, so 180 + 12
    // = 192. Part 2 holds the other 92 common bytes and comes to 118. The multi name message has
    // 20 plain and 52 packed bytes, 84 in all; multi common packs 394 bytes into 451, 463 in all.
    const Case cases[] = {
        { "layer", 2, 3, 1, 5, 1, 376, program, 3, 5 },
        { "layer one byte short", 2, 3, 1, 5, 1, 375, none, 0, 0 },
        { "layer one byte long", 2, 3, 1, 5, 1, 377, none, 0, 0 },
        { "layer index outside 0-31", 2, 0, 1, 32, 1, 376, none, 0, 0 },
        { "layer on the last channel", 2, 15, 1, 31, 1, 376, program, 15, 31 },
        { "stored object", 2, 0x20, 1, 0, 1, 376, none, 0, 0 },
        { "channel outside 0-15", 2, 16, 1, 0, 1, 376, none, 0, 0 },
        { "request", 2, 3, 1, 5, 0, 376, none, 0, 0 },
        { "write", 2, 3, 1, 5, 3, 376, none, 0, 0 },
        { "part 2", 2, 9, 2, 0, 1, 118, program, 9, 32 },
        { "part 2 of the wrong size", 2, 9, 2, 0, 1, 119, none, 0, 0 },
        { "part 0, the common head", 2, 1, 0, 0, 1, 192, program, 1, 32 },
        { "part 4, any size", 2, 7, 4, 0, 1, 50, program, 7, 33 },
        { "arpeggiator settings", 2, 2, 6, 0, 1, 60, program, 2, 36 },
        { "program part 0 of the wrong size", 2, 1, 0, 0, 1, 200, none, 0, 0 },
        { "program part 5", 2, 1, 5, 0, 1, 200, none, 0, 0 },
        { "too short", 2, 7, 4, 0, 1, 12, none, 0, 0 },
        { "multi name", 11, 0, 0, 0, 1, 84, multi, 0, 16 },
        { "multi name of the wrong size", 11, 0, 0, 0, 1, 85, none, 0, 0 },
        { "multi common", 11, 0, 1, 0, 1, 463, multi, 0, 17 },
        { "multi common of the wrong size", 11, 0, 1, 0, 1, 462, none, 0, 0 },
        { "zone 0", 11, 0, 2, 0, 1, 300, multi, 0, 0 },
        { "zone 1 (count + 1)", 11, 0, 2, 1, 1, 300, multi, 0, 1 },
        { "zone 2 beyond the count", 11, 0, 2, 2, 1, 300, none, 0, 0 },
        { "multi part 5", 11, 0, 5, 0, 1, 300, none, 0, 0 },
        { "master part 0", 4, 0, 0, 0, 1, 240, master, 3, 0 },
        { "master part 1", 4, 0, 1, 0, 1, 240, master, 2, 0 },
        { "master part 2", 4, 0, 2, 0, 1, 240, master, 1, 0 },
        { "master part 3", 4, 0, 3, 0, 1, 150, master, 4, 0 },
        { "master part 4", 4, 0, 4, 0, 1, 150, none, 0, 0 },
        { "command 3", 3, 0, 0, 0, 1, 100, none, 0, 0 },
        { "command 5", 5, 0, 0, 0, 1, 100, none, 0, 0 },
        { "command 13", 13, 0, 0, 0, 1, 100, none, 0, 0 },
        { "transfer reply", 0x5A, 0, 1, 0, 1, 376, reply, 0, 0 },
        { "transfer reply, any operation", 0x5A, 0x20, 0, 0, 0, 12, reply, 0, 0 },
        { "transfer reply (alternative)", 0x5B, 0, 1, 0, 1, 376, none, 0, 0 },
    };

    // A 12-byte message is header and F7 without data: it is refused for a program part but still
    // passed on as a transfer reply.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // A new model for each row starts with no changes counted and a zone count of 0, which is
        // why zone 1 is accepted and zone 2 is not.
        ModelWatch watch;
        auto& model = watch.model;
        const auto message = objectMessage (c.command, c.channel, c.part, c.subPart, c.operation, c.size);
        // The common parts land in a program's bytes: each buffer holds one.
        for (auto* buffer : model.programEdit)
            buffer->setProgramData (juce::MemoryBlock (400, true));
        model.handleObjectMessage (message);
        // Must run between the message and the counts, as posted callbacks wait for the message
        // loop.
        deliverPendingChanges();

        // The rows expecting 0 also show that loading the 400 zero bytes above announces no
        // change.
        EXPECT_EQ (watch.totalChanges(), c.target == none || c.target == reply ? 0 : 1);
        EXPECT_EQ (model.fifo->getReply().getSize(), c.target == reply ? message.getSize() : 0u);
        const auto data = unpackedData (message);
        switch (c.target)
        {
            case none:
                // Code 0 is also what a write to layer 0 leaves, so this check alone cannot rule
                // one out; the change total above does.
                for (int ch = 0; ch < 16; ++ch)
                    EXPECT_EQ (model.programEdit[ch]->getChangeCode(), 0);
                EXPECT_EQ (model.master->getLastChanged(), 0);
                EXPECT_TRUE (model.multiEdit->getZoneBytes (c.subPart).isEmpty());
                break;
            case program:
            {
                EXPECT_EQ (watch.program[c.index].count, 1);
                const auto* buffer = model.programEdit[c.index];
                EXPECT_EQ (buffer->getChangeCode(), c.code);
                if (c.part == 1)
                {
                    EXPECT_EQ (buffer->getLayerData (c.subPart).getSize(), 318u);
                    EXPECT_EQ (buffer->getLayerData (c.subPart), data);
                }
                if (c.part == 6)
                {
                    EXPECT_EQ (buffer->getArpData(), data);
                }
                if (c.part == 0 || c.part == 2)
                {
                    const auto bytes = buffer->getProgramData();
                    // Part 0 covers program bytes 0-156 and part 2 those from 157, so offset 61 of
                    // part 2 is program byte 218.
                    const int at = c.part == 0 ? 0 : 157;
                    EXPECT_EQ (juce::MemoryBlock (bytes.begin() + at + 61, 20), juce::MemoryBlock (data.begin() + 61, 20));
                }
                break;
            }
            case multi:
                EXPECT_EQ (watch.multi.count, 1);
                EXPECT_EQ (model.multiEdit->getChangeCode(), c.code);
                if (c.part == 0)
                {
                    // The message carries common bytes 0-19 and 23-67; bytes 20-22 are not in it.
                    const auto common = model.multiEdit->getCommonBytes();
                    EXPECT_EQ (juce::MemoryBlock (common.getData(), 20), juce::MemoryBlock (message.begin() + 11, 20)) << "name, not packed";
                    EXPECT_EQ (juce::MemoryBlock (common.begin() + 23, 45), unpackedData (message, 31));
                }
                if (c.part == 1)
                {
                    EXPECT_EQ (juce::MemoryBlock (model.multiEdit->getCommonBytes().begin() + 68, 394), data);
                }
                if (c.part == 2)
                {
                    EXPECT_EQ (model.multiEdit->getZoneBytes (c.subPart), data);
                }
                break;
            case reply:
                EXPECT_EQ (model.fifo->getReply(), message) << "whole, for the transfer panel";
                break;
            case master:
                EXPECT_EQ (watch.master.count, 1);
                // Block numbers do not follow part numbers: parts 0, 1, 2 and 3 go to blocks 3, 2,
                // 1 and 4.
                EXPECT_EQ (model.master->getLastChanged(), c.index);
                EXPECT_EQ (model.master->getBlock (c.index), data);
                break;
        }
    }
}

TEST (VX7Class, ZoneMessagesFollowTheZoneCountFromTheNameMessage)
{
    ModelWatch watch;
    auto name = objectMessage (11, 0, 0, 0, 1, 84);
    // Data of the name message: common bytes 23-67, the zone count last.
    juce::MemoryBlock info (45, true);
    info[44] = 4;
    juce::MemoryBlock packed;
    SevenInEight::appendPacked (info.getData(), info.getSize(), packed);
    ASSERT_EQ (packed.getSize(), 52u);
    // Goes behind 11 header bytes and 20 plain name bytes; 31 + 52 = 83, so the closing F7 at byte
    // 83 stays.
    name.copyFrom (packed.getData(), 31, packed.getSize());
    watch.model.handleObjectMessage (name);
    EXPECT_EQ (watch.model.multiEdit->getZoneCount(), 4);

    // The name message has to come first: with the initial count of 0 both zones would be refused.
    for (int zone : { 5, 6 })
        watch.model.handleObjectMessage (objectMessage (11, 0, 2, zone, 1, 300));
    EXPECT_FALSE (watch.model.multiEdit->getZoneBytes (5).isEmpty()) << "count + 1 is taken";
    EXPECT_TRUE (watch.model.multiEdit->getZoneBytes (6).isEmpty());
    // The refused zone 6 must leave the code of the accepted zone 5 in place.
    EXPECT_EQ (watch.model.multiEdit->getChangeCode(), 5);
}

TEST (VX7Class, PreparedObjectMessages)
{
    // The old content is longer than the 12-byte result, so leftovers or appending would show.
    juce::MemoryBlock out ("stale bytes that must go", 24);
    VX7Class::buildObjectMessage (out, 2, 5, 1, 3, {}, 1);
    // Bytes 2 and 3 are taken from the result itself, which leaves their values unchecked.
    const juce::uint8 empty[] = { 0xF0, 0x07, (juce::uint8) out[2], (juce::uint8) out[3], 2, 0, 0, 5, 1, 3, 1, 0xF7 };
    EXPECT_EQ (out, juce::MemoryBlock (empty, sizeof (empty)));

    // The values 0xF0 to 0xFD all have the top bit set, so they come back intact only if packed;
    // two groups of seven become 16 bytes.
    juce::MemoryBlock data (14);
    for (int i = 0; i < 14; ++i)
        data[i] = (char) (0xF0 + i);
    VX7Class::buildObjectMessage (out, 11, 0, 2, 7, data, 1);
    ASSERT_EQ (out.getSize(), 11u + 16u + 1u);
    EXPECT_EQ ((juce::uint8) out[4], 11);
    EXPECT_EQ ((juce::uint8) out[9], 7);
    EXPECT_EQ ((juce::uint8) out[out.getSize() - 1], 0xF7);
    EXPECT_EQ (unpackedData (out), data);
}

TEST (ObjMasterClass, BlocksAndReaders)
{
    const juce::CriticalSection lock;
    ObjMasterClass master (lock);
    for (int b = 1; b <= 4; ++b)
        EXPECT_EQ (master.getBlock (b), juce::MemoryBlock (200, true));
    EXPECT_EQ (master.getTempo(), 0);
    EXPECT_EQ (master.getLastChanged(), 0);
    EXPECT_TRUE (master.getBlock (5).isEmpty());

    juce::MemoryBlock three (30, true);
    // 12050 is stored high byte first in bytes 23 and 24 and reads as 120: the tempo is kept in
    // hundredths, and the remaining half is not rounded up.
    three[23] = (char) (12050 >> 8);
    three[24] = (char) (12050 & 0xFF);
    master.setBlock3 (three);
    EXPECT_EQ (master.getTempo(), 120);
    EXPECT_EQ (master.getLastChanged(), 3);

    juce::MemoryBlock four (128, true);
    // Each channel has eight bytes with its word at offset 2, high byte first. Channel 15 uses
    // bytes 122 and 123 of 128; channel 16 would lie past the end and reads as 0.
    four[8 * 15 + 2] = 0x12;
    four[8 * 15 + 3] = 0x34;
    master.setBlock4 (four);
    EXPECT_EQ (master.getChannelWord (15), 0x1234);
    EXPECT_EQ (master.getChannelWord (0), 0);
    EXPECT_EQ (master.getChannelWord (16), 0);
    // Channel 1 would need bytes 10 and 11, the first two beyond this block.
    master.setBlock4 (juce::MemoryBlock (10, true));
    EXPECT_EQ (master.getChannelWord (1), 0) << "outside a short block";
    master.setBlock3 ({});
    EXPECT_EQ (master.getTempo(), 0);
}

TEST (VX7Class, ThreadedLayerWritesAreNeverSeenHalfDone)
{
    VX7Class model;
    std::atomic<bool> stop { false };
    // A layer is filled with one value throughout, so a read that mixes two writes has bytes that
    // differ.
    auto layerMessage = [] (juce::uint8 value) {
        juce::MemoryBlock layer (318);
        layer.fillWith (value);
        juce::MemoryBlock out;
        VX7Class::buildObjectMessage (out, 2, 4, 1, 9, layer, 1);
        // Received form: the header without F0, then the prepared message from its command on.
        const juce::uint8 header[] = { 0x07, 0x46, 0x03, 0x00 };
        juce::MemoryBlock received (header, sizeof (header));
        received.append (out.begin() + 4, out.getSize() - 4);
        return received;
    };
    const juce::MemoryBlock messages[] = { layerMessage (0x11), layerMessage (0xEE) };
    // Checked before the thread starts: a failed ASSERT returns from the test, and destroying a
    // std::thread that is still joinable ends the process.
    ASSERT_EQ (messages[0].getSize(), 376u);

    std::thread midiThread ([&] {
        // Only this thread sets `stop`, so all 2000 writes run. The count is even, so the last one
        // is messages[1], filled with 0xEE, as the final check expects.
        for (int i = 0; i < 2000 && ! stop; ++i)
        {
            const juce::ScopedLock sl (model.getLock());
            model.handleObjectMessage (messages[i % 2]);
        }
        stop = true;
    });
    int torn = 0, reads = 0;
    while (! stop)
    {
        // No lock is taken here, so getLayerData itself has to deliver a layer that no write has
        // cut in half. An empty layer, read before the first write, skips the loop below.
        const auto layer = model.programEdit[4]->getLayerData (9);
        ++reads;
        for (size_t i = 1; i < layer.getSize(); ++i)
            if (layer[i] != layer[0])
            {
                ++torn;
                break;
            }
    }
    // Joining first guarantees that the last write is done before the layer is read for the final
    // check.
    midiThread.join();
    EXPECT_EQ (torn, 0) << reads << " reads";
    juce::MemoryBlock last (318);
    last.fillWith (0xEE);
    EXPECT_EQ (model.programEdit[4]->getLayerData (9), last);
}

TEST (VX7Class, ThreadedObjectMessagesFromTheInstrumentReachTheModel)
{
    SimulatorLink link;
    juce::MemoryBlock layer (318);
    // The values pass 0x7F and wrap after 255, so top bits have to survive the packing.
    for (size_t i = 0; i < layer.getSize(); ++i)
        layer[i] = (char) (i * 3);
    juce::MemoryBlock prepared;
    VX7Class::buildObjectMessage (prepared, 2, 6, 1, 2, layer, 1);
    // On the wire: the five header bytes in place of the four placeholders.
    SimulatorLink::Bytes wire { 0xF0, 0x07, 0x46, 0x03, 0x00 };
    // Five bytes replace the first four of the prepared message, so its 376 bytes become 377.
    wire.insert (wire.end(), prepared.begin() + 4, prepared.end());
    ASSERT_EQ (wire.size(), 377u);

    link.deliver (wire, { 100, 200 });
    EXPECT_EQ (link.state->model.programEdit[6]->getLayerData (2), layer);
    EXPECT_EQ (link.state->model.programEdit[6]->getChangeCode(), 2);

    // While a transfer runs, the same message goes to the reply buffer instead.
    link.state->transferRouting = true;
    // Flips the lowest bit of the last data byte, just before F7. With identical bytes, a layer
    // that was wrongly written again would look untouched.
    wire[wire.size() - 2] ^= 1;
    link.deliver (wire);
    EXPECT_EQ (link.state->model.programEdit[6]->getLayerData (2), layer);
    // The 377 wire bytes without F0.
    EXPECT_EQ (link.state->getReplyBuffer().getReply().getSize(), 376u);
}
