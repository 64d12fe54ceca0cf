#pragma once

#include <juce_core/juce_core.h>

/** Where the program keeps its own files, and the small routines that read and
    replace them whole. */
class ProgramFolder
{
public:
    /** The user's application-data folder. The environment variable VX9LT_APPDATA,
        when set, names a folder to use instead (tests point it at a temporary folder). */
    static juce::File getAppDataDirectory();

    /** "PlugLT VX9 LT" followed by the platform's path separator. */
    static juce::String getDataFolderName();

    /** The program folder itself, created when missing. */
    static juce::File getDataFolder();

    static juce::File getPortSettingsFile();
    static juce::File getSettingsFile();
    static juce::File getFavoritesFile();
    /** "preset bank.vx9ltarrbank": a bank chunk read when the processor is created, never written. */
    static juce::File getBankStateFile();


    /** The file's bytes; no bytes when it is missing or unreadable. */
    static juce::MemoryBlock readFileData (const juce::File& file);

    /** Writes the bytes to a temporary file beside `file` and renames it over the old one,
        so a failed write leaves the old file as it was. True when the bytes were written. */
    static bool writeFileData (const juce::File& file, const void* data, size_t size);
    static bool writeFileData (const juce::File& file, const juce::MemoryBlock& block);
    static bool replaceFileWithData (const juce::File& file, const juce::MemoryBlock& block);
};
