/*
 * Hands SysEx messages to SysExAssembler in the ways they may arrive and checks which whole
 * messages come out. feed takes pieces that carry on from one another, while feedFromStart takes
 * deliveries that each repeat the message from its F0. Both pass finished messages to a callback,
 * which the tests copy into a list. The assembler holds the unfinished part between calls, so
 * every case gets a new one. The last test covers the SysExHeader helpers on short blocks, up to
 * and past their end.
 */
#include "link/SysExAssembler.h"
#include "link/SysExHeader.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

namespace
{
using Bytes = std::vector<juce::uint8>;

std::vector<Bytes> assemble (const std::vector<Bytes>& pieces)
{
    // One assembler for all pieces, since a message may begin in one and end in another.
    SysExAssembler assembler;
    std::vector<Bytes> out;
    // The callback may run not at all, once or several times for a piece. It copies the bytes at
    // once, so the list does not depend on the assembler's buffer.
    for (auto& p : pieces)
        assembler.feed (p.data(), p.size(), [&] (const juce::uint8* m, size_t n) { out.emplace_back (m, m + n); });
    return out;
}

/** F0, `n` data bytes (byte 50 raised by `change`), and F7 when `complete`. */
Bytes longMessage (size_t n, int change, bool complete)
{
    Bytes m { 0xF0 };
    // The mask keeps data bytes below 0x80, so none can pass for a status byte: at i = 50 it gives
    // 250 & 0x7F = 122, or 123 with a change of 1. With the same change, a shorter unfinished
    // message is the exact beginning of a longer one.
    for (size_t i = 0; i < n; ++i)
        m.push_back ((juce::uint8) ((i * 5 + (i == 50 ? (size_t) change : 0)) & 0x7F));
    if (complete)
        m.push_back (0xF7);
    return m;
}
} // namespace

TEST (SysExAssembler, PiecesToWholeMessages)
{
    struct Case
    {
        const char* what;
        std::vector<Bytes> pieces;
        std::vector<Bytes> messages;
    };
    // Real-time bytes (F8, FE, FF) are left out and the message goes on. Another status byte such
    // as 0x90 ends it, and the 2 and F7 that follow belong to nothing.
    const Case cases[] = {
        { "whole", { { 0xF0, 1, 2, 0xF7 } }, { { 0xF0, 1, 2, 0xF7 } } },
        { "in pieces", { { 0xF0 }, { 1 }, { 2, 3 }, { 0xF7 } }, { { 0xF0, 1, 2, 3, 0xF7 } } },
        { "real-time bytes inside a piece", { { 0xF0, 1, 0xF8, 2, 0xFE }, { 3, 0xFF, 0xF7 } }, { { 0xF0, 1, 2, 3, 0xF7 } } },
        { "two in one piece", { { 0xF0, 1, 0xF7, 0xF0, 2, 0xF7 } }, { { 0xF0, 1, 0xF7 }, { 0xF0, 2, 0xF7 } } },
        { "a new F0 drops the unfinished one", { { 0xF0, 1, 2 }, { 0xF0, 3, 0xF7 } }, { { 0xF0, 3, 0xF7 } } },
        { "a status byte ends it unfinished", { { 0xF0, 1, 0x90, 2, 0xF7 } }, {} },
        { "never finished", { { 0xF0, 1, 2, 3 } }, {} },
        { "data and F7 without a start", { { 1, 2, 0xF7 } }, {} },
    };
    for (auto& c : cases)
        EXPECT_EQ (assemble (c.pieces), c.messages) << c.what;
}

TEST (SysExAssembler, TheMessageSoFarHandedOverAgainAndAgain)
{
    struct Case
    {
        const char* what;
        std::vector<Bytes> soFar; // each fed from its start
        std::vector<Bytes> messages;
    };
    // Whatever is held from before, the message that comes out must equal the delivery that ended
    // it. In the long cases the changed byte lies far from both ends, where comparing the ends
    // alone would not see it. A complete message leaves nothing held, so the same one sent again
    // counts as a second message.
    const Case cases[] = {
        { "growing, then whole", { { 0xF0, 1 }, { 0xF0, 1, 2, 3 }, { 0xF0, 1, 2, 3, 4, 0xF7 } }, { { 0xF0, 1, 2, 3, 4, 0xF7 } } },
        { "a longer, different message", { { 0xF0, 1, 2 }, { 0xF0, 5, 6, 7, 0xF7 } }, { { 0xF0, 5, 6, 7, 0xF7 } } },
        { "a shorter message", { { 0xF0, 1, 2, 3 }, { 0xF0, 9, 0xF7 } }, { { 0xF0, 9, 0xF7 } } },
        { "the same message twice once complete", { { 0xF0, 1, 0xF7 }, { 0xF0, 1, 0xF7 } }, { { 0xF0, 1, 0xF7 }, { 0xF0, 1, 0xF7 } } },
        // Long enough that only the ends of what is held are compared while data bytes follow.
        { "long, growing, then whole", { longMessage (100, 0, false), longMessage (300, 0, false), longMessage (400, 0, true) },
          { longMessage (400, 0, true) } },
        { "long, its middle changed by the delivery that ends it",
          { longMessage (100, 0, false), longMessage (300, 0, false), longMessage (400, 1, true) }, { longMessage (400, 1, true) } },
        { "long, its middle changed, then a delivery that ends the changed one",
          { longMessage (100, 0, false), longMessage (300, 1, false), longMessage (400, 1, true) }, { longMessage (400, 1, true) } },
        { "long, the first delivery's middle back at the end",
          { longMessage (100, 0, false), longMessage (300, 1, false), longMessage (400, 0, true) }, { longMessage (400, 0, true) } },
    };
    for (auto& c : cases)
    {
        SysExAssembler assembler;
        std::vector<Bytes> out;
        for (auto& p : c.soFar)
            assembler.feedFromStart (p.data(), p.size(), [&] (const juce::uint8* m, size_t n) { out.emplace_back (m, m + n); });
        EXPECT_EQ (out, c.messages) << c.what;
    }
}

TEST (SysExHeader, BlockHelpers)
{
    // The length is given, as the block is raw bytes and not text.
    const juce::MemoryBlock block ("\x01\x02\x03\x04\x05\x06", 6);
    EXPECT_EQ (bytesOf (SysExHeader::copyBytesFrom (block, 0)), (Bytes { 1, 2, 3, 4, 5, 6 }));
    EXPECT_EQ (bytesOf (SysExHeader::copyBytesFrom (block, 4)), (Bytes { 5, 6 }));
    EXPECT_TRUE (SysExHeader::copyBytesFrom (block, 6).isEmpty());
    // An offset at the end or far past it gives an empty block.
    EXPECT_TRUE (SysExHeader::copyBytesFrom (block, 600).isEmpty());
    EXPECT_EQ (bytesOf (SysExHeader::payloadAfterHeader (block)), (Bytes { 5, 6 }));
    // The header skipped is four bytes long, so a block of just four has no payload.
    EXPECT_TRUE (SysExHeader::payloadAfterHeader (juce::MemoryBlock ("\x01\x02\x03\x04", 4)).isEmpty());
    EXPECT_EQ (bytesOf (SysExHeader::make()), (Bytes { 0xF0, 0x07, 0x46, 0x03, 0x00 }));
    EXPECT_EQ (SysExHeader::byteAt (block, 5), 6);
    // Past the end the answer is 0, which looks the same as a stored zero.
    EXPECT_EQ (SysExHeader::byteAt (block, 6), 0);
}
