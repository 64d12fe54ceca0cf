#include "link/MidiCntrState.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    juce::MemoryBlock bytes (data, size);
    juce::String in, out;
    if (MidiCntrState::parsePortFile (bytes, in, out) && in.isNotEmpty())
    {
        // Names that were read must survive a write and a second read.
        juce::StringArray names { in, out, "NONE" };
        juce::String in2, out2;
        if (! MidiCntrState::parsePortFile (MidiCntrState::makePortFile (names), in2, out2) || in2 != in || out2 != out)
            __builtin_trap();
    }
    return 0;
}
