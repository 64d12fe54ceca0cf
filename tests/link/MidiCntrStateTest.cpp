/*
 * Drives one link object through its posting, draining, listening, input-ignoring and settings
 * duties. Posted events land in two queues, 32-bit words for device events and 64-bit pairs for
 * row values, and takeEvents empties both at once for the screen. A post also calls the registered
 * listeners. Both queues share one cap; what is dropped beyond it is made up for at the next take.
 * Each state is shut down with saveStateAndClosePorts before it goes out of scope, and that call
 * also writes the settings the last test reads back.
 */
#include "link/MidiCntrState.h"
#include "link/ProgramFolder.h"
#include "link/SettingsFile.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
// Writes its own number into a log shared by several listeners, so one vector shows who was called
// and in which order. The log is held by reference and must outlive the listener.
struct CountingListener : stateListener
{
    CountingListener (std::vector<int>& log, int id) : order (log), name (id) {}
    void stateChanged() override { order.push_back (name); }
    std::vector<int>& order;
    int name;
};
} // namespace

TEST (MidiCntrState, ListenersAreAddedOnceAndCalledLastRegisteredFirst)
{
    MidiCntrState state;
    std::vector<int> log;
    CountingListener a (log, 1), b (log, 2), c (log, 3);
    state.addStateListener (&a);
    state.addStateListener (&b);
    // Adding a again changes neither the count nor its place: had it moved to the end, the log
    // below would read 3, 1, 2.
    state.addStateListener (&a);
    state.addStateListener (&c);
    EXPECT_EQ (state.getNumStateListeners(), 3);

    state.postControlValue (5, 1);
    // The log is compared straight after the post, so listeners have to be called before
    // postControlValue returns.
    EXPECT_EQ (log, (std::vector<int> { 3, 2, 1 }));

    log.clear();
    state.removeStateListener (&b);
    state.removeStateListener (&b); // a second removal is ignored
    state.postDeviceEvent (0x03000000);
    EXPECT_EQ (log, (std::vector<int> { 3, 1 }));
    state.saveStateAndClosePorts();
}

