/*
 * Checks how the program's own files are read, compared, replaced and kept aside, using real files
 * in a scratch folder that the fixture makes and removes around each test. The tests mostly walk a
 * table of cases: the wanted bytes are laid down, the call under test runs on that file, and the
 * outcome is read back from disk. Cases of one test often share a file name, so each has to leave
 * the folder as the next one needs it. The last test follows the shared list of unsaved files from
 * noting to a single message, and therefore empties that list first.
 */
#include "link/FavoritesFile.h"
#include "link/MidiCntrState.h"
#include "link/ProgramFolder.h"
#include "link/SettingsFile.h"
#include "link/UnsavedFiles.h"
#include "support/RecordingSaveFailureReporter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace
{
// The block takes the text's own length, with no closing zero, so what a case spells out is
// exactly what lands in the file.
juce::MemoryBlock folderText (const std::string& t) { return juce::MemoryBlock (t.data(), t.size()); }

/** (The framework's own replace deletes the file for no bytes.) */
void put (const juce::File& f, const juce::MemoryBlock& bytes)
{
    // A juce::FileOutputStream on an existing file starts at its end. Without this delete, the
    // bytes of the case before would stay in front of the new ones.
    f.deleteFile();
    juce::FileOutputStream out (f);
    // A failed ASSERT leaves only this function, not the test that called it.
    ASSERT_TRUE (out.openedOk());
    // Opening the stream has already made a file of length zero, so an empty block needs no write.
    ASSERT_TRUE (bytes.isEmpty() || out.write (bytes.getData(), bytes.getSize()));
}

juce::MemoryBlock contentOf (const juce::File& f)
{
    juce::MemoryBlock b;
    // The result of the load is not looked at: a file that cannot be read gives an empty block.
    f.loadFileAsData (b);
    return b;
}

/** A scratch folder beside the program folder, removed afterwards. */
struct ProgramFolderTest : testing::Test
{
    // GoogleTest builds a new fixture for each test, so each draws its own random number below
    // 2^30 and works in a folder of its own.
    juce::File dir = ProgramFolder::getAppDataDirectory().getChildFile ("scratch-" + juce::String (juce::Random::getSystemRandom().nextInt (1 << 30)));
    // When this fails, GoogleTest skips the test body, so no test runs without its folder.
    void SetUp() override { ASSERT_TRUE (dir.createDirectory()); }
    // Runs after a failed ASSERT or a skip as well.
    void TearDown() override { dir.deleteRecursively(); }
};
} // namespace

// The limit itself is still allowed: with 1000 given, 1000 bytes are read whole and 1001 give
// nothing.
TEST_F (ProgramFolderTest, ReadsUpToTheLimitAndRefusesMoreWithoutReadingIt)
{
    const auto file = dir.getChildFile ("f.dat");
    struct Case { const char* what; juce::int64 size; bool refused; };
    const Case cases[] = {
        { "at the limit", 1000, false },
        { "one byte over", 1001, true },
        { "empty", 0, false },
    };
    for (const auto& c : cases)
    {
        put (file, juce::MemoryBlock ((size_t) c.size, true));
        ASSERT_TRUE (file.existsAsFile());
        // Starts as the opposite of what is expected, so the check passes only if the call sets
        // the flag both ways, to false as well as to true.
        bool tooLarge = ! c.refused;
        const auto read = ProgramFolder::readFileData (file, 1000, &tooLarge);
        EXPECT_EQ (tooLarge, c.refused) << c.what;
        // A refused file and an empty one both give zero bytes; the flag is what tells them apart.
        EXPECT_EQ ((juce::int64) read.getSize(), c.refused ? 0 : c.size) << c.what;
    }

    EXPECT_TRUE (ProgramFolder::readFileData (dir, 1000).isEmpty()) << "a folder reads as nothing";

    // A sparse file of a terabyte: were it read whole, this could not pass.
    std::error_code error;
    // The cast comes before the shift, since 1 << 40 would overflow an int. The path goes through
    // u8path because JUCE hands out UTF-8, which a plain narrow path on Windows would not be read
    // as.
    std::filesystem::resize_file (std::filesystem::u8path (file.getFullPathName().toStdString()), (std::uintmax_t) 1 << 40, error);
    if (error)
        GTEST_SKIP() << "this file system has no sparse files: " << error.message();
    bool tooLarge = false;
    // The readers built for single files must cope with the same giant: the settings come back as
    // empty text, the favourites as their 96 zero bytes.
    EXPECT_TRUE (ProgramFolder::readFileData (file, ProgramFolder::cacheFileLimit, &tooLarge).isEmpty());
    EXPECT_TRUE (tooLarge);
    EXPECT_TRUE (SettingsFile::readSettingsText (file).isEmpty());
    EXPECT_EQ (FavoritesFile::loadFavoritesBlock (file), juce::MemoryBlock (96, true));
}

