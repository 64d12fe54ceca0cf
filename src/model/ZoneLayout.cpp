/*
 * Finds the blocks of one zone by moving a single position forwards through its bytes, where
 * stored counts, flags and length bytes decide how far many of the steps go. The walk takes the
 * blocks in their fixed order and notes the position before each. The first step that would pass
 * the end clears `ok` for good, and later steps then leave the position alone. The rotation of the
 * final block relies on the positions of a complete walk.
 */
#include "ZoneLayout.h"
#include "BigEndian.h"

#include <algorithm>

namespace
{
/** The position moves only forwards and stops as soon as it passes the end, so no
    count or length in the bytes can make the walk loop long or overflow. */
struct Walker
{
    const juce::uint8* data;
    size_t size;
    size_t pos;
    bool ok = true;

    juce::uint32 byteAt (size_t p) const { return BigEndian::read8 (data, size, (juce::int64) p); }

    // Compares the step with the room left instead of adding first, so a huge `n` cannot wrap
    // round. Landing exactly on `size` is still allowed.
    void advance (size_t n)
    {
        if (! ok)
            return;
        if (n > size - std::min (pos, size))
            ok = false;
        else
            pos += n;
    }

    /** The 8-byte header and the items of one list; returns the item count. */
    size_t walkList (bool listB)
    {
        const size_t header = pos;
        const size_t count = BigEndian::read32 (data, size, (juce::int64) header + 5);
        advance (ZoneLayout::listHeaderSize);
        for (size_t i = 0; ok && i < count; ++i)
        {
            if (pos >= size)
                ok = false;
            else
                advance (ZoneLayout::listItemLength (data, size, pos, listB));
        }
        // This is the count as stored, even when the walk stopped before reaching that many items.
        return count;
    }

    void walkTypedBlock()
    {
        static constexpr size_t extra[] = { 4, 6, 15, 33, 3 };
        const auto type = BigEndian::read32 (data, size, (juce::int64) pos + 3);
        // Type 2, for example, takes 6 + 15 = 21 bytes, and a type of 5 or more takes 6.
        advance (6 + (type < 5 ? extra[type] : 0));
    }

    // With every length byte 0, the step chain covers 52 + 6 + 6 + 4 + 6 + 4 = 78 bytes and steps
    // back 8, giving a block of 70. With no section flagged, the other layout gives 49 + 4 * 3 + 3
    // * 3 = 70 too.
    void walkArpBlock()
    {
        const size_t p = pos;
        if (byteAt (p + 42) == 1)
        {
            // The step chain: each step's length byte says how far the next one lies.
            pos = p;
            advance (52);
            static constexpr size_t tails[] = { 6, 6, 4 };
            // A step of `size + 1` never fits, so it makes the walk fail when there is no length
            // byte left to read.
            for (size_t tail : tails)
                advance (ok && pos < size ? byteAt (pos) + tail : size + 1);
            advance (6);
            advance (ok && pos < size ? byteAt (pos) + 4 : size + 1);
            // The block ends before the chain does.
            if (ok)
            {
                if (pos < p + ZoneLayout::stepChainTail)
                    ok = false;
                else
                    pos -= ZoneLayout::stepChainTail;
            }
        }
        else
        {
            // Four flagged sections, each carrying its own length when flagged.
            pos = p;
            advance (49);
            for (int section = 0; ok && section < 4; ++section)
            {
                if (section > 0)
                    advance (3);
                if (! ok || pos >= size)
                {
                    ok = false;
                    break;
                }
                const auto flag = byteAt (pos);
                advance (3);
                const auto length = BigEndian::read16 (data, size, (juce::int64) pos - 1);
                if (flag > 0 && length > 0)
                    advance (length);
            }
        }
    }
};
} // namespace

// A result of 0 cannot be mistaken for an end, as the block takes at least 70 bytes.
size_t ZoneLayout::arpBlockEnd (const juce::uint8* data, size_t size, size_t p)
{
    if (data == nullptr || p >= size)
        return 0;
    Walker w { data, size, p };
    w.walkArpBlock();
    return w.ok ? w.pos : 0;
}

size_t ZoneLayout::listItemLength (const juce::uint8* data, size_t size, size_t position, bool listB)
{
    if (listB)
        return BigEndian::read8 (data, size, (juce::int64) position + 4) == 0xFF ? 4 : 157;
    return BigEndian::read8 (data, size, (juce::int64) position + 3) == 0xFF ? 3 : 53;
}

ZoneLayout ZoneLayout::walk (const juce::uint8* data, size_t size, size_t start)
{
    ZoneLayout layout;
    layout.start = start;
    if (data == nullptr || start >= size)
        return layout;

    Walker w { data, size, start };
    w.advance (headerSize);
    layout.listAHeader = w.pos;
    layout.listACount = w.walkList (false);
    layout.listBHeader = w.pos;
    layout.listBCount = w.walkList (true);
    layout.typedBlocks = w.pos;
    for (int i = 0; w.ok && i < 8; ++i)
        w.walkTypedBlock();
    w.advance (4);
    layout.arpBlock = w.pos;
    if (w.ok)
        w.walkArpBlock();
    layout.riffBlock = w.pos;
    w.advance (riffBlockSize);
    layout.programBlock = w.pos;
    w.advance (programBlockSize);
    layout.finalBlock = w.pos;
    layout.finalCount = BigEndian::read16 (data, size, (juce::int64) w.pos);
    w.advance (4 * layout.finalCount + 4);
    layout.end = w.pos;
    // After a failed step, the positions noted later just repeat where the walk stopped, so they
    // count only when this is true.
    layout.complete = w.ok;
    return layout;
}

bool ZoneLayout::finalBlockNeedsReordering (const juce::uint8* data, size_t size) const
{
    // The block is 4 n + 4 bytes long and must hold 14, so n = 2 (12 bytes) is too short and n = 3
    // (16 bytes) is enough.
    return complete && finalBlock + 2 + reorderedBytes <= end && end <= size
           && BigEndian::read8 (data, size, (juce::int64) finalBlock + 3) == 1;
}

bool ZoneLayout::reorderFinalBlock (juce::uint8* data, size_t size) const
{
    if (! finalBlockNeedsReordering (data, size))
        return false;
    auto* first = data + finalBlock + 2;
    // This also moves the flag from f + 3 to f + 11 and puts the old byte f + 7 in its place, so a
    // second call would test a different byte. Rotate the same bytes only once.
    std::rotate (first, first + 4, first + reorderedBytes);
    return true;
}
