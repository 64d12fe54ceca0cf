#pragma once

#include <juce_core/juce_core.h>

#include <functional>

/** Where the program says that some of its files could not be saved: the framework's alert
    window in the program, a recorder in the tests. */
class SaveFailureReporter
{
public:
    virtual ~SaveFailureReporter() = default;

    /** Shows the message without blocking the caller; `read` (when given) runs once the
        user has dismissed it. */
    virtual void show (const juce::String& title, const juce::String& message, std::function<void()> read) = 0;
};
