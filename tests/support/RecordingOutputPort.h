#pragma once

#include "link/MidiOutputPort.h"

#include <vector>

/** An output device that keeps every message it is given, taking `delayMs` for each
    (a driver that is busy for a while). */
class RecordingOutputPort : public MidiOutputPort
{
public:
    explicit RecordingOutputPort (int delayMs = 0) : delay (delayMs) {}

    void sendMessageNow (const juce::MidiMessage& m) override
    {
        if (delay > 0)
            juce::Thread::sleep (delay);
        const juce::ScopedLock sl (lock);
        auto* d = m.getRawData();
        sent.emplace_back (d, d + m.getRawDataSize());
    }

    std::vector<std::vector<juce::uint8>> messages() const
    {
        const juce::ScopedLock sl (lock);
        return sent;
    }

    bool waitForMessages (size_t n, int timeoutMs) const
    {
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
        while (juce::Time::getMillisecondCounter() < end)
        {
            {
                const juce::ScopedLock sl (lock);
                if (sent.size() >= n)
                    return true;
            }
            juce::Thread::sleep (1);
        }
        return false;
    }

private:
    int delay;
    juce::CriticalSection lock;
    std::vector<std::vector<juce::uint8>> sent;
};

/** Hands out a port while letting the test keep looking at it after the pair owns it. */
class SharedRecordingPort : public MidiOutputPort
{
public:
    explicit SharedRecordingPort (RecordingOutputPort& target) : port (target) {}
    void sendMessageNow (const juce::MidiMessage& m) override { port.sendMessageNow (m); }

private:
    RecordingOutputPort& port;
};
