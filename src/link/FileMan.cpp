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
    while (kept.startsWithChar ('.'))
        kept = kept.substring (1).trimStart();
    return kept;
}

bool FileMan::browse (int mode, int kind, const juce::String& defaultName)
{
    if (mode != openMode && mode != saveMode)
        return false;
    setKind (kind);
    const auto folder = ProgramFolder::getAppDataDirectory();
    const auto filter = patterns.joinIntoString (";");
    juce::File chosen;

    if (mode == openMode)
    {
        if (! dialogs().chooseFileToOpen (title, folder, filter, chosen))
            return false;
        chosenFile = chosen;
        return true;
    }

    // The proposed name is a name, never a path.
    const auto proposed = folder.getChildFile (legalFileName (defaultName));
    if (! dialogs().chooseFileToSave (title, proposed, filter, chosen))
        return false;
    chosenFile = withDefaultExtension (chosen, patterns[0]);
    return true;
}
