#pragma once

#include "HelloWorldWindow.h"
#include "TerminationWatcher.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The standalone program's application object. */
class JUCEHelloWorldApplication : public juce::JUCEApplication
{
public:
    JUCEHelloWorldApplication() = default;
    ~JUCEHelloWorldApplication() override = default;

    const juce::String getApplicationName() override { return "Orvanne VX9 LT"; }
    const juce::String getApplicationVersion() override { return "1.0.9"; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise (const juce::String& commandLine) override;
    void shutdown() override;

private:
    std::unique_ptr<HelloWorldWindow> mainWindow;
    std::unique_ptr<TerminationWatcher> terminationWatcher;
};
