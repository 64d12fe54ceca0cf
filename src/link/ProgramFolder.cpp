#include "ProgramFolder.h"
#include "DiskWriter.h"
#include "SettingsFile.h"
#include "UnsavedFiles.h"
#include "model/ByteText.h"
#include "model/ObjBankFormat.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

namespace
{
/** What one read of a file compared piece by piece takes. */
constexpr int pieceSize = 64 * 1024;

juce::File locateDataFolder()
{
    return ProgramFolder::getAppDataDirectory().getChildFile ("PlugLT VX9 LT");
}

/** Pipes and devices would block or never end when read. */
bool isPlainFile (const juce::File& file)
{
    std::error_code error;
    return std::filesystem::is_regular_file (std::filesystem::u8path (file.getFullPathName().toStdString()), error);
}

bool noteUnsaved (const juce::File& file)
{
    if (ProgramFolder::isInDataFolder (file))
        UnsavedFiles::note (file);
    return false;
}

/** The date and number of a kept file's name ("2026-12-16-1530" and 1, or "-1530-2" and 2)
    as one text that sorts oldest first; empty for names that the program did not make. */
juce::String keptOrder (const juce::String& fileName, const juce::String& prefix)
{
    if (! fileName.startsWith (prefix))
        return {};
    const auto rest = fileName.substring (prefix.length());
    const auto stamp = rest.substring (0, 15);
    static const char pattern[] = "0000-00-00-0000";
    for (int i = 0; i < 15; ++i)
        if (pattern[i] == '0' ? ! juce::CharacterFunctions::isDigit (stamp[i]) : stamp[i] != '-')
            return {};
    int number = 1;
    if (rest.length() > 15)
    {
        const auto suffix = rest.substring (15);
        if (! suffix.startsWith ("-") || suffix.length() < 2 || suffix.length() > 6 || ! suffix.substring (1).containsOnly ("0123456789"))
            return {};
        number = suffix.substring (1).getIntValue();
    }
    return stamp + juce::String (number).paddedLeft ('0', 5);
}

/** The names of the files that the program itself writes into its folder. */
juce::StringArray ownFileNames()
{
    juce::StringArray names { SettingsFile::getSettingsFileName(), ProgramFolder::portFileName, ProgramFolder::favoritesFileName,
                              ProgramFolder::presetBankFileName, ProgramFolder::libraryFileName };
    for (const auto& t : ObjBankFormat::types)
        if (t.cacheFile[0] != 0)
            names.add (t.cacheFile);
    return names;
}

juce::String keptPrefix (const juce::File& file, const juce::String& why)
{
    return file.getFileNameWithoutExtension() + "." + why + "-";
}

/** Whether a file that did not exist holds the bytes now: every byte written, flushed to the
    disk and the file closed without an error. */
bool writeWhole (DiskWriter& disk, const juce::File& file, const void* data, size_t size)
{
    auto out = disk.create (file);
    return out != nullptr && out->write (data, size) == size && out->flushToDisk() && out->close();
}

/** A whole copy of `from` at `to` (which did not exist), read in pieces; a copy cut short is
    removed. */
bool copyWhole (DiskWriter& disk, const juce::File& from, const juce::File& to)
{
    juce::FileInputStream in (from);
    if (! in.openedOk())
        return false;
    auto out = disk.create (to);
    if (out == nullptr)
        return false;
    juce::HeapBlock<char> buffer (pieceSize);
    juce::int64 copied = 0;
    bool whole = true;
    for (int n; whole && (n = in.read (buffer.get(), pieceSize)) > 0; copied += n)
        whole = out->write (buffer.get(), (size_t) n) == (size_t) n;
    whole = whole && in.getStatus().wasOk() && copied == in.getTotalLength() && out->flushToDisk() && out->close();
    if (! whole)
    {
        out.reset();
        to.deleteFile();
    }
    return whole;
}
} // namespace

juce::File ProgramFolder::getAppDataDirectory()
{
    const auto overridden = juce::SystemStats::getEnvironmentVariable ("VX9LT_APPDATA", {});
    if (overridden.isNotEmpty() && juce::File::isAbsolutePath (overridden))
        return juce::File (overridden);
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
}

juce::String ProgramFolder::getDataFolderName()
{
    return juce::String ("PlugLT VX9 LT") + juce::File::getSeparatorString();
}

juce::File ProgramFolder::getDataFolder()
{
    auto folder = locateDataFolder();
    if (! folder.isDirectory())
        folder.createDirectory();
    return folder;
}

bool ProgramFolder::isInDataFolder (const juce::File& file)
{
    return file.getParentDirectory() == locateDataFolder();
}

