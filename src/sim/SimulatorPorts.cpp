/*
 * Holds the application's one simulated instrument and passes settings, handlers and comparisons
 * on to it. install must come first: until then, and again after remove, the other calls do
 * nothing.
 */
#include "SimulatorPorts.h"
#include "SimulatedInstrument.h"
#include "link/MidiCntrState.h"
#include "link/MidiDevices.h"
#include "shell/TestDriveListener.h"

namespace
{
// Returned by reference so that install can fill the pointer and remove can empty it.
std::shared_ptr<SimulatedInstrument>& simulator()
{
    static std::shared_ptr<SimulatedInstrument> s;
    return s;
}
} // namespace

void SimulatorPorts::install()
{
    // A second call keeps the running simulator with its state and paces.
    if (simulator() == nullptr)
    {
        simulator() = SimulatedInstrument::install();
        // The multi buffer starts out instant, so the cable's pace has to be set here.
        simulator()->getMultiBuffer().setPace (SimTransferServer::Pace::cable);
    }
}

void SimulatorPorts::setInstantTransfers (bool instant)
{
    if (simulator() != nullptr)
    {
        const auto pace = instant ? SimTransferServer::Pace::instant : SimTransferServer::Pace::cable;
        simulator()->getTransferServer().setPace (pace);
        simulator()->getMultiBuffer().setPace (pace);
    }
}

void SimulatorPorts::setSilentSetupParts (bool silent)
{
    if (simulator() != nullptr)
        simulator()->getMultiBuffer().setSilent (silent);
}

void SimulatorPorts::openWhenNoDeviceOpen (MidiCntrState& state)
{
    auto* pair = state.getPortPair();
    // One open port of the pair is enough to leave the choice alone.
    if (simulator() == nullptr || pair == nullptr || pair->inputOpen || pair->outputOpen)
        return;
    // A real pair could be the instrument: the start-up scan tries those first and the
    // simulator last, so the simulator never answers in the instrument's place.
    if (! MidiDevices::getRealInputNames().isEmpty() && ! MidiDevices::getRealOutputNames().isEmpty())
        return;
    state.selectSimulatedPair();
}

void SimulatorPorts::setTestDrive (std::shared_ptr<TestDriveListener> drive)
{
    if (simulator() == nullptr)
        return;
    auto& sim = *simulator();
    if (drive == nullptr)
    {
        sim.setProbeHandler (nullptr);
        sim.setSelectorEditHandler (nullptr);
        sim.setApplicationHandler (nullptr);
        return;
    }
    // Each handler holds the drive, so that one running while the drive is replaced still
    // has it.
    sim.setProbeHandler ([drive] { drive->probeRequested(); });
    sim.setSelectorEditHandler ([drive] { drive->selectorEditRequested(); });
    // Every kind other than setupButton ends in a comparison, so a new kind sent to this handler
    // needs its own branch.
    sim.setApplicationHandler ([drive] (const SimCommandFile::Command& command) {
        if (command.kind == SimCommandFile::Command::setupButton)
            drive->setupButtonRequested (command.milliseconds);
        else
            drive->multiComparisonRequested();
    });
}

void SimulatorPorts::recordMultiComparison (MidiCntrState& state)
{
    if (simulator() == nullptr)
        return;
    auto& multi = simulator()->getMultiBuffer();
    const auto& edited = *state.model.multiEdit;
    // The zones are compared on a copy of the simulator's setup. Counts of 3 and 5 with the first
    // three zones equal give "multi-compare 3 5 differ 3 4".
    const auto differing = multi.differingZones (edited);
    juce::String line = "multi-compare " + juce::String (edited.getZoneCount()) + " " + juce::String (multi.getZoneCount());
    if (differing.isEmpty())
        line << " same";
    else
    {
        line << " differ";
        for (int z : differing)
            line << " " << z;
    }
    simulator()->recordLines ({ line });
}

void SimulatorPorts::remove()
{
    if (simulator() != nullptr)
    {
        // The handlers go first, which releases their hold on the test drive before the simulator
        // is uninstalled. The reset comes last because the calls above still need the pointer.
        simulator()->setProbeHandler ({});
        simulator()->setSelectorEditHandler ({});
        simulator()->setApplicationHandler ({});
        simulator()->uninstall();
        simulator().reset();
    }
}
