#pragma once

#include "FileDialogs.h"

/** The framework's native file chooser, shown asynchronously: nothing waits for it, so a
    window that closes while it shows (a quit, a termination signal) takes it along. */
class NativeFileDialogs : public FileDialogs
{
public:
    std::unique_ptr<Shown> chooseFileToOpen (const juce::String& title, const juce::File& start, const juce::String& patterns,
                                             Answer answer) override;
    std::unique_ptr<Shown> chooseFileToSave (const juce::String& title, const juce::File& start, const juce::String& patterns,
                                             Answer answer) override;
};
