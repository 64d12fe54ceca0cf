#pragma once

#include "PlugBank.h"
#include "ProgramFolder.h"

#include <juce_core/juce_core.h>

/** The program (".fxp") and bank (".fxb") preset files of the arrangement bank, in the
    published fxp/fxb layout with an opaque chunk and the plug-in id "VX9L".

    Readers take a file only when it is long enough for everything read from it and its
    header carries the right magic, kind, plug-in id, chunk size and tag; anything else
    changes nothing. Writers write aside and rename; every routine reports by its result
    (the arrangement-bank view clears its changed mark and repaints on success). */
class PresetFiles
{
public:
    static constexpr int programFileSize = 389;
    static constexpr int programHeaderSize = 60;
    static constexpr int bankFileSize = 19387;
    static constexpr int bankHeaderSize = 160;
    static constexpr int numParameters = 2314;

    /** Bank file forms: the ".fxb" layout, or the bare bank chunk. */
    enum BankForm
    {
        fxbForm = 0,
        bareChunkForm = 25
    };

    // Bytes -------------------------------------------------------------------
    /** The 389-byte program file of one slot. */
    static juce::MemoryBlock makeProgramPresetFile (const PlugBank& bank, int slot);
    /** Where the 300-byte record of a program file starts, or -1 when it is not one. */
    static int findProgramPresetRecord (const void* data, size_t size);

    /** The whole bank as a file of the given form; empty for an unknown form. */
    static juce::MemoryBlock makeBankPresetFile (const PlugBank& bank, int form);
    /** The same of the 64 slots' bytes (cut or zero-padded to 64 records). */
    static juce::MemoryBlock makeBankPresetFile (const juce::MemoryBlock& slots, int form);
    /** The 64 slots' bytes of a bank file's bytes (either form); empty when it is not one. */
    static juce::MemoryBlock readBankPresetSlots (const juce::MemoryBlock& fileBytes);
    /** Where the bank chunk of a bank file (either form) starts, or -1 when it is not one. */
    static int findBankPresetChunk (const void* data, size_t size);

    // Files -------------------------------------------------------------------
    static bool writeProgramPresetFile (const PlugBank& bank, const juce::File& file, int slot);
    /** Stores the file's record in the slot; it is not applied to the instrument. */
    static bool readProgramPresetFile (PlugBank& bank, const juce::File& file, int slot);
    static bool writeBankPresetFile (const PlugBank& bank, const juce::File& file, int form);
    static bool readBankPresetFile (PlugBank& bank, const juce::File& file);

    /** What the program reads back as a bank file: either form, within the small-file limit. */
    static ProgramFolder::FileKind bankPresetFileKind();

    /** A file name for saving an arrangement under its name: no path separators and no
        characters that file names may not hold; "Arrangement" when nothing is left. */
    static juce::String proposedPresetFileName (const juce::String& arrangementName, const juce::String& extension);

private:
    static juce::MemoryBlock makeBankPresetFileOfChunk (const juce::MemoryBlock& chunk, int form);
};
