#include "link/SettingsFile.h"

#include <algorithm>

// The bytes of any settings file: each byte but 0 reads as one character, and the entries
// split from the text survive a join and a second split.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const auto text = SettingsFile::decodeSettingsText (data, size);
    if (text.length() != (int) (size - (size_t) std::count (data, data + size, 0)))
        __builtin_trap();
    const auto entries = SettingsFile::splitSettingsEntries (text);
    if (SettingsFile::splitSettingsEntries (SettingsFile::joinSettingsEntries (entries)) != entries)
        __builtin_trap();
    return 0;
}
