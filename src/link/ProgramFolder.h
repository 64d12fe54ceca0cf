#pragma once

#include <juce_core/juce_core.h>

#include <functional>

/** Where the program keeps its own files, and the small routines that read and
    replace them whole. */
class ProgramFolder
{
public:
    /** The most bytes the program reads of one of its files. Each is far above what the
        program writes (a settings or port file of a few hundred bytes, 96 bytes of
        favourites, arrangement and preset files under 20 KB, an object bank of at most
        about 18 MB); a larger file is refused unread and handled as a damaged one. */
    static constexpr juce::int64 smallFileLimit = 64 * 1024;
    static constexpr juce::int64 cacheFileLimit = 64 * 1024 * 1024;

    /** How many damaged files of one name are kept aside; the oldest go first. */
    static constexpr int keptDamagedFiles = 3;

    /** The user's application-data folder. The environment variable VX9LT_APPDATA,
        when set, names a folder to use instead (tests point it at a temporary folder). */
    static juce::File getAppDataDirectory();

    /** "PlugLT VX9 LT" followed by the platform's path separator. */
    static juce::String getDataFolderName();

    /** The program folder itself, created when missing. */
    static juce::File getDataFolder();
    /** Whether a file lies in the program folder (which this does not create). */
    static bool isInDataFolder (const juce::File& file);

    static constexpr const char* portFileName = "vx9ltports.dat";
    static constexpr const char* favoritesFileName = "Favorites.dat";
    /** The arrangement-bank view's own bank file. */
    static constexpr const char* presetBankFileName = "vx9ltPresetBank.dat";
    static constexpr const char* libraryFileName = "Lib.vx9ltarrlib";

    static juce::File getPortSettingsFile();
    static juce::File getSettingsFile();
    static juce::File getFavoritesFile();
    /** "Lib.vx9ltarrlib": the arrangement library that the library page loads and keeps. */
    static juce::File getLibraryFile();
    /** "preset bank.vx9ltarrbank": a bank chunk read when the processor is created, never written. */
    static juce::File getBankStateFile();
    /** "vx9ltPresetBank.dat": the bank page's own copy of the bank, in the ".fxb" layout. */
    static juce::File getPresetBankFile();

    /** The file's bytes; no bytes when it is missing, not a plain file, unreadable or larger
        than `limit`. A larger file sets `tooLarge` (when given) and is not read beyond the
        limit. */
    static juce::MemoryBlock readFileData (const juce::File& file, juce::int64 limit, bool* tooLarge = nullptr);

    /** The first `count` bytes of a plain file (fewer when it is shorter), without reading the rest. */
    static juce::MemoryBlock readFileStart (const juce::File& file, size_t count);

    /** Whether `file` is a plain file that holds exactly the `size` bytes at `data`. It is
        read in pieces through one small buffer, so a large file costs no allocation of its
        size, and the reading stops at the first piece that differs. */
    static bool fileHolds (const juce::File& file, const void* data, size_t size);

    /** Writes the bytes to a temporary file beside `file`, checks that every byte went out,
        flushes it to the disk and only then renames it over the old one, so a failed or cut
        short write leaves the old file as it was; a folder standing at `file` is refused,
        never replaced. `keepOldAs`, when not empty, keeps the file standing there as
        keepDamagedFile does with that `why`, once the new bytes are whole on the disk and
        before they take its place; a file that cannot be kept is not replaced. True when the
        bytes stand at `file`. Every file the program writes is written here. */
    static bool replaceFile (const juce::File& file, const void* data, size_t size, const juce::String& keepOldAs = {});
    /** Writes as replaceFile does; a failure in the program folder is noted for the message
        that says so (UnsavedFiles). */
    static bool writeFileData (const juce::File& file, const void* data, size_t size, const juce::String& keepOldAs = {});
    static bool writeFileData (const juce::File& file, const juce::MemoryBlock& block, const juce::String& keepOldAs = {});
    static bool replaceFileWithData (const juce::File& file, const juce::MemoryBlock& block);

    /** One character per byte (the byte's value), NUL bytes left out; linear in the size. */
    static juce::String textOfBytes (const void* data, size_t size);

    /** A kind of file that the program reads back: the most bytes it reads of it and whether
        bytes read (never more than the limit) are of use to it. */
    struct FileKind
    {
        juce::int64 limit;
        std::function<bool (const juce::MemoryBlock&)> usable;
    };

    /** Writes one of the program's own files as writeFileData does. A file standing there
        that the program could not use (larger than the kind's limit, unreadable, or refused by
        its test) is kept as "damaged" (in place of `keepOldAs`); when it cannot be kept
        nothing is written, so it is never overwritten (false, noted as not saved). */
    static bool rewriteFile (const juce::File& file, const void* data, size_t size, const FileKind& kind, const juce::String& keepOldAs = {});
    static bool rewriteFile (const juce::File& file, const juce::MemoryBlock& block, const FileKind& kind, const juce::String& keepOldAs = {});

    /** Whether a name is one that writeFileData gives the temporary file beside one of the
        program's own files: "." + its name without extension + "_temp" + up to eight hex
        digits (and the number the framework adds when that name is taken) + its extension,
        as ".O_SetupData_temp3bc4dbe6.dat". */
    static bool isOwnTemporaryFileName (const juce::String& fileName);
    /** A temporary file that no save is still writing: untouched for this long. */
    static constexpr int staleTemporarySeconds = 60;
    /** Removes the program's own temporary files that a save killed before its rename left
        in the program folder; a file of any other name stays. The number removed. */
    static int removeStaleTemporaryFiles();

    /** Keeps the file as "<name>.damaged-<yyyy-mm-dd-hhmm>" beside it (with "-2", "-3", ...
        when that name is taken) and removes the oldest such files of that name beyond
        keptDamagedFiles. The file stays where it is: the kept one is a second name of it (a
        hard link) or, where the file system has none, a whole copy. The kept file, or an
        invalid file when it could not be made.
        `why` names other copies kept the same way: "before-receive" for a cache file that a
        transfer's removals would otherwise overwrite, "replaced" for a file whose entries
        another running copy changed and this one writes over. */
    static juce::File keepDamagedFile (const juce::File& file, const juce::String& why = "damaged");
    /** The kept damaged files (or copies of `why`) of a file's name, oldest first. */
    static juce::Array<juce::File> findDamagedFiles (const juce::File& file, const juce::String& why = "damaged");
};
