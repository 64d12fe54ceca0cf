// Start-up and shut-down with one file of a program folder damaged at a time: the run takes
// what it can from the file, the file written at quit is sound, and what the program could
// not use is kept aside rather than overwritten.

#include "link/EnvironmentVariables.h"
#include "link/MidiCntrState.h"
#include "link/ProgramFolder.h"
#include "link/SettingsFile.h"
#include "link/UnsavedFiles.h"
#include "support/Bytes.h"
#include "support/RecordingSaveFailureReporter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>

// One namespace for the whole file: its helpers share names with other tests' own.
namespace damagedProgramFolder
{
/** (The framework's own replace deletes the file for no bytes.) */
void put (const juce::File& f, const Bytes& bytes)
{
    // A FileOutputStream on an existing file starts at its end, so without this deletion the new
    // bytes would follow the old ones.
    f.deleteFile();
    juce::FileOutputStream out (f);
    ASSERT_TRUE (out.openedOk());
    // An empty vector may hand out a null pointer, so nothing is written for it and the opened
    // stream alone leaves a file of zero bytes. A failed ASSERT here ends only this helper, not
    // the test that called it.
    ASSERT_TRUE (bytes.empty() || out.write (bytes.data(), bytes.size()));
}

// The same size and seed give the same bytes in every run, so a failure with random content can be
// repeated.
Bytes randomBytes (size_t size, juce::int64 seed)
{
    juce::Random random (seed);
    Bytes b (size);
    for (auto& x : b)
        x = (juce::uint8) random.nextInt (256);
    return b;
}

// Used on both sides of a run: to count the entries a damaged file still holds, and to read back
// what was written at quit.
juce::StringArray entriesOf (const Bytes& b)
{
    return SettingsFile::splitSettingsEntries (SettingsFile::decodeSettingsText (b.data(), b.size()));
}

juce::File folder() { return ProgramFolder::getDataFolder(); }

// Deletes only the files directly in the folder, not those in subfolders. The list is complete
// before the first deletion.
void emptyFolder()
{
    for (const auto& f : folder().findChildFiles (juce::File::findFiles, false))
        f.deleteFile();
}

/** The files of a clean run: distinctive settings, two port names, an edited program. */
struct CleanRun
{
    // File contents by bare file name. Tests take them with at(), which throws if the clean run
    // did not write the file they want to damage.
    std::map<juce::String, Bytes> files;
    juce::StringArray settings;

    // Starts and quits the program once in an emptied folder, then takes a snapshot of every file
    // that run left. The files also stay on disk, so a test may use them without calling
    // restore().
    CleanRun()
    {
        emptyFolder();
        MidiCntrState state;
        // Entry 6 falls in the first half of the settings file and 44 in the second, so a file cut
        // in half keeps one and loses the other.
        state.settings.set (6, "777");
        state.settings.set (44, "5");
        state.portNames = juce::StringArray { "In A", "Out B", "NONE" };
        state.loadOrSavePortSettings (1);
        auto program = state.model.getBank (138)->copyEntry (1);
        // The name is the first 20 bytes of a program, and this text with its closing space is
        // exactly 20 characters. The change is made on a copy, so it must be put back with
        // replaceEntry before the save.
        program.copyFrom ("Cached program name ", 0, 20);
        state.model.getBank (138)->replaceEntry (1, program);
        state.saveStateAndClosePorts();
        // Copied after the save, so these are the values as the run left them and not just the two
        // set above.
        settings = state.settings;
        for (const auto& f : folder().findChildFiles (juce::File::findFiles, false))
            files[f.getFileName()] = bytesOfFile (f);
    }

