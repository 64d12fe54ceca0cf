/*
 * Pins down the fixed size of the favorites block on both sides of the disk. Loading gives 96
 * bytes whatever the file holds, padding with zeros or cutting off the rest, while saving refuses
 * other sizes and leaves the stored file alone. The tests work on the real favorites path and
 * delete that file when done.
 */
#include "link/FavoritesFile.h"
#include "link/ProgramFolder.h"

#include <gtest/gtest.h>

TEST (FavoritesFile, ReadAsExactlyNinetySixBytes)
{
    const auto file = ProgramFolder::getFavoritesFile();
    file.deleteFile();
    EXPECT_EQ (FavoritesFile::loadFavoritesBlock(), juce::MemoryBlock (96, true)) << "missing file";

    juce::MemoryBlock full (96, false);
    for (int i = 0; i < 96; ++i)
        full[i] = (char) (i + 1);

    struct Case
    {
        const char* what;
        size_t size;
    };
    const Case cases[] = { { "empty", 0 }, { "short", 10 }, { "exact", 96 }, { "long", 200 } };
    for (const auto& c : cases)
    {
        // The buffer has at least 96 bytes even for the smaller cases, so the empty case still
        // passes a real pointer along with its size of 0.
        juce::MemoryBlock stored (juce::jmax (c.size, (size_t) 96), false);
        for (size_t i = 0; i < stored.getSize(); ++i)
            stored[i] = (char) (i + 1);
        ASSERT_TRUE (ProgramFolder::writeFileData (file, stored.getData(), c.size));
        const auto block = FavoritesFile::loadFavoritesBlock();
        ASSERT_EQ (block.getSize(), 96u) << c.what;
        // With 10 bytes stored, bytes 0 to 9 read 1 to 10 and bytes 10 to 95 read 0; with 200
        // stored, the first 96 come back.
        for (size_t i = 0; i < 96; ++i)
            EXPECT_EQ (block[i], i < c.size ? (char) (i + 1) : 0) << c.what << " byte " << i;
    }

    // A block read from a short file can be saved again.
    ASSERT_TRUE (ProgramFolder::writeFileData (file, full.getData(), 30));
    EXPECT_TRUE (FavoritesFile::saveFavoritesBlock (FavoritesFile::loadFavoritesBlock()));
    EXPECT_EQ (file.getSize(), 96);
    file.deleteFile();
}

TEST (FavoritesFile, OnlyNinetySixByteBlocksAreSaved)
{
    const auto file = ProgramFolder::getFavoritesFile();
    juce::MemoryBlock block (96, true);
    // Nonzero bytes tell this block from the zero-filled ones refused below, so a refused save
    // that still wrote would show.
    block[0] = 1;
    block[1] = 0x10;
    block[2] = 0x01;
    ASSERT_TRUE (FavoritesFile::saveFavoritesBlock (block));
    EXPECT_EQ (ProgramFolder::readFileData (file, ProgramFolder::smallFileLimit), block);

    EXPECT_FALSE (FavoritesFile::saveFavoritesBlock (juce::MemoryBlock (95, true)));
    EXPECT_FALSE (FavoritesFile::saveFavoritesBlock (juce::MemoryBlock (97, true)));
    EXPECT_EQ (ProgramFolder::readFileData (file, ProgramFolder::smallFileLimit), block) << "the old file stays";
    file.deleteFile();
}
