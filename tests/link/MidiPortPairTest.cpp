/*
 * Checks what reaches the output port when messages are sent through a port pair. Sends are queued
 * and go out later, so a test waits for the expected number of messages and closes the pair before
 * it compares the recording. The first tests attach a recording port directly; the last two go
 * through MidiCntrState and a simulated instrument to cover shut-down and the choice of ports by
 * number.
 */
#include "link/MidiCntrState.h"
#include "sim/SimulatedInstrument.h"
#include "support/RecordingOutputPort.h"

#include <gtest/gtest.h>

namespace
{
// Builds a block with the SysEx start and end bytes around a filler below 0x80, as data bytes must
// be. The size has to be at least 2 to hold both ends, and front() on an empty vector is
// undefined.
std::vector<juce::uint8> sysexBlock (size_t size)
{
    std::vector<juce::uint8> b (size, 0x11);
    b.front() = 0xF0;
    b.back() = 0xF7;
    return b;
}
} // namespace

TEST (MidiPortPair, SysExBlocksAreCutInto256BytePieces)
{
    struct Case
    {
        size_t size;
        std::vector<size_t> pieces;
    };
    // An exact multiple of 256 gives no empty last piece, one byte more gives a piece of 1, and
    // 700 splits into 256 + 256 + 188.
    const Case cases[] = { { 256, { 256 } }, { 257, { 256, 1 } }, { 512, { 256, 256 } }, { 700, { 256, 256, 188 } } };
    for (auto& c : cases)
    {
        RecordingOutputPort recorder;
        MidiPortPair pair;
        pair.attachOutput (std::make_unique<SharedRecordingPort> (recorder), 0);
        const auto block = sysexBlock (c.size);
        pair.sendSysExData (block.data(), block.size());
        // Waiting comes before close, so the result doesn't depend on what closing does with
        // messages still queued.
        ASSERT_TRUE (recorder.waitForMessages (c.pieces.size(), 2000)) << c.size;
        pair.close();

        const auto sent = recorder.messages();
        ASSERT_EQ (sent.size(), c.pieces.size()) << c.size;
        std::vector<juce::uint8> joined;
        for (size_t i = 0; i < sent.size(); ++i)
        {
            EXPECT_EQ (sent[i].size(), c.pieces[i]) << c.size << " piece " << i;
            joined.insert (joined.end(), sent[i].begin(), sent[i].end());
        }
        // Joined, the pieces give the block byte for byte: no start or end bytes are added at the
        // cuts.
        EXPECT_EQ (joined, block) << c.size;
    }
}

TEST (MidiPortPair, ThreadedShortMessagesQueuedBeforeALongBlockGoOutFirstInOrder)
{
    // The slow port lets short messages pile up, so the block is handed over while many of them
    // are still waiting.
    RecordingOutputPort recorder (2); // a driver that takes 2 ms a message
    MidiPortPair pair;
    pair.attachOutput (std::make_unique<SharedRecordingPort> (recorder), 0);

    for (int i = 0; i < 20; ++i)
        pair.sendController (3, 7, i);
    const auto block = sysexBlock (600);
    pair.sendSysExData (block.data(), block.size());
    pair.sendController (3, 7, 99);

    // The 600 bytes go out as 256 + 256 + 88, three pieces, between the 20 controllers before them
    // and the one after.
    ASSERT_TRUE (recorder.waitForMessages (20 + 3 + 1, 3000));
    pair.close();
    const auto sent = recorder.messages();
    ASSERT_EQ (sent.size(), 24u);
    // Channels count from 1 in the send calls, so channel 3 becomes status byte 0xB2.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ (sent[(size_t) i], (std::vector<juce::uint8> { 0xB2, 7, (juce::uint8) i })) << i;
    // Messages 20 to 22 are the block's pieces. The controller queued after the block must follow
    // its last piece and not slip in between.
    EXPECT_EQ (sent[20].front(), 0xF0);
    EXPECT_EQ (sent[22].back(), 0xF7);
    EXPECT_EQ (sent[23], (std::vector<juce::uint8> { 0xB2, 7, 99 }));
}

