#pragma once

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

    /** The bytes of a settings file as its text: one character per byte (0 bytes are left out). */
    static juce::String decodeSettingsText (const void* data, size_t size);
    /** The file's whole text when it has more than 5 characters, else the empty text. */
    static juce::String readSettingsText (const juce::File& file);
    /** Replaces the file with the text as 8-bit characters, no byte-order mark. */
    static bool writeSettingsText (const juce::File& file, const juce::String& text);

    /** Mode 0 loads `entries` from `file` (writing the defaults when it is missing); mode 1 saves them. */
    static void loadOrSave (int mode, juce::StringArray& entries, const juce::File& file);
};
