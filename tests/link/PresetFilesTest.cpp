/*
 * Pins the byte layout of the program and bank files made from a PlugBank, and checks that they
 * read back whole and that a file which does not fit is refused without touching the bank. The
 * fixture supplies a bank whose 64 records all differ and a scratch folder that goes away with it.
 * The layout tests compare blocks in memory; the others write through the folder and read into the
 * same bank or a new one. Proposed file names are tested apart, without the fixture.
 */
#include "link/PresetFiles.h"
#include "link/ProgramFolder.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

namespace
{
using Bytes = std::vector<juce::uint8>;

// Copies count bytes starting at from, cut at the end of the block, or the whole rest when count
// is left out. from must not lie past the end, or the range would run backwards.
Bytes bytesOf (const juce::MemoryBlock& b, size_t from, size_t count = std::string::npos)
{
    auto* d = static_cast<const juce::uint8*> (b.getData());
    // npos is tested first because adding a nonzero from to it would wrap round to a small number.
    const size_t end = count == std::string::npos ? b.getSize() : juce::jmin (b.getSize(), from + count);
    return Bytes (d + from, d + end);
}

// strlen stops at the first zero byte, so the headers below give their zeros as separate lists of
// numbers.
Bytes text (const char* s)
{
    return Bytes (s, s + strlen (s));
}


// GoogleTest builds a new fixture for each test, so slots changed by one test do not reach the
// next.
struct PresetFilesTest : testing::Test
{
    PlugBank bank;
    juce::File folder = ProgramFolder::getDataFolder().getChildFile ("presets");

    PresetFilesTest()
    {
        folder.createDirectory();
        bank.loadDefaultBank();
        for (int slot = 0; slot < 64; ++slot)
        {
            auto record = bank.getRecord (slot);
            // 299 is the last byte of a 300-byte record. The edit counts only once setRecord has
            // put the record back.
            static_cast<juce::uint8*> (record.getData())[299] = (juce::uint8) slot; // tell slots apart
            bank.setRecord (slot, record);
        }
        // 26 characters, two more than a record keeps, so reading the name back also shows where
        // it is cut.
        bank.setRecordName (5, "Slot five arrangement name");
    }
    ~PresetFilesTest() override { folder.deleteRecursively(); }
};
} // namespace

TEST_F (PresetFilesTest, ProgramFileHeaderIsGolden)
{
    const auto file = PresetFiles::makeProgramPresetFile (bank, 5);
    // 60 header bytes, a 29-byte tag and the 300-byte record.
    ASSERT_EQ (file.getSize(), 389u);
    // Sizes are big-endian: 0x017D is 381, the file less its first 8 bytes, and 0x0149 is 329, the
    // tag and the record. The name field is 28 bytes wide but takes only 23 characters, then a
    // space and four zeros.
    const Bytes header = join ({ text ("CcnK"), { 0, 0, 0x01, 0x7D }, text ("FPCh"), { 0, 0, 0, 1 }, text ("VX9L"),
                                 { 0, 1, 0, 0 }, { 0, 0, 0x09, 0x0A }, text ("Slot five arrangement n"), { ' ', 0, 0, 0, 0 },
                                 { 0, 0, 0x01, 0x49 } });
    EXPECT_EQ (bytesOf (file, 0, 60), header);
    EXPECT_EQ (bytesOf (file, 60, 29), text ("VX9LTPluginSettingsVersion100"));
    EXPECT_EQ (bytesOf (file, 89), bytesOf (bank.getRecord (5)));
}

