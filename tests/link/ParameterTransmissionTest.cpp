/*
 * Checks which MIDI messages a change of a control row produces. Rows 0 to 255 hold 16 settings
 * for each of 16 channels, rows 256 to 2303 hold 128 controllers for each channel, and a few
 * global rows follow up to 2313. Depending on the row, a change sends a controller, an address
 * burst, a SysEx message or nothing. Most tests compare recorded messages; the last one sends to
 * the simulated instrument and asks what it then holds.
 */
#include "link/MidiCntrState.h"
#include "sim/SimulatedInstrument.h"
#include "support/SentMessages.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

namespace
{
/** A link whose output is a recorder. */
struct Transmission : testing::Test
{
    MidiCntrState state;

    // Being in the destructor, the shut-down also happens when an ASSERT has ended a test early.
    ~Transmission() override { state.saveStateAndClosePorts(); }

    Messages sentBy (const std::function<void()>& action) { return recordSentBy (state, action); }
};

} // namespace

TEST_F (Transmission, EachRowSendsExactlyItsMessages)
{
    struct Case
    {
        const char* what;
        int row, value;
        Messages expected;
    };
    // Channels count from 0 here, so row 16 * 2 + 9 belongs to channel 2. Burst values are limited
    // to -8192..8191 and sent with 8192 added, in two 7-bit parts: -64 gives 8128 = 63 * 128 + 64.
    // Pan also sends controller 10, which stops at 0 and 127 while the burst keeps the full value.
    // Program and multi numbers are split without the offset: 300 = 2 * 128 + 44, and 44 is 0x2C.
    // Rows with an empty list must stay silent.
    const Case cases[] = {
        { "Pan -64 on channel 2", 16 * 2 + 9, -64, join ({ cc (2, 10, 0) }, burst (2, { 1, 0, 1, 0, 22 }, 63, 64)) },
        { "Pan 64", 16 * 2 + 9, 64, join ({ cc (2, 10, 127) }, burst (2, { 1, 0, 1, 0, 22 }, 64, 64)) },
        { "Pan 100 keeps controller 10 at 127", 9, 100, join ({ cc (0, 10, 127) }, burst (0, { 1, 0, 1, 0, 22 }, 64, 100)) },
        { "Pan -100 keeps controller 10 at 0", 9, -100, join ({ cc (0, 10, 0) }, burst (0, { 1, 0, 1, 0, 22 }, 63, 28)) },
        { "Level of channel 16 with -1", 250, -1, burst (15, { 1, 0, 1, 0, 20 }, 63, 127) },
        { "Insert Out", 16 * 3 + 1, 1, burst (3, { 1, 0, 5, 0, 0 }, 64, 1) },
        { "Aux 1 Level", 16 * 4 + 4, 50, burst (4, { 1, 0, 5, 0, 2 }, 64, 50) },
        { "Aux 2 Level", 16 * 5 + 7, 120, burst (5, { 1, 0, 5, 0, 3 }, 64, 120) },
        { "insert FX chain", 16 * 6 + 0, 300, burst (6, { 1, 0, 5, 0, 1 }, 66, 44) },
        { "AUX 1 FX chain", 16 * 7 + 3, 12, burst (7, { 1, 0, 5, 1, 1 }, 64, 12) },
        { "AUX 2 FX chain", 16 * 8 + 6, 2048, burst (8, { 1, 0, 5, 2, 1 }, 80, 0) },
        { "-8192", 16 * 9 + 10, -8192, burst (9, { 1, 0, 1, 0, 20 }, 0, 0) },
        { "8191", 16 * 9 + 10, 8191, burst (9, { 1, 0, 1, 0, 20 }, 127, 127) },
        { "8192 is clamped to 8191", 16 * 9 + 0, 8192, burst (9, { 1, 0, 5, 0, 1 }, 127, 127) },
        { "-100000 is clamped to -8192", 16 * 9 + 0, -100000, burst (9, { 1, 0, 5, 0, 1 }, 0, 0) },
        { "program 300 on channel 0", 11, 300, { { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x20, 0x00, 0x02, 0x2C, 0xF7 } } },
        { "program 8191 on channel 15", 16 * 15 + 11, 8191, { { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x20, 0x0F, 0x3F, 0x7F, 0xF7 } } },
        { "multi 5", 2304, 5, { { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x11, 0x00, 0x05, 0xF7 } } },
        { "multi 200", 2304, 200, { { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x11, 0x01, 0x48, 0xF7 } } },
        { "playing mode 2", 2305, 2, burst (0, { 12, 0, 0, 0, 11 }, 64, 2) },
        { "playing mode 1", 2305, 1, burst (0, { 12, 0, 0, 0, 11 }, 64, 1) },
        { "playing mode 3", 2305, 3, {} },
        { "playing mode 0", 2305, 0, {} },
        { "controller 7 on channel 3", 256 + 128 * 3 + 7, 100, { cc (3, 7, 100) } },
        { "controller 127 on channel 15", 256 + 128 * 15 + 127, 0, { cc (15, 127, 0) } },
        { "controller value above 127", 256 + 1, 300, { cc (0, 1, 127) } },
        { "FX Alloc", 16 + 2, 1, {} },
        { "AUX 1 Out", 16 + 5, 1, {} },
        { "AUX 2 Out", 16 + 8, 1, {} },
        { "Solo", 12, 1, {} },
        { "Mute", 13, 1, {} },
        { "Program Bank", 14, 3, {} },
        { "Program No.", 15, 3, {} },
        { "AUX 1 Override", 2306, 3, {} },
        { "AUX 2 Override", 2309, 3, {} },
        { "AUX 1 Ovr On/Off", 2307, 1, {} },
        { "AUX 2 Ovr On/Off", 2310, 1, {} },
        { "AUX 1 Ovr Mod", 2308, 1, {} },
        { "AUX 2 Ovr Mod", 2311, 1, {} },
        { "Multi Bank No", 2312, 1, {} },
        { "Multi Prog No", 2313, 1, {} },
        { "below the table", -1, 1, {} },
        { "past the table", 2314, 1, {} },
    };
    // Whole message lists are compared, so an extra message fails a case just as a missing one
    // does.
    for (auto& c : cases)
        EXPECT_EQ (sentBy ([&] { state.transmitControl (c.row, c.value); }), c.expected) << c.what;
}

