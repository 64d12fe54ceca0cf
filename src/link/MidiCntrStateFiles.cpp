#include "MidiCntrState.h"
#include "FavoritesFile.h"
#include "FileSaveLock.h"
#include "ProgramFolder.h"
#include "SettingsFile.h"
#include "UnsavedFiles.h"
#include "model/CacheMerge.h"

// The settings, the favourites and the object caches on disk.

//==============================================================================
void MidiCntrState::loadOrSaveSettings (int mode)
{
    SettingsFile::loadOrSave (mode, settings, ProgramFolder::getSettingsFile());
}

bool MidiCntrState::loadFavoritesBlock()
{
    if (favoritesUnsaved)
        return false;
    favoritesBlock = FavoritesFile::loadFavoritesBlock();
    return true;
}

bool MidiCntrState::saveFavoritesBlock()
{
    favoritesUnsaved = ! FavoritesFile::saveFavoritesBlock (favoritesBlock);
    return ! favoritesUnsaved;
}

bool MidiCntrState::saveObjectCaches()
{
    // Arpeggiator presets and samples are never written.
    static constexpr int writtenAtExit[] = { 138, 155, 156, 133, 103, 163, 164, 112, 149 };
    bool allWritten = true;
    for (int type : writtenAtExit)
    {
        auto* bank = model.getBank (type);
        const auto file = VX7Class::getCacheFile (type);
        const bool written = bank != nullptr && saveObjectCache (type, *bank, file, cachesToKeepAside.test ((size_t) type));
        if (written)
        {
            cachesToKeepAside.reset ((size_t) type);
            bank->markSaved();
        }
        allWritten = written && allWritten;
    }
    return allWritten;
}

bool MidiCntrState::saveObjectCache (int type, const ObjBank& bank, const juce::File& file, bool keepBeforeReceive)
{
    // A folder standing in the file's place is not the program's to move.
    if (file.isDirectory())
    {
        UnsavedFiles::note (file);
        return false;
    }
    // Another copy's save of this file does not come between the read and the write.
    const FileSaveLock lock (file);
    if (! lock.isHeld())
        return false;
    const auto kind = VX7Class::cacheFileKind (type);
    bool tooLarge = false;
    const auto existing = ProgramFolder::readFileData (file, kind.limit, &tooLarge);
    const bool holdsNothing = ! tooLarge && existing.isEmpty() && file.getSize() == 0;
    const bool whole = ! tooLarge && ! existing.isEmpty() && kind.usable (existing);

    // Another copy of the program on this folder may have written the file since this one
    // read it: what this copy changed goes over what the file holds now, and a file that
    // holds a whole bank while this copy changed nothing is left as it is.
    if (whole && bank.getChangedEntries().empty() && ! keepBeforeReceive)
        return true;
    juce::MemoryBlock merged;
    juce::String keptAs = keepBeforeReceive ? "before-receive" : "";
    if (whole)
    {
        if (const auto result = CacheMerge::merge (bank, existing))
        {
            merged = result->block;
            if (keptAs.isEmpty())
                keptAs = result->damaged ? "damaged" : result->overwritesOtherCopy ? "replaced" : "";
        }
        else if (keptAs.isEmpty())
            keptAs = "replaced";
    }
    else if (! holdsNothing && keptAs.isEmpty())
        keptAs = "damaged";

    // What the write would lose stays in a copy; a copy that cannot be made keeps the file.
    const auto keep = holdsNothing ? juce::String() : keptAs;
    return merged.isEmpty() ? ProgramFolder::writeFileData (file, bank.getBytes(), bank.getSize(), keep)
                            : ProgramFolder::writeFileData (file, merged, keep);
}

void MidiCntrState::keepCacheAsideAtNextSave (int type)
{
    if (type >= 0 && type < (int) cachesToKeepAside.size())
        cachesToKeepAside.set ((size_t) type);
}

juce::File MidiCntrState::keepCacheAsideNow (int type)
{
    if (type < 0 || type >= (int) cachesToKeepAside.size() || ! cachesToKeepAside.test ((size_t) type))
        return {};
    const auto file = VX7Class::getCacheFile (type);
    if (! file.existsAsFile() || file.getSize() == 0)
        return {};
    // The file stays where it is, to be rewritten at the next save; the copy is the old one.
    const auto kept = ProgramFolder::keepDamagedFile (file, "before-receive");
    if (kept != juce::File())
        cachesToKeepAside.reset ((size_t) type);
    return kept;
}
