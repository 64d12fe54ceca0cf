/*
 * Tests the rule that turns a multi's clock source into a tempo on its way out. For one address,
 * and only with a model code other than 0, the value 0 is replaced by the master tempo in whole
 * beats per minute, or by 120 if there is none, and any other value is sent as 0. Elsewhere the
 * value goes out as given. The second test applies the rule while the simulator's thread replaces
 * the master block it reads from.
 */
#include "link/MidiCntrState.h"
#include "support/SentMessages.h"
#include "support/SimulatorLink.h"

#include <gtest/gtest.h>

namespace
{
/** Master block 3 with the tempo in hundredths at bytes 23-24. */
juce::MemoryBlock masterBlock (int hundredths)
{
    juce::MemoryBlock b (200, true);
    // High byte first: 13250 is 0x33C2, so byte 23 holds 0x33 and byte 24 holds 0xC2.
    b[23] = (char) (hundredths >> 8);
    b[24] = (char) (hundredths & 0xFF);
    return b;
}
} // namespace

TEST (MultiClockSource, TheTempoAddressTurnsTheClockSourceIntoATempo)
{
    struct Case
    {
        const char* what;
        int modelCode, sendKind, part, a1, a2, a3, value, masterHundredths, sent;
    };
    // The first six cases meet the rule, and each later one breaks a single condition of it: the
    // code, the address, the part, the block or the kind. 13250 hundredths give 132 because the
    // fraction is cut off.
    const Case cases[] = {
        { "internal: the master tempo", 1, 5, 0, 5, 0, 24, 0, 13250, 132 },
        { "internal without a master tempo", 1, 5, 0, 5, 0, 24, 0, 0, 120 },
        { "a master tempo below one bpm counts as none", 1, 5, 0, 5, 0, 24, 0, 99, 120 },
        { "external", 1, 5, 0, 5, 0, 24, 1, 13250, 0 },
        { "any other value", 1, 5, 0, 5, 0, 24, -7, 13250, 0 },
        { "any code but 0", 9, 5, 0, 5, 0, 24, 0, 6000, 60 },
        { "code 0 sends the value", 0, 5, 0, 5, 0, 24, 0, 13250, 0 },
        { "code 0, a tempo", 0, 5, 0, 5, 0, 24, 130, 13250, 130 },
        { "the fraction's address", 1, 5, 0, 5, 0, 25, 0, 13250, 0 },
        { "another zone's tempo", 1, 5, 3, 5, 0, 24, 0, 13250, 0 },
        { "another block", 1, 5, 0, 4, 0, 24, 1, 13250, 1 },
        { "a program's address", 1, 1, 0, 5, 0, 24, 1, 13250, 1 },
    };
    MidiCntrState state;
    const auto setupBefore = state.model.multiEdit->getRawData();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        state.model.master->setBlock3 (masterBlock (c.masterHundredths));
        // The value travels with 8192 added, in two 7-bit parts: 132 gives 8324 = 65 * 128 + 4, so
        // 65 and 4.
        EXPECT_EQ (recordSentBy (state, [&] { state.sendAddressedParameter (c.modelCode, c.sendKind, 0, c.part, c.a1, c.a2, c.a3, c.value); }),
                   burst (0, { c.sendKind, c.part, c.a1, c.a2, c.a3 }, (c.sent + 8192) / 128, (c.sent + 8192) % 128));
        // Nothing is stored, on either side of the rule.
        EXPECT_EQ (state.model.master->getTempo(), c.masterHundredths / 100);
        EXPECT_EQ (state.model.multiEdit->getRawData(), setupBefore);
    }
    state.saveStateAndClosePorts();
}

TEST (MultiClockSource, ThreadedMasterBlocksArriveWhileTheClockSourceIsSent)
{
    SimulatorLink link;
    const std::vector<juce::uint8> request { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7 };
    const auto reply = link.sim->getMasterObject().answer (request);
    ASSERT_FALSE (reply.empty());
    // The simulator's thread replaces the master block while this one reads it for the tempo.
    for (int i = 0; i < 200; ++i)
        link.sim->sendBytesToHost (reply);
    int sentTempo = 0;
    for (int i = 0; i < 200; ++i)
        sentTempo = link.state->applyMultiModelCode (1, 5, 0, 5, 0, 24, 0);
    // 120 as long as no block has arrived, 132 afterwards. Any other number would mean the tempo
    // was read from a half-replaced block.
    EXPECT_TRUE (sentTempo == 120 || sentTempo == 132);
    ASSERT_TRUE (link.sim->waitUntilDelivered (10000));
    // Once all replies are delivered, only the master tempo is a valid answer.
    EXPECT_EQ (link.state->applyMultiModelCode (1, 5, 0, 5, 0, 24, 0), 132);
}