TEST_F (Transmission, DirectBursts)
{
    // The arguments are the zone and then the code. The code 9 goes out plainly as 0 and 9, while
    // the zone has 8192 added: 3 gives 64 and 3.
    EXPECT_EQ (sentBy ([&] { state.sendCommandBurst (3, 9); }),
               (Messages { cc (0, 115, 4), cc (0, 111, 0), cc (0, 112, 9), cc (0, 113, 64), cc (0, 114, 3), cc (0, 116, 64),
                           cc (0, 117, 0), cc (0, 118, 64), cc (0, 119, 0) }));
    // Zone -1 becomes 8191, so its upper part, the fourth message, drops to 63.
    EXPECT_EQ (sentBy ([&] { state.sendCommandBurst (-1, 10); })[3], cc (0, 113, 63));
    EXPECT_EQ (sentBy ([&] { state.sendAddressBurstParam (4, 33, -1); }), burst (4, { 1, 0, 0, 0, 33 }, 63, 127));
    // The kind comes first in this call and the channel second, whereas the burst helper takes the
    // channel first.
    EXPECT_EQ (sentBy ([&] { state.sendAddressedParameter (6, 1, 2, 3, 4, 5, 100); }), burst (1, { 6, 2, 3, 4, 5 }, 64, 100));
    // A channel that does not exist sends nothing.
    EXPECT_TRUE (sentBy ([&] { state.sendAddressedParameter (6, 16, 2, 3, 4, 5, 100); }).empty());

    // The last two lie one step outside the range and must come out like 8191 and -8192.
    const std::pair<int, std::pair<int, int>> values[] = { { -1, { 63, 127 } }, { 0, { 64, 0 } }, { 100, { 64, 100 } },
                                                           { 8192, { 127, 127 } }, { -8193, { 0, 0 } } };
    for (auto& [v, bytes] : values)
    {
        // Builds the burst without sending it. The first five triples hold the address, and the
        // last two, controllers 118 and 119, hold the value.
        const auto t = MidiCntrState::buildAddressBurst (v, 2, 1, 0, 1, 0, 22);
        EXPECT_EQ (t[5], (AddressBurst::Triple { 2, 118, bytes.first })) << v;
        EXPECT_EQ (t[6], (AddressBurst::Triple { 2, 119, bytes.second })) << v;
    }
    // A zone row's address on the channel asked for; rows without one get zeros.
    EXPECT_EQ (state.lookupParameterAddress (9, 5, 0)[4], (AddressBurst::Triple { 5, 114, 22 }));
    EXPECT_EQ (state.lookupParameterAddress (12, 5, 0)[0], (AddressBurst::Triple { 5, 110, 0 }));
    EXPECT_EQ (state.lookupParameterAddress (256 + 9, 0, 0)[4], (AddressBurst::Triple { 0, 114, 0 }));
}

