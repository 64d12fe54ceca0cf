// Every file the program writes, saved on a disk that fills up or a program killed between
// two steps of the save: the file's place holds the old file or the whole new one, and a
// save that did not happen says so.

#include "browsers/WynFile.h"
#include "link/DiskWriter.h"
#include "link/FavoritesFile.h"
#include "link/MidiCntrState.h"
#include "link/PresetBankFile.h"
#include "link/ProgramFolder.h"
#include "link/SettingsFile.h"
#include "link/UnsavedFiles.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <set>

namespace failingDisk
{
/** The platform's disk with a given number of bytes left, or stopping at one step as a killed
    program does: that step and every later one fail. It counts the steps it was asked for. */
class TestDisk final : public DiskWriter
{
public:
    int steps = 0;
    int stopAt = 0; // the step the program is killed at, from 1; 0 never
    size_t space = std::numeric_limits<size_t>::max();
    bool links = true;
    std::function<void()> atStop; // looks at the folder as the killed program left it

    std::unique_ptr<Output> create (const juce::File& file) override
    {
        if (! step())
            return nullptr;
        auto real = platform.create (file);
        return real == nullptr ? nullptr : std::make_unique<Out> (*this, std::move (real));
    }
    bool link (const juce::File& file, const juce::File& link) override { return step() && links && platform.link (file, link); }
    bool replace (const juce::File& from, const juce::File& to) override { return step() && platform.replace (from, to); }

private:
    DiskWriter& platform = DiskWriter::current();

    bool step()
    {
        if (++steps == stopAt && atStop)
            atStop();
        return stopAt == 0 || steps < stopAt;
    }

