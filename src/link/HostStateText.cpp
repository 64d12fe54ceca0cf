/*
 * Checks the byte count in front of a state text against a size cap and against the characters
 * that follow, and only then lets the framework decode the text. A refused text leaves the
 * caller's block alone.
 */
#include "HostStateText.h"

#include <cstring>

namespace
{
// The framework's base-64 alphabet: each of these characters carries 6 bits.
bool isStateCharacter (char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '+';
}

constexpr int maxCountDigits = 10;
} // namespace

juce::int64 HostStateText::checkedByteCount (const char* text, size_t size)
{
    if (text == nullptr)
        return -1;
    const size_t end = [&] {
        const auto* nul = static_cast<const char*> (std::memchr (text, 0, size));
        return nul != nullptr ? (size_t) (nul - text) : size;
    }();

    size_t dot = 0;
    juce::int64 count = 0;
    for (; dot < end && text[dot] != '.'; ++dot)
    {
        // Ten digits at most keep `count` well inside 64 bits.
        if (text[dot] < '0' || text[dot] > '9' || dot >= (size_t) maxCountDigits)
            return -1;
        count = count * 10 + (text[dot] - '0');
    }
    if (dot == 0 || dot == end || count > (juce::int64) maxStateBytes)
        return -1;

    juce::int64 characters = 0;
    for (size_t i = dot + 1; i < end; ++i)
        characters += isStateCharacter (text[i]) ? 1 : 0;
    // Four characters carry 24 bits, so they cover a count of 3; three characters carry 18 bits, 2
    // whole bytes, and a count of 3 is refused.
    return count <= characters * 6 / 8 ? count : -1;
}

bool HostStateText::decode (const char* text, size_t size, juce::MemoryBlock& block)
{
    if (checkedByteCount (text, size) < 0)
        return false;
    juce::MemoryBlock decoded;
    decoded.fromBase64Encoding (juce::String (text, size));
    block = std::move (decoded);
    return true;
}