// The comparison goes piece by piece, past the reading buffer.
TEST_F (ProgramFolderTest, AFileHoldsTheBytesOnlyWhenEveryByteAndTheLengthAgree)
{
    const auto file = dir.getChildFile ("f.dat");
    // 204800 bytes, a little over three pieces of 65536. The pattern repeats every 251 bytes,
    // which does not divide the piece size, so the pieces differ: byte 0 is 0, while byte 65536 is
    // 25 * 131 % 251 = 12. Comparing against the wrong piece would show.
    juce::MemoryBlock whole (200 * 1024);
    for (size_t i = 0; i < whole.getSize(); ++i)
        whole[i] = (char) (i * 131 % 251);

    // Works on a copy and flips the lowest bit, so exactly one byte differs and the length stays
    // the same.
    auto changed = [&] (size_t at) {
        auto b = whole;
        b[at] = (char) (b[at] ^ 1);
        return b;
    };
    struct Case { const char* what; juce::MemoryBlock content; bool holds; };
    // The shorter and the longer file agree with the block in every byte they share, so only the
    // length gives them away.
    const Case cases[] = {
        { "the same bytes", whole, true },
        { "the first byte changed", changed (0), false },
        { "a byte changed past the first piece", changed (65536 + 3), false },
        { "the last byte changed", changed (whole.getSize() - 1), false },
        { "one byte short", juce::MemoryBlock (whole.getData(), whole.getSize() - 1), false },
        { "one byte more", [&] { auto b = whole; b.append ("x", 1); return b; }(), false },
        { "empty", {}, false },
    };
    for (const auto& c : cases)
    {
        put (file, c.content);
        EXPECT_EQ (ProgramFolder::fileHolds (file, whole.getData(), whole.getSize()), c.holds) << c.what;
    }
    // What cannot be read as a file counts as not holding the bytes.
    EXPECT_FALSE (ProgramFolder::fileHolds (dir, whole.getData(), whole.getSize())) << "a folder";
    EXPECT_FALSE (ProgramFolder::fileHolds (dir.getChildFile ("missing.dat"), whole.getData(), whole.getSize()));
}

