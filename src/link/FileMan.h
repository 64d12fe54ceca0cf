#pragma once

#include "FileDialogs.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The one wrapper around the open and save dialogs through which the user picks an
    arrangement library, a bank preset or a program preset file. Lives for one choice;
    used only as a plain object. */
class FileMan : public juce::Component
{
public:
    enum Mode
    {
        openMode = 'b',
        saveMode = 'c'
    };

    FileMan();
    ~FileMan() override;

    /** Title and patterns of a kind: 9/109 arrangement library, 10/110 bank preset,
        11/111 program preset (below 100 the open titles); any other kind leaves both empty. */
    void setKind (int kind);

    /** Opens ('b') or saves ('c') through the dialogs; true when the user chose a file,
        which this object then holds. A save proposes `defaultName` (made a legal file name)
        in the user application-data folder and gives a file whose extension is shorter
        than 3 characters the kind's extension. Any other mode returns false. */
    bool browse (int mode, int kind, const juce::String& defaultName);

    const juce::File& getChosenFile() const { return chosenFile; }
    const juce::String& getTitle() const { return title; }
    const juce::StringArray& getPatterns() const { return patterns; }

    /** `file` with `pattern` (without its "*") appended when its extension, the dot
        included, is shorter than 3 characters. */
    static juce::File withDefaultExtension (const juce::File& file, const juce::String& pattern);

    /** `name` as a file name: no path separators, control characters or characters that
        file names may not hold, no leading dots; possibly empty. */
    static juce::String legalFileName (const juce::String& name);

    static juce::String getArrangementLibraryExtension() { return ".vx9ltarrlib"; }
    static juce::String getBankPresetExtension() { return ".fxb"; }
    static juce::String getProgramPresetExtension() { return ".fxp"; }

    /** The dialogs every FileMan uses; null restores the native ones. Tests install their own. */
    static void setDialogs (FileDialogs* dialogs);

private:
    static FileDialogs& dialogs();

    juce::File chosenFile;
    juce::String title;
    juce::StringArray patterns;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FileMan)
};
