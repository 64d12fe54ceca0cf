#include "link/HostStateText.h"

#include <gtest/gtest.h>

#include <cstring>

// The count at the head of a host's state text is trusted only when the text can hold it.
TEST (HostStateText, CountsTheDecoderMayTrust)
{
    const struct
    {
        const char* text;
        juce::int64 count;
    } cases[] = {
        { "-1.", -1 },                        // what sized a block of 2^64 - 1 bytes
        { "", -1 },
        { ".", -1 },                          // no count
        { "3", -1 },                          // no '.'
        { "+3.ABCD", -1 },                    // digits only
        { " 3.ABCD", -1 },
        { "18446744073709551615.ABCD", -1 },  // far too many digits
        { "65537.ABCD", -1 },                 // above the largest state
        { "4.ABCDE", -1 },                    // 5 characters carry 3 bytes, not 4
        { "4.ABC,,,DE", -1 },                 // characters outside the alphabet carry nothing
        { "3.ABCD", 3 },
        { "0.", 0 },
        { "4.ABCDEF", 4 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (HostStateText::checkedByteCount (c.text, std::strlen (c.text) + 1), c.count) << '"' << c.text << '"';

    // The text ends at its size or its first 0 byte, whichever comes first.
    EXPECT_EQ (HostStateText::checkedByteCount ("3.ABCD", 4), -1);
    EXPECT_EQ (HostStateText::checkedByteCount ("3.AB\0CD", 8), -1);
    EXPECT_EQ (HostStateText::checkedByteCount (nullptr, 4), -1);
}

TEST (HostStateText, DecodesWhatTheFrameworkEncodedAndNothingElse)
{
    juce::MemoryBlock bytes;
    for (int i = 0; i < 1000; ++i)
        bytes.append (&i, 1);
    const auto text = bytes.toBase64Encoding();
    juce::MemoryBlock decoded;
    ASSERT_TRUE (HostStateText::decode (text.toRawUTF8(), text.getNumBytesAsUTF8() + 1, decoded));
    EXPECT_EQ (decoded, bytes);

    juce::MemoryBlock untouched ("kept", 4);
    const auto cut = text.substring (0, text.length() / 2);
    EXPECT_FALSE (HostStateText::decode (cut.toRawUTF8(), cut.getNumBytesAsUTF8() + 1, untouched));
    EXPECT_EQ (untouched, juce::MemoryBlock ("kept", 4));
}
