#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <vector>

/** The simulated instrument's record for tests that drive the real window and cannot ask
    the simulator what it received: when VX9LT_SIM_RECORD names a file, every complete
    message received is appended as one line of upper-case hex bytes, each followed by the
    lines of what it changed, flushed at once. With the variable unset nothing is written. */
class SimRecordFile
{
public:
    /** Opens the file that VX9LT_SIM_RECORD names, when it does. */
    SimRecordFile();
    explicit SimRecordFile (const juce::File& file);

    bool isRecording() const { return stream != nullptr; }

    void append (const std::vector<juce::uint8>& message, const juce::StringArray& changes);
    /** Lines that no received message caused (a test's question answered), flushed at once. */
    void appendLines (const juce::StringArray& lines);

    /** "F0 7E 7F 06 01 F7". */
    static juce::String hexLine (const std::vector<juce::uint8>& message);

private:
    void open (const juce::File& file);

    std::unique_ptr<juce::FileOutputStream> stream;
};