    struct Out final : Output
    {
        Out (TestDisk& d, std::unique_ptr<Output> r) : disk (d), real (std::move (r)) {}
        size_t write (const void* data, size_t size) override
        {
            if (! disk.step())
                return 0;
            const auto n = real->write (data, juce::jmin (size, disk.space));
            disk.space -= n;
            return n;
        }
        bool flushToDisk() override { return disk.step() && real->flushToDisk(); }
        bool close() override { return disk.step() && real->close(); }
        TestDisk& disk;
        std::unique_ptr<Output> real;
    };
};

struct UsingDisk
{
    explicit UsingDisk (DiskWriter& disk) { DiskWriter::use (&disk); }
    ~UsingDisk() { DiskWriter::use (nullptr); }
};

/** One of the program's saves: `ready` puts the old file (and what another copy of the
    program wrote over it) in place and returns the save, true when it says it saved. */
struct Writer
{
    const char* what;
    juce::File file;
    const char* keptAs; // the copy of the old file the save keeps beside it, or nullptr
    std::function<std::function<bool()>()> ready;
};

using Save = std::function<bool()>;

void put (const juce::File& f, const juce::MemoryBlock& bytes)
{
    ASSERT_TRUE (ProgramFolder::replaceFile (f, bytes.getData(), bytes.getSize()));
}

juce::MemoryBlock text (const char* t) { return juce::MemoryBlock (t, std::strlen (t)); }

void removeKept (const juce::File& file)
{
    for (auto* why : { "damaged", "before-receive", "replaced" })
        for (const auto& f : ProgramFolder::findDamagedFiles (file, why))
            f.deleteFile();
}

std::vector<Writer> everyWriter()
{
    const auto settings = ProgramFolder::getSettingsFile();
    const auto favourites = ProgramFolder::getFavoritesFile();
    const auto ports = ProgramFolder::getPortSettingsFile();
    const auto programs = VX7Class::getCacheFile (138);
    const auto library = ProgramFolder::getLibraryFile();
    const auto users = ProgramFolder::getAppDataDirectory().getChildFile ("My set.vx9ltarrlib");
    const auto bank = ProgramFolder::getPresetBankFile();

    // A factory bank this run changed the first entry of.
    const auto factoryBank = [] (int type, bool keepBeforeReceive) {
        return [type, keepBeforeReceive] {
            const auto file = VX7Class::getCacheFile (type);
            put (file, VX7Class::readFactoryBlock (type));
            auto b = std::make_shared<ObjBank>();
            b->indexBank (type, VX7Class::readFactoryBlock (type), 8191);
            int first = 0;
            while (first < 8191 && ! b->exists (first))
                ++first;
            auto entry = b->copyEntry (first);
            EXPECT_GT (entry.getSize(), 20u);
            entry.copyFrom ("Saved entry name    ", 0, 20);
            EXPECT_TRUE (b->replaceEntry (first, entry));
            return Save ([type, b, file, keepBeforeReceive] { return MidiCntrState::saveObjectCache (type, *b, file, keepBeforeReceive); });
        };
    };
    // A library of the three built-in entries, loaded; `theirs` renames the first in the file
    // after it was loaded, as another copy of the program would.
    const auto libraryList = [] (const juce::File& file, bool intoItsFile, bool theirs) {
        return [file, intoItsFile, theirs] {
            {
                WynFile built { file };
                built.loadDefaultLibrary();
                EXPECT_TRUE (built.saveLibrary (file));
            }
            auto list = std::make_shared<WynFile> (file);
            EXPECT_TRUE (list->loadLibraryFile (file));
            if (theirs)
            {
                WynFile other { file };
                EXPECT_TRUE (other.loadLibraryFile (file));
                WynFile::renameItem (other.getItem (0), "Theirs");
                EXPECT_TRUE (other.saveIntoLibraryFile());
                WynFile::renameItem (list->getItem (0), "Ours");
            }
            // Over a page of a disk, under the framework's buffer.
            list->addItem ("Added", filled (4096, 7));
            return Save ([list, file, intoItsFile] { return intoItsFile ? list->saveIntoLibraryFile() : list->saveLibrary (file); });
        };
    };
    // The bank page's bank, read from the file; `theirs` as above, for slot 5.
    const auto presetBank = [bank] (bool theirs) {
        return [bank, theirs] {
            bank.deleteFile();
            {
                PlugBank b;
                PresetBankFile f;
                f.read (b, bank, false);
                EXPECT_TRUE (f.write (b, bank));
            }
            struct Ours { PlugBank b; PresetBankFile f; };
            auto ours = std::make_shared<Ours>();
            ours->f.read (ours->b, bank, true);
            if (theirs)
            {
                Ours other;
                other.f.read (other.b, bank, true);
                other.b.setRecordName (5, "Theirs five");
                EXPECT_TRUE (other.f.write (other.b, bank));
            }
            ours->b.setRecordName (5, "Ours five");
            return Save ([ours, bank] { return ours->f.write (ours->b, bank); });
        };
    };

    auto state = std::make_shared<MidiCntrState>();
    return {
        { "settings", settings, nullptr,
          [settings] {
              put (settings, text ("^|a|^^|b|^^|c|^"));
              return Save ([settings] { return SettingsFile::writeSettingsText (settings, "^|x|^^|y|^^|z|^^|w|^"); });
          } },
        { "damaged settings", settings, "damaged",
          [settings] {
              put (settings, text ("random text"));
              return Save ([settings] { return SettingsFile::writeSettingsText (settings, "^|x|^^|y|^^|z|^"); });
          } },
        { "port file", ports, nullptr,
          [ports, state] {
              put (ports, MidiCntrState::makePortFile ({ "Old in", "Old out", "NONE" }));
              return Save ([state] {
                  state->portNames = juce::StringArray { "New in", "New out", "NONE" };
                  state->loadOrSavePortSettings (1);
                  return UnsavedFiles::isEmpty();
              });
          } },
        { "favourites", favourites, nullptr,
          [favourites] {
              put (favourites, juce::MemoryBlock (96, true));
              return Save ([] { return FavoritesFile::saveFavoritesBlock (filled (96, 3)); });
          } },
        { "program cache", programs, nullptr, factoryBank (138, false) },
        { "program cache after a receive", programs, "before-receive", factoryBank (138, true) },
        // A few kilobytes: a disk that fills up cuts it inside the framework's buffer.
        { "intonation cache", VX7Class::getCacheFile (103), nullptr, factoryBank (103, false) },
        { "library", library, nullptr, libraryList (library, true, false) },
        { "library another copy changed", library, "replaced", libraryList (library, true, true) },
        { "library saved as a file of the user's", users, nullptr, libraryList (users, false, false) },
        { "preset bank", bank, nullptr, presetBank (false) },
        { "preset bank another copy changed", bank, "replaced", presetBank (true) },
    };
}

/** Whether the file's loss was noted for the message that says what was not saved. */
bool noted (const juce::File& file)
{
    return UnsavedFiles::takeMessage().contains (UnsavedFiles::describe (file.getFileName()));
}

/** What one save does on a disk that works: the old file's bytes and the new one's. */
struct Outcome
{
    Bytes before, after;
};

Outcome saveOnAWorkingDisk (const Writer& w)
{
    removeKept (w.file);
    const auto save = w.ready();
    Outcome o { bytesOfFile (w.file), {} };
    EXPECT_TRUE (save());
    o.after = bytesOfFile (w.file);
    EXPECT_TRUE (o.before != o.after) << "the save changes the file";
    const auto kept = w.keptAs == nullptr ? juce::Array<juce::File>() : ProgramFolder::findDamagedFiles (w.file, w.keptAs);
    EXPECT_EQ (kept.size(), w.keptAs == nullptr ? 0 : 1);
    if (! kept.isEmpty())
    {
        EXPECT_TRUE (bytesOfFile (kept[0]) == o.before) << "the old file is kept";
    }
    EXPECT_TRUE (UnsavedFiles::isEmpty());
    removeKept (w.file);
    return o;
}

/** Saves on the disk; the old file must stand there afterwards, the loss said. */
void expectFailedSave (const Writer& w, const Outcome& o, TestDisk& disk)
{
    removeKept (w.file);
    const auto save = w.ready();
    ASSERT_TRUE (bytesOfFile (w.file) == o.before);
    bool saved = true;
    {
        const UsingDisk using_ (disk);
        saved = save();
    }
    EXPECT_FALSE (saved);
    EXPECT_TRUE (bytesOfFile (w.file) == o.before) << "the old file stays";
    EXPECT_EQ (noted (w.file), ProgramFolder::isInDataFolder (w.file)) << "the message names it";
    // A kept copy, when one was made, is the old file whole.
    if (w.keptAs != nullptr)
    {
        for (const auto& kept : ProgramFolder::findDamagedFiles (w.file, w.keptAs))
            EXPECT_TRUE (bytesOfFile (kept) == o.before);
    }
}
} // namespace failingDisk

