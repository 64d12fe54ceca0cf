/*
 * Pins down the text format of the settings file, its default entries, and what loading and saving
 * do to them. Joining wraps each entry as ^|entry|^ and splitting picks the entries out again, so
 * an entry is known only by its position. loadOrSave fills the array from the file when given 0
 * and writes the array out when given 1. The file tests use the program's real settings path,
 * because MidiCntrState finds that file by itself, and the fixture deletes it after each test.
 */
#include "link/MidiCntrState.h"
#include "link/ProgramFolder.h"
#include "link/SettingsFile.h"

#include <gtest/gtest.h>

namespace
{
juce::String defaultText()
{
    // Written out by hand rather than joined, so the check does not lean on the code it tests.
    // These are entries 0 to 8; the loop adds 9 to 54, which makes 55.
    juce::String t = "^|1.0.0 - 0 3 6|^^|-1|^^|-1|^^|-1|^^|100|^^|0|^^||^^||^^|1|^";
    for (int i = 9; i < 55; ++i)
        t << (i == 47 ? "^|1|^" : "^|0|^");
    return t;
}

struct SettingsFileTest : testing::Test
{
    juce::File file = ProgramFolder::getSettingsFile();
    // Leaves no file behind, so the next test starts without settings.
    ~SettingsFileTest() override { file.deleteFile(); }
};
} // namespace

TEST (SettingsText, SplitAndJoin)
{
    struct Case
    {
        const char* what;
        juce::String text;
        juce::StringArray entries;
    };
    // One caret may serve twice: in "^|a|^|b|^" the caret that closes a also opens b. An entry
    // without its closing marker is dropped, while "^||^" is one empty entry, not none.
    const Case cases[] = {
        { "three in a row", "^|a|^^|b|^^|c|^", { "a", "b", "c" } },
        { "an empty wrapper", "^||^", { "" } },
        { "a stray closing marker first", "|^^|a|^^|b|^", { "a", "b" } },
        { "text between entries", "x^|a|^junk^|b|^y", { "a", "b" } },
        { "closing caret starts the next entry", "^|a|^|b|^", { "a", "b" } },
        { "unterminated", "^|a|^^|b", { "a" } },
        { "no markers", "plain text", {} },
        { "empty", "", {} },
        { "only an opening marker", "^|", {} },
        { "digits and blanks kept", "^|1.0.0 - 0 3 6|^", { "1.0.0 - 0 3 6" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ (SettingsFile::splitSettingsEntries (c.text), c.entries) << c.what;

    // The empty entry must survive the round trip, or all entries after it would move down by one.
    const juce::StringArray entries { "1.0.0 - 0 3 6", "", "-1", "x y" };
    EXPECT_EQ (SettingsFile::joinSettingsEntries (entries), "^|1.0.0 - 0 3 6|^^||^^|-1|^^|x y|^");
    EXPECT_EQ (SettingsFile::splitSettingsEntries (SettingsFile::joinSettingsEntries (entries)), entries);
    EXPECT_EQ (SettingsFile::joinSettingsEntries ({}), "");
}

TEST (SettingsText, DefaultsAreByteExact)
{
    // The old entry shows that the array is replaced: appending would give 56.
    juce::StringArray entries { "old" };
    SettingsFile::writeDefaultSettings (entries);
    ASSERT_EQ (entries.size(), 55);
    EXPECT_EQ (SettingsFile::joinSettingsEntries (entries), defaultText());
}

TEST_F (SettingsFileTest, ShortOrCorruptFilesGiveTheDefaults)
{
    juce::StringArray expected;
    SettingsFile::writeDefaultSettings (expected);
    // "^|a|^^|b|^" is well formed but holds two entries, one short of the three that a file needs
    // to be used.
    const char* texts[] = { "", "^||^", "12345", "^|a|^^|b|^", "\x01\x02\x03 garbage without markers", "|^|^|^|^|^|^" };
    for (auto* t : texts)
    {
        ASSERT_TRUE (SettingsFile::writeSettingsText (file, t));
        juce::StringArray entries { "kept?" };
        SettingsFile::loadOrSave (0, entries, file);
        EXPECT_EQ (entries, expected) << t;
    }

    // Three entries are enough; the rest keep their defaults.
    ASSERT_TRUE (SettingsFile::writeSettingsText (file, "^|v|^^|a|^^|b|^"));
    juce::StringArray entries;
    SettingsFile::loadOrSave (0, entries, file);
    ASSERT_EQ (entries.size(), 55);
    EXPECT_EQ (entries[0], "v");
    EXPECT_EQ (entries[2], "b");
    // The first entry the file did not supply.
    EXPECT_EQ (entries[3], "-1");
    EXPECT_EQ (entries[4], "100");
    EXPECT_EQ (entries[6], "");
    EXPECT_EQ (entries[47], "1");
    EXPECT_EQ (entries[48], "0");
}

TEST_F (SettingsFileTest, EightySevenEntriesLoadAsFiftyFiveAndSaveAsEightySeven)
{
    juce::StringArray stored;
    // Entries e0 to e86, each named after its index, so a shifted entry would show at once.
    for (int i = 0; i < 87; ++i)
        stored.add ("e" + juce::String (i));
    stored.set (42, "16");
    stored.set (10, "333");
    ASSERT_TRUE (SettingsFile::writeSettingsText (file, SettingsFile::joinSettingsEntries (stored)));

    juce::StringArray entries;
    SettingsFile::loadOrSave (0, entries, file);
    ASSERT_EQ (entries.size(), 55);
    EXPECT_EQ (entries[54], "e54");

    {
        // The state lives only in this block, so nothing it does on its way out can come after the
        // file is read back.
        MidiCntrState state;
        ASSERT_EQ (state.settings.size(), 87);
        EXPECT_EQ (state.settings[54], "e54");
        EXPECT_EQ (state.settings[55], "0") << "entries past 55 are not read";
        EXPECT_EQ (state.settings[86], "0");
        state.saveStateAndClosePorts();
    }
    const auto saved = SettingsFile::splitSettingsEntries (SettingsFile::readSettingsText (file));
    ASSERT_EQ (saved.size(), 87);
    EXPECT_EQ (saved[54], "e54");
    // The file held "e55" here before; saving has replaced it with the "0" the state was filled up
    // with.
    EXPECT_EQ (saved[55], "0");
    // Eight-bit text without a byte-order mark.
    EXPECT_EQ (ProgramFolder::readFileData (file, ProgramFolder::smallFileLimit)[0], '^');
}

TEST_F (SettingsFileTest, SavingAfterTheFileVanishedKeepsTheEntries)
{
    juce::StringArray entries;
    SettingsFile::loadOrSave (0, entries, file);
    entries.set (6, "1024");
    entries.set (42, "9");
    // Removed between loading and saving, so the entries can only come from the array.
    file.deleteFile();
    SettingsFile::loadOrSave (1, entries, file);
    const auto saved = SettingsFile::splitSettingsEntries (SettingsFile::readSettingsText (file));
    EXPECT_EQ (saved, entries);
}
