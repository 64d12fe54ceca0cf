// Which device the program ends up talking to at start-up, and what the footer calls it:
// a real pair that answers, stays silent or is absent, against the port file and the
// simulator's option, started as the main window starts it (without the window).
#include "link/DeviceIdentity.h"
#include "link/MidiCntrState.h"
#include "link/MidiDevices.h"
#include "link/PlugLTAudioProcessor.h"
#include "shell/AboutPanel.h"
#include "shell/AppFoot.h"
#include "shell/MainComp.h"
#include "sim/SimulatedInstrument.h"
#include "sim/SimulatorPorts.h"
#include "support/MessageLoop.h"
#include "support/TestDevicePairs.h"

#include <gtest/gtest.h>

#include <ostream>

namespace
{
// The order of the values matters here and in PortFile: operator<< uses them as indexes into its
// text arrays, so a new value needs its text at the same place.
enum class Real { answers, silent, absent };
enum class PortFile { none, realPair, simulatorPair };
enum class Opened { realPair, simulator, nothing };

// One row of the table. The first three fields set up the start; the last three say what must come
// of it.
struct Start
{
    Real real;
    PortFile file;
    bool simulatorOption;
    Opened opened;
    // True when the scan was shown at some moment of the start, even if it has closed since.
    bool scanned;
    const char* footer;
};

constexpr const char* instrument = "ORVANNE VX9 LT: ON-LINE";
constexpr const char* simulator = "VX9 LT SIMULATOR: ON-LINE";
constexpr const char* offline = "OFF-LINE";

// GoogleTest prints a parameter through this operator, so a failing row reads as a sentence
// instead of as raw bytes.
std::ostream& operator<< (std::ostream& os, const Start& s)
{
    const char* real[] = { "answering", "silent", "absent" };
    const char* file[] = { "no port file", "port file of the real pair", "port file of the simulator" };
    return os << real[(int) s.real] << " real pair, " << file[(int) s.file] << (s.simulatorOption ? ", with" : ", without")
              << " the simulator";
}

// SetUp builds the surroundings of one row, the test then starts the program in them, and TearDown
// takes both apart. The devices and the port file must stand before the processor is made, because
// the start is what reads them.
class StartUp : public ::testing::TestWithParam<Start>
{
protected:
    void SetUp() override
    {
        const auto& start = GetParam();
        // A silent pair is installed like an answering one but with an empty identity reply. For
        // an absent pair the pointer stays null, which TearDown checks.
        if (start.real != Real::absent)
            real = TestDevicePairs::install (1, "Keys", start.real == Real::answers ? SimulatedInstrument::identityReply()
                                                                                      : std::vector<juce::uint8>());
        if (start.file != PortFile::none)
        {
            // The real pair has a name for each direction, while the simulator uses one name for
            // both.
            const juce::String in = start.file == PortFile::realPair ? "Keys In 1" : SimulatedInstrument::portName;
            const juce::String out = start.file == PortFile::realPair ? "Keys Out 1" : SimulatedInstrument::portName;
            const auto file = MidiCntrState::getPortSettingsFile();
            // The folder may not exist yet, and the file cannot be written without it.
            file.getParentDirectory().createDirectory();
            const auto bytes = MidiCntrState::makePortFile ({ in, out, "NONE" });
            ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));
        }
    }

    void TearDown() override
    {
        // The hub holds a reference to the processor, so it goes first. The loop then runs briefly
        // so that messages still queued are handled while the processor exists, and the ports are
        // removed only after their user is gone.
        hub.reset();
        runMessageLoopFor (5);
        processor.reset();
        SimulatorPorts::remove();
        if (real != nullptr)
            real->uninstall();
    }

    /** What the main window does, in its order. */
    void startAsTheWindowDoes (bool simulatorOption)
    {
        // The simulator's ports are installed before the processor is made, so they are already
        // there when it starts.
        if (simulatorOption)
            SimulatorPorts::install();
        processor = std::make_unique<PlugLTAudioProcessor>();
        // This comes after the processor has had its turn at opening a device and before the hub
        // is built. With no real pair the simulator is therefore open when the hub starts, and the
        // table expects no scan.
        if (simulatorOption)
            SimulatorPorts::openWhenNoDeviceOpen (processor->getState());
        hub = std::make_unique<MainComp> (*processor);
    }

    /** Runs the message loop until the splash has closed or its scan has given up; notes
        whether the scan ran. */
    void settle()
    {
        auto& state = processor->getState();
        const bool settled = runMessageLoopUntil (
            [&] {
                // The flag is latched on each poll, because the scan may have been shown and
                // closed again by the time the start settles.
                scanned = scanned || state.scanShown;
                // Either panel may not exist, so both are tested before the scan is looked at.
                const auto* scan = hub->aboutPanel != nullptr ? hub->aboutPanel->scanPanel.get() : nullptr;
                // There are two ends: the splash has closed, or the scan has stopped its timer and
                // reports no connection. The second leaves the splash open, so waiting for the
                // splash alone would time out on the off-line rows.
                return ! hub->aboutOpen || (scan != nullptr && ! scan->isTimerRunning() && scan->notConnected);
            },
            20000);
        ASSERT_TRUE (settled) << "the start never settled";
    }

    // The input decides first. A simulated input counts as the simulator only together with a
    // simulated output, otherwise as nothing; any other input needs both directions open to count
    // as the real pair.
    Opened opened() const
    {
        const auto* ports = processor->getState().getPortPair();
        if (ports->inputOpen && MidiDevices::isSimulatedInput (ports->inputIndex))
            return ports->outputOpen && MidiDevices::isSimulatedOutput (ports->outputIndex) ? Opened::simulator : Opened::nothing;
        return ports->inputOpen && ports->outputOpen ? Opened::realPair : Opened::nothing;
    }

    // Null when the row has no real pair.
    std::shared_ptr<TestDevicePairs> real;
    std::unique_ptr<PlugLTAudioProcessor> processor;
    std::unique_ptr<MainComp> hub;
    bool scanned = false;
};

