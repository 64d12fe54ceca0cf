/*
 * Checks the 16 channel edit buffers from start-up to use by two threads. The first two tests
 * build a whole MidiCntrState, compare its buffers with the program bank and the controller
 * labels, and end with saveStateAndClosePorts. The last one needs only a model and a lock: one
 * thread writes layers and programs under that lock while the other reads copies through the
 * getters.
 */
#include "link/MidiCntrState.h"
#include "model/ProgramLayout.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// Start-up puts program 1 into all 16 edit buffers, with its virtual parameters, and
// labels each channel's controller rows from them.
TEST (EditBufferStartUp, ProgramOneStandsInEveryChannel)
{
    MidiCntrState state;
    const auto programOne = state.model.programBank->bank.copyEntry (1);
    // Layer 0 begins at byte 249, so a shorter program would have no layer to compare.
    ASSERT_GT (programOne.getSize(), 249u);
    const ProgramLayout p (programOne);

    for (int c = 0; c < 16; ++c)
    {
        SCOPED_TRACE (c);
        auto& edit = *state.model.programEdit[c];
        EXPECT_EQ (edit.getProgramData(), programOne);
        EXPECT_EQ (edit.getLayerData (0), p.copyRange (249, 318));
        const auto table = edit.getVirtualParameters();
        EXPECT_EQ (table.getRowCount(), edit.getVptRowCount());
        EXPECT_EQ (table.getListCount (0), edit.getVptEntryCount());

        // Every controller in the channel's lists carries the name of the first row assigning it.
        int listed = 0;
        // Goes through the channel's four controller lists; listed counts their entries together.
        for (int k = 1; k <= 4; ++k)
            for (int i = 0; i < state.channelCcTables.getCount (k, c); ++i, ++listed)
            {
                const int controller = k == 1 ? state.channelCcTables.getTable1Entry (c, i) : k == 2 ? state.channelCcTables.getTable2Entry (c, i)
                                       : k == 3 ? state.channelCcTables.getTable3Entry (c, i) : state.channelCcTables.getTable4Entry (c, i);
                // Several rows may assign the same controller, and the search stops at the first
                // because that row gives the label.
                int firstRow = -1;
                for (int r = 0; r < table.getRowCount() && firstRow < 0; ++r)
                    if (table.getRowController (r) == controller)
                        firstRow = r;
                ASSERT_GE (firstRow, 0);
                // Each channel has 128 labels, starting at 256: controller 7 on channel 2 is at
                // 256 + 256 + 7 = 519.
                EXPECT_EQ (state.controlMap.getLabel (256 + 128 * c + controller), table.getParameterName (firstRow));
            }
        EXPECT_EQ (listed > 0, table.getRowCount() > 0);
    }
    state.saveStateAndClosePorts();
}

TEST (EditBufferStartUp, AProgramTheBankLacksChangesNothing)
{
    MidiCntrState state;
    const auto before = state.model.programEdit[2]->getProgramData();
    EXPECT_FALSE (state.loadProgramIntoEditBuffer (2, 0));
    EXPECT_FALSE (state.loadProgramIntoEditBuffer (2, 8191)); // an empty factory slot
    // Channels run from 0 to 15, so 16 is refused even with a program that exists.
    EXPECT_FALSE (state.loadProgramIntoEditBuffer (16, 1));
    EXPECT_EQ (state.model.programEdit[2]->getProgramData(), before);
    // A valid load on the same channel shows that the refusals above were due to their arguments.
    EXPECT_TRUE (state.loadProgramIntoEditBuffer (2, 2));
    EXPECT_EQ (state.model.programEdit[2]->getName(), state.model.programBank->getName (2));
    state.saveStateAndClosePorts();
}

// The MIDI input thread replaces layers and whole programs while the message thread reads:
// no reader ever sees a buffer half written.
TEST (EditBufferStartUp, ThreadedReadersNeverSeeAHalfWrittenBuffer)
{
    // Declared before the model, which is built on it, so that it is destroyed after the model.
    juce::CriticalSection lock;
    VX7Class model { lock };
    auto& edit = *model.programEdit[0];
    // Every byte has the same value, so a block mixed from two writes would show at once.
    auto block = [] (int value) {
        juce::MemoryBlock b (318);
        b.fillWith ((juce::uint8) value);
        return b;
    };
    auto program = [] (int value) {
        juce::MemoryBlock b (600);
        b.fillWith ((juce::uint8) value);
        b[60] = 1;
        return b;
    };

    std::atomic<bool> done { false };
    std::thread input ([&] {
        for (int i = 0; i < 3000; ++i)
        {
            const juce::ScopedLock sl (lock); // as the incoming side holds it
            edit.setLayerData (5, block (i % 2 ? 0x11 : 0x22));
            edit.setProgramData (program (i % 2 ? 0x33 : 0x44));
        }
        done = true;
    });
    int reads = 0;
    // The minimum of 100 reads keeps the test meaningful when the writer finishes first.
    while (! done || reads < 100)
    {
        const auto layer = edit.getLayerData (5);
        // The layer may still be empty before the first write.
        if (! layer.isEmpty())
        {
            const auto first = (juce::uint8) layer[0];
            for (size_t b = 0; b < layer.getSize(); ++b)
                ASSERT_EQ ((juce::uint8) layer[b], first);
        }
        const int name = edit.getName().isEmpty() ? 0 : edit.getName()[0];
        ASSERT_TRUE (name == 0 || name == 0x33 || name == 0x44);
        ++reads;
    }
    input.join();
    model.programEdit[0]->removeAllChangeListeners();
}
