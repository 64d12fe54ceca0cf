// Two running copies of the program on one program folder that save every file at the same
// moment, as both do when the session ends: round after round, each file keeps what both
// changed.

#include "browsers/WynFile.h"
#include "link/FileSaveLock.h"
#include "link/MidiCntrState.h"
#include "link/PresetBankFile.h"
#include "link/PresetFiles.h"
#include "link/ProgramFolder.h"
#include "link/UnsavedFiles.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <map>
#include <set>
#include <thread>

namespace simultaneousSaves
{
/** One running copy: its banks and caches, its bank page's file and its library. */
struct Copy
{
    explicit Copy (const char* t) : tag (t)
    {
        bankFile.read (state.arrangementBank, ProgramFolder::getPresetBankFile(), false);
        library.loadDefaultLibrary();
    }

    /** Entry n of a bank, renamed (the name is the first 20 bytes of a program or a setup). */
    void renameEntry (int type, int n, const juce::String& name)
    {
        auto* bank = state.model.getBank (type);
        auto entry = bank->copyEntry (n);
        ASSERT_GT (entry.getSize(), 20u) << type << " " << n;
        juce::MemoryBlock field (20);
        field.fillWith (' ');
        field.copyFrom (name.toRawUTF8(), 0, (size_t) name.length());
        entry.copyFrom (field.getData(), 0, 20);
        const juce::ScopedLock sl (state.stateLock);
        ASSERT_TRUE (bank->replaceEntry (n, entry));
    }

    /** Every file a copy merges with what the other wrote. The library's save touches its
        entries and the file, no framework object, so a worker may run it. */
    bool saveAll()
    {
        bool saved = state.saveObjectCaches();
        saved = bankFile.write (state.arrangementBank, ProgramFolder::getPresetBankFile()) && saved;
        return library.saveIntoLibraryFile() && saved;
    }

