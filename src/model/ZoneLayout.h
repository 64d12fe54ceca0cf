#pragma once

#include <juce_core/juce_core.h>

/** Where the blocks of one zone of a setup lie, found by walking the zone from its
    start: header, list A, list B, eight typed blocks, the arpeggiator block (laid out
    by its mode), the riff block, the program block and the final block.

    The walk never reads past the end of the bytes it is given: an item count or a
    block length that runs past the end ends it, and the layout is then not complete. */
struct ZoneLayout
{
    static constexpr int headerSize = 35;
    static constexpr int listHeaderSize = 8;
    static constexpr int riffBlockSize = 44;
    static constexpr int programBlockSize = 8;
    static constexpr int reorderedBytes = 12;
    /** A step chain runs this many bytes past the end of its arpeggiator block, into the
        riff block behind it. */
    static constexpr int stepChainTail = 8;

    /** Walks the zone that starts at `start` within the bytes. */
    static ZoneLayout walk (const juce::uint8* data, size_t size, size_t start);

    /** Where the arpeggiator block that starts at `p` ends (the riff block's position), as
        the walk finds it; 0 when the bytes end before the block does. */
    static size_t arpBlockEnd (const juce::uint8* data, size_t size, size_t p);

    /** Length of the list item at `position`: list A items are 3 bytes when their byte 3
        is 0xFF, else 53; list B items 4 bytes when their byte 4 is 0xFF, else 157. */
    static size_t listItemLength (const juce::uint8* data, size_t size, size_t position, bool listB);

    /** Whether the final block asks for its 12 bytes from byte 2 on to be rotated by four
        places: its byte 3 is 1 and all 12 bytes lie inside the block. */
    bool finalBlockNeedsReordering (const juce::uint8* data, size_t size) const;

    /** Rotates bytes f + 2 .. f + 13 by four places towards the start (f + 6 .. f + 13 move
        to f + 2 .. f + 9, f + 2 .. f + 5 to f + 10 .. f + 13). Only for a complete layout
        whose final block asks for it; true when it rotated. */
    bool reorderFinalBlock (juce::uint8* data, size_t size) const;

    bool complete = false;
    // Positions within the bytes walked (not relative to the zone's start).
    size_t start = 0;
    size_t listAHeader = 0, listACount = 0;
    size_t listBHeader = 0, listBCount = 0;
    size_t typedBlocks = 0;
    size_t arpBlock = 0;      // a
    size_t riffBlock = 0;     // e
    size_t programBlock = 0;  // g
    size_t finalBlock = 0;    // f
    size_t finalCount = 0;    // n
    size_t end = 0;

    size_t length() const { return complete ? end - start : 0; }
};
