/*
 * Builds the two outgoing transfer requests and picks fields out of the replies. Both requests
 * grow from one shared head, take their remaining fields, and get the end byte last, so a new
 * field has to be appended before that step. On the reply side the number readers share one byte
 * accessor that turns wire positions into buffer positions and gives 0 past the end, while the
 * name and data readers address the buffer directly and check its length themselves. Nothing is
 * kept between calls.
 */
#include "TransferMessage.h"
#include "SevenInEight.h"
#include "SysExHeader.h"

namespace TransferMessage
{
namespace
{
    // Byte k of a message on the wire is byte k - 1 of the reply buffer.
    int wireByte (const juce::MemoryBlock& reply, size_t k)
    {
        // The first wire byte is not in the buffer, and k - 1 would wrap round to a huge index for
        // k = 0.
        return k == 0 ? 0 : SysExHeader::byteAt (reply, k - 1);
    }

    int wireNumber (const juce::MemoryBlock& reply, size_t k, int digits)
    {
        int v = 0;
        // The low seven bits come first on the wire, so the loop starts at the last digit: bytes
        // 05 02 give (2 << 7) | 5 = 261.
        for (int i = digits - 1; i >= 0; --i)
            v = (v << 7) | (wireByte (reply, k + (size_t) i) & 0x7F);
        return v;
    }

    // The caller still has to add its own fields and the end byte. Type and number keep only their
    // low 14 bits, so 16384 would go out as 0.
    juce::MemoryBlock requestHead (int status, int type, int n, juce::uint8 device)
    {
        auto m = SysExHeader::make (device);
        m.append ("\x5A", 1);
        const juce::uint8 fields[] = { (juce::uint8) status, 0 };
        m.append (fields, sizeof (fields));
        appendNumber14 (m, type);
        appendNumber14 (m, n);
        return m;
    }

    void appendEnd (juce::MemoryBlock& m)
    {
        const juce::uint8 end = SysExHeader::end;
        m.append (&end, 1);
    }
}

void appendNumber14 (juce::MemoryBlock& out, int v)
{
    // 300 becomes 44, 2, since 2 * 128 + 44 = 300.
    const juce::uint8 b[] = { (juce::uint8) (v & 0x7F), (juce::uint8) ((v >> 7) & 0x7F) };
    out.append (b, sizeof (b));
}

void appendNumber21 (juce::MemoryBlock& out, int v)
{
    // 2048 becomes 0, 16, 0; bits above the 21st are dropped.
    const juce::uint8 b[] = { (juce::uint8) (v & 0x7F), (juce::uint8) ((v >> 7) & 0x7F), (juce::uint8) ((v >> 14) & 0x7F) };
    out.append (b, sizeof (b));
}

juce::MemoryBlock buildObjectRequest (int type, int n, juce::uint8 device)
{
    auto m = requestHead (objectRequest, type, n, device);
    appendEnd (m);
    return m;
}

juce::MemoryBlock buildChunkRequest (int type, int n, int offset, int size, juce::uint8 device)
{
    auto m = requestHead (chunkRequest, type, n, device);
    appendNumber21 (m, offset);
    // A size of 5000 goes out as 2048. The offset is not limited this way, it just loses what
    // exceeds 21 bits.
    appendNumber21 (m, juce::jlimit (0, maxChunkSize, size));
    appendEnd (m);
    return m;
}

int commandOf (const juce::MemoryBlock& reply) { return wireByte (reply, 5); }
int statusOf (const juce::MemoryBlock& reply) { return wireByte (reply, 6); }
bool isTransferReply (const juce::MemoryBlock& reply)
{
    const int c = commandOf (reply);
    return c == command || c == infoCommand;
}
// Missing bytes read as 0, which would pass for a valid field, so the length is tested apart from
// the value.
bool namesObject (const juce::MemoryBlock& reply)
{
    // The end (F7) or any other status byte among them cuts the fields short.
    for (size_t k = 8; k <= 11; ++k)
        if (k > reply.getSize() || wireByte (reply, k) >= 0x80)
            return false;
    return true;
}
int typeOf (const juce::MemoryBlock& reply) { return wireNumber (reply, 8, 2); }
int numberOf (const juce::MemoryBlock& reply) { return wireNumber (reply, 10, 2); }
int sizeOrOffsetOf (const juce::MemoryBlock& reply) { return wireNumber (reply, 12, 3); }
// These bytes overlap the name of an information reply, which starts at wire byte 16, so check the
// status before using the result.
int chunkSizeOf (const juce::MemoryBlock& reply) { return wireNumber (reply, 15, 3); }

juce::MemoryBlock rawNameOf (const juce::MemoryBlock& reply)
{
    const size_t first = nameStart - 1;
    if (reply.getSize() <= first)
        return {};
    // A reply of 25 bytes yields 25 - 15 = 10 name bytes.
    const size_t count = juce::jmin ((size_t) nameLength, reply.getSize() - first);
    return { static_cast<const char*> (reply.getData()) + first, count };
}

juce::MemoryBlock decodeDataOf (const juce::MemoryBlock& reply)
{
    // The packed bytes run from wire byte 18 to the fourth-last byte.
    juce::MemoryBlock data;
    const size_t wireSize = reply.getSize() + 1;
    // This test must precede the subtraction below, which is unsigned and would wrap. With 30 wire
    // bytes, 30 - 21 = 9 packed bytes are decoded; with exactly 21 there are none.
    if (wireSize <= (size_t) (dataStart + dataTrailer))
        return data;
    SevenInEight::unpack7BitData (static_cast<const char*> (reply.getData()) + dataStart - 1,
                                  wireSize - (size_t) (dataStart + dataTrailer), data);
    return data;
}

juce::String cleanName (const juce::MemoryBlock& rawName)
{
    juce::String name;
    const auto* bytes = static_cast<const juce::uint8*> (rawName.getData());
    // A zero byte turns into a blank instead of ending the text, so later characters keep their
    // places.
    for (size_t i = 0; i < rawName.getSize() && i < (size_t) nameLength; ++i)
        name += (bytes[i] >= 20 && bytes[i] <= 127) ? (juce::juce_wchar) bytes[i] : (juce::juce_wchar) ' ';
    return name.paddedRight (' ', nameLength);
}
}
