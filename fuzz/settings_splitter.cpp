#include "link/SettingsFile.h"

// Splitting any text must end, and what it gives must survive a join and a second split.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    juce::String text;
    for (size_t i = 0; i < size; ++i)
        text += juce::String::charToString ((juce::juce_wchar) data[i]);
    const auto entries = SettingsFile::splitSettingsEntries (text);
    if (SettingsFile::splitSettingsEntries (SettingsFile::joinSettingsEntries (entries)) != entries)
        __builtin_trap();
    return 0;
}
