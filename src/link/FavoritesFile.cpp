/*
 * Loads and saves the favourites block, which has blockSize bytes in memory whatever the file
 * held. Loading accepts any length and lets toBlock adjust it, while saving refuses a wrong size
 * before ProgramFolder::rewriteFile is reached.
 */
#include "FavoritesFile.h"
#include "ProgramFolder.h"

juce::MemoryBlock FavoritesFile::toBlock (const void* bytes, size_t size)
{
    // Zero-filled first, so 10 bytes of input leave bytes 10 to 95 at zero, and null leaves all of
    // them zero; of 100 bytes the last 4 are dropped.
    juce::MemoryBlock block ((size_t) blockSize, true);
    if (bytes != nullptr)
        block.copyFrom (bytes, 0, juce::jmin (size, (size_t) blockSize));
    return block;
}

const ProgramFolder::FileKind& FavoritesFile::fileKind()
{
    static const ProgramFolder::FileKind kind { ProgramFolder::smallFileLimit,
                                                [] (const juce::MemoryBlock& bytes) { return bytes.getSize() == (size_t) blockSize; } };
    return kind;
}

juce::MemoryBlock FavoritesFile::loadFavoritesBlock (const juce::File& file)
{
    const auto bytes = ProgramFolder::readFileData (file, fileKind().limit);
    return toBlock (bytes.getData(), bytes.getSize());
}

juce::MemoryBlock FavoritesFile::loadFavoritesBlock()
{
    return loadFavoritesBlock (ProgramFolder::getFavoritesFile());
}

bool FavoritesFile::saveFavoritesBlock (const juce::MemoryBlock& block, const juce::File& file)
{
    if (block.getSize() != (size_t) blockSize)
        return false;
    return ProgramFolder::rewriteFile (file, block, fileKind());
}

bool FavoritesFile::saveFavoritesBlock (const juce::MemoryBlock& block)
{
    return saveFavoritesBlock (block, ProgramFolder::getFavoritesFile());
}
