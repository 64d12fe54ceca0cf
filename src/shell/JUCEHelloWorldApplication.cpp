#include "JUCEHelloWorldApplication.h"

void JUCEHelloWorldApplication::initialise (const juce::String& commandLine)
{
    // The only option: show the simulated instrument among the MIDI ports.
    const bool simulated = juce::StringArray::fromTokens (commandLine, true).contains ("--simulated-instrument");
    terminationWatcher = std::make_unique<TerminationWatcher>();
    mainWindow = std::make_unique<HelloWorldWindow> (simulated);
}

void JUCEHelloWorldApplication::shutdown()
{
    mainWindow.reset();
    terminationWatcher.reset();
}
