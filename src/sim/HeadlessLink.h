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

private:
    struct Folder
    {
        explicit Folder (const juce::String& name);
    } folder;
    juce::ScopedJuceInitialiser_GUI framework;
    MidiCntrState state;
};