// Without a real pair the simulator's pair opens at once, so the window tests start as fast
// as before; with one, the simulator answers only when no real pair does.
const Start starts[] = {
    { Real::answers, PortFile::none, true, Opened::realPair, true, instrument },
    { Real::answers, PortFile::none, false, Opened::realPair, true, instrument },
    { Real::answers, PortFile::realPair, true, Opened::realPair, false, instrument },
    { Real::answers, PortFile::realPair, false, Opened::realPair, false, instrument },
    { Real::answers, PortFile::simulatorPair, true, Opened::simulator, false, simulator },
    { Real::answers, PortFile::simulatorPair, false, Opened::realPair, true, instrument },
    { Real::silent, PortFile::none, true, Opened::simulator, true, simulator },
    { Real::silent, PortFile::none, false, Opened::realPair, true, offline },
    { Real::silent, PortFile::realPair, true, Opened::simulator, true, simulator },
    { Real::silent, PortFile::realPair, false, Opened::realPair, true, offline },
    { Real::silent, PortFile::simulatorPair, true, Opened::simulator, false, simulator },
    { Real::silent, PortFile::simulatorPair, false, Opened::realPair, true, offline },
    { Real::absent, PortFile::none, true, Opened::simulator, false, simulator },
    { Real::absent, PortFile::none, false, Opened::nothing, true, offline },
    { Real::absent, PortFile::realPair, true, Opened::simulator, false, simulator },
    { Real::absent, PortFile::realPair, false, Opened::nothing, true, offline },
    { Real::absent, PortFile::simulatorPair, true, Opened::simulator, false, simulator },
    { Real::absent, PortFile::simulatorPair, false, Opened::nothing, true, offline },
};
} // namespace

TEST_P (StartUp, OpensTheInstrumentBeforeTheSimulatorAndSaysWhichItTalksTo)
{
    const auto& start = GetParam();
    startAsTheWindowDoes (start.simulatorOption);
    settle();

    // A silent pair can be open and the footer still say off-line, which is why the opened ports
    // and the footer text are checked separately.
    EXPECT_EQ (opened(), start.opened);
    EXPECT_EQ (scanned, start.scanned);
    // The footer is polled because its text may change later than the ports.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return hub->footer->statusText == start.footer; }, 5000))
        << "the footer reads \"" << hub->footer->statusText << "\", not \"" << start.footer << "\"";
    // A start never makes the port file name the simulator: the next start tries the
    // instrument first again.
    if (start.file != PortFile::simulatorPair)
    {
        juce::String in, out;
        juce::MemoryBlock after;
        MidiCntrState::getPortSettingsFile().loadFileAsData (after);
        // A file that is missing or cannot be parsed names no simulator, so there is nothing to
        // check then.
        if (MidiCntrState::parsePortFile (after, in, out))
        {
            EXPECT_NE (in, SimulatedInstrument::portName);
        }
    }
}

// The table has 18 rows: three states of the real pair, times three port files, times the option
// on or off, each combination once.
INSTANTIATE_TEST_SUITE_P (Table, StartUp, ::testing::ValuesIn (starts));
