#include "MidiCntrState.h"
#include "FavoritesFile.h"
#include "ProgramFolder.h"
#include "SettingsFile.h"
#include "UnsavedFiles.h"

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
        const auto* bank = model.getBank (type);
        const auto file = VX7Class::getCacheFile (type);
        // What a transfer removed stays in the copy; a copy that cannot be made keeps the file.
        bool keptAside = true;
        if (cachesToKeepAside.test ((size_t) type) && file.existsAsFile() && file.getSize() > 0)
            keptAside = ProgramFolder::keepDamagedFile (file, "before-receive") != juce::File();
        if (keptAside)
            cachesToKeepAside.reset ((size_t) type);
        else
            UnsavedFiles::note (file);
        allWritten = bank != nullptr && keptAside
                     && ProgramFolder::rewriteFile (file, bank->getBytes(), bank->getSize(), VX7Class::cacheFileKind (type))
                     && allWritten;
    }
    return allWritten;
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
    const auto kept = ProgramFolder::keepCopyOf (file, "before-receive");
    if (kept != juce::File())
        cachesToKeepAside.reset ((size_t) type);
    return kept;
}
