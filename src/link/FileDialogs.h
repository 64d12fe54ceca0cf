#pragma once

#include <juce_core/juce_core.h>

/** The platform's open and save dialogs, behind a seam so that tests answer them instead. */
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;

    /** Shows an open dialog starting at `start`, filtered by `patterns` ("*.fxb;*.fxp");
        true with `chosen` set when the user picked a file. */
    virtual bool chooseFileToOpen (const juce::String& title, const juce::File& start, const juce::String& patterns, juce::File& chosen) = 0;
    /** Shows a save dialog proposing `start`, asking before an existing file is overwritten. */
    virtual bool chooseFileToSave (const juce::String& title, const juce::File& start, const juce::String& patterns, juce::File& chosen) = 0;
};
