/*
 * Runs one file dialog at a time for its owner. browse() closes a dialog still up, takes the title
 * and patterns from setKind(), and gives the installed dialogs, or else the native ones, a
 * callback for the answer. That callback stores the chosen file before it calls the caller's
 * `done`. A running number ties each answer to its dialog, because an answer may arrive before the
 * call that shows the dialog has returned.
 */
#include "FileMan.h"
#include "NativeFileDialogs.h"
#include "ProgramFolder.h"

namespace
{
FileDialogs* installedDialogs = nullptr;
}

FileMan::FileMan() = default;
FileMan::~FileMan() = default;

void FileMan::setDialogs (FileDialogs* d)
{
    // Only the pointer is kept and nothing here deletes it, so the installed object must outlive
    // its use.
    installedDialogs = d;
}

FileDialogs& FileMan::dialogs()
{
    static NativeFileDialogs native;
    return installedDialogs != nullptr ? *installedDialogs : native;
}

void FileMan::setKind (int kind)
{
    struct Kind
    {
        int kind;
        const char* title;
        juce::String extension;
    };
    const Kind kinds[] = {
        { 9, "Load Arrangements", getArrangementLibraryExtension() },
        { 109, "Save Arrangements", getArrangementLibraryExtension() },
        { 10, "Load Arrangement Bank", getBankPresetExtension() },
        { 110, "Save Arrangement Bank", getBankPresetExtension() },
        { 11, "Load VST Program", getProgramPresetExtension() },
        { 111, "Save VST Program", getProgramPresetExtension() },
    };
    title.clear();
    patterns.clear();
    for (const auto& k : kinds)
        if (k.kind == kind)
        {
            title = k.title;
            patterns.add ("*" + k.extension);
        }
}

juce::File FileMan::withDefaultExtension (const juce::File& file, const juce::String& pattern)
{
    // The length counts the dot: "a.fx" stays as it is, while "a.f" with "*.fxb" becomes
    // "a.f.fxb". An empty pattern, as an unknown kind leaves, adds nothing.
    if (file.getFileExtension().length() >= 3 || pattern.length() < 2)
        return file;
    return juce::File (file.getFullPathName() + pattern.substring (1));
}

juce::String FileMan::legalFileName (const juce::String& name)
{
    // Both separators go whatever the platform, and so do control characters.
    juce::String kept;
    for (auto c : name.replaceCharacters ("/\\", "  "))
        if (c >= 32 && c != 127)
            kept += juce::String::charToString (c);
    kept = juce::File::createLegalFileName (kept.trim()).trim();
    // Trimming inside the loop uncovers dots behind spaces: ". .name" ends as "name".
    while (kept.startsWithChar ('.'))
        kept = kept.substring (1).trimStart();
    return kept;
}

void FileMan::close()
{
    showing = 0;
    shown.reset();
}

void FileMan::browse (int mode, int kind, const juce::String& defaultName, Done done)
{
    close();
    if (mode != openMode && mode != saveMode)
    {
        if (done)
            done (false);
        return;
    }
    setKind (kind);
    const auto folder = ProgramFolder::getAppDataDirectory();
    const auto filter = patterns.joinIntoString (";");
    const int count = ++shownCount;
    // Set before the dialog is asked for, since the answer may come inside that call and compares
    // its number with this.
    showing = count;
    // The dialog belongs to this object, so an answer always finds it alive.
    auto answer = [this, count, mode, done = std::move (done)] (const juce::File& chosen) {
        // The answered dialog goes once the answer is handled (an answer given at once was
        // never kept); one that the answer showed next stays.
        std::unique_ptr<FileDialogs::Shown> answered;
        if (showing == count)
        {
            showing = 0;
            answered = std::move (shown);
        }
        const bool picked = chosen != juce::File();
        // A cancelled dialog leaves the file chosen earlier in place.
        if (picked)
            chosenFile = mode == saveMode ? withDefaultExtension (chosen, patterns[0]) : chosen;
        if (done)
            done (picked);
    };

    std::unique_ptr<FileDialogs::Shown> dialog;
    if (mode == openMode)
        dialog = dialogs().chooseFileToOpen (title, folder, filter, std::move (answer));
    else // the proposed name is a name, never a path
        dialog = dialogs().chooseFileToSave (title, folder.getChildFile (legalFileName (defaultName)), filter, std::move (answer));
    // After an immediate answer `showing` is 0 or the number of a newer dialog, so the finished
    // one is dropped here instead of replacing it.
    if (showing == count)
        shown = std::move (dialog);
}
