#pragma once

#include "MidiOutputPort.h"

#include <deque>

/** Plays timed MIDI buffers on an output from a thread of its own, so that a
    parameter burst never blocks the caller. Messages leave in the order they
    were handed over. */
class BackgroundMidiSender : private juce::Thread
{
public:
    explicit BackgroundMidiSender (MidiOutputPort& port);
    ~BackgroundMidiSender() override;

    void startSending();
    void stopSending();

    /** Queues every event of `buffer`; sample position n plays n * 1000 / samplesPerSecond
        ms after `startMillisecond` (a value of the platform's millisecond counter). */
    void addBuffer (const juce::MidiBuffer& buffer, double startMillisecond, double samplesPerSecond);

    /** Drops every message not yet played. */
    void clearPending();

    /** Waits until every queued message has been played (at most `timeoutMs`);
        true when the queue ran empty. */
    bool waitUntilSent (int timeoutMs);

    int getNumPending() const;

private:
    struct Timed
    {
        double due;
        juce::MidiMessage message;
    };

    void run() override;

    MidiOutputPort& output;
    juce::CriticalSection queueLock;
    std::deque<Timed> queue;
    int sending = 0; // messages taken from the queue and not yet handed to the driver
    juce::WaitableEvent wake, drained;
};