TEST_F (Transmission, SettersStoreSendAndPost)
{
    juce::Array<juce::uint32> words;
    juce::Array<juce::uint64> pairs;
    // Empties the queues first, so the pairs counted below come from this test alone.
    state.takeEvents (words, pairs);

    // The current multi without sending.
    EXPECT_TRUE (sentBy ([&] { state.setCurrentMulti (5, false); }).empty());
    EXPECT_EQ (state.getCurrentMulti(), 5);
    // Multi 0 reads back as 1, but the posted pair still carries the 0.
    state.setCurrentMulti (0, false);
    EXPECT_EQ (state.getCurrentMulti(), 1);

    EXPECT_EQ (sentBy ([&] { state.setRowValue (16 * 2 + 10, -5, true); }), burst (2, { 1, 0, 1, 0, 20 }, 63, 123));
    EXPECT_EQ (state.controlMap.getValue (16 * 2 + 10), -5);
    // Without the send flag the value is still stored and posted; only the MIDI output is left
    // out.
    EXPECT_TRUE (sentBy ([&] { state.setRowValue (16 * 2 + 10, 3, false); }).empty());
    EXPECT_EQ (state.controlMap.getValue (16 * 2 + 10), 3);
    EXPECT_EQ (sentBy ([&] { state.setRowValueAndSend (256 + 64, 127); }), (Messages { cc (0, 64, 127) }));
    // A row past the table is neither sent nor posted, which is why five pairs follow and not six.
    EXPECT_TRUE (sentBy ([&] { state.setRowValue (5000, 3, true); }).empty());

    state.takeEvents (words, pairs);
    ASSERT_EQ (pairs.size(), 5);
    const std::pair<int, int> posted[] = { { 2304, 5 }, { 2304, 0 }, { 42, -5 }, { 42, 3 }, { 320, 127 } };
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ (LinkEvents::rowOf (pairs[i]), posted[i].first) << i;
        EXPECT_EQ (LinkEvents::valueOf (pairs[i]), posted[i].second) << i;
    }

    // A channel whose program row holds 0 reads program 1.
    state.controlMap.setValue (16 * 4 + 11, 0);
    EXPECT_EQ (state.getChannelProgram (4), 1);
    state.controlMap.setValue (16 * 4 + 11, 77);
    EXPECT_EQ (state.getChannelProgram (4), 77);
}

