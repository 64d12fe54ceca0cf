#include "link/SettingsFile.h"

// The bytes of any settings file decode to a text whose splitting ends, and what it gives
// must survive a join and a second split.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const auto text = SettingsFile::decodeSettingsText (data, size);
    const auto entries = SettingsFile::splitSettingsEntries (text);
    if (SettingsFile::splitSettingsEntries (SettingsFile::joinSettingsEntries (entries)) != entries)
        __builtin_trap();
    return 0;
}
