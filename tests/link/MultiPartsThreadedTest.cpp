/*
 * Checks how the multi edit buffer is filled, first from the stored setup 1 at start-up and then
 * from a simulated instrument. The editor's requests fetch a setup in steps: the name with the
 * zone count, the rest of the common part, then one zone at a time. Replies arrive on another
 * thread, so the tests poll the buffer's change code to learn which part came last, and read the
 * buffer under the link's lock.
 */
#include "link/FIFO_Class.h"
#include "model/SetupBuilder.h"
#include "support/SimulatorLink.h"

#include <gtest/gtest.h>

namespace
{
/** Polls the condition under the link's lock until it holds (or five seconds pass). */
bool waitUnderLock (MidiCntrState& state, const std::function<bool()>& done)
{
    for (int i = 0; i < 2500; ++i)
    {
        {
            // The lock is released before the sleep; held through it, it would keep the thread
            // that delivers the replies from storing them.
            const juce::ScopedLock sl (state.stateLock);
            if (done())
                return true;
        }
        juce::Thread::sleep (2);
    }
    return false;
}
} // namespace

TEST (MultiParts, ThreadedStartUpLoadsSetupOneIntoTheMultiEditBuffer)
{
    MidiCntrState state;
    auto& multi = *state.model.multiEdit;
    const juce::ScopedLock sl (state.stateLock);
    EXPECT_EQ (multi.getZoneCount(), 5);
    EXPECT_EQ (multi.getCommon().getName().trimEnd(), state.model.setupBank->getSetupName (1).trimEnd());
    // The common part takes up 462 bytes, so the first zone starts right behind it.
    EXPECT_EQ (multi.getZoneOffset (0), 462);
    for (int z = 0; z < 5; ++z)
        EXPECT_TRUE (multi.getZone (z)->isLocated()) << z;
    state.saveStateAndClosePorts();
}

TEST (MultiParts, ThreadedTheSetupEditorsRequestsFillTheMultiEditBufferFromTheInstrument)
{
    SimulatorLink link;
    auto& state = *link.state;
    auto& multi = *state.model.multiEdit;

    // The instrument plays a multi the program does not have: six zones, other bytes.
    auto zones = SetupBuilder::variedZones (6);
    for (auto& z : zones)
        z.reorder = false;
    const auto setup = SetupBuilder::buildSetup ("From the instrument", zones);
    const auto& b = setup.bytes;
    link.sim->getMultiBuffer().setSetup ({ b.data(), b.size() });

    state.sendObjectMessage (FIFO_Class::buildSetupEditRequest());
    // Change code 16 marks the arrival of the name, 17 that of the rest of the common part, and 0
    // to 5 that of the zone with that number.
    ASSERT_TRUE (waitUnderLock (state, [&] { return multi.getChangeCode() == 16; }));
    {
        const juce::ScopedLock sl (state.stateLock);
        EXPECT_EQ (multi.getCommon().getName(), "From the instrument ");
        EXPECT_EQ (multi.getZoneCount(), 6); // the zone count travels with the name
    }

    state.sendObjectMessage (FIFO_Class::buildSetupPart1Request());
    ASSERT_TRUE (waitUnderLock (state, [&] { return multi.getChangeCode() == 17; }));
    {
        const juce::ScopedLock sl (state.stateLock);
        const auto common = multi.getCommonBytes();
        // Bytes 68 to 461, which is the common part up to the first zone: 68 + 394 = 462.
        EXPECT_EQ (0, memcmp (common.begin() + 68, b.data() + 68, 394));
    }

    // Asking from the last zone down to the first shows that a zone finds its place without the
    // lower ones having come before it.
    for (int z = 5; z >= 0; --z)
    {
        state.requestSetupPart (z);
        const auto& at = setup.zones[(size_t) z];
        const juce::MemoryBlock expected (b.data() + at.start, at.length());
        // Code and bytes are tested under one lock, so they belong to the same reply.
        ASSERT_TRUE (waitUnderLock (state, [&] { return multi.getChangeCode() == z && multi.getZoneBytes (z) == expected; }))
            << "zone " << z;
        const juce::ScopedLock sl (state.stateLock);
        EXPECT_EQ (multi.getParameter (z, 3, 43), z + 1);
        // The builder counts the riff block from the start of the setup, the buffer from the start
        // of the zone, hence the subtraction.
        EXPECT_EQ ((size_t) multi.getZone (z)->getRiffStart(), at.riffBlock - at.start);
    }
}
