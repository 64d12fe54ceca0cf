// The sender plays what it is handed in time order from a thread that sleeps while nothing
// is queued: a message handed over after a long rest still leaves at once.
#include "link/BackgroundMidiSender.h"
#include "support/RecordingOutputPort.h"
#include "support/ThreadWakeups.h"

#include <gtest/gtest.h>

#include <iterator>

namespace
{
juce::MidiBuffer notesAt (std::initializer_list<std::pair<int, int>> notesAndSamples)
{
    juce::MidiBuffer b;
    for (auto [note, sample] : notesAndSamples)
        b.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), sample);
    return b;
}

std::vector<int> notesOf (const RecordingOutputPort& port)
{
    std::vector<int> notes;
    for (const auto& m : port.messages())
        notes.push_back (m.size() > 1 ? m[1] : -1);
    return notes;
}
} // namespace

TEST (BackgroundMidiSender, ThreadedRestsWithoutWakingAndSendsAtOnceWhenHandedWork)
{
    RecordingOutputPort port;
    BackgroundMidiSender sender (port);
    sender.startSending();
    // Let it reach its first sleep.
    ASSERT_TRUE (sender.waitUntilSent (1000));
    juce::Thread::sleep (50);

    const auto before = threadWakeups ("MIDI sender");
    juce::Thread::sleep (400);
    const auto after = threadWakeups ("MIDI sender");
#if JUCE_LINUX
    ASSERT_GE (before, 0) << "the sender's thread was not found by its name";
#endif
    if (before >= 0)
    {
        EXPECT_LE (after - before, 1) << "the sender woke with nothing queued";
    }

    const double handedAt = juce::Time::getMillisecondCounterHiRes();
    sender.addBuffer (notesAt ({ { 60, 0 } }), handedAt, 1000.0);
    ASSERT_TRUE (port.waitForMessages (1, 2000));
    // The hand-over itself wakes the thread (generous for a loaded machine).
    EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - handedAt, 500.0);
    EXPECT_EQ (notesOf (port), std::vector<int> ({ 60 }));
}

TEST (BackgroundMidiSender, ThreadedPlaysInTimeOrderAndNothingBeforeItIsDue)
{
    // A driver that notes when it took each note.
    struct TimedPort : MidiOutputPort
    {
        void sendMessageNow (const juce::MidiMessage& m) override
        {
            const juce::ScopedLock sl (lock);
            taken.push_back ({ m.getNoteNumber(), juce::Time::getMillisecondCounterHiRes() });
        }
        juce::CriticalSection lock;
        std::vector<std::pair<int, double>> taken;
    } port;
    BackgroundMidiSender sender (port);
    sender.startSending();
    const double start = juce::Time::getMillisecondCounterHiRes();
    // Sample n at 1 kHz is due n ms after the start; equal times keep their order.
    sender.addBuffer (notesAt ({ { 64, 150 }, { 62, 80 }, { 63, 80 } }), start, 1000.0);
    sender.addBuffer (notesAt ({ { 61, 0 } }), start, 1000.0);
    ASSERT_TRUE (sender.waitUntilSent (3000));

    const std::pair<int, double> due[] = { { 61, 0.0 }, { 62, 80.0 }, { 63, 80.0 }, { 64, 150.0 } };
    const juce::ScopedLock sl (port.lock);
    ASSERT_EQ (port.taken.size(), std::size (due));
    for (size_t i = 0; i < std::size (due); ++i)
    {
        EXPECT_EQ (port.taken[i].first, due[i].first) << i;
        // The platform's counter and the thread's wait round to the millisecond.
        EXPECT_GE (port.taken[i].second - start, due[i].second - 1.0) << "note " << due[i].first;
    }
}

TEST (BackgroundMidiSender, ThreadedStopsWhileAsleepAndStartsAgain)
{
    RecordingOutputPort port;
    BackgroundMidiSender sender (port);
    sender.startSending();
    juce::Thread::sleep (20);
    const double stopAt = juce::Time::getMillisecondCounterHiRes();
    sender.stopSending();
    EXPECT_LT (juce::Time::getMillisecondCounterHiRes() - stopAt, 1000.0);

    sender.startSending();
    sender.addBuffer (notesAt ({ { 70, 0 } }), juce::Time::getMillisecondCounterHiRes(), 1000.0);
    ASSERT_TRUE (sender.waitUntilSent (2000));
    EXPECT_EQ (notesOf (port), std::vector<int> ({ 70 }));
}
