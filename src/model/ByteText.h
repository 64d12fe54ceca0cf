#pragma once

#include <juce_core/juce_core.h>

#include <memory>

/** Text stored one character per byte, as the instrument's names and the settings file are. */
namespace ByteText
{
/** Each byte as the character of that code point; 0 bytes are left out, and with
    `sevenBit` so are bytes from 0x80 on. Built in one go: adding a character at a time
    makes a new string for each. */
inline juce::String fromBytes (const juce::uint8* bytes, size_t size, bool sevenBit = false)
{
    if (bytes == nullptr || size == 0)
        return {};
    char small[128];
    std::unique_ptr<char[]> large;
    char* utf8 = small;
    if (size * 2 > sizeof (small))
    {
        large.reset (new char[size * 2]);
        utf8 = large.get();
    }
    size_t n = 0;
    for (size_t i = 0; i < size; ++i)
    {
        const auto b = bytes[i];
        if (b == 0 || (sevenBit && b >= 0x80))
            continue;
        if (b < 0x80)
        {
            utf8[n++] = (char) b;
        }
        else
        {
            utf8[n++] = (char) (0xC0 | (b >> 6));
            utf8[n++] = (char) (0x80 | (b & 0x3F));
        }
    }
    return juce::String::fromUTF8 (utf8, (int) juce::jmin (n, (size_t) std::numeric_limits<int>::max()));
}
} // namespace ByteText
