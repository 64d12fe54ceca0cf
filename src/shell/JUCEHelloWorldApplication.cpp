#include "JUCEHelloWorldApplication.h"
#include "WindowsSession.h"
#include "link/MidiDevices.h"
#include "link/UnsavedFiles.h"
#include "sim/SimulatorPorts.h"

#include <iostream>

JUCEHelloWorldApplication::JUCEHelloWorldApplication()
{
    // As early as possible: a termination signal during start-up is then a quit request
    // that is honoured as soon as the message loop runs.
    TerminationWatcher::catchSignals();
}

void JUCEHelloWorldApplication::initialise (const juce::String& commandLine)
{
    // The options: show the simulated instrument among the MIDI ports, and the pace of
    // its transfer replies (the cable's, unless "--simulator-pace=instant").
    const auto options = juce::StringArray::fromTokens (commandLine, true);
    const bool simulated = options.contains ("--simulated-instrument");
    // For tests that drive the window: the machine's own MIDI ports stay off the lists.
    if (juce::SystemStats::getEnvironmentVariable ("VX9LT_NO_PLATFORM_MIDI", {}).isNotEmpty())
        MidiDevices::setPlatformDevicesEnabled (false);
    terminationWatcher = std::make_unique<TerminationWatcher> ([this] { quitOnSignal(); });
    wineRepaintPump = WineRepaintPump::startIfUnderWine();
    mainWindow = std::make_unique<HelloWorldWindow> (simulated);
    if (simulated && options.contains ("--simulator-pace=instant"))
        SimulatorPorts::setInstantTransfers (true);
    // For window tests of a silent instrument: the parts of its multi never come.
    if (simulated && options.contains ("--simulator-setup-parts=silent"))
        SimulatorPorts::setSilentSetupParts (true);
}

void JUCEHelloWorldApplication::shutdown()
{
    // However the program came to end (on Windows also the message loop's own quit), the
    // window's going writes the files; what could not be saved is said on the error stream.
    if (mainWindow != nullptr)
        closeWindowAndReportToErrorStream();
    terminationWatcher.reset();
    wineRepaintPump.reset();
}

void JUCEHelloWorldApplication::systemRequestedQuit()
{
    // A Windows session that is ending asks here and may end the program as soon as this
    // returns: the files are written now, as for a termination signal.
    if (WindowsSession::isEnding())
    {
        quitOnSignal();
        return;
    }
    if (quitting)
    {
        quit();
        return;
    }
    quitting = true;
    // Outside whatever callback asked to quit, which may belong to the window itself.
    juce::MessageManager::callAsync ([this] {
        mainWindow.reset();
        unsavedMessage = UnsavedFiles::takeMessage();
        if (unsavedMessage.isEmpty())
            quit();
        else
            saveFailureReporter.show (UnsavedFiles::getTitle(), unsavedMessage, [] { quit(); });
    });
}

void JUCEHelloWorldApplication::quitOnSignal()
{
    // Whoever sent the signal waits for no dialog (a session manager logging out).
    closeWindowAndReportToErrorStream();
    quitting = true;
    quit();
}

void JUCEHelloWorldApplication::closeWindowAndReportToErrorStream()
{
    // What could not be saved, also what a dialog already on screen says.
    mainWindow.reset();
    const auto message = (unsavedMessage + "\n\n" + UnsavedFiles::takeMessage()).trim();
    if (message.isNotEmpty())
        std::cerr << UnsavedFiles::getTitle() << ". " << message << std::endl;
    unsavedMessage.clear();
}