TEST (MidiPortPair, ShortMessageKindsAndChannelLimits)
{
    RecordingOutputPort recorder;
    MidiPortPair pair;
    pair.attachOutput (std::make_unique<SharedRecordingPort> (recorder), 0);
    pair.sendNoteOn (1, 60, 100);
    pair.sendNoteOff (16, 61);
    pair.sendPitchWheel (2, 0x2345);
    pair.sendController (17, 1, 1); // no channel 17
    pair.sendController (0, 1, 1);  // channels start at 1
    pair.sendController (10, 1, 64);
    ASSERT_TRUE (recorder.waitForMessages (4, 2000));
    // The wait above ends at the fourth message; the pause gives an unwanted fifth one time to
    // show up.
    juce::Thread::sleep (20);
    pair.close();
    // The pitch value goes out low seven bits first: 0x2345 is 9029 = 70 * 128 + 69, hence 0x45
    // and then 0x46. The note-off carries velocity 0.
    const std::vector<std::vector<juce::uint8>> expected {
        { 0x90, 60, 100 }, { 0x8F, 61, 0 }, { 0xE1, 0x45, 0x46 }, { 0xB9, 1, 64 }
    };
    EXPECT_EQ (recorder.messages(), expected);
}

TEST (MidiPortPair, EverySendDoesNothingOnAClosedOutput)
{
    MidiPortPair pair;
    EXPECT_FALSE (pair.outputOpen);
    pair.sendController (1, 1, 1);
    pair.sendNoteOn (1, 60, 1);
    const auto block = sysexBlock (600);
    pair.sendSysExData (block.data(), block.size());

    RecordingOutputPort recorder;
    pair.attachOutput (std::make_unique<SharedRecordingPort> (recorder), 0);
    // Releasing the output must bring back the state before attaching: the same sends do nothing
    // again.
    pair.releaseOutput();
    pair.sendController (1, 1, 1);
    pair.sendSysExData (block.data(), block.size());
    juce::Thread::sleep (20);
    EXPECT_TRUE (recorder.messages().empty());
}

TEST (MidiPortPair, SendsAfterShutDownDoNothing)
{
    auto sim = SimulatedInstrument::install();
    {
        MidiCntrState state;
        state.selectInputPort (1);
        state.selectOutputPort (1);
        // Without an output that was really open, the silence after shut-down would prove nothing.
        ASSERT_TRUE (state.getPortPair()->outputOpen);
        state.sendNoteOn (1, 60, 100);
        ASSERT_TRUE (sim->waitForReceivedMessages (1, 2000));

        state.saveStateAndClosePorts();
        EXPECT_FALSE (sim->isOutputOpen());
        // Drops the note received above, so the final check sees only what was sent after
        // shut-down.
        sim->clearReceived();
        state.sendNoteOn (1, 60, 100);
        state.sendNoteOff (1, 60);
        state.sendModWheel (1, 3);
        state.sendPitchWheel (1, 8192);
        state.sendIdentityRequest();
        state.openOutputDevice (1); // no pair any more: nothing reopens
    }
    juce::Thread::sleep (20);
    EXPECT_TRUE (sim->getReceivedBytes().empty());
    EXPECT_FALSE (sim->isOutputOpen());
    sim->uninstall();
}

TEST (MidiPortPair, SelectingPortsByNumber)
{
    auto sim = SimulatedInstrument::install();
    MidiCntrState state;
    state.selectInputPort (1);
    state.selectOutputPort (1);
    EXPECT_EQ (state.portNames[0], SimulatedInstrument::portName);
    EXPECT_TRUE (sim->isInputOpen() && sim->isOutputOpen());

    // A number beyond the device list keeps the open device and its name.
    state.selectInputPort (5);
    state.selectOutputPort (2);
    EXPECT_EQ (state.portNames[0], SimulatedInstrument::portName);
    EXPECT_EQ (state.portNames[1], SimulatedInstrument::portName);
    EXPECT_TRUE (sim->isInputOpen() && sim->isOutputOpen());

    // Number 0 means no port: the open input closes, the name becomes NONE and the index -1.
    state.selectInputPort (0);
    EXPECT_EQ (state.portNames[0], "NONE");
    EXPECT_FALSE (sim->isInputOpen());
    EXPECT_EQ (state.getPortPair()->inputIndex, -1);

    // Names of two characters or fewer are never looked for.
    EXPECT_EQ (MidiCntrState::findMidiOutputDevice ("VX"), 0);
    // The result is a port number as the select calls take it, counted from 1, with 0 for not
    // found.
    EXPECT_EQ (MidiCntrState::findMidiOutputDevice (SimulatedInstrument::portName), 1);
    state.saveStateAndClosePorts();
    sim->uninstall();
}
