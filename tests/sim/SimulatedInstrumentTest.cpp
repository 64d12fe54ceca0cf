/*
 * Runs the simulated instrument behind the MIDI device list and checks what an input opened on it
 * receives. One test lets MidiCntrState send an identity request and follows it to the reply; the
 * other has the simulator send scripted bytes and checks how they are cut into messages. Delivery
 * is threaded, so each test waits for the simulator before it reads what was recorded.
 */
#include "link/MidiCntrState.h"
#include "link/MidiDevices.h"
#include "sim/SimulatedInstrument.h"

#include <gtest/gtest.h>

namespace
{
/** Keeps every message delivered by an input device. */
struct RecordingCallback : juce::MidiInputCallback
{
    void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& m) override
    {
        // Deliveries may come from another thread while the test reads, so both sides take the
        // lock, and messages() hands out a copy.
        const juce::ScopedLock sl (lock);
        auto* d = m.getRawData();
        got.emplace_back (d, d + m.getRawDataSize());
    }
    std::vector<std::vector<juce::uint8>> messages()
    {
        const juce::ScopedLock sl (lock);
        return got;
    }
    juce::CriticalSection lock;
    std::vector<std::vector<juce::uint8>> got;
};
} // namespace

TEST (SimulatedInstrument, ThreadedAnswersTheIdentityRequestSentByTheLink)
{
    auto sim = SimulatedInstrument::install();
    EXPECT_EQ (MidiDevices::getInputNames(), juce::StringArray ({ SimulatedInstrument::portName }));

    RecordingCallback host;
    auto input = MidiDevices::openInput (0, &host);
    ASSERT_NE (input, nullptr);
    input->start();

    MidiCntrState state;
    state.selectOutputPort (1);
    state.sendIdentityRequest();
    EXPECT_FALSE (state.instrumentConnected.load());

    // Two waits in order: the request has to reach the simulator before its reply can be waited
    // for. The first also makes sure that element 0 exists.
    ASSERT_TRUE (sim->waitForReceivedMessages (1, 2000));
    EXPECT_EQ (sim->getReceivedMessages()[0], (std::vector<juce::uint8> { 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 }));
    ASSERT_TRUE (sim->waitUntilDelivered (2000));
    const auto replies = host.messages();
    ASSERT_EQ (replies.size(), 1u);
    EXPECT_EQ (replies[0], SimulatedInstrument::identityReply());
    EXPECT_EQ (replies[0][6], 0x46); // family
    EXPECT_EQ (replies[0][8], 0x03); // member: the VX9 LT

    // The off-line word went to the screen before the request.
    juce::Array<juce::uint32> words;
    juce::Array<juce::uint64> pairs;
    state.takeEvents (words, pairs);
    ASSERT_EQ (words.size(), 1);
    EXPECT_EQ (words[0], 0x04000000u);

    // The input holds a pointer to host, so it is stopped and released before host goes out of
    // scope.
    input->stop();
    input.reset();
    state.saveStateAndClosePorts();
    sim->uninstall();
}

TEST (SimulatedInstrument, ThreadedDeliversScriptedBytesInPiecesWithRealTimeBytesApart)
{
    auto sim = SimulatedInstrument::install();
    RecordingCallback host;
    auto input = MidiDevices::openInput (0, &host);
    input->start();

    const std::vector<juce::uint8> bytes { 0xF0, 0x07, 0x46, 0x03, 0x00, 0xF8, 0x01, 0x02, 0x03, 0xF7 };
    // The sizes cut the script after 4 and then 3 bytes, and the rest goes as one piece. The
    // second piece, 00 F8 01, is split again around the real-time byte F8, which makes five
    // messages out of three pieces.
    sim->sendBytesToHost (bytes, { 4, 3 });
    ASSERT_TRUE (sim->waitUntilDelivered (2000));
    const std::vector<std::vector<juce::uint8>> expected {
        { 0xF0, 0x07, 0x46, 0x03 }, { 0x00 }, { 0xF8 }, { 0x01 }, { 0x02, 0x03, 0xF7 }
    };
    EXPECT_EQ (host.messages(), expected);
    input.reset();
    sim->uninstall();
}
