#pragma once

#include <juce_core/juce_core.h>

#include <functional>

class SaveFailureReporter;

/** The files of the program folder that could not be written during this run, kept for the
    one message that says so: the standalone program shows it before it quits, the plug-in's
    editor when it opens. Any thread. */
class UnsavedFiles
{
public:
    /** Notes a file that could not be written; a file noted twice is named once. */
    static void note (const juce::File& file);
    static bool isEmpty();

    static juce::String getTitle() { return "Files not saved"; }
    /** Names the folder and what was not saved, and forgets the files; the empty text when
        every write went well. */
    static juce::String takeMessage();

    /** Shows the message through the reporter, `afterwards` running once it has been read;
        with nothing to say `afterwards` runs at once. */
    static void report (SaveFailureReporter& reporter, std::function<void()> afterwards);

    /** What one of the program's files holds, as the message names it ("the settings"). */
    static juce::String describe (const juce::String& fileName);
};
