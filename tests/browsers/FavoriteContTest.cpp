#include "browsers/FavoriteCont.h"
#include "link/MidiCntrState.h"
#include "link/ProgramFolder.h"

#include <gtest/gtest.h>

TEST (FavoriteCont, AMissingFileReadsAsEmptySlotsAndOnlyA96ByteBlockIsEverWritten)
{
    MidiCntrState state;
    const auto file = ProgramFolder::getFavoritesFile();
    file.deleteFile();

    FavoriteCont favorites (state, 0);
    EXPECT_EQ (favorites.block, juce::MemoryBlock (96, true));
    EXPECT_EQ (favorites.getSlotNumber (0), 0);

    favorites.block.setSize (95);
    EXPECT_FALSE (favorites.saveFavorites());
    EXPECT_FALSE (favorites.storeFavoriteSlot (2, 1, 4096));
    EXPECT_FALSE (file.exists());

    favorites.loadFavorites();
    EXPECT_TRUE (favorites.storeFavoriteSlot (31, 1, 8191));
    EXPECT_TRUE (favorites.storeFavoriteSlot (2, 0, 4096));
    EXPECT_FALSE (favorites.storeFavoriteSlot (32, 0, 5));
    juce::MemoryBlock written;
    ASSERT_TRUE (file.loadFileAsData (written));
    ASSERT_EQ (written.getSize(), 96u);
    for (size_t i = 0; i < 96; ++i)
    {
        const int expected = i == 93 ? 1 : i == 94 ? 0x1F : i == 95 ? 0xFF : i == 7 ? 0x10 : 0;
        EXPECT_EQ ((int) (juce::uint8) written[i], expected) << i;
    }
    FavoriteCont other (state, 1);
    EXPECT_EQ (other.getSlotKind (31), 1);
    EXPECT_EQ (other.getSlotNumber (31), 8191);
    EXPECT_EQ (other.getSlotNumber (2), 4096);
    EXPECT_EQ (other.getSlotNumber (-1), 0);
}

TEST (FavoriteCont, ItsButtonsAskTheBrowserForARecallOfTheCurrentSlotByKind)
{
    MidiCntrState state;
    ProgramFolder::getFavoritesFile().deleteFile();
    FavoriteCont programs (state, 0);
    programs.storeFavoriteSlot (4, 1, 12);
    programs.storeFavoriteSlot (5, 0, 300);

    using Kind = FavoriteCont::Request::Kind;
    struct Case
    {
        int slot;
        WynBut* button;
        Kind kind;
        int number;
    };
    const Case cases[] = {
        { 4, &programs.recallButton, Kind::recallOther, 12 }, { 5, &programs.recallButton, Kind::recallOwn, 300 },
        { 6, &programs.recallButton, Kind::none, 0 },          { 6, &programs.assignButton, Kind::assign, 0 },
        { 6, &programs.closeButton, Kind::handled, 0 },
    };
    for (const auto& c : cases)
    {
        programs.currentSlot = c.slot;
        const auto r = programs.buttonPressed (c.button);
        EXPECT_EQ (r.kind, c.kind) << c.slot;
        EXPECT_EQ (r.number, c.number) << c.slot;
    }
    EXPECT_EQ (programs.assignSlot, 6);
    EXPECT_FALSE (programs.isVisible());

    // A pick in the value chooser is stored in the slot the box holds, with the popup's kind.
    programs.assignBox->setValueAndNotify (77, true, false);
    EXPECT_EQ (programs.takeAssignment(), 77);
    EXPECT_EQ (programs.getSlotKind (6), 0);
    EXPECT_EQ (programs.getSlotNumber (6), 77);
    EXPECT_EQ (programs.takeAssignment(), -1);
}
