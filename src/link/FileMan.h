#pragma once

#include "FileDialogs.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

/** The one wrapper around the open and save dialogs through which the user picks an
    arrangement library, a bank preset or a program preset file. A page keeps one for as
    long as it lives, so that a dialog still on screen closes with the page and never
    answers into a page that is gone. Used only as a plain object. */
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

    /** What the caller does with the answer: true when the user chose a file, which this
        object then holds. */
    using Done = std::function<void (bool chosen)>;

    /** Opens ('b') or saves ('c') through the dialogs; `done` runs once the user answered,
        which may be before this returns, and never once this object is gone. A save
        proposes `defaultName` (made a legal file name) in the user application-data folder
        and gives a file whose extension is shorter than 3 characters the kind's extension.
        Any other mode answers false at once. A dialog still shown is closed unanswered. */
    void browse (int mode, int kind, const juce::String& defaultName, Done done);
    /** Whether a dialog of this object is on screen. */
    bool isShowing() const { return shown != nullptr; }
    /** Closes a dialog still on screen; its answer never comes. */
    void close();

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
    std::unique_ptr<FileDialogs::Shown> shown;
    /** Numbers the dialogs shown; `showing` is the one not answered yet (0: none), so that
        an answer that shows the next dialog keeps that one. */
    int shownCount = 0, showing = 0;
    juce::String title;
    juce::StringArray patterns;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FileMan)
};