juce::File ProgramFolder::getPortSettingsFile()
{
    return getDataFolder().getChildFile (portFileName);
}

juce::File ProgramFolder::getSettingsFile()
{
    return getDataFolder().getChildFile (SettingsFile::getSettingsFileName());
}

juce::File ProgramFolder::getFavoritesFile()
{
    return getDataFolder().getChildFile (favoritesFileName);
}

juce::File ProgramFolder::getLibraryFile()
{
    return getDataFolder().getChildFile (libraryFileName);
}

juce::File ProgramFolder::getBankStateFile()
{
    return getDataFolder().getChildFile (juce::String ("preset bank") + ".vx9ltarrbank");
}

juce::File ProgramFolder::getPresetBankFile()
{
    return getDataFolder().getChildFile (presetBankFileName);
}

juce::MemoryBlock ProgramFolder::readFileData (const juce::File& file, juce::int64 limit, bool* tooLarge)
{
    if (tooLarge != nullptr)
        *tooLarge = false;
    juce::MemoryBlock block;
    if (! isPlainFile (file))
        return block;

    // The size is checked first, and the reading stops past the limit in case the file grows.
    bool over = file.getSize() > limit;
    if (! over)
    {
        juce::FileInputStream in (file);
        if (in.openedOk())
        {
            // In one piece into one allocation: a large file costs no more per byte than a small one.
            const auto expected = (size_t) juce::jlimit ((juce::int64) 0, limit + 1, in.getTotalLength());
            block.setSize (expected);
            size_t got = 0;
            while (got < expected)
            {
                const int n = in.read (static_cast<char*> (block.getData()) + got, (int) juce::jmin (expected - got, (size_t) (1 << 30)));
                if (n <= 0)
                    break;
                got += (size_t) n;
            }
            block.setSize (got);
            // A file that grew while it was read is read on, up to the limit.
            if (got == expected && (juce::int64) got <= limit)
                in.readIntoMemoryBlock (block, (ssize_t) (limit + 1 - (juce::int64) got));
        }
        over = (juce::int64) block.getSize() > limit;
    }
    if (over)
    {
        block.reset();
        if (tooLarge != nullptr)
            *tooLarge = true;
    }
    return block;
}

bool ProgramFolder::fileHolds (const juce::File& file, const void* data, size_t size)
{
    if (! isPlainFile (file))
        return false;
    juce::FileInputStream in (file);
    if (! in.openedOk() || in.getTotalLength() != (juce::int64) size)
        return false;
    juce::HeapBlock<char> buffer (pieceSize);
    for (size_t done = 0; done < size;)
    {
        const int n = in.read (buffer.get(), (int) juce::jmin (size - done, (size_t) pieceSize));
        if (n <= 0 || std::memcmp (buffer.get(), static_cast<const char*> (data) + done, (size_t) n) != 0)
            return false;
        done += (size_t) n;
    }
    // A file that grew while it was read holds more.
    char more = 0;
    return in.read (&more, 1) <= 0;
}

juce::MemoryBlock ProgramFolder::readFileStart (const juce::File& file, size_t count)
{
    juce::MemoryBlock block;
    if (isPlainFile (file))
    {
        juce::FileInputStream in (file);
        if (in.openedOk())
            in.readIntoMemoryBlock (block, (ssize_t) count);
    }
    return block;
}

bool ProgramFolder::replaceFile (const juce::File& file, const void* data, size_t size, const juce::String& keepOldAs)
{
    // Nothing is ever written where a folder stands, whatever a platform's rename would do
    // with it (the framework's, on Windows, took it and all it holds for the file it replaces).
    if (file.isDirectory())
        return false;
    auto parent = file.getParentDirectory();
    if (! parent.isDirectory() && ! parent.createDirectory())
        return false;

    auto& disk = DiskWriter::current();
    // Removed with this object unless the rename took it.
    juce::TemporaryFile temp (file, juce::TemporaryFile::useHiddenFile);
    if (! writeWhole (disk, temp.getFile(), data, size))
        return false;
    if (keepOldAs.isNotEmpty() && file.existsAsFile() && keepDamagedFile (file, keepOldAs) == juce::File())
        return false;
    return disk.replace (temp.getFile(), file);
}

bool ProgramFolder::writeFileData (const juce::File& file, const void* data, size_t size, const juce::String& keepOldAs)
{
    return replaceFile (file, data, size, keepOldAs) || noteUnsaved (file);
}

bool ProgramFolder::writeFileData (const juce::File& file, const juce::MemoryBlock& block, const juce::String& keepOldAs)
{
    return writeFileData (file, block.getData(), block.getSize(), keepOldAs);
}