TEST_F (Transmission, AStoredMultiLoadsIntoTheMultiEditBuffer)
{
    // Fetches the buffer anew at each call, so every comparison sees its current content.
    auto raw = [this] { return state.model.multiEdit->getRawData(); };
    const auto setup2 = state.model.setupBank->bank.copyEntry (2);
    ASSERT_FALSE (setup2.isEmpty());
    // The buffer must differ from setup 2 beforehand, or the copy would prove nothing.
    ASSERT_NE (raw(), setup2); // setup 1 since start-up

    state.copyMultiToEditBuffer (2);
    EXPECT_EQ (raw(), setup2);

    // Numbers below 1 and setups the bank lacks leave the buffer as it was.
    for (int multi : { 0, -3, 8000 })
    {
        // Makes sure the bank really has no such entry, so the unchanged buffer is due to the
        // missing setup.
        ASSERT_TRUE (state.model.setupBank->bank.copyEntry (multi).isEmpty()) << multi;
        state.copyMultiToEditBuffer (multi);
        EXPECT_EQ (raw(), setup2) << multi;
    }
}

TEST (TransmissionThroughTheSimulator, WhatTheTableSendsIsWhatTheInstrumentHolds)
{
    auto sim = SimulatedInstrument::install();
    {
        MidiCntrState state;
        state.selectOutputPort (1);
        ASSERT_TRUE (sim->isOutputOpen());
        const auto& instrument = sim->getState();

        state.setRowValue (16 * 2 + 9, -64, true);  // Pan of channel 3
        state.setRowValue (16 * 5 + 3, 12, true);   // AUX 1 FX chain of channel 6
        state.setRowValue (250, -1, true);          // Level of channel 16
        state.setRowValue (256 + 128 * 3 + 74, 90, true);
        state.setCurrentMulti (7, true);
        state.transmitControl (16 * 4 + 11, 300);   // a program select on channel 5
        state.setRowValue (2305, 2, true);           // multi mode
        state.sendCommandBurst (3, 9);
        state.setRowValue (16 + 5, 1, true);         // never sent
        state.setRowValue (16 * 2 + 9, 20, true);    // Pan again: the last value counts
        // One term for each action that sends, in order: Pan is a controller plus a burst of 7, a
        // chain, Level or playing mode is 7, the controller, multi and program are 1 each, and the
        // command burst is 9. The silent row adds nothing. The checks below are valid only once
        // all of them have arrived.
        ASSERT_TRUE (sim->waitForReceivedMessages (8 + 7 + 7 + 1 + 1 + 1 + 7 + 9 + 8, 5000));

        int value = 0;
        ASSERT_TRUE (instrument.getAddressValue (2, 1, 0, 1, 0, 22, value));
        EXPECT_EQ (value, 20);
        // Pan 20 lies 84 steps above -64, and 84 * 127 / 128 is 83.3, cut to 83.
        EXPECT_EQ (instrument.getControllerValue (2, 10), 83);
        ASSERT_TRUE (instrument.getAddressValue (5, 1, 0, 5, 1, 1, value));
        EXPECT_EQ (value, 12);
        ASSERT_TRUE (instrument.getAddressValue (15, 1, 0, 1, 0, 20, value));
        EXPECT_EQ (value, -1);
        EXPECT_EQ (instrument.getControllerValue (3, 74), 90);
        EXPECT_EQ (instrument.getCurrentMulti(), 7);
        EXPECT_EQ (instrument.getProgram (4), 300);
        EXPECT_EQ (instrument.getPlayingMode(), 2);
        EXPECT_EQ (instrument.getLastZoneCommand().code, 9);
        EXPECT_EQ (instrument.getLastZoneCommand().zone, 3);
        // The address of the silent row must never have been set; a false return says the
        // instrument holds no value there.
        EXPECT_FALSE (instrument.getAddressValue (1, 1, 0, 5, 0, 0, value));
        // Pan, the AUX 1 chain, the Level and the playing mode; the command burst sets no address.
        EXPECT_EQ (instrument.getNumAddressesSet(), 4);
        state.saveStateAndClosePorts();
    }
    sim->uninstall();
}
