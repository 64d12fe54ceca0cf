/*
 * Queues replies and ends runs on a FIFO_Class, then checks what its change listeners are shown
 * once the message loop runs. The watcher reads the reply and the state word when its callback
 * arrives, not when the change was made, so two changes made before the loop runs leave one entry
 * holding the later values. The tests therefore pump the message loop before they look at the
 * watcher's lists.
 */
#include "link/FIFO_Class.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
struct ReplyWatcher : juce::ChangeListener
{
    // Registration lasts as long as the watcher, so it is declared after the fifo it watches and
    // is destroyed before it.
    explicit ReplyWatcher (FIFO_Class& f) : fifo (f) { fifo.addChangeListener (this); }
    ~ReplyWatcher() override { fifo.removeChangeListener (this); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        ++changes;
        seen.push_back (fifo.getReply().toString());
        states.push_back (fifo.getStateWord());
    }
    FIFO_Class& fifo;
    int changes = 0;
    std::vector<juce::String> seen;
    std::vector<int> states;
};
} // namespace

TEST (FIFO_Class, ThreadedOnlyTheLatestOfTwoRepliesIsSeen)
{
    juce::CriticalSection lock;
    FIFO_Class fifo (lock);
    ReplyWatcher watcher (fifo);
    EXPECT_EQ (fifo.getStateWord(), 0);

    // Two replies from the MIDI input thread before the message thread runs.
    std::thread input ([&] {
        const juce::ScopedLock sl (lock);
        fifo.queueReply ("first", 5);
        fifo.queueReply ("second", 6);
    });
    input.join();

    EXPECT_TRUE (runMessageLoopUntil ([&] { return watcher.changes > 0; }, 2000));
    // A second callback would arrive late if one were pending; these extra 20 ms give it the
    // chance to raise the count above 1.
    runMessageLoopFor (20);
    EXPECT_EQ (watcher.changes, 1);
    EXPECT_EQ (watcher.seen, std::vector<juce::String> { "second" });
    EXPECT_EQ (watcher.states, std::vector<int> { FIFO_Class::replyStored });
}

TEST (FIFO_Class, EndingARunAnnouncesItAndKeepsTheReply)
{
    juce::CriticalSection lock;
    FIFO_Class fifo (lock);
    fifo.queueReply ("reply", 5);
    fifo.run.active = true;
    fifo.run.mode = FIFO_Class::rangeRun;
    fifo.run.total = 4096;
    fifo.run.currentNumber = 9;

    ReplyWatcher watcher (fifo);
    fifo.endRun (FIFO_Class::RunOutcome::finished);
    EXPECT_FALSE (fifo.run.active);
    EXPECT_EQ (fifo.run.total, 0);
    // The run's active flag and total are reset, but its current number survives: 4096 becomes 0
    // while 9 stays 9.
    EXPECT_EQ (fifo.run.currentNumber, 9);
    EXPECT_EQ (fifo.getStateWord(), FIFO_Class::runEnded);
    EXPECT_TRUE (runMessageLoopUntil ([&] { return watcher.changes > 0; }, 2000));
    EXPECT_EQ (watcher.seen, std::vector<juce::String> { "reply" });
    EXPECT_EQ (watcher.states, std::vector<int> { FIFO_Class::runEnded });
}
