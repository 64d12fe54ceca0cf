/*
 * Checks that ByteText::fromBytes makes one character of each byte it keeps. A table of short
 * inputs covers 0 bytes and the seven-bit option; a run of 768 bytes then covers longer input.
 */
#include "model/ByteText.h"

#include <gtest/gtest.h>

#include <vector>

TEST (ByteText, OneCharacterPerByte)
{
    struct Case
    {
        const char* what;
        std::vector<juce::uint8> bytes;
        bool sevenBit;
        std::vector<juce::juce_wchar> text;
    };
    const Case cases[] = {
        { "plain", { 'P', 'i', 'a', 'n', 'o' }, false, { 'P', 'i', 'a', 'n', 'o' } },
        { "0 bytes left out", { 0, 'A', 0, 'B', 0 }, false, { 'A', 'B' } },
        { "bytes from 0x80 are their own code points", { 0x80, 0xE9, 0xFF }, false, { 0x80, 0xE9, 0xFF } },
        { "seven-bit leaves them out", { 'A', 0x80, 0xE9, 'B', 0xFF }, true, { 'A', 'B' } },
        { "nothing", {}, false, {} },
    };
    for (auto& c : cases)
    {
        const auto text = ByteText::fromBytes (c.bytes.data(), c.bytes.size(), c.sevenBit);
        std::vector<juce::juce_wchar> got;
        // The text is walked by character pointer, so the code points themselves are compared,
        // with no encoding in between.
        for (auto t = text.getCharPointer(); ! t.isEmpty();)
            got.push_back (t.getAndAdvance());
        EXPECT_EQ (got, c.text) << c.what;
    }

    // Longer than the stack buffer: every byte 1-255 once, in order.
    std::vector<juce::uint8> all;
    // The cast wraps b at 256, so 0-255 comes three times. Losing the three 0 bytes leaves 765
    // characters: index 254 holds 255, and index 255 starts again at 1.
    for (int b = 0; b < 256 * 3; ++b)
        all.push_back ((juce::uint8) b);
    const auto text = ByteText::fromBytes (all.data(), all.size());
    ASSERT_EQ (text.length(), 255 * 3);
    for (int i = 0; i < text.length(); ++i)
        ASSERT_EQ (text[i], (juce::juce_wchar) (1 + i % 255)) << i;
}
