/*
 * Builds saved-state blocks by hand and a factory bank in memory, then checks what LibPreview
 * reads from them, keeps in its fields and paints. The parsing tests call static functions on raw
 * bytes. The others fill a preview through setChannel, setTitle or its public fields and look at
 * those fields or at single pixels of a rendered image. Rows appear in that image once setTitle
 * has been called with false, so the paint test renders once before that call and once after it.
 */
#include "browsers/LibPreview.h"
#include "kit/categoryIconCell.h"
#include "kit/ControlProbes.h"
#include "kit/ListSkin.h"
#include "link/PlugBank.h"
#include "model/ObjBankFormat.h"
#include "model/ObjProgramBankClass.h"
#include "model/VX7Class.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

namespace
{
// Puts each program into the record as two bytes, high byte first, from offset 24: 1007 (0x03EF)
// for k = 1 becomes 0x03 at 26 and 0xEF at 27. The tag must have at least arrangementTagLength
// readable bytes, because that many are copied whatever its text.
juce::MemoryBlock stateWithPrograms (const std::vector<int>& programs, const char* tag = PlugBank::arrangementTag)
{
    juce::MemoryBlock record ((size_t) PlugBank::recordSize, true);
    for (size_t k = 0; k < programs.size(); ++k)
    {
        record[24 + 2 * k] = (char) (juce::uint8) (programs[k] >> 8);
        record[25 + 2 * k] = (char) (juce::uint8) programs[k];
    }
    juce::MemoryBlock state (tag, (size_t) PlugBank::arrangementTagLength);
    state.append (PlugBank::versionText, (size_t) PlugBank::versionLength);
    state.append (record.getData(), record.getSize());
    return state;
}
} // namespace

TEST (LibPreview, ReadsTheSixteenProgramsOfThisInstrumentsStatesOnly)
{
    std::vector<int> programs;
    for (int k = 0; k < 16; ++k)
        programs.push_back (k * 1000 + 7);
    // The largest 16-bit value, which a signed read would return as -1.
    programs[3] = 0xFFFF;
    const auto state = stateWithPrograms (programs);
    ASSERT_EQ (state.getSize(), 329u);
    const auto read = LibPreview::readArrangementPrograms (state);
    ASSERT_EQ (read.size(), 16);
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ (read[k], programs[(size_t) k]) << k;
    EXPECT_EQ (read[3], 65535) << "unsigned";

    EXPECT_TRUE (LibPreview::readArrangementPrograms (stateWithPrograms (programs, "T8100PluginSettings")).isEmpty());
    // One byte short of the full 329 with the tag intact, so the length alone has to cause the
    // refusal.
    juce::MemoryBlock cut (state.getData(), 328);
    EXPECT_TRUE (LibPreview::readArrangementPrograms (cut).isEmpty());
    EXPECT_TRUE (LibPreview::readArrangementPrograms ({}).isEmpty());
}

TEST (LibPreview, NumberTextsAndChannelsFromTheBank)
{
    // Four digits are a minimum width, not a limit: 7 is padded to 0007, while 12345 keeps its
    // five digits.
    const std::pair<int, const char*> texts[] = { { 0, "0000" }, { 7, "0007" }, { 42, "0042" }, { 999, "0999" },
                                                 { 4096, "4096" }, { 12345, "12345" } };
    for (auto& [p, text] : texts)
        EXPECT_EQ (LibPreview::programNumberText (p), text);

    ObjProgramBankClass bank;
    bank.bank.indexBank (138, VX7Class::readFactoryBlock (138), ObjBankFormat::findType (138)->highestIndexed);
    // With an empty name here, the comparison of names[0] further down would also pass if
    // setChannel did nothing.
    ASSERT_TRUE (bank.getName (42).isNotEmpty());
    LibPreview preview;
    EXPECT_TRUE (preview.hidden);
    EXPECT_EQ (preview.channelLabels[0], "1.");
    EXPECT_EQ (preview.channelLabels[15], "16.");
    preview.setChannel (0, 42, bank);
    EXPECT_EQ (preview.numbers[0], "0042");
    EXPECT_EQ (preview.names[0], bank.getName (42));
    EXPECT_EQ (preview.categories[0], bank.getCategory (42));
    EXPECT_EQ (preview.subCategories[0], bank.getSubCategory (42));
    preview.setChannel (16, 1, bank); // not a channel
    preview.setChannel (-1, 1, bank);

    preview.setTitle ("Live Set", false);
    EXPECT_TRUE (preview.isVisible());
    EXPECT_EQ (preview.title, "Live Set");
    // Hiding leaves the earlier title in place; the text passed along with true is dropped.
    preview.setTitle ("ignored", true);
    EXPECT_FALSE (preview.isVisible());
    EXPECT_EQ (preview.title, "Live Set");
}

TEST (LibPreview, PaintsRowsWithIconCellsAndNothingWhenHidden)
{
    LibPreview preview;
    preview.setBounds (0, 0, 280, 520);
    // Makes the component visible while its own hidden flag is still set, so the flag alone keeps
    // the rows from being painted.
    preview.setVisible (true);
    const auto hidden = paintedImage (preview);
    EXPECT_EQ (hidden.getPixelAt (0, 32), juce::Colour (LibPreview::backgroundColour)) << "hidden draws only the fill";

    // Category 4 names the cell (4, 0); 200 lies outside the sheet.
    preview.categories[0] = 4;
    preview.subCategories[0] = 0;
    preview.categories[1] = 200;
    preview.setTitle ("T", false);
    const auto image = paintedImage (preview);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ (image.getPixelAt (140, 32 + 30 * i), juce::Colour (LibPreview::rowOutline)) << i;
    // The icon is the cell's top-left 49 x 24 of the sheet, drawn over the fill.
    juce::Image expected (juce::Image::ARGB, 280, 520, true);
    {
        juce::Graphics g (expected);
        g.fillAll (juce::Colour (LibPreview::backgroundColour));
        g.drawImage (preview.iconSheet, 36, 33, 49, 24, 4 * 50, 0, 49, 24);
    }
    // Stays true while each icon pixel equals the fill. Without this check a blank sheet would
    // pass, since both images would then show plain background.
    bool flat = true;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 49; ++x)
        {
            ASSERT_EQ (image.getPixelAt (36 + x, 33 + y), expected.getPixelAt (36 + x, 33 + y)) << x << "," << y;
            flat = flat && image.getPixelAt (36 + x, 33 + y) == juce::Colour (LibPreview::backgroundColour);
        }
    EXPECT_FALSE (flat) << "the cell holds an icon";
    // The cell outside the sheet leaves its place as the background.
    for (int x = 36; x < 36 + 49; x += 4)
        EXPECT_EQ (image.getPixelAt (x, 30 + 33 + 12), juce::Colour (LibPreview::backgroundColour)) << x;
}
