/*
 * Gathers the files whose writes failed in one process-wide list and turns them into a single text
 * for the user. Any thread may add a file under the lock; taking the message empties the list
 * under the same lock and then composes the text from a private copy. A file is therefore reported
 * once, unless it is noted again afterwards.
 */
#include "UnsavedFiles.h"
#include "ProgramFolder.h"
#include "SaveFailureReporter.h"
#include "SettingsFile.h"
#include "model/ObjBankFormat.h"

namespace
{
// Built on first use, so it is ready even for a call made during static initialisation.
juce::CriticalSection& lock()
{
    static juce::CriticalSection l;
    return l;
}

// Hold lock() for as long as the returned reference is used.
juce::Array<juce::File>& files()
{
    static juce::Array<juce::File> f;
    return f;
}

// Gives null for a type without a wording, which makes describe fall back to the file name.
const char* cacheContent (int type)
{
    switch (type)
    {
        case 138: return "the programs";
        case 155: return "the multis";
        case 156: return "the FX chains";
        case 133: return "the key maps";
        case 103: return "the intonation tables";
        case 163: return "the shift patterns";
        case 164: return "the velocity patterns";
        case 168: return "the arpeggiator presets";
        case 112: return "the songs";
        case 149: return "the algorithms";
        default: return nullptr;
    }
}
} // namespace

void UnsavedFiles::note (const juce::File& file)
{
    const juce::ScopedLock sl (lock());
    files().addIfNotAlreadyThere (file);
}

bool UnsavedFiles::isEmpty()
{
    const juce::ScopedLock sl (lock());
    return files().isEmpty();
}

juce::String UnsavedFiles::describe (const juce::String& fileName)
{
    if (fileName == SettingsFile::getSettingsFileName())
        return "the settings";
    if (fileName == ProgramFolder::portFileName)
        return "the chosen MIDI ports";
    if (fileName == ProgramFolder::favoritesFileName)
        return "the favourites";
    if (fileName == ProgramFolder::presetBankFileName)
        return "the arrangement bank";
    if (fileName == ProgramFolder::libraryFileName)
        return "the arrangement library";
    // A matching cache file whose type has no wording does not end the search; the plain file name
    // is then returned below.
    for (const auto& t : ObjBankFormat::types)
        if (fileName == t.cacheFile)
            if (const auto* content = cacheContent (t.type))
                return content;
    return fileName;
}

juce::String UnsavedFiles::takeMessage()
{
    juce::Array<juce::File> taken;
    {
        const juce::ScopedLock sl (lock());
        // Swapping leaves the shared list empty and keeps the lock short: the text is built
        // without it, and a file noted meanwhile goes into the next message.
        taken.swapWith (files());
    }
    // Each folder is listed once, in the order in which its first file was noted.
    juce::StringArray folders;
    for (const auto& f : taken)
        folders.addIfNotAlreadyThere (f.getParentDirectory().getFullPathName());

    juce::String message;
    for (const auto& folder : folders)
    {
        message << (message.isEmpty() ? "" : "\n\n") << "These could not be saved in the folder \"" << folder << "\":";
        for (const auto& f : taken)
            if (f.getParentDirectory().getFullPathName() == folder)
            {
                // When describe had no wording it returned the name itself, so the brackets are
                // left out to avoid showing the name twice.
                const auto name = f.getFileName(), content = describe (name);
                message << "\n- " << content << (content == name ? juce::String() : " (" + name + ")");
            }
    }
    if (message.isNotEmpty())
        message << "\n\nThe folder may be read-only or missing, or the disk full. What was saved there before is unchanged.";
    return message;
}

void UnsavedFiles::report (SaveFailureReporter& reporter, std::function<void()> afterwards)
{
    const auto message = takeMessage();
    if (message.isEmpty())
    {
        // Calling an empty std::function would throw, so a caller may pass none.
        if (afterwards)
            afterwards();
        return;
    }
    reporter.show (getTitle(), message, std::move (afterwards));
}