TEST_F (ProgramFolderTest, DamagedFilesAreKeptAsideTheNewestThree)
{
    // Three kept files stand here already and the test adds two. With room for three, both from
    // 2020 have to go and the one from 2021 stays.
    const auto file = dir.getChildFile ("orvaipvx9lt.dat");
    // Kept files of earlier runs, and files the program did not make.
    for (auto* name : { "orvaipvx9lt.damaged-2020-01-01-0000", "orvaipvx9lt.damaged-2020-01-01-0000-2",
                        "orvaipvx9lt.damaged-2021-06-30-2359" })
        ASSERT_TRUE (dir.getChildFile (name).replaceWithText ("old"));
    // One has the right beginning but no time stamp, the other a stamp but another file's name.
    // Neither may be counted or deleted.
    for (auto* name : { "orvaipvx9lt.damaged-notes.txt", "other.damaged-2019-01-01-0000" })
        ASSERT_TRUE (dir.getChildFile (name).replaceWithText ("not ours"));

    ASSERT_TRUE (file.replaceWithText ("first"));
    const auto first = ProgramFolder::keepDamagedFile (file);
    ASSERT_TRUE (first.existsAsFile());
    EXPECT_EQ (file.loadFileAsString(), "first") << "kept by a copy, not moved: the file stays until it is replaced";
    const auto stamp = first.getFileName().fromFirstOccurrenceOf ("orvaipvx9lt.damaged-", false, false);
    // Fifteen characters with twelve digits among them, as in 2021-06-30-2359, whose hyphens stand
    // at 4, 7 and 10.
    EXPECT_TRUE (stamp.length() == 15 && stamp.retainCharacters ("0123456789").length() == 12 && stamp[4] == '-' && stamp[10] == '-')
        << first.getFileName() << ": yyyy-mm-dd-hhmm";
    EXPECT_EQ (first.loadFileAsString(), "first");

    ASSERT_TRUE (file.replaceWithText ("second"));
    const auto second = ProgramFolder::keepDamagedFile (file);
    ASSERT_TRUE (second.existsAsFile());
    EXPECT_EQ (second.loadFileAsString(), "second");
    EXPECT_TRUE (second.getFileName().startsWith (first.getFileName())) << "same minute: a number is added";

    const auto kept = ProgramFolder::findDamagedFiles (file);
    // An ASSERT, because the lines below index the list. It runs from the oldest to the newest.
    ASSERT_EQ (kept.size(), ProgramFolder::keptDamagedFiles);
    EXPECT_EQ (kept[0].getFileName(), "orvaipvx9lt.damaged-2021-06-30-2359") << "the oldest went first";
    EXPECT_EQ (kept[1], first);
    EXPECT_EQ (kept[2], second);
    EXPECT_TRUE (dir.getChildFile ("orvaipvx9lt.damaged-notes.txt").existsAsFile());
    EXPECT_TRUE (dir.getChildFile ("other.damaged-2019-01-01-0000").existsAsFile());

    // With nothing to keep, the answer is an empty juce::File, which callers can tell from a kept
    // copy.
    EXPECT_EQ (ProgramFolder::keepDamagedFile (dir.getChildFile ("missing.dat")), juce::File());
}

// Before one of the program's files is written again, what stands there and could not be
// used is kept aside; what the program could use, or an empty file, is simply replaced.
TEST_F (ProgramFolderTest, RewritingKeepsAsideWhatTheProgramCouldNotUse)
{
    // One byte past the limit is enough to make a file unusable, whatever its content.
    const juce::MemoryBlock tooLarge ((size_t) ProgramFolder::smallFileLimit + 1, true);
    // The kind is held by reference, so programCache is a local that outlives the table.
    struct Case { const char* what; const ProgramFolder::FileKind& kind; juce::MemoryBlock before; bool kept; };
    const auto programCache = VX7Class::cacheFileKind (138);
    // Each kind judges the content by its own rules. The setup bank is complete, closing marks
    // included, yet it is kept aside because it stands where a program bank belongs.
    const Case cases[] = {
        { "settings", SettingsFile::fileKind(), folderText ("^|a|^^|b|^^|c|^"), false },
        { "settings without entries", SettingsFile::fileKind(), folderText ("random text"), true },
        { "settings too large", SettingsFile::fileKind(), tooLarge, true },
        { "empty settings", SettingsFile::fileKind(), {}, false },
        { "port file", MidiCntrState::portFileKind(), folderText ("In\x0fOut\x10X\x11"), false },
        { "port file without separators", MidiCntrState::portFileKind(), folderText ("InOut"), true },
        { "port file of two bytes", MidiCntrState::portFileKind(), folderText ("AB"), true },
        { "favourites", FavoritesFile::fileKind(), juce::MemoryBlock (96, true), false },
        { "favourites of 30 bytes", FavoritesFile::fileKind(), juce::MemoryBlock (30, true), true },
        { "whole program bank", programCache, folderText ("Prog*Bank>Prog*Dat*>0001<Prog*Dat*0001<Prog*Bank"), false },
        { "program bank cut short", programCache, folderText ("Prog*Bank>Prog*Dat*>0001<Prog*Dat*0001<Pr"), true },
        { "setup bank as the program cache", programCache, folderText ("Set**Bank>Set**Dat*>0001<Set**Dat*0001<Set**Bank"), true },
    };
    const auto file = dir.getChildFile ("file.dat");
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        put (file, c.before);
        // The rewrite has to succeed in every case: keeping the old file aside comes in addition
        // to the new content, not instead of it.
        EXPECT_TRUE (ProgramFolder::rewriteFile (file, folderText ("new"), c.kind));
        EXPECT_EQ (file.loadFileAsString(), "new");
        const auto kept = ProgramFolder::findDamagedFiles (file);
        ASSERT_EQ (kept.size(), c.kept ? 1 : 0);
        if (c.kept)
        {
            EXPECT_EQ (contentOf (kept[0]), c.before);
            // All cases use file.dat, so a kept copy left here would be counted in the next one.
            kept[0].deleteFile();
        }
    }
}

