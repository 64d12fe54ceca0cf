#pragma once

#include "PlugBank.h"

#include <juce_core/juce_core.h>

/** The arrangement-bank view's own bank file ("vx9ltPresetBank.dat", the ".fxb" layout),
    which every running copy of the program on the program folder shares. The processor
    keeps one: it remembers the 64 slots as this copy last read or wrote them, so that a
    write puts only the slots this copy changed since over what the file holds then, and
    leaves the slots another copy wrote. Message thread. */
class PresetBankFile
{
public:
    /** At the view's first build: remembers the file's slots (the bank's own when the file
        holds no bank) and, when `replaceBank`, puts them into the bank. True when the bank
        was replaced. Later builds read nothing. */
    bool read (PlugBank& bank, const juce::File& file, bool replaceBank);

    /** Writes the slots this copy changed over what the file holds now; a slot that the
        file holds changed too, to other bytes, is this copy's, the file kept aside first (as
        "<name>.replaced-<date>"). A file that holds no bank is kept aside as damaged and the
        whole bank written; one that holds every slot this copy changed is not written. False
        when the file could not be written (the old one then stays). */
    bool write (const PlugBank& bank, const juce::File& file);

private:
    /** The 64 slots as this copy last read or wrote the file; empty before the first read. */
    juce::MemoryBlock synced;
};
