#pragma once

#include "link/SaveFailureReporter.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Says that files could not be saved in the framework's alert window, shown without
    blocking (centred over `over` when given). */
class AlertSaveFailureReporter : public SaveFailureReporter
{
public:
    explicit AlertSaveFailureReporter (juce::Component* over = nullptr) : associated (over) {}

    void show (const juce::String& title, const juce::String& message, std::function<void()> read) override;

private:
    juce::Component::SafePointer<juce::Component> associated;
};