TEST_F (PresetFilesTest, BankFileHeaderIsGolden)
{
    const auto file = PresetFiles::makeBankPresetFile (bank, PresetFiles::fxbForm);
    // The 160-byte header and a chunk of 19227 bytes, which is 64 records of 300 and 27 bytes
    // more.
    ASSERT_EQ (file.getSize(), 19387u);
    Bytes header = join ({ text ("CcnK"), { 0, 0, 0x4B, 0xB3 }, text ("FBCh"), { 0, 0, 0, 1 }, text ("VX9L"), { 0, 1, 0, 0 }, { 0, 0, 0, 64 } });
    // Zeros fill bytes 28 to 155, so the chunk size 0x4B1B (19227) lands at 156 and the chunk
    // itself starts at 160.
    header.resize (156, 0);
    header = join ({ header, { 0, 0, 0x4B, 0x1B } });
    EXPECT_EQ (bytesOf (file, 0, 160), header);
    juce::MemoryBlock chunk;
    bank.writeBankState (chunk);
    EXPECT_EQ (bytesOf (file, 160), bytesOf (chunk));

    EXPECT_EQ (PresetFiles::makeBankPresetFile (bank, PresetFiles::bareChunkForm), chunk);
    EXPECT_EQ (PresetFiles::makeBankPresetFile (bank, 7).getSize(), 0u);
}

TEST_F (PresetFilesTest, FilesRoundTrip)
{
    // A bank file of either form read back gives the same 64 records.
    for (int form : { (int) PresetFiles::fxbForm, (int) PresetFiles::bareChunkForm })
    {
        const auto f = folder.getChildFile ("bank" + juce::String (form) + ".fxb");
        ASSERT_TRUE (PresetFiles::writeBankPresetFile (bank, f, form));
        PlugBank fresh;
        ASSERT_TRUE (PresetFiles::readBankPresetFile (fresh, f)) << form;
        EXPECT_EQ (fresh.getBankData(), bank.getBankData()) << form;
    }
    // A form that is not known must fail without leaving a file behind.
    EXPECT_FALSE (PresetFiles::writeBankPresetFile (bank, folder.getChildFile ("none.fxb"), 3));
    EXPECT_FALSE (folder.getChildFile ("none.fxb").exists());

    // A program file written from slot 5 and read into slot 9: slot 9 equals slot 5, name too.
    const auto p = folder.getChildFile ("five.fxp");
    ASSERT_TRUE (PresetFiles::writeProgramPresetFile (bank, p, 5));
    // The neighbour of slot 9 is kept to show that the read does not spill into it.
    const auto before8 = bank.getRecord (8);
    ASSERT_TRUE (PresetFiles::readProgramPresetFile (bank, p, 9));
    EXPECT_EQ (bank.getRecord (9), bank.getRecord (5));
    EXPECT_EQ (bank.getRecordName (9), "Slot five arrangement na");
    EXPECT_EQ (bank.getRecord (8), before8);
    EXPECT_FALSE (PresetFiles::readProgramPresetFile (bank, p, 64));

    // A name that holds the tag's text does not move the record.
    bank.setRecordName (6, "x VX9LTPluginSettings");
    ASSERT_TRUE (PresetFiles::writeProgramPresetFile (bank, p, 6));
    ASSERT_TRUE (PresetFiles::readProgramPresetFile (bank, p, 10));
    EXPECT_EQ (bank.getRecord (10), bank.getRecord (6));
}

