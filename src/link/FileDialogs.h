#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>

/** The platform's open and save dialogs, behind a seam so that tests answer them instead.
    A dialog is shown without a loop of its own: the caller goes on, and the answer comes
    later, through the message loop. */
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;

    /** A dialog on screen. Destroying it closes the dialog, and its answer never comes. */
    struct Shown
    {
        virtual ~Shown() = default;
    };

    /** The user's answer: the chosen file, or an invalid file when the dialog was cancelled.
        It may come before the call that showed the dialog returns. */
    using Answer = std::function<void (const juce::File& chosen)>;

    /** Shows an open dialog starting at `start`, filtered by `patterns` ("*.fxb;*.fxp"). */
    virtual std::unique_ptr<Shown> chooseFileToOpen (const juce::String& title, const juce::File& start, const juce::String& patterns,
                                                     Answer answer) = 0;
    /** Shows a save dialog proposing `start`, asking before an existing file is overwritten. */
    virtual std::unique_ptr<Shown> chooseFileToSave (const juce::String& title, const juce::File& start, const juce::String& patterns,
                                                     Answer answer) = 0;
};
