#pragma once

#include "link/DeviceIdentity.h"
#include "link/MidiDeviceProvider.h"
#include "link/MidiDevices.h"

#include <map>
#include <memory>
#include <vector>

/** Pairs of MIDI devices for tests through the device seam, "<prefix> In n" and
    "<prefix> Out n" (n from 1). Silent unless given a reply: then output n answers every
    identity request it is sent with that reply, on input n if that input is open, from a
    thread of the devices' own, as a real device's answer arrives. */
class TestDevicePairs : public MidiDeviceProvider,
                        public std::enable_shared_from_this<TestDevicePairs>
{
public:
    TestDevicePairs (int pairs, juce::String prefix, std::vector<juce::uint8> reply = {})
        : count (pairs), namePrefix (std::move (prefix)), answer (std::move (reply)), answers (*this)
    {
        if (! answer.empty())
            answers.startThread();
    }

    ~TestDevicePairs() override { answers.stopThread (2000); }

    /** Creates the pairs and puts them on the device lists, after those listed already. */
    static std::shared_ptr<TestDevicePairs> install (int pairs, const juce::String& prefix, std::vector<juce::uint8> reply = {})
    {
        auto devices = std::make_shared<TestDevicePairs> (pairs, prefix, std::move (reply));
        MidiDevices::addProvider (devices);
        return devices;
    }
    void uninstall() { MidiDevices::removeProvider (shared_from_this()); }

    juce::StringArray getInputNames() const override { return names (" In "); }
    juce::StringArray getOutputNames() const override { return names (" Out "); }

    std::unique_ptr<MidiInputPort> openInput (int index, juce::MidiInputCallback* callback) override
    {
        const juce::ScopedLock sl (lock);
        openInputs[index] = callback;
        return std::make_unique<Input> (*this, index);
    }

    std::unique_ptr<MidiOutputPort> openOutput (int index) override { return std::make_unique<Output> (*this, index); }

    /** How many identity requests each output (by index) has been sent. */
    int requestsTo (int index) const
    {
        const juce::ScopedLock sl (lock);
        const auto it = requests.find (index);
        return it == requests.end() ? 0 : it->second;
    }

private:
    struct Input : MidiInputPort
    {
        Input (TestDevicePairs& d, int i) : devices (d), index (i) {}
        ~Input() override
        {
            const juce::ScopedLock sl (devices.lock);
            devices.openInputs.erase (index);
        }
        void start() override {}
        void stop() override {}
        TestDevicePairs& devices;
        int index;
    };

    struct AnswerThread : juce::Thread
    {
        explicit AnswerThread (TestDevicePairs& d) : juce::Thread ("test device answers"), devices (d) {}
        void run() override
        {
            while (! threadShouldExit())
            {
                wait (5);
                devices.deliverAnswers();
            }
        }
        TestDevicePairs& devices;
    };

    struct Output : MidiOutputPort
    {
        Output (TestDevicePairs& d, int i) : devices (d), index (i) {}
        void sendMessageNow (const juce::MidiMessage& m) override { devices.received (index, m); }
        TestDevicePairs& devices;
        int index;
    };

    void received (int index, const juce::MidiMessage& m)
    {
        const bool isRequest = m.getRawDataSize() == (int) sizeof (DeviceIdentity::request)
                               && std::memcmp (m.getRawData(), DeviceIdentity::request, sizeof (DeviceIdentity::request)) == 0;
        if (! isRequest)
            return;
        {
            const juce::ScopedLock sl (lock);
            ++requests[index];
            if (! answer.empty())
                pendingAnswers.push_back (index);
        }
        answers.notify();
    }

    // No lock is held while the link takes an answer: it may send from inside it.
    void deliverAnswers()
    {
        std::vector<juce::MidiInputCallback*> to;
        {
            const juce::ScopedLock sl (lock);
            for (int index : pendingAnswers)
                if (const auto it = openInputs.find (index); it != openInputs.end())
                    to.push_back (it->second);
            pendingAnswers.clear();
        }
        for (auto* callback : to)
            callback->handleIncomingMidiMessage (nullptr, juce::MidiMessage (answer.data(), (int) answer.size()));
    }

    juce::StringArray names (const char* direction) const
    {
        juce::StringArray list;
        for (int n = 1; n <= count; ++n)
            list.add (namePrefix + direction + juce::String (n));
        return list;
    }

    const int count;
    const juce::String namePrefix;
    const std::vector<juce::uint8> answer;
    juce::CriticalSection lock;
    std::map<int, juce::MidiInputCallback*> openInputs;
    std::map<int, int> requests;
    std::vector<int> pendingAnswers;
    AnswerThread answers;
};
