#pragma once

#include "link/MidiCntrState.h"

/** A link of its own for programs without a window (fuzz targets, benchmarks): the
    framework started, a program folder under the temporary folder instead of the user's,
    and none of the machine's MIDI devices. */
class HeadlessLink
{
public:
    /** `folderName`: the program folder's parent under the temporary folder. */
    explicit HeadlessLink (const juce::String& folderName);

    MidiCntrState& getState() { return state; }

    /** Empties both event queues. */
    void drainEvents();

    /** Points the program folder at `name` under the temporary folder and hides the
        machine's MIDI devices, for as long as the program runs (benchmarks that need no link
        use it alone, so that they never touch the user's files). */
    struct Folder
    {
        explicit Folder (const juce::String& name);
        juce::File appData;
    };

private:
    Folder folder;
    juce::ScopedJuceInitialiser_GUI framework;
    MidiCntrState state;
};
