#pragma once

#include "ProgramFolder.h"

#include <juce_core/juce_core.h>

/** "Favorites.dat": one favourites block of 96 bytes, 32 entries of a kind byte (0 program,
    1 multi) and a big-endian 16-bit object number, no header. */
class FavoritesFile
{
public:
    static constexpr int blockSize = 96;

    /** The block from the file: 96 zero bytes when it is missing or over the size limit; a
        file of any other length is cut or padded with zeros to 96 bytes, so no reader goes
        past the block. */
    static juce::MemoryBlock loadFavoritesBlock();
    static juce::MemoryBlock loadFavoritesBlock (const juce::File& file);

    /** Writes the block when it is exactly 96 bytes long; false when it is not, or when the
        file could not be written (the old file then stays). A file of another length that
        stands there is kept aside first. */
    static bool saveFavoritesBlock (const juce::MemoryBlock& block);
    static bool saveFavoritesBlock (const juce::MemoryBlock& block, const juce::File& file);

    /** Only a file of exactly 96 bytes is one that the program wrote. */
    static const ProgramFolder::FileKind& fileKind();

    /** `bytes` cut or zero-padded to 96 bytes. */
    static juce::MemoryBlock toBlock (const void* bytes, size_t size);
};