using namespace failingDisk;

TEST (SavesOnAFailingDisk, AKillBetweenAnyTwoStepsLeavesTheOldFileAndTheFailureIsSaid)
{
    for (const auto& w : everyWriter())
        for (bool links : { true, false })
        {
            SCOPED_TRACE (juce::String (w.what) + (links ? "" : ", a file system without links"));
            const auto o = saveOnAWorkingDisk (w);

            TestDisk counted;
            counted.links = links;
            {
                const auto save = w.ready();
                const UsingDisk using_ (counted);
                EXPECT_TRUE (save());
            }
            EXPECT_TRUE (bytesOfFile (w.file) == o.after);
            EXPECT_GE (counted.steps, 5) << "create, write, flush, close, rename";

            for (int n = 1; n <= counted.steps; ++n)
            {
                SCOPED_TRACE ("killed at step " + juce::String (n) + " of " + juce::String (counted.steps));
                TestDisk disk;
                disk.links = links;
                disk.stopAt = n;
                bool looked = false;
                disk.atStop = [&] {
                    looked = true;
                    const auto now = bytesOfFile (w.file);
                    EXPECT_TRUE (now == o.before || now == o.after) << "the old file or the whole new one, at the kill";
                };
                expectFailedSave (w, o, disk);
                EXPECT_TRUE (looked);
            }
        }
}

TEST (SavesOnAFailingDisk, ADiskThatFillsUpCutsNoFile)
{
    for (const auto& w : everyWriter())
        for (bool links : { true, false })
        {
            SCOPED_TRACE (juce::String (w.what) + (links ? "" : ", a file system without links"));
            const auto o = saveOnAWorkingDisk (w);
            // Without links the kept copy takes the old file's size again.
            const size_t needed = o.after.size() + (w.keptAs != nullptr && ! links ? o.before.size() : 0);
            for (size_t space : std::set<size_t> { 0, 1, 4096, o.after.size() - 1, needed - 1 })
            {
                if (space >= needed)
                    continue;
                SCOPED_TRACE (juce::String ((int) space) + " bytes free of " + juce::String ((int) needed) + " needed");
                TestDisk disk;
                disk.links = links;
                disk.space = space;
                expectFailedSave (w, o, disk);
            }

            // With just the space it needs, the save happens.
            removeKept (w.file);
            const auto save = w.ready();
            TestDisk disk;
            disk.links = links;
            disk.space = needed;
            {
                const UsingDisk using_ (disk);
                EXPECT_TRUE (save());
            }
            EXPECT_TRUE (bytesOfFile (w.file) == o.after);
            EXPECT_EQ (disk.space, 0u);
        }
}

#if JUCE_LINUX
// On a real file system that fills up (a small memory file system over the program folder,
// where this machine lets a test mount one), with one page fewer free than the new file needs.
TEST (SavesOnAFailingDisk, ARealFullFileSystemCutsNoFile)
{
    const auto folder = ProgramFolder::getDataFolder();
    const auto path = folder.getFullPathName().quoted();
    if (std::system (("mount -t tmpfs -o size=2m tmpfs " + path + " 2>/dev/null").toRawUTF8()) != 0)
        GTEST_SKIP() << "no file system can be mounted here";
    struct Unmount
    {
        juce::String path;
        ~Unmount() { std::system (("umount " + path).toRawUTF8()); }
    } unmount { path };

    const auto filler = folder.getChildFile ("filler");
    const auto fill = [&] (size_t pagesLeft) {
        filler.deleteFile();
        auto out = DiskWriter::current().create (filler);
        ASSERT_NE (out, nullptr);
        const juce::MemoryBlock page (4096, true);
        while (out->write (page.getData(), page.getSize()) == page.getSize())
        {
        }
        out.reset();
        std::error_code error;
        const auto full = std::filesystem::file_size (std::filesystem::u8path (filler.getFullPathName().toStdString()));
        std::filesystem::resize_file (std::filesystem::u8path (filler.getFullPathName().toStdString()), (full / 4096 - pagesLeft) * 4096, error);
        ASSERT_FALSE (error);
    };

    for (const auto& w : everyWriter())
    {
        SCOPED_TRACE (w.what);
        if (w.file.getParentDirectory() != folder)
            continue;
        const auto o = saveOnAWorkingDisk (w);
        removeKept (w.file);
        const auto save = w.ready();
        fill ((o.after.size() + 4095) / 4096 - 1);
        EXPECT_FALSE (save());
        EXPECT_TRUE (bytesOfFile (w.file) == o.before) << "the old file stays";
        EXPECT_TRUE (noted (w.file));
        filler.deleteFile();
    }
}
#endif
