#include "PresetBankFile.h"
#include "FileSaveLock.h"
#include "PresetFiles.h"
#include "ProgramFolder.h"

#include <cstring>

bool PresetBankFile::read (PlugBank& bank, const juce::File& file, bool replaceBank)
{
    // Later builds show the bank in memory, and what this copy changed is counted from the
    // first look at the file.
    if (! synced.isEmpty())
        return false;
    const auto slots = PresetFiles::readBankPresetSlots (ProgramFolder::readFileData (file, ProgramFolder::smallFileLimit));
    if (slots.isEmpty())
    {
        synced = bank.getBankData();
        return false;
    }
    synced = slots;
    if (! replaceBank)
        return false;
    return PresetFiles::readBankPresetFile (bank, file);
}

bool PresetBankFile::write (const PlugBank& bank, const juce::File& file)
{
    // Another copy's save of this file does not come between the read and the write.
    const FileSaveLock lock (file);
    if (! lock.isHeld())
        return false;
    const auto ours = bank.getBankData();
    if (synced.getSize() != ours.getSize())
        synced = ours;
    const auto theirs = PresetFiles::readBankPresetSlots (ProgramFolder::readFileData (file, ProgramFolder::smallFileLimit));
    bool written = false;
    if (theirs.getSize() != ours.getSize())
    {
        // No bank there: a file that is no bank is kept aside rather than overwritten.
        written = ProgramFolder::rewriteFile (file, PresetFiles::makeBankPresetFile (ours, PresetFiles::fxbForm), PresetFiles::bankPresetFileKind());
    }
    else
    {
        auto merged = theirs;
        bool changed = false, overwritesOtherCopy = false;
        const auto* o = static_cast<const juce::uint8*> (ours.getData());
        const auto* t = static_cast<const juce::uint8*> (theirs.getData());
        const auto* s = static_cast<const juce::uint8*> (synced.getData());
        for (size_t at = 0; at < ours.getSize(); at += (size_t) PlugBank::recordSize)
        {
            const size_t n = (size_t) PlugBank::recordSize;
            if (std::memcmp (o + at, s + at, n) == 0 || std::memcmp (o + at, t + at, n) == 0)
                continue;
            changed = true;
            overwritesOtherCopy = overwritesOtherCopy || std::memcmp (t + at, s + at, n) != 0;
            merged.copyFrom (o + at, (int) at, n);
        }
        written = ! changed
                  || ProgramFolder::writeFileData (file, PresetFiles::makeBankPresetFile (merged, PresetFiles::fxbForm),
                                                   overwritesOtherCopy ? "replaced" : "");
    }
    if (written)
        synced = ours;
    return written;
}