    juce::String tag;
    MidiCntrState state;
    PresetBankFile bankFile;
    WynFile library { ProgramFolder::getLibraryFile() };
};

juce::StringArray namesInLibrary()
{
    WynFile list { ProgramFolder::getLibraryFile() };
    juce::StringArray names;
    if (list.loadLibraryFile (ProgramFolder::getLibraryFile()))
        for (int i = 0; i < list.getNumItems(); ++i)
            names.add (WynFile::getItemName (list.getItem (i)));
    return names;
}

TEST (TwoCopiesOnOneFolder, ThreadedSavesAtTheSameMomentKeepEveryChangeOfBoth)
{
    constexpr int rounds = 50;
    // The slots renamed, A the even ones and B the odd ones, over and over; the entries one
    // up (numbers start at 1).
    constexpr int places = PlugBank::numSlots;
    constexpr int types[] = { 138, 155 };
    Copy a ("A"), b ("B");
    Copy* const copies[] = { &a, &b };
    for (int type : types)
        ASSERT_TRUE (a.state.model.getBank (type)->exists (places)) << "the factory bank holds every entry renamed";

    // What each file should hold: a program and a setup, a library entry and a bank slot of
    // each copy per round.
    std::map<std::pair<int, int>, juce::String> entries;
    std::map<int, juce::String> slots;
    juce::StringArray libraryEntries, lost;
    std::set<juce::String> seen;
    // A change lost stays lost: it is counted in the round it went.
    const auto lose = [&] (int round, const juce::String& what) {
        if (seen.insert (what).second)
            lost.add ("round " + juce::String (round) + ": " + what);
    };
    for (int round = 0; round < rounds; ++round)
    {
        for (int c = 0; c < 2; ++c)
        {
            auto& copy = *copies[c];
            const auto name = copy.tag + " " + juce::String (round);
            const int n = (2 * round + c) % places;
            for (int type : types)
            {
                copy.renameEntry (type, n + 1, name);
                entries[{ type, n + 1 }] = name;
            }
            copy.state.arrangementBank.setRecordName (n, name);
            slots[n] = name;
            juce::MemoryBlock state (32, true);
            state[0] = (char) round;
            state[1] = (char) c;
            copy.library.addItem (name, state);
            libraryEntries.add (name);
        }

        std::atomic<int> ready { 0 };
        bool saved[2] = {};
        const auto save = [&] (int c) {
            // Both at once: neither starts before the other is ready.
            ++ready;
            while (ready.load() < 2)
                std::this_thread::yield();
            saved[c] = copies[c]->saveAll();
        };
        std::thread first (save, 0), second (save, 1);
        first.join();
        second.join();

        for (int c = 0; c < 2; ++c)
            if (! saved[c])
                lose (round, copies[c]->tag + "'s save " + juce::String (round) + " failed");
        for (int type : types)
        {
            ObjBank bank;
            bank.indexBank (type, ProgramFolder::readFileData (VX7Class::getCacheFile (type), ProgramFolder::cacheFileLimit), 8191);
            for (const auto& [key, name] : entries)
                if (key.first == type && (! bank.exists (key.second) || bank.getEntryName (key.second).trimEnd() != name))
                    lose (round, "cache " + juce::String (type) + " entry " + juce::String (key.second) + " " + name);
        }
        PlugBank bank;
        const bool bankRead = PresetFiles::readBankPresetFile (bank, ProgramFolder::getPresetBankFile());
        for (const auto& [slot, name] : slots)
            if (! bankRead || bank.getRecordName (slot).trimEnd() != name)
                lose (round, "bank slot " + juce::String (slot) + " " + name);
        const auto inLibrary = namesInLibrary();
        for (const auto& name : libraryEntries)
            if (! inLibrary.contains (name))
                lose (round, "library entry " + name);
    }
    EXPECT_TRUE (lost.isEmpty()) << lost.size() << " losses in " << rounds << " rounds:\n" << lost.joinIntoString ("\n");
}

TEST (TwoCopiesOnOneFolder, ThreadedSavesOfFilesHeldElsewhereFailReportedWithinTheWait)
{
    Copy a ("A");
    ASSERT_TRUE (a.saveAll());
    a.renameEntry (138, 1, "A one");
    a.state.arrangementBank.setRecordName (0, "A slot");
    a.library.addItem ("A entry", juce::MemoryBlock (32, true));
    const juce::File files[] = { VX7Class::getCacheFile (138), ProgramFolder::getPresetBankFile(), ProgramFolder::getLibraryFile() };
    std::vector<Bytes> before;
    for (const auto& f : files)
        before.push_back (bytesOfFile (f));
    UnsavedFiles::takeMessage();
    {
        // Another copy in the middle of its saves of all three.
        const FileSaveLock programs (files[0]), bank (files[1]), library (files[2]);
        ASSERT_TRUE (programs.isHeld() && bank.isHeld() && library.isHeld());
        bool saved[3] = { true, true, true };
        const auto start = juce::Time::getMillisecondCounterHiRes();
        std::thread caches ([&] { saved[0] = a.state.saveObjectCaches(); });
        std::thread bankPage ([&] { saved[1] = a.bankFile.write (a.state.arrangementBank, files[1]); });
        saved[2] = a.library.saveIntoLibraryFile();
        caches.join();
        bankPage.join();
        const auto waited = juce::Time::getMillisecondCounterHiRes() - start;
        EXPECT_GE (waited, FileSaveLock::saveWaitMs - 10.0);
        EXPECT_LT (waited, 2.0 * FileSaveLock::saveWaitMs) << "each waits its bound, and no more";
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_FALSE (saved[i]) << files[i].getFileName();
            EXPECT_EQ (bytesOfFile (files[i]), before[(size_t) i]) << files[i].getFileName() << " left as the other copy has it";
        }
        const auto message = UnsavedFiles::takeMessage();
        for (const auto& f : files)
            EXPECT_TRUE (message.contains (f.getFileName())) << message;
    }

    // What the failed saves held is written by the next one.
    ASSERT_TRUE (a.saveAll());
    ObjBank programs;
    programs.indexBank (138, ProgramFolder::readFileData (files[0], ProgramFolder::cacheFileLimit), 8191);
    EXPECT_EQ (programs.getEntryName (1).trimEnd(), "A one");
    PlugBank bank;
    ASSERT_TRUE (PresetFiles::readBankPresetFile (bank, files[1]));
    EXPECT_EQ (bank.getRecordName (0).trimEnd(), "A slot");
    EXPECT_TRUE (namesInLibrary().contains ("A entry"));
}
} // namespace simultaneousSaves
