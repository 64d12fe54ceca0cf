#pragma once

#include "FileDialogs.h"

/** The framework's native file chooser, shown modally. */
class NativeFileDialogs : public FileDialogs
{
public:
    bool chooseFileToOpen (const juce::String& title, const juce::File& start, const juce::String& patterns, juce::File& chosen) override;
    bool chooseFileToSave (const juce::String& title, const juce::File& start, const juce::String& patterns, juce::File& chosen) override;
};
