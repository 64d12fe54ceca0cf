#pragma once

#include "AlertSaveFailureReporter.h"
#include "HelloWorldWindow.h"
#include "TerminationWatcher.h"
#include "WineRepaintPump.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The standalone program's application object. */
class JUCEHelloWorldApplication : public juce::JUCEApplication
{
public:
    JUCEHelloWorldApplication();
    ~JUCEHelloWorldApplication() override = default;

    const juce::String getApplicationName() override { return "Orvanne VX9 LT"; }
    const juce::String getApplicationVersion() override { return "1.0.9"; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise (const juce::String& commandLine) override;
    void shutdown() override;

    /** Every way of quitting comes here: the window goes (its hub writes the files), then
        the program says what could not be saved, if anything, and quits once that is read.
        A second request while the message shows quits at once. */
    void systemRequestedQuit() override;
    /** A termination signal, or the end of the Windows session: the window goes (its hub
        writes the files), what could not be saved is written to the standard error stream,
        and the program quits at once. */
    void quitOnSignal();

private:
    void closeWindowAndReportToErrorStream();

    std::unique_ptr<HelloWorldWindow> mainWindow;
    std::unique_ptr<TerminationWatcher> terminationWatcher;
    std::unique_ptr<WineRepaintPump> wineRepaintPump;
    AlertSaveFailureReporter saveFailureReporter;
    bool quitting = false;
    /** What the "Files not saved" dialog on screen says. */
    juce::String unsavedMessage;
};