// A name must match in full: a leading dot, a known stem, "_temp", lower-case hex digits, perhaps
// an underscore with a number, and the extension belonging to that stem. Eight digits pass, none
// or twelve do not, and "3bc4_" fails because no number follows the underscore.
TEST (ProgramFolderNames, TheProgramsOwnTemporaryFilesAreKnownByTheirWholeName)
{
    const struct
    {
        const char* name;
        bool own;
    } cases[] = {
        { ".O_SetupData_temp3bc4dbe6.dat", true },
        { ".O_ProgramData_temp7f.dat", true },
        { ".orvaipvx9lt_tempdeadbeef.dat", true },
        { ".Favorites_temp12ab34c5_2.dat", true },   // the framework's number after a taken name
        { ".vx9ltports_tempabc3.dat", true },
        { ".vx9ltPresetBank_temp0.dat", true },
        { ".Lib_temp00ff12.vx9ltarrlib", true },
        { ".O_Song_Data_tempffffffff.dat", true },
        { "O_SetupData_temp3bc4dbe6.dat", false },   // not hidden: nothing the writer makes
        { ".O_SetupData_temp.dat", false },
        { ".O_SetupData_tempXYZ.dat", false },
        { ".O_SetupData_temp3BC4DBE6.dat", false },  // the writer's digits are lower case
        { ".O_SetupData_temp123456789abc.dat", false },
        { ".O_SetupData_temp3bc4_.dat", false },
        { ".O_SetupData_temp3bc4dbe6.txt", false },
        { ".MySet_temp3bc4dbe6.vx9ltarrlib", false }, // a library of the user's
        { ".Lib_temp3bc4dbe6.fxb", false },
        { "O_SetupData.dat", false },
        { ".O_SetupData.dat", false },
        { "preset bank.vx9ltarrbank", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ (ProgramFolder::isOwnTemporaryFileName (c.name), c.own) << c.name;
}

// Every write that replaces a file refuses a folder standing in its place, empty or not,
// and leaves it and what it holds as they were (on Windows a rename over it would succeed).
TEST_F (ProgramFolderTest, AFolderWhereTheFileGoesIsNeverReplaced)
{
    const auto bytes = folderText ("new");
    // Gives four calls with different arguments one shape, so the same checks run on each.
    struct Writer { const char* what; std::function<bool (const juce::File&)> write; };
    const Writer writers[] = {
        { "replaceFile", [&] (const juce::File& f) { return ProgramFolder::replaceFile (f, bytes.getData(), bytes.getSize()); } },
        { "writeFileData", [&] (const juce::File& f) { return ProgramFolder::writeFileData (f, bytes); } },
        { "replaceFileWithData", [&] (const juce::File& f) { return ProgramFolder::replaceFileWithData (f, bytes); } },
        { "rewriteFile", [&] (const juce::File& f) { return ProgramFolder::rewriteFile (f, bytes, SettingsFile::fileKind()); } },
    };
    for (const auto& w : writers)
        for (bool holdsAFile : { false, true })
        {
            SCOPED_TRACE (juce::String (w.what) + (holdsAFile ? ", folder holding a file" : ", empty folder"));
            const auto target = dir.getChildFile ("orvaipvx9lt.dat");
            ASSERT_TRUE (target.createDirectory());
            const auto inside = target.getChildFile ("inside.txt");
            if (holdsAFile)
            {
                ASSERT_TRUE (inside.replaceWithText ("kept"));
            }
            EXPECT_FALSE (w.write (target));
            EXPECT_TRUE (target.isDirectory());
            if (holdsAFile)
            {
                EXPECT_EQ (inside.loadFileAsString(), "kept");
            }
            // Only the folder itself may be there. The search does not go into it, so inside.txt
            // is not counted, and a copy kept aside would make it two.
            EXPECT_EQ (dir.findChildFiles (juce::File::findFilesAndDirectories | juce::File::ignoreHiddenFiles, false).size(), 1);
            // The count above passes over hidden files, so leftover temporary files are looked for
            // separately.
            EXPECT_TRUE (dir.findChildFiles (juce::File::findFiles, false, "*temp*").isEmpty());
            // Otherwise the next writer's round with an empty folder would find inside.txt in it.
            ASSERT_TRUE (target.deleteRecursively());
        }
}

TEST (UnsavedFiles, NameTheFolderAndWhatWasNotSavedOnce)
{
    // Drops whatever earlier tests have noted, as the list is shared by the whole process.
    UnsavedFiles::takeMessage();
    RecordingSaveFailureReporter reporter;
    bool afterwards = false;
    UnsavedFiles::report (reporter, [&] { afterwards = true; });
    EXPECT_TRUE (afterwards) << "nothing to say: at once";
    EXPECT_TRUE (reporter.messages.isEmpty());

    const auto folder = ProgramFolder::getDataFolder();
    // Nine notes for eight files, the settings being noted twice. odd.bin is a name without a
    // description and must appear bare.
    for (auto* name : { "orvaipvx9lt.dat", "O_ProgramData.dat", "vx9ltports.dat", "orvaipvx9lt.dat", "Favorites.dat",
                        "O_Pat_Vel_Data.dat", "vx9ltPresetBank.dat", "Lib.vx9ltarrlib", "odd.bin" })
        UnsavedFiles::note (folder.getChildFile (name));
    // The first report has set it, so it must be cleared to show when the second one calls back.
    afterwards = false;
    UnsavedFiles::report (reporter, [&] { afterwards = true; });
    ASSERT_EQ (reporter.messages.size(), 1);
    EXPECT_FALSE (afterwards) << "only once the message has been read";
    reporter.dismiss();
    EXPECT_TRUE (afterwards);

    const auto& message = reporter.messages[0];
    EXPECT_EQ (reporter.titles[0], "Files not saved");
    EXPECT_TRUE (message.contains (folder.getFullPathName())) << message;
    for (auto* line : { "- the settings (orvaipvx9lt.dat)", "- the programs (O_ProgramData.dat)", "- the chosen MIDI ports (vx9ltports.dat)",
                        "- the favourites (Favorites.dat)", "- the velocity patterns (O_Pat_Vel_Data.dat)",
                        "- the arrangement bank (vx9ltPresetBank.dat)", "- the arrangement library (Lib.vx9ltarrlib)", "- odd.bin" })
        EXPECT_TRUE (message.contains (line)) << line;
    // The first and the last place of the name are the same, so it occurs once.
    EXPECT_EQ (message.indexOf ("orvaipvx9lt.dat"), message.lastIndexOf ("orvaipvx9lt.dat")) << "named once";

    // Reporting has emptied the list, so no second message comes; an empty callback is accepted.
    UnsavedFiles::report (reporter, {});
    EXPECT_EQ (reporter.messages.size(), 1) << "said once";
}