bool ProgramFolder::replaceFileWithData (const juce::File& file, const juce::MemoryBlock& block)
{
    return writeFileData (file, block);
}

juce::String ProgramFolder::textOfBytes (const void* data, size_t size)
{
    return ByteText::fromBytes (static_cast<const juce::uint8*> (data), size);
}

bool ProgramFolder::rewriteFile (const juce::File& file, const void* data, size_t size, const FileKind& kind, const juce::String& keepOldAs)
{
    // A folder standing in the file's place is not the program's to move.
    if (file.isDirectory())
        return noteUnsaved (file);
    bool tooLarge = false;
    const auto existing = readFileData (file, kind.limit, &tooLarge);
    // An empty file holds nothing to lose; one that reads as nothing while it has bytes could not be read.
    const bool damaged = tooLarge || (file.getSize() > 0 && (existing.isEmpty() || ! kind.usable (existing)));
    return writeFileData (file, data, size, damaged ? juce::String ("damaged") : keepOldAs);
}

bool ProgramFolder::rewriteFile (const juce::File& file, const juce::MemoryBlock& block, const FileKind& kind, const juce::String& keepOldAs)
{
    return rewriteFile (file, block.getData(), block.getSize(), kind, keepOldAs);
}

bool ProgramFolder::isOwnTemporaryFileName (const juce::String& fileName)
{
    for (const auto& own : ownFileNames())
    {
        const auto dot = own.lastIndexOfChar ('.');
        const auto stem = "." + own.substring (0, dot) + "_temp", extension = own.substring (dot);
        if (! fileName.startsWith (stem) || ! fileName.endsWith (extension) || fileName.length() < stem.length() + extension.length() + 1)
            continue;
        // Up to eight hex digits; then, when the framework found that name taken, a number
        // (after "_" when the digits end in one).
        const auto middle = fileName.substring (stem.length(), fileName.length() - extension.length());
        int hex = 0;
        while (hex < middle.length() && hex < 8 && juce::String ("0123456789abcdef").containsChar (middle[hex]))
            ++hex;
        auto rest = middle.substring (hex);
        const bool underscore = rest.startsWithChar ('_');
        if (underscore)
            rest = rest.substring (1);
        if (hex > 0 && rest.length() <= 6 && rest.containsOnly ("0123456789") && ! (underscore && rest.isEmpty()))
            return true;
    }
    return false;
}

int ProgramFolder::removeStaleTemporaryFiles()
{
    const auto folder = locateDataFolder();
    if (! folder.isDirectory())
        return 0;
    const auto now = juce::Time::getCurrentTime();
    int removed = 0;
    for (const auto& f : folder.findChildFiles (juce::File::findFiles, false, ".*"))
        if (isOwnTemporaryFileName (f.getFileName()) && isPlainFile (f)
            && (now - f.getLastModificationTime()).inSeconds() >= staleTemporarySeconds && f.deleteFile())
            ++removed;
    return removed;
}

juce::File ProgramFolder::keepDamagedFile (const juce::File& file, const juce::String& why)
{
    if (! isPlainFile (file))
        return {};
    const auto folder = file.getParentDirectory();
    const auto name = keptPrefix (file, why) + juce::Time::getCurrentTime().formatted ("%Y-%m-%d-%H%M");
    auto kept = folder.getChildFile (name);
    for (int n = 2; kept.exists(); ++n)
    {
        if (n > 99999)
            return {};
        kept = folder.getChildFile (name + "-" + juce::String (n));
    }
    // Never a move: until its replacement is whole the file stays in its place.
    auto& disk = DiskWriter::current();
    if (! disk.link (file, kept) && ! copyWhole (disk, file, kept))
        return {};

    auto all = findDamagedFiles (file, why);
    for (int i = 0; i < all.size() - keptDamagedFiles; ++i)
        all.getReference (i).deleteFile();
    return kept;
}

juce::Array<juce::File> ProgramFolder::findDamagedFiles (const juce::File& file, const juce::String& why)
{
    const auto prefix = keptPrefix (file, why);
    std::vector<std::pair<juce::String, juce::File>> kept;
    for (const auto& f : file.getParentDirectory().findChildFiles (juce::File::findFiles, false, prefix + "*"))
        if (const auto order = keptOrder (f.getFileName(), prefix); order.isNotEmpty())
            kept.emplace_back (order, f);
    std::sort (kept.begin(), kept.end(), [] (const auto& a, const auto& b) { return a.first < b.first; });
    juce::Array<juce::File> files;
    for (const auto& k : kept)
        files.add (k.second);
    return files;
}