    // Brings back exactly the clean files. Emptying first matters because a round may leave a
    // damaged copy kept aside, and the next round counts such copies and expects one at most.
    void restore() const
    {
        emptyFolder();
        for (const auto& [name, bytes] : files)
            put (folder().getChildFile (name), bytes);
    }
};

enum class Damage { empty, cutInHalf, randomOfTheSameSize, random5MB, anotherKind };
const char* nameOf (Damage d)
{
    switch (d)
    {
        case Damage::empty: return "empty";
        case Damage::cutInHalf: return "cut in half";
        case Damage::randomOfTheSameSize: return "random bytes of the same size";
        case Damage::random5MB: return "5 MB of random bytes";
        case Damage::anotherKind: return "a valid file of another kind";
    }
    return "";
}

// Makes the bad content from the clean content of the same file. The parameter another is used for
// anotherKind alone and has to be a sound file of a different format.
Bytes damaged (const Bytes& clean, Damage d, const Bytes& another)
{
    switch (d)
    {
        case Damage::empty: return {};
        // The division rounds down: 301 bytes would leave the first 150.
        case Damage::cutInHalf: return Bytes (clean.begin(), clean.begin() + (long) clean.size() / 2);
        case Damage::randomOfTheSameSize: return randomBytes (clean.size(), 7);
        // The size is 5242880 bytes whatever the clean file had, so here both the length and the
        // content are wrong.
        case Damage::random5MB: return randomBytes (5 * 1024 * 1024, 11);
        case Damage::anotherKind: return another;
    }
    return {};
}

const Damage allDamages[] = { Damage::empty, Damage::cutInHalf, Damage::randomOfTheSameSize, Damage::random5MB, Damage::anotherKind };

// For each damage, writes the bad settings file, starts and quits on it, then checks the values
// used in the run, the file written at quit and the copy kept aside.
TEST (DamagedProgramFolder, SettingsFile)
{
    const CleanRun clean;
    const auto name = SettingsFile::getSettingsFileName();
    juce::StringArray defaults;
    SettingsFile::writeDefaultSettings (defaults);

    for (auto d : allDamages)
    {
        SCOPED_TRACE (nameOf (d));
        clean.restore();
        const auto bad = damaged (clean.files.at (name), d, clean.files.at ("vx9ltports.dat"));
        put (ProgramFolder::getSettingsFile(), bad);
        {
            // The damage has to be on disk before this line, since the start reads the folder. The
            // inner scope ends the run before the written file is looked at.
            MidiCntrState state;
            // What the run used: the whole entries of a file cut short, the defaults for the rest.
            const int held = d == Damage::cutInHalf ? entriesOf (bad).size() : 0;
            if (d == Damage::cutInHalf)
            {
                // Entry 6 must be among those held and entry 44 must not, or the cut would fall
                // where it proves nothing about the two distinctive values.
                ASSERT_TRUE (held > 6 && held < 44) << held;
            }
            for (int i = 19; i < SettingsFile::entriesRead; ++i) // (10-18 and 42 are rewritten at start)
                if (i != 42)
                {
                    // With 25 entries held, entry 24 must have the clean run's value and entry 25
                    // the default. For the other kinds of damage held is 0, so each entry tested
                    // must be the default.
                    EXPECT_EQ (state.settings[i], i < held ? clean.settings[i] : defaults[i]) << "entry " << i;
                }
            // Tested by itself because entry 6 lies below the loop's first index.
            EXPECT_EQ (state.settings[6], held > 6 ? "777" : "");
            EXPECT_EQ (state.settings[47], "1");
            state.saveStateAndClosePorts();
        }
        const auto after = entriesOf (bytesOfFile (ProgramFolder::getSettingsFile()));
        // The count is the same for each damage: a file that was read only in part is still
        // written with its full number of entries.
        EXPECT_EQ (after.size(), 87) << "written whole";
        EXPECT_EQ (after[10], "333");

        const auto kept = ProgramFolder::findDamagedFiles (ProgramFolder::getSettingsFile());
        // An empty settings file has nothing to keep, and a cut one is used as far as it goes, so
        // neither leaves a copy. The port file and the caches differ: there a cut file is kept
        // aside too.
        const bool keptAside = d != Damage::empty && d != Damage::cutInHalf;
        ASSERT_EQ (kept.size(), keptAside ? 1 : 0);
        if (keptAside)
        {
            EXPECT_TRUE (bytesOfFile (kept[0]) == bad) << "kept as it was";
        }
    }
    // Leaves no damaged file for later tests that start on the same data folder. A failed ASSERT
    // skips this, but CleanRun empties the folder itself before it starts.
    emptyFolder();
}

TEST (DamagedProgramFolder, PortFile)
{
    const CleanRun clean;
    const auto file = MidiCntrState::getPortSettingsFile();
    const auto cleanPorts = clean.files.at (file.getFileName());
    // The port file holds three names, ended by 0x0F, 0x10 and 0x11 in turn. This is the file
    // expected when no port is chosen.
    const Bytes nones { 'N', 'O', 'N', 'E', 0x0F, 'N', 'O', 'N', 'E', 0x10, 'N', 'O', 'N', 'E', 0x11 };

    for (auto d : allDamages)
    {
        SCOPED_TRACE (nameOf (d));
        clean.restore();
        auto bad = damaged (cleanPorts, d, clean.files.at (SettingsFile::getSettingsFileName()));
        // The bytes are changed in bad itself before it is written, so the later comparisons with
        // the file and with the kept copy are made against what was really on disk.
        if (d == Damage::randomOfTheSameSize)
            for (auto& b : bad) // random names that could be read would be taken as names
                if (b == 0x0F || b == 0x10)
                    b = 'x';
        put (file, bad);
        {
            MidiCntrState state;
            // A port file is used whole or not at all. In the layout of nones the clean file is 16
            // bytes, so its half is "In A", 0x0F and "Out"; the first name is complete, yet all
            // three must be NONE.
            EXPECT_EQ (state.portNames, juce::StringArray ({ "NONE", "NONE", "NONE" }));
            // An empty file is replaced at once; anything else is left until the ports are saved.
            EXPECT_TRUE (bytesOfFile (file) == (d == Damage::empty ? nones : bad));
            // Until this call a damaged file that is not empty still stands as it was. Saving is
            // what moves it aside and puts the new one in its place.
            state.loadOrSavePortSettings (1); // the MIDI setup page closes with OK
            state.saveStateAndClosePorts();
        }
        EXPECT_TRUE (bytesOfFile (file) == nones);
        const auto kept = ProgramFolder::findDamagedFiles (file);
        ASSERT_EQ (kept.size(), d == Damage::empty ? 0 : 1);
        if (d != Damage::empty)
        {
            EXPECT_TRUE (bytesOfFile (kept[0]) == bad) << "kept as it was";
        }
    }
    emptyFolder();
}

// Damages the program cache, type 138, and uses the cache of type 155 both as the valid file of
// another kind and as the neighbour that must not change.
TEST (DamagedProgramFolder, ObjectCache)
{
    const CleanRun clean;
    const auto file = VX7Class::getCacheFile (138);
    const auto cleanCache = clean.files.at (file.getFileName());
    const auto factory = bytesOf (VX7Class::readFactoryBlock (138));

    for (auto d : allDamages)
    {
        SCOPED_TRACE (nameOf (d));
        clean.restore();
        const auto bad = damaged (cleanCache, d, clean.files.at (VX7Class::getCacheFile (155).getFileName()));
        put (file, bad);
        {
            MidiCntrState state;
            // Program 1 lies before the cut, so its edited name survives there. For the rest the
            // whole bank comes from the factory. Names are padded to 20 characters, hence trimEnd.
            EXPECT_EQ (state.model.programBank->bank.getEntryName (1).trimEnd(),
                       d == Damage::cutInHalf ? "Cached program name" : "Concert Grand");
            EXPECT_TRUE (state.model.programBank->bank.exists (257)) << "past the cut, from the factory";
            state.saveStateAndClosePorts();
        }
        // A cut cache is whole again (its lost tail was factory data); the others hold the factory bank.
        EXPECT_TRUE (bytesOfFile (file) == (d == Damage::cutInHalf ? cleanCache : factory));
        const auto kept = ProgramFolder::findDamagedFiles (file);
        // The cut cache counts as damaged although its first half was used, so it is both repaired
        // and kept aside.
        ASSERT_EQ (kept.size(), d == Damage::empty ? 0 : 1);
        if (d != Damage::empty)
        {
            EXPECT_TRUE (bytesOfFile (kept[0]) == bad) << "kept as it was";
        }
        EXPECT_TRUE (bytesOfFile (VX7Class::getCacheFile (155)) == clean.files.at (VX7Class::getCacheFile (155).getFileName()))
            << "the other caches are untouched";
    }
    emptyFolder();
}

// The caches here can be read as a whole but hold single bad entries. Only those entries may be
// replaced, and in the same start leftover temporary files are cleared by name and age.
TEST (DamagedProgramFolder, NamelessEntriesGiveWayToTheFactorysAndStaleTemporaryFilesGo)
{
    const CleanRun clean;
    clean.restore();
    const auto programs = VX7Class::getCacheFile (138), setups = VX7Class::getCacheFile (155);

    // Program 1 stored without its name (what a receive that lost the name stored), a user
    // program the same way, and a setup cut within its common block.
    auto damage = [] (const juce::File& file, int type, std::initializer_list<int> numbers, bool cut) {
        ObjBank bank;
        bank.indexBank (type, ProgramFolder::readFileData (file, ProgramFolder::cacheFileLimit), 8191);
        const auto whole = bytesOf (bank.copyStoredBytes (1));
        // Dropping the first 20 bytes removes the name and moves everything else forward; the cut
        // version keeps the name but ends after 300 bytes.
        const Bytes bad = cut ? Bytes (whole.begin(), whole.begin() + 300) : Bytes (whole.begin() + 20, whole.end());
        for (int n : numbers)
            ASSERT_TRUE (bank.setStoredBytes (n, bad.data(), bad.size()));
        // A whole entry beside them, to be found after the start as the cache has it.
        auto marked = bytesOf (bank.copyStoredBytes (3));
        // Exactly 20 characters, so the whole name field is overwritten and the terminating zero
        // is not copied.
        std::memcpy (marked.data(), "Kept from the cache ", 20);
        ASSERT_TRUE (bank.setStoredBytes (3, marked.data(), marked.size()));
        put (file, bytesOf (bank.getData()));
    };
    damage (programs, 138, { 1, 4097 }, false);
    damage (setups, 155, { 2 }, true);
    // Read after the damage and before the start, as the reference for the copies kept aside.
    const auto badPrograms = bytesOfFile (programs), badSetups = bytesOfFile (setups);

    // Temporary files of killed saves, old and new, and files of other names.
    const auto anHourAgo = juce::Time::getCurrentTime() - juce::RelativeTime::hours (1);
    const juce::StringArray stale { ".O_SetupData_temp3bc4dbe6.dat", ".Favorites_temp12ab34c5_2.dat", ".Lib_temp00ff.vx9ltarrlib" };
    // Each name misses one condition for removal: the first has another stem, the second lacks the
    // leading dot, the third has letters after _temp that are not hexadecimal, and the fourth fits
    // but is new.
    const juce::StringArray kept { ".MySet_temp3bc4dbe6.vx9ltarrlib", "O_SetupData_temp3bc4dbe6.dat", ".O_SetupData_tempXYZ.dat",
                                   ".O_ProgramData_temp7f2a9.dat" };
    for (const auto& name : stale)
        put (folder().getChildFile (name), Bytes (1000, 0x55));
    for (const auto& name : kept)
        put (folder().getChildFile (name), Bytes (10, 0x66));
    // Set after the files are written, because writing gives them the current time.
    for (const auto& name : stale)
        ASSERT_TRUE (folder().getChildFile (name).setLastModificationTime (anHourAgo));
    for (int i = 0; i < 3; ++i) // the last of them is one a save may be writing now
        ASSERT_TRUE (folder().getChildFile (kept[i]).setLastModificationTime (anHourAgo));

    // The expected names are read straight from the factory data, not from the running state, so
    // the check does not depend on the repair it tests.
    juce::String factoryProgram, factorySetup;
    {
        const auto factory = VX7Class::factoryBytes (138);
        ObjBank bank;
        bank.indexBankInPlace (138, factory.data, factory.size, 8191);
        factoryProgram = bank.getEntryName (1);
        const auto setupFactory = VX7Class::factoryBytes (155);
        ObjBank setupBank;
        setupBank.indexBankInPlace (155, setupFactory.data, setupFactory.size, 8191);
        factorySetup = setupBank.getEntryName (2);
    }
    {
        MidiCntrState state;
        for (const auto& name : stale)
            EXPECT_FALSE (folder().getChildFile (name).exists()) << name;
        for (const auto& name : kept)
            EXPECT_TRUE (folder().getChildFile (name).exists()) << name;

        EXPECT_EQ (state.model.programBank->bank.getEntryName (1), factoryProgram);
        EXPECT_EQ (state.model.programEdit[0]->getName(), factoryProgram) << "the channels load the factory's program 1";
        // Number 4097 is a user program with no factory entry to take its place, so it is left
        // out.
        EXPECT_FALSE (state.model.programBank->bank.exists (4097));
        EXPECT_EQ (state.model.setupBank->bank.getEntryName (2), factorySetup);
        // Entry 3 proves that the bank was not replaced as a whole: its changed name exists only
        // in the cache.
        EXPECT_EQ (state.model.programBank->bank.getEntryName (3), "Kept from the cache ");
        EXPECT_EQ (state.model.setupBank->bank.getEntryName (3), "Kept from the cache ");
        state.saveStateAndClosePorts();
    }
    // Kept aside as damaged, as they were; the caches written again hold the factory's entries.
    for (const auto& [file, bad] : { std::pair (programs, badPrograms), std::pair (setups, badSetups) })
    {
        const auto aside = ProgramFolder::findDamagedFiles (file);
        // One copy for each cache, even though the program cache had two bad entries.
        ASSERT_EQ (aside.size(), 1) << file.getFileName();
        EXPECT_TRUE (bytesOfFile (aside[0]) == bad) << file.getFileName();
    }
    ObjBank written;
    written.indexBank (138, ProgramFolder::readFileData (programs, ProgramFolder::cacheFileLimit), 8191);
    EXPECT_EQ (written.getEntryName (1), factoryProgram);
    EXPECT_FALSE (written.exists (4097));
    EXPECT_EQ (written.getEntryName (3), "Kept from the cache ");
    for (const auto& name : kept)
        folder().getChildFile (name).deleteFile();
    emptyFolder();
}

// A receive stores name bytes 20-127 as they come and the program's own names go up to 159:
// no name makes a program or multi of the caches damaged, at a factory number or a user one.
TEST (DamagedProgramFolder, EveryNameIsKeptAcrossAStartAndQuit)
{
    emptyFolder();
    std::vector<Bytes> names;
    for (juce::uint8 odd : { 0x14, 0x1F, 0x7F, 0x80, 0x9F, 0xFF })
    {
        Bytes name (20, ' ');
        std::memcpy (name.data(), "Test", 4);
        name[4] = odd;
        std::memcpy (name.data() + 5, "Pad", 3);
        // Each name is "Test", the odd byte, "Pad" and 12 spaces. 0x14 and 0x7F are the ends of
        // the received range, 0x9F is 159, the top of the program's own, and 0xFF lies beyond
        // both.
        names.push_back (name);
    }
    names.push_back (Bytes (20, ' '));
    names.push_back (Bytes (20, 0));

    std::map<std::pair<int, int>, Bytes> expected; // (type, number)
    for (int type : { 138, 155 })
    {
        const auto factory = VX7Class::factoryBytes (type);
        ObjBank bank;
        bank.indexBankInPlace (type, factory.data, factory.size, 8191);
        // Name 0 goes to numbers 1 and 4096, name 7 to 8 and 4103, so each type gets 16 renamed
        // entries, half of them at factory numbers and half at user ones.
        for (size_t i = 0; i < names.size(); ++i)
            for (int n : { 1 + (int) i, 4096 + (int) i })
            {
                auto entry = bytesOf (bank.copyStoredBytes (1 + (int) i));
                std::copy (names[i].begin(), names[i].end(), entry.begin());
                ASSERT_TRUE (bank.setStoredBytes (n, entry.data(), entry.size()));
                expected[{ type, n }] = entry;
            }
        put (VX7Class::getCacheFile (type), bytesOf (bank.getData()));
    }

    // The source of the entries is passed in, so the same comparison serves the running banks and
    // the files read back after quit.
    auto everyEntryIsAsItWas = [&] (std::function<Bytes (int type, int n)> stored) {
        for (const auto& [at, bytes] : expected)
            EXPECT_TRUE (stored (at.first, at.second) == bytes) << at.first << " " << at.second;
    };
    {
        MidiCntrState state;
        everyEntryIsAsItWas ([&] (int type, int n) { return bytesOf (state.model.getBank (type)->copyStoredBytes (n)); });
        // A change of this run's own, so that the quit writes both caches again.
        for (int type : { 138, 155 })
        {
            auto& bank = *state.model.getBank (type);
            const auto other = bank.copyStoredBytes (20);
            // Numbers 19 and 20 lie outside the entries under test. Finding them equal in the
            // files later proves that the caches were really written again.
            ASSERT_TRUE (bank.setStoredBytes (19, other.getData(), other.getSize()));
        }
        state.saveStateAndClosePorts();
    }
    std::map<int, ObjBank> written;
    for (int type : { 138, 155 })
    {
        const auto file = VX7Class::getCacheFile (type);
        written[type].indexBank (type, ProgramFolder::readFileData (file, ProgramFolder::cacheFileLimit), 8191);
        EXPECT_EQ (bytesOf (written[type].copyStoredBytes (19)), bytesOf (written[type].copyStoredBytes (20))) << "written at quit";
        EXPECT_TRUE (ProgramFolder::findDamagedFiles (file).isEmpty()) << file.getFileName();
    }
    everyEntryIsAsItWas ([&] (int type, int n) { return bytesOf (written[type].copyStoredBytes (n)); });
    emptyFolder();
}

TEST (DamagedProgramFolder, ReadOnlyFolderSaysWhatWasNotSavedAndChangesNothing)
{
    const CleanRun clean;
    const auto dir = folder();
    ASSERT_TRUE (dir.setReadOnly (true));
    const auto probe = dir.getChildFile ("probe");
    // Some users, such as root, can write in spite of the read-only flag, and then nothing below
    // would fail to save. The flag is taken off before the skip so that the folder can be emptied.
    if (probe.create().wasOk())
    {
        probe.deleteFile();
        dir.setReadOnly (false);
        emptyFolder();
        GTEST_SKIP() << "this user writes to read-only folders (the folder that cannot be made is tested instead)";
    }

    // Discards anything earlier tests left unreported, so that the one message counted below comes
    // from this run.
    UnsavedFiles::takeMessage();
    {
        MidiCntrState state;
        state.settings.set (6, "1280"); // the window was resized
        state.saveStateAndClosePorts();
    }
    RecordingSaveFailureReporter reporter;
    UnsavedFiles::report (reporter, {});
    // Done before the first ASSERT, since a failed one would leave the test with the folder still
    // locked.
    dir.setReadOnly (false);

    ASSERT_EQ (reporter.messages.size(), 1);
    const auto& message = reporter.messages[0];
    EXPECT_TRUE (message.contains (dir.getFullPathName())) << message;
    EXPECT_TRUE (message.contains ("the settings (orvaipvx9lt.dat)")) << message;
    EXPECT_TRUE (message.contains ("the programs (O_ProgramData.dat)")) << message;
    std::map<juce::String, Bytes> now;
    // Searches subfolders as well, so a file added there would also make the maps differ.
    for (const auto& f : dir.findChildFiles (juce::File::findFiles, true))
        now[f.getFileName()] = bytesOfFile (f);
    EXPECT_TRUE (now == clean.files) << "nothing changed, nothing added";
    emptyFolder();
}

TEST (DamagedProgramFolder, FolderThatCannotBeMadeIsNamedInTheMessage)
{
    const auto appData = ProgramFolder::getAppDataDirectory();
    // A plain file stands where the data folder's parent should be, so the folder below it cannot
    // be created.
    const auto notAFolder = appData.getChildFile ("not-a-folder");
    ASSERT_TRUE (notAFolder.replaceWithText ("a file where the folder should be"));
    UnsavedFiles::takeMessage();
    EnvironmentVariables::set ("VX9LT_APPDATA", notAFolder.getFullPathName());
    {
        MidiCntrState state;
        state.saveStateAndClosePorts();
    }
    // Set back before the expectations, so that a failure cannot send later tests to the wrong
    // place.
    EnvironmentVariables::set ("VX9LT_APPDATA", appData.getFullPathName());
    notAFolder.deleteFile();

    const auto message = UnsavedFiles::takeMessage();
    EXPECT_TRUE (message.contains (notAFolder.getChildFile ("PlugLT VX9 LT").getFullPathName())) << message;
    for (auto* what : { "the settings", "the chosen MIDI ports", "the programs", "the multis", "the FX chains", "the key maps",
                        "the intonation tables", "the shift patterns", "the velocity patterns", "the songs", "the algorithms" })
        EXPECT_TRUE (message.contains ("- " + juce::String (what) + " (")) << what;
    // Equal first and last positions mean a single mention. Both would be -1 if it were absent,
    // but the loop above has already required it.
    EXPECT_EQ (message.indexOf ("the settings"), message.lastIndexOf ("the settings")) << "written at start and at quit, named once";
}
} // namespace damagedProgramFolder
