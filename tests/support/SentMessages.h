#pragma once

#include "link/MidiCntrState.h"
#include "support/Bytes.h"
#include "support/RecordingOutputPort.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

/** What an action sends on the link's output: everything recorded before a marker message
    sent right after it (sends keep their order). The link's ports must be open (openPorts). */
inline Messages recordSentBy (MidiCntrState& state, const std::function<void()>& action)
{
    RecordingOutputPort recorder;
    state.getPortPair()->attachOutput (std::make_unique<SharedRecordingPort> (recorder), 0);
    action();
    state.sendModWheel (16, 0x55);
    const Bytes marker { 0xBF, 0x01, 0x55 };
    for (int i = 0; i < 400; ++i)
    {
        const auto m = recorder.messages();
        if (! m.empty() && m.back() == marker)
            break;
        recorder.waitForMessages (m.size() + 1, 10);
    }
    state.getPortPair()->releaseOutput();
    auto m = recorder.messages();
    EXPECT_FALSE (m.empty());
    if (! m.empty() && m.back() == marker)
        m.pop_back();
    else
    {
        ADD_FAILURE() << "marker not seen";
    }
    return m;
}

inline Bytes cc (int channel, int controller, int data)
{
    return { (juce::uint8) (0xB0 + channel), (juce::uint8) controller, (juce::uint8) data };
}

/** The seven controllers of an address burst. */
inline Messages burst (int channel, std::array<int, 5> a, int high, int low)
{
    Messages m;
    const int controllers[] = { 110, 111, 112, 113, 114 };
    for (int i = 0; i < 5; ++i)
        m.push_back (cc (channel, controllers[i], a[(size_t) i]));
    m.push_back (cc (channel, 118, high));
    m.push_back (cc (channel, 119, low));
    return m;
}