TEST_F (PresetFilesTest, ForeignOrBrokenFilesChangeNothing)
{
    const auto program = bytesOf (PresetFiles::makeProgramPresetFile (bank, 5));
    const auto bankFile = bytesOf (PresetFiles::makeBankPresetFile (bank, PresetFiles::fxbForm));
    // Both helpers take the bytes by value, so the good file stays whole for the next case.
    auto changed = [] (Bytes b, size_t at, juce::uint8 v) { b[at] = v; return b; };
    auto cut = [] (Bytes b, size_t n) { b.resize (n); return b; };

    struct Case
    {
        const char* what;
        Bytes bytes;
    };
    // Byte 8 starts the kind, 19 ends the plug-in id, 59 is the low byte of the chunk size and 61
    // is the tag's second letter. The bare state is refused because a program, unlike a bank, has
    // no form without a header.
    const Case programCases[] = {
        { "empty", {} },
        { "truncated inside the record", cut (program, 388) },
        { "header only", cut (program, 60) },
        { "wrong magic", changed (program, 0, 'X') },
        { "wrong kind", changed (program, 8, 'X') },
        { "bank kind", changed (program, 9, 'B') },
        { "wrong plug-in id", changed (program, 19, 'M') },
        { "short chunk size", changed (program, 59, 0x48) },
        { "wrong tag", changed (program, 61, 'y') },
        { "bare arrangement state", Bytes (program.begin() + 60, program.end()) },
        { "bank file", bankFile },
    };
    const auto f = folder.getChildFile ("in.fxp");
    for (const auto& c : programCases)
    {
        f.replaceWithData (c.bytes.data(), c.bytes.size());
        const auto before = bank.getBankData();
        EXPECT_FALSE (PresetFiles::readProgramPresetFile (bank, f, 9)) << c.what;
        EXPECT_EQ (bank.getBankData(), before) << c.what;
    }

    // Eight zeros before the chunk make 19235 bytes, the size of neither form, so a chunk that is
    // whole but out of place must fail too.
    const Case bankCases[] = {
        { "empty", {} },
        { "truncated", cut (bankFile, 19386) },
        { "bare chunk truncated", Bytes (bankFile.begin() + 160, bankFile.end() - 1) },
        { "wrong magic", changed (bankFile, 3, 'k') },
        { "program kind", changed (bankFile, 9, 'P') },
        { "wrong plug-in id", changed (bankFile, 16, 'W') },
        { "wrong chunk size", changed (bankFile, 159, 0x1A) },
        { "wrong tag", changed (bankFile, 170, '-') },
        { "chunk moved within the header", join ({ Bytes (8, 0), Bytes (bankFile.begin() + 160, bankFile.end()) }) },
        { "program file", program },
    };
    const auto g = folder.getChildFile ("in.fxb");
    for (const auto& c : bankCases)
    {
        g.replaceWithData (c.bytes.data(), c.bytes.size());
        // A new bank for each case, with a name in slot 0 that a record taken from the file would
        // replace.
        PlugBank target;
        target.setRecordName (0, "Kept");
        EXPECT_FALSE (PresetFiles::readBankPresetFile (target, g)) << c.what;
        EXPECT_EQ (target.getRecordName (0), "Kept                    ") << c.what;
    }
    EXPECT_FALSE (PresetFiles::readBankPresetFile (bank, folder.getChildFile ("missing.fxb")));
}

TEST_F (PresetFilesTest, FailedWritesAreReported)
{
    // Even as root nothing can be renamed over a folder that holds something, or written
    // under a "folder" that is a file.
    const auto occupied = folder.getChildFile ("taken.fxb");
    // create also makes missing parent folders, so this turns taken.fxb into a folder that is not
    // empty.
    occupied.getChildFile ("inside").create();
    EXPECT_FALSE (PresetFiles::writeBankPresetFile (bank, occupied, PresetFiles::fxbForm));
    EXPECT_TRUE (occupied.getChildFile ("inside").existsAsFile());

    const auto notAFolder = folder.getChildFile ("plain");
    notAFolder.create();
    EXPECT_FALSE (PresetFiles::writeProgramPresetFile (bank, notAFolder.getChildFile ("x.fxp"), 0));
}

TEST (PresetFileNames, ProposedNamesAreFileNames)
{
    struct Case
    {
        const char* name;
        const char* proposed;
    };
    // Slashes become spaces, other characters barred from file names are dropped, and leading dots
    // and outer spaces go: "../../etc/passwd" ends as "etc passwd". When nothing is left, as with
    // "////", the name is "Arrangement".
    const Case cases[] = {
        { "EDM                     ", "EDM.fxp" },
        { "Rock/Pop\\Live", "Rock Pop Live.fxp" },
        { "../../etc/passwd", "etc passwd.fxp" },
        { "a:b*c?d\"e<f>g|h", "abcdefgh.fxp" },
        { "", "Arrangement.fxp" },
        { "////", "Arrangement.fxp" },
        { "------------------------", "------------------------.fxp" },
    };
    for (const auto& c : cases)
    {
        const auto proposed = PresetFiles::proposedPresetFileName (c.name, ".fxp");
        EXPECT_EQ (proposed, c.proposed) << c.name;
        EXPECT_FALSE (proposed.containsAnyOf ("/\\:*?\"<>|")) << c.name;
    }
    EXPECT_EQ (PresetFiles::proposedPresetFileName (juce::String::charToString (1) + "x" + juce::String::charToString (127), ".fxb"), "x.fxb");
}
