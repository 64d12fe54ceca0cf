#pragma once

#include "link/SaveFailureReporter.h"

/** Keeps what the program would have shown, and lets the test dismiss it. */
struct RecordingSaveFailureReporter : SaveFailureReporter
{
    juce::StringArray titles, messages;
    std::function<void()> whenRead;

    void show (const juce::String& title, const juce::String& message, std::function<void()> read) override
    {
        titles.add (title);
        messages.add (message);
        whenRead = std::move (read);
    }

    void dismiss()
    {
        if (auto read = std::exchange (whenRead, nullptr))
            read();
    }
};
