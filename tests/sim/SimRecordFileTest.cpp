/*
 * Checks the text record of the messages that the simulated instrument receives. Each message goes
 * through the instrument state's apply(), which returns lines for what it changed, and append()
 * writes the message in hex followed by those lines. The first test drives the record and state
 * directly; the second sends through an output port and turns recording on with an environment
 * variable.
 */
#include "link/EnvironmentVariables.h"
#include "sim/SimRecordFile.h"
#include "sim/SimulatedInstrument.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>


namespace
{
using Bytes = std::vector<juce::uint8>;

/** Header F0 07 46 03 00, the payload, F7. */
Bytes recordedSysex (std::initializer_list<juce::uint8> payload)
{
    Bytes m { 0xF0, 0x07, 0x46, 0x03, 0x00 };
    m.insert (m.end(), payload);
    m.push_back (0xF7);
    return m;
}

juce::File simRecordPath (const char* name)
{
    auto f = testProgramFolder().getSiblingFile (name);
    // Records are appended to an existing file, so lines left from an earlier run would break the
    // comparisons.
    f.deleteFile();
    return f;
}
} // namespace

TEST (SimRecordFile, EveryMessageIsOneHexLineFollowedByWhatItChanged)
{
    struct Case
    {
        Bytes message;
        juce::StringArray lines;
    };
    // A value-2 burst at the playing-mode address on channel 1: 8194 is 64 * 128 + 2.
    const std::vector<Bytes> modeBurst { { 0xB0, 110, 12 }, { 0xB0, 111, 0 }, { 0xB0, 112, 0 }, { 0xB0, 113, 0 },
                                         { 0xB0, 114, 11 }, { 0xB0, 118, 64 }, { 0xB0, 119, 2 } };
    // The program number is again two 7-bit halves: 0x20 and 0x01 give 32 * 128 + 1 = 4097. A note
    // changes nothing in the state and leaves only its hex line.
    std::vector<Case> cases {
        { { 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 }, { "F0 7E 7F 06 01 F7" } },
        { recordedSysex ({ 0x20, 3, 0x20, 0x01 }), { "F0 07 46 03 00 20 03 20 01 F7", "program 3 4097" } },
        { recordedSysex ({ 0x11, 0, 7 }), { "F0 07 46 03 00 11 00 07 F7", "multi 7" } },
        { recordedSysex ({ 0x40, 15 }), { "F0 07 46 03 00 40 0F F7", "channel 15" } },
        { { 0xB4, 7, 100 }, { "B4 07 64", "controller 4 7 100" } },
        { { 0x94, 60, 100 }, { "94 3C 64" } },
    };
    for (size_t i = 0; i < modeBurst.size(); ++i)
        cases.push_back ({ modeBurst[i], { SimRecordFile::hexLine (modeBurst[i]) } });
    // Only the burst's last message completes the value, so the effect lines belong to it alone.
    // The value is sent with 8192 added: 8194 is recorded as 2.
    cases.back().lines.addArray ({ "address 0 12 0 0 0 11 2", "playing-mode 2" });

    const auto file = simRecordPath ("record-lines.txt");
    // One state serves all cases in order, because the burst's address and value build up over
    // seven messages.
    SimulatedInstrumentState state;
    juce::StringArray expected;
    {
        SimRecordFile record (file);
        ASSERT_TRUE (record.isRecording());
        for (const auto& c : cases)
        {
            record.append (c.message, state.apply (c.message));
            expected.addArray (c.lines);
            // Flushed at once: a reader sees each line as soon as it is written.
            EXPECT_EQ (juce::StringArray::fromLines (file.loadFileAsString().trimEnd()), expected);
        }
    }
    // Opening the same file again must keep the earlier lines and continue after them.
    SimRecordFile again (file);
    again.append ({ 0xB0, 1, 5 }, state.apply ({ 0xB0, 1, 5 }));
    expected.addArray ({ "B0 01 05", "controller 0 1 5" });
    EXPECT_EQ (juce::StringArray::fromLines (file.loadFileAsString().trimEnd()), expected);
}

TEST (SimRecordFile, TheSimulatorRecordsWhatItReceivesOnlyWhenTheVariableNamesAFile)
{
    const auto file = simRecordPath ("record-sim.txt");
    for (bool named : { false, true })
    {
        if (named)
            EnvironmentVariables::set ("VX9LT_SIM_RECORD", file.getFullPathName());
        // The variable is read during install(), so it can be unset right afterwards and doesn't
        // reach later tests.
        auto sim = SimulatedInstrument::install();
        EnvironmentVariables::unset ("VX9LT_SIM_RECORD");
        {
            auto output = sim->openOutput (0);
            ASSERT_NE (output, nullptr);
            output->sendMessageNow (juce::MidiMessage (Bytes { 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 }.data(), 6));
            // JUCE's channel 2 is status B1, and the record counts channels from 0, hence
            // "controller 1".
            output->sendMessageNow (juce::MidiMessage::controllerEvent (2, 10, 64));
        }
        sim->uninstall();
        if (! named)
        {
            EXPECT_FALSE (file.exists());
        }
        else
        {
            EXPECT_EQ (juce::StringArray::fromLines (file.loadFileAsString().trimEnd()),
                       juce::StringArray ({ "F0 7E 7F 06 01 F7", "B1 0A 40", "controller 1 10 64" }));
        }
    }
}
