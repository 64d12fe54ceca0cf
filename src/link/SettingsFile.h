#pragma once

#include "ProgramFolder.h"

#include <juce_core/juce_core.h>

/** The settings file: entries wrapped in "^|" and "|^", the version text first. */
class SettingsFile
{
public:
    static constexpr int entriesRead = 55;

    static juce::String getSettingsFileName() { return "orvaipvx9lt.dat"; }
    static juce::String getSettingsVersionText() { return "1.0.0 - 0 3 6"; }

    static juce::String joinSettingsEntries (const juce::StringArray& entries);
    static juce::StringArray splitSettingsEntries (const juce::String& text);
    static void writeDefaultSettings (juce::StringArray& entries);

    /** The bytes of a settings file as its text: one character per byte, NUL bytes left
        out; linear in the size. */
    static juce::String decodeSettingsText (const void* data, size_t size);
    /** Whether a file's bytes give settings (more than 5 characters, at least 3 entries);
        a file that does not is replaced by the defaults. */
    static bool isUsableSettingsData (const juce::MemoryBlock& bytes);
    static const ProgramFolder::FileKind& fileKind();

    /** The file's whole text when it has more than 5 characters, else the empty text (also
        for a file over the size limit, which is not read). */
    static juce::String readSettingsText (const juce::File& file);
    /** Replaces the file with the text as 8-bit characters, no byte-order mark; a file
        standing there that gives no settings is kept aside first. */
    static bool writeSettingsText (const juce::File& file, const juce::String& text);

    /** Mode 0 loads `entries` from `file` (writing the defaults when it is missing; entries
        that a short file lacks take their defaults); mode 1 saves them. */
    static void loadOrSave (int mode, juce::StringArray& entries, const juce::File& file);
};
