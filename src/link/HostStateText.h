#pragma once

#include <juce_core/juce_core.h>

/** The state text an LV2 host hands back: the byte count, a '.', then the bytes in the
    framework's base-64 alphabet. The plug-in's LV2 wrapper decodes it here, so that a damaged
    or hostile text is refused before the framework sizes a block from its count. */
class HostStateText
{
public:
    /** Far above the bank chunk, the largest state the plug-in writes. */
    static constexpr size_t maxStateBytes = 64 * 1024;

    /** The decoded bytes, read up to `size` or the first 0 byte; false (and `block`
        untouched) unless the count is plain decimal digits, at most maxStateBytes, and no
        more than the characters after the '.' encode. */
    static bool decode (const char* text, size_t size, juce::MemoryBlock& block);

    /** The byte count such a text claims, or -1 when it names none the decoder may trust. */
    static juce::int64 checkedByteCount (const char* text, size_t size);
};
