/*
 * Holds MIDI messages in a queue sorted by due time and sends them from one thread. addBuffer
 * inserts and signals wake; run takes the front message once it is due, sends it, and signals
 * drained for waitUntilSent. The queue and the sending count are shared between threads and are
 * touched only under queueLock.
 */
#include "BackgroundMidiSender.h"

BackgroundMidiSender::BackgroundMidiSender (MidiOutputPort& port)
    : juce::Thread ("MIDI sender"), output (port)
{
}

BackgroundMidiSender::~BackgroundMidiSender()
{
    // The thread uses the queue, the events and the output, so it has to end before these members
    // are destroyed.
    stopSending();
}

void BackgroundMidiSender::startSending()
{
    if (! isThreadRunning())
        startThread (juce::Thread::Priority::high);
}

void BackgroundMidiSender::stopSending()
{
    signalThreadShouldExit();
    // run may be sleeping on wake without a time limit, so the exit flag alone would not be
    // noticed.
    wake.signal();
    stopThread (2000);
}

void BackgroundMidiSender::addBuffer (const juce::MidiBuffer& buffer, double startMillisecond, double samplesPerSecond)
{
    {
        const juce::ScopedLock sl (queueLock);
        // At 48000 samples per second, position 480 is due 10 ms after the start. A rate of zero
        // or less makes the whole buffer due at the start.
        const double msPerSample = samplesPerSecond > 0.0 ? 1000.0 / samplesPerSecond : 0.0;
        for (const auto meta : buffer)
        {
            Timed t { startMillisecond + meta.samplePosition * msPerSample, meta.getMessage() };
            // Keep time order, and among equal times the order of arrival.
            auto pos = queue.end();
            while (pos != queue.begin() && std::prev (pos)->due > t.due)
                --pos;
            queue.insert (pos, std::move (t));
        }
    }
    wake.signal();
}

void BackgroundMidiSender::clearPending()
{
    const juce::ScopedLock sl (queueLock);
    queue.clear();
}

bool BackgroundMidiSender::waitUntilSent (int timeoutMs)
{
    const auto end = juce::Time::getMillisecondCounterHiRes() + timeoutMs;
    for (;;)
    {
        {
            const juce::ScopedLock sl (queueLock);
            if (queue.empty() && sending == 0)
                return true;
            // Without a running thread the queue can't drain, so waiting on would only use up the
            // timeout.
            if (! isThreadRunning())
                return false;
        }
        const auto left = end - juce::Time::getMillisecondCounterHiRes();
        if (left <= 0)
            return false;
        drained.wait (juce::jmin (5.0, left));
    }
}

int BackgroundMidiSender::getNumPending() const
{
    const juce::ScopedLock sl (queueLock);
    return (int) queue.size() + sending;
}

void BackgroundMidiSender::run()
{
    while (! threadShouldExit())
    {
        juce::MidiMessage next;
        int waitMs = -1; // nothing queued: sleep until addBuffer or stopSending wakes the thread
        bool haveMessage = false;
        {
            const juce::ScopedLock sl (queueLock);
            if (! queue.empty())
            {
                const double now = juce::Time::getMillisecondCounterHiRes();
                if (queue.front().due <= now)
                {
                    next = std::move (queue.front().message);
                    queue.pop_front();
                    // Counted under the same lock as the removal, so waitUntilSent can't take an
                    // empty queue for finished while this message is still on its way out.
                    ++sending;
                    haveMessage = true;
                }
                else
                {
                    // At least 1 ms, so a message due in 0.3 ms doesn't turn the loop into a busy
                    // spin.
                    waitMs = (int) juce::jlimit (1.0, 1.0e9, queue.front().due - now);
                }
            }
        }

        if (haveMessage)
        {
            // Sent outside the lock, so a slow driver doesn't hold up addBuffer.
            output.sendMessageNow (next);
            {
                const juce::ScopedLock sl (queueLock);
                --sending;
            }
            drained.signal();
            continue;
        }

        drained.signal();
        wake.wait (waitMs);
    }
}
