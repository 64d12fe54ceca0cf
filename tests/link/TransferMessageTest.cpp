/*
 * Checks the transfer messages in both directions: the requests that TransferMessage builds, and
 * the fields, data and names that it reads out of replies. The replies come from SimTransferServer
 * as wire bytes, and asBuffered drops their first byte because the readers expect the form held in
 * the reply buffer. Replies cut short are read as well, to show that a field which is not there
 * reads as zero or empty.
 */
#include "link/MidiCntrState.h"
#include "link/TransferMessage.h"
#include "sim/SimTransferServer.h"
#include "support/Bytes.h"
#include "support/SentMessages.h"

#include <gtest/gtest.h>

namespace
{
// A reply as the reply buffer holds it: without its F0.
juce::MemoryBlock asBuffered (const Bytes& wire)
{
    return wire.size() < 2 ? juce::MemoryBlock() : juce::MemoryBlock (wire.data() + 1, wire.size() - 1);
}

// The step of 7 runs through all 256 byte values, so many bytes have their top bit set (i = 18
// gives 129). Such bytes survive only if the 7-bit packing carries that bit along.
Bytes countingBytes (size_t n)
{
    Bytes b (n);
    for (size_t i = 0; i < n; ++i)
        b[i] = (juce::uint8) (i * 7 + 3);
    return b;
}
} // namespace

TEST (TransferMessage, WireBytesOfTheRequests)
{
    MidiCntrState state;
    // Fields are split into 7-bit bytes, lowest first. Number 4097 is 32 * 128 + 1, sent as 01 20.
    // Offset 4096 takes three bytes, 00 20 00, and size 904 = 7 * 128 + 8 becomes 08 07 00. The
    // request for 5000 bytes is clipped to 2048, sent as 00 10 00.
    const struct
    {
        const char* what;
        Bytes bytes, expected;
    } cases[] = {
        { "single object (138, 4097)", bytesOf (TransferMessage::buildObjectRequest (138, 4097)),
          { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x5A, 0x20, 0x00, 0x0A, 0x01, 0x01, 0x20, 0xF7 } },
        { "chunk (138, 4097) at 4096, 904 bytes", bytesOf (TransferMessage::buildChunkRequest (138, 4097, 4096, 904)),
          { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x5A, 0x00, 0x00, 0x0A, 0x01, 0x01, 0x20, 0x00, 0x20, 0x00, 0x08, 0x07, 0x00, 0xF7 } },
        { "a chunk is never larger than 2048", bytesOf (TransferMessage::buildChunkRequest (156, 8192, 0, 5000)),
          { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x5A, 0x00, 0x00, 0x1C, 0x01, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0xF7 } },
        { "the stored program request sends the builder's bytes",
          [&] {
              // Kind 2 must turn into type 138 here. If other than one message was sent, the empty
              // result fails the comparison instead of indexing an empty list.
              const auto sent = recordSentBy (state, [&] { state.requestStoredObject (2, 4097, nullptr); });
              return sent.size() == 1 ? sent[0] : Bytes();
          }(),
          bytesOf (TransferMessage::buildObjectRequest (138, 4097)) },
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.bytes, c.expected) << c.what;
    state.saveStateAndClosePorts();
}

TEST (TransferMessage, RepliesReadBackTheirFieldsAndShortOnesReadNothing)
{
    const auto chunk = countingBytes (904);
    // A size of 70000 does not fit in two 7-bit bytes, which end at 16383, so a reader that
    // stopped after two would be noticed.
    const auto info = asBuffered (SimTransferServer::infoReply (156, 8192, 70000, "Big Hall Chain"));
    const auto data = asBuffered (SimTransferServer::dataReply (133, 4097, 4096, chunk.data(), chunk.size()));
    const auto refusal = asBuffered (SimTransferServer::refusal (138, 5, 4));
    auto cut = [] (const juce::MemoryBlock& b, size_t n) { return juce::MemoryBlock (b.getData(), juce::jmin (n, b.getSize())); };

    // A chunkSize of -1 leaves out the chunk checks for that row. The data reply cut to 20 bytes
    // still announces 904 bytes but decodes to none, so decoding has to go by the bytes present
    // and not by the announced size.
    const struct
    {
        const char* what;
        juce::MemoryBlock reply;
        int command, status, type, number, sizeOrOffset, chunkSize;
        size_t decoded;
    } cases[] = {
        { "information", info, 0x5A, 5, 156, 8192, 70000, -1, 0 },
        { "data", data, 0x5A, 1, 133, 4097, 4096, 904, 904 },
        { "refusal", refusal, 0x5A, 3, 138, 5, 0, 0, 0 },
        { "data cut after its type", cut (data, 9), 0x5A, 1, 133, 0, 0, 0, 0 },
        // 20 bytes here are 21 on the wire: no packed byte is left.
        { "data cut to its header and trailer", cut (data, 20), 0x5A, 1, 133, 4097, 4096, 904, 0 },
        { "nothing", {}, 0, 0, 0, 0, 0, 0, 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EXPECT_EQ (TransferMessage::commandOf (c.reply), c.command);
        EXPECT_EQ (TransferMessage::statusOf (c.reply), c.status);
        EXPECT_EQ (TransferMessage::typeOf (c.reply), c.type);
        EXPECT_EQ (TransferMessage::numberOf (c.reply), c.number);
        // Status 3 is the refusal. Its row holds a 0 for this field, but the value is not
        // compared.
        if (c.status != 3)
        {
            EXPECT_EQ (TransferMessage::sizeOrOffsetOf (c.reply), c.sizeOrOffset);
        }
        if (c.chunkSize >= 0)
        {
            EXPECT_EQ (TransferMessage::chunkSizeOf (c.reply), c.chunkSize);
            EXPECT_EQ (TransferMessage::decodeDataOf (c.reply).getSize(), c.decoded);
        }
    }
    EXPECT_EQ (bytesOf (TransferMessage::decodeDataOf (data)), chunk);
    EXPECT_EQ (TransferMessage::cleanName (TransferMessage::rawNameOf (info)), "Big Hall Chain      ");
    EXPECT_TRUE (TransferMessage::rawNameOf (cut (info, 15)).isEmpty());
}

TEST (TransferMessage, NamesShowOnlyPrintableCodesAndArePadded)
{
    // Codes 20 to 127 are kept and others become blanks, a narrower range than that of
    // mapNameCharacter, which goes up to 159. The result is always 20 characters: shorter names
    // are padded, and the 30 x's are cut.
    const struct
    {
        Bytes raw;
        const char* shown;
    } cases[] = {
        { { 'A', 19, 20, 127, 128, 200, 'z' }, "A \x14\x7f  z             " },
        { { 'S', 'h', 'o', 'r', 't' }, "Short               " },
        { {}, "                    " },
        { Bytes (30, 'x'), "xxxxxxxxxxxxxxxxxxxx" },
    };
    for (const auto& c : cases)
    {
        const juce::MemoryBlock raw (c.raw.data(), c.raw.size());
        EXPECT_EQ (TransferMessage::cleanName (raw), juce::String (c.shown));
    }
}