TEST (MidiCntrState, EventRecordsAndTheirTakeWordsBeforePairs)
{
    MidiCntrState state;
    // Row 41 with a negative value: the pair carries 0x10000 + 41 in its upper half and -64 as 16
    // bits, 0xFFC0, in its lower half.
    state.postControlValue (16 * 2 + 9, -64);
    state.postMidiEvent (0xE0, 3, 0, 16383);
    state.postControllerEvent (1, 1, 100);
    state.postControllerEvent (1, 128, 100); // not a controller: nothing
    state.postProgramEvent (2, 127);
    state.postProgramEvent (2, 128); // nothing
    state.postControlValue (2313, 8191);

    juce::Array<juce::uint32> words;
    juce::Array<juce::uint64> pairs;
    state.takeEvents (words, pairs);
    ASSERT_EQ (words.size(), 3);
    // The pitch value 16383 sits in the low 16 bits as plain 0x3FFF, not as two 7-bit halves; the
    // channel 3 is the byte above it.
    EXPECT_EQ (words[0], 0xE0033FFFu);
    EXPECT_EQ (words[1], 0xB001'0164u);
    EXPECT_EQ (words[2], 0xC002'007Fu);
    ASSERT_EQ (pairs.size(), 2);
    EXPECT_EQ (pairs[0], ((juce::uint64) (0x10000 + 41) << 32) | 0xFFC0u);
    EXPECT_EQ (LinkEvents::valueOf (pairs[0]), -64);
    EXPECT_EQ (LinkEvents::rowOf (pairs[1]), 2313);
    EXPECT_EQ (LinkEvents::valueOf (pairs[1]), 8191);
    // Values up to 0x8001 read as positive.
    EXPECT_EQ (LinkEvents::valueOf (LinkEvents::makeControlValuePair (0, 0x8001)), 0x8001);
    // 0x8002 is the first value to wrap: 32770 - 65536 = -32766.
    EXPECT_EQ (LinkEvents::valueOf (LinkEvents::makeControlValuePair (0, 0x8002)), 0x8002 - 0x10000);

    // A take replaces what the arrays held, so passing the filled ones again must leave them
    // empty.
    state.takeEvents (words, pairs);
    EXPECT_TRUE (words.isEmpty());
    EXPECT_TRUE (pairs.isEmpty());
    state.saveStateAndClosePorts();
}

TEST (MidiCntrState, ThreadedPostingWhileTheScreenDrainsLosesNothing)
{
    MidiCntrState state;
    constexpr int count = 20000;
    std::thread producer ([&] {
        for (int i = 0; i < count; ++i)
        {
            state.postDeviceEvent ((juce::uint32) i);
            // The rows run through the whole table, 0 to 2313. With i below 20000 the mask changes
            // nothing, so each value equals its index and stays in the range that reads as
            // positive.
            state.postControlValue (i % 2314, i & 0x7FFF);
        }
    });

    std::vector<juce::uint32> words;
    std::vector<int> values;
    // Both streams are drained until each has its full count. A dropped event would upset the
    // counts, so the takes have to keep the queues below their cap.
    while (words.size() < (size_t) count || values.size() < (size_t) count)
    {
        juce::Array<juce::uint32> w;
        juce::Array<juce::uint64> p;
        state.takeEvents (w, p);
        words.insert (words.end(), w.begin(), w.end());
        for (auto pair : p)
            values.push_back (LinkEvents::valueOf (pair));
    }
    // Joined before the first ASSERT, because a failing ASSERT returns at once and destroying a
    // thread that is still joinable ends the process.
    producer.join();
    ASSERT_EQ (words.size(), (size_t) count);
    for (int i = 0; i < count; ++i)
    {
        // With a single producer, each queue must give its events back in posting order, without
        // gaps or repeats.
        ASSERT_EQ (words[(size_t) i], (juce::uint32) i);
        ASSERT_EQ (values[(size_t) i], i & 0x7FFF);
    }
    state.saveStateAndClosePorts();
}

TEST (MidiCntrState, FullQueuesDropAndTheNextTakeRefreshesFromTheModel)
{
    MidiCntrState state;
    constexpr int cap = MidiCntrState::maxQueuedEvents;
    // Fills both queues exactly to the cap. Only rows 300 and 301 are used, so the full pair queue
    // also shows that pairs for the same row are not merged.
    for (int i = 0; i < cap; ++i)
    {
        state.postDeviceEvent (0x90000000u | (juce::uint32) (i & 0x7F));
        state.postControlValue (300 + i % 2, i & 0x7F);
    }
    EXPECT_EQ (state.getDroppedEvents(), 0);

    // Beyond the cap: a note, two connection words, a pair for a row already queued and
    // one for a row that has none queued.
    state.postDeviceEvent (0x90003C40u);
    state.postDeviceEvent (LinkEvents::makeDeviceEventWord (LinkEvents::offline, 0, 0, 0));
    state.postDeviceEvent (LinkEvents::makeDeviceEventWord (LinkEvents::connected, 0, 0, 0));
    // The model is set before the post, because for a dropped row the next take reads the value
    // from the control map.
    state.controlMap.setValue (300, 99);
    state.postControlValue (300, 99);
    state.controlMap.setValue (2305, 2);
    state.postControlValue (2305, 2);
    // Three words and two pairs: each dropped event counts, whether or not it is made up for
    // later.
    EXPECT_EQ (state.getDroppedEvents(), 5);
    {
        // The queues are looked at directly here, without takeEvents, so the lock that guards them
        // has to be held.
        const juce::ScopedLock sl (state.stateLock);
        EXPECT_EQ (state.deviceEventQueue.size(), cap);
        EXPECT_EQ (state.controlValueQueue.size(), cap);
    }

    juce::Array<juce::uint32> words;
    juce::Array<juce::uint64> pairs;
    state.takeEvents (words, pairs);
    // Of the three dropped words only the later connection word returns, followed by the refresh
    // word. The note is gone for good.
    ASSERT_EQ (words.size(), cap + 2);
    EXPECT_EQ (words[cap - 1], 0x90000000u | (juce::uint32) ((cap - 1) & 0x7F));
    EXPECT_EQ (words[cap], 0x03000000u) << "the last connection word dropped";
    EXPECT_EQ (words[cap + 1], 0x0B000000u) << "the pages refresh";
    // The dropped rows come last with what they hold now, so row 300 ends on 99, not on
    // the older value queued before it.
    ASSERT_EQ (pairs.size(), cap + 2);
    EXPECT_EQ (pairs[cap], LinkEvents::makeControlValuePair (300, 99));
    EXPECT_EQ (pairs[cap + 1], LinkEvents::makeControlValuePair (2305, 2));
    EXPECT_EQ (state.getDroppedEvents(), 0);

    // The next take starts afresh.
    state.postControlValue (7, 1);
    state.takeEvents (words, pairs);
    EXPECT_TRUE (words.isEmpty());
    EXPECT_EQ (pairs, (juce::Array<juce::uint64> { LinkEvents::makeControlValuePair (7, 1) }));
    state.saveStateAndClosePorts();
}

TEST (MidiCntrState, IgnoreWindowRestartsOnASecondCall)
{
    MidiCntrState state;
    EXPECT_FALSE (state.isIgnoringInput());
    auto now = [] { return juce::Time::getMillisecondCounterHiRes(); };

    const auto first = now();
    state.ignoreInputFor (300);
    // The second call comes about 150 ms into the first window, which moves the end from 300 ms to
    // about 450 ms after the start.
    runMessageLoopUntil ([&] { return now() - first >= 150; }, 1000);
    const auto second = now();
    state.ignoreInputFor (300); // restarts the window

    // Past the end of the first window, still inside the second.
    runMessageLoopUntil ([&] { return now() - first >= 340; }, 1000);
    // On a slow machine the second window may be nearly over by now, so the check runs only while
    // at least 10 ms of it remain.
    if (now() - second < 290)
    {
        EXPECT_TRUE (state.isIgnoringInput());
    }
    EXPECT_TRUE (runMessageLoopUntil ([&] { return ! state.isIgnoringInput(); }, 2000));
    EXPECT_GE (now() - first, 340); // it outlived the first window
    state.saveStateAndClosePorts();
}

TEST (MidiCntrState, StartUpWithoutFilesAndShutDownWrites)
{
    {
        MidiCntrState state;
        EXPECT_EQ (state.currentChannel, 1);
        EXPECT_EQ (state.settings.size(), 87);
        EXPECT_EQ (state.settings[42], "1");
        // The defaults of entries 10 to 18, so block[0] belongs to entry 10 and "402" to entry 17.
        const juce::StringArray block { "333", "0", "0", "0", "0", "0", "0", "402", "0" };
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ (state.settings[10 + i], block[i]) << i;
        for (auto p : state.loadedProgram) // program 1 on every channel
            EXPECT_EQ (p, 1);
        state.saveStateAndClosePorts();
    }
    // Read only after the first state has shut down, since saveStateAndClosePorts is what writes
    // the file.
    const auto written = SettingsFile::splitSettingsEntries (SettingsFile::readSettingsText (ProgramFolder::getSettingsFile()));
    EXPECT_EQ (written.size(), 87);
    EXPECT_EQ (written[0], "1.0.0 - 0 3 6");
    EXPECT_EQ (written[10], "333");
    EXPECT_EQ (written[17], "402");

    // A stored channel 7 is kept in the settings, but the keyboard starts on channel 1.
    auto entries = written;
    entries.set (42, "7");
    ASSERT_TRUE (SettingsFile::writeSettingsText (ProgramFolder::getSettingsFile(), SettingsFile::joinSettingsEntries (entries)));
    MidiCntrState again;
    EXPECT_EQ (again.currentChannel, 1);
    EXPECT_EQ (again.settings[42], "7");
    EXPECT_EQ (again.settings.size(), 87); // the first 55 read, 32 appended
    again.saveStateAndClosePorts();
}
