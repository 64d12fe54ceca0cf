// The device scan through the device seam, stepped by hand: which pairs it tries, when it
// stops, what it leaves open and what it remembers.
#include "kit/ControlProbes.h"
#include "link/DeviceIdentity.h"
#include "link/LinkEvents.h"
#include "link/MidiCntrState.h"
#include "link/MidiPortPair.h"
#include "shell/MIDI_scan.h"
#include "sim/SimulatedInstrument.h"
#include "support/MessageLoop.h"
#include "support/TestDevicePairs.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
using Pair = std::pair<int, int>; // device numbers, 0 for none

class DeviceScan : public ::testing::Test
{
protected:
    void TearDown() override
    {
        scan.reset();
        state.reset();
        for (auto& d : devices)
            d->uninstall();
        if (sim != nullptr)
            sim->uninstall();
        // What a scan remembered must not open ports for the tests that follow.
        MidiCntrState::getPortSettingsFile().deleteFile();
    }

    void makeScan()
    {
        state = std::make_unique<MidiCntrState>();
        scan = std::make_unique<MIDI_scan> (*state);
    }

    Pair openPair() const
    {
        const auto* ports = state->getPortPair();
        return { ports->inputOpen ? ports->inputIndex + 1 : 0, ports->outputOpen ? ports->outputIndex + 1 : 0 };
    }

    /** The identity requests sent since the last call: each posts one off-line word first. */
    int requestsSent()
    {
        juce::Array<juce::uint32> words;
        juce::Array<juce::uint64> pairs;
        state->takeEvents (words, pairs);
        int n = 0;
        for (auto w : words)
            n += LinkEvents::kindOf (w) == LinkEvents::offline ? 1 : 0;
        return n;
    }

    /** Starts the scan and steps it until it stops, noting the pair open at each request.
        `beforeStep` runs before every timer step. */
    std::vector<Pair> runScan (const std::function<void()>& beforeStep = {})
    {
        requestsSent();
        std::vector<Pair> requested;
        const auto note = [&] {
            for (int n = requestsSent(); n > 0; --n)
                requested.push_back (openPair());
        };
        scan->startScan();
        note();
        for (int step = 0; step < 200 && scan->isTimerRunning(); ++step)
        {
            if (beforeStep)
                beforeStep();
            scan->timerCallback();
            note();
        }
        EXPECT_FALSE (scan->isTimerRunning()) << "the scan never ended";
        return requested;
    }

    std::vector<std::shared_ptr<TestDevicePairs>> devices;
    std::shared_ptr<SimulatedInstrument> sim;
    std::unique_ptr<MidiCntrState> state;
    std::unique_ptr<MIDI_scan> scan;
};
} // namespace

TEST_F (DeviceScan, TriesEveryInputWithEveryOutputAndEndsWithTheHelpText)
{
    devices.push_back (TestDevicePairs::install (1, "Silent"));
    makeScan();
    state->selectOutputPort (1);
    ChangeCounter reports (*scan);

    const auto requested = runScan();

    const std::vector<Pair> expected { { 0, 1 }, { 0, 0 }, { 0, 1 }, { 0, 1 }, { 1, 1 }, { 1, 0 }, { 1, 1 }, { 1, 1 } };
    EXPECT_EQ (requested, expected);
    // Exhausted: the last pair stays open, the help text shows, and nothing is reported.
    EXPECT_EQ (openPair(), Pair (1, 1));
    EXPECT_TRUE (scan->notConnected);
    EXPECT_EQ (scan->getBounds(), juce::Rectangle<int> (214, 79, 600, 100));
    EXPECT_EQ (reports.count(), 0);
    EXPECT_FALSE (scan->hostLink.isVisible());
    EXPECT_EQ (scan->hostLink.getParentComponent(), scan.get());
}

TEST_F (DeviceScan, WithoutDevicesSendsThreeRequestsThenShowsTheHelpText)
{
    makeScan();
    // Until a step has failed the panel draws nothing.
    scan->setSize (600, 100);
    EXPECT_TRUE (differingArea (paintedImage (*scan), juce::Image (juce::Image::ARGB, 600, 100, true)).isEmpty());

    const auto requested = runScan();

    EXPECT_EQ (requested, (std::vector<Pair> { { 0, 0 }, { 0, 0 }, { 0, 0 } }));
    ASSERT_TRUE (scan->notConnected);
    const auto image = paintedImage (*scan);
    // The panel's fill, and white text in the first line.
    const auto fill = image.getPixelAt (300, 90);
    EXPECT_NEAR (fill.getRed(), 0x15, 2);
    EXPECT_NEAR (fill.getGreen(), 0x22, 2);
    EXPECT_NEAR (fill.getBlue(), 0x2A, 2);
    int white = 0;
    for (int y = 15; y < 32; ++y)
        for (int x = 10; x < 160; ++x)
            white += image.getPixelAt (x, y).getBrightness() > 0.9f ? 1 : 0;
    EXPECT_GT (white, 40);
}

TEST_F (DeviceScan, StopsAtTheInstrumentBehindSilentPairsAndRemembersItsPorts)
{
    devices.push_back (TestDevicePairs::install (2, "Silent"));
    devices.push_back (TestDevicePairs::install (1, "Keys", SimulatedInstrument::identityReply()));
    makeScan();
    ChangeCounter reports (*scan);

    // The instrument answers from its own thread: wait for it wherever its pair is open.
    runScan ([&] {
        if (openPair() == Pair (3, 3))
            runMessageLoopUntil ([&] { return state->instrumentConnected.load(); }, 5000);
    });

    EXPECT_TRUE (state->instrumentConnected);
    EXPECT_EQ (openPair(), Pair (3, 3));
    EXPECT_EQ (reports.count(), 1);

    juce::MemoryBlock file;
    ASSERT_TRUE (MidiCntrState::getPortSettingsFile().loadFileAsData (file));
    juce::String in, out;
    ASSERT_TRUE (MidiCntrState::parsePortFile (file, in, out));
    EXPECT_EQ (in, "Keys In 1");
    EXPECT_EQ (out, "Keys Out 1");
}

TEST_F (DeviceScan, TriesTheSimulatorOnlyAfterEveryRealPairAndDoesNotRememberIt)
{
    // Installed first, the simulator is still listed after the real devices.
    sim = SimulatedInstrument::install();
    devices.push_back (TestDevicePairs::install (1, "Silent"));
    makeScan();
    state->selectOutputPort (1);
    ChangeCounter reports (*scan);
    const auto file = MidiCntrState::getPortSettingsFile();
    const auto written = MidiCntrState::makePortFile ({ "Silent In 1", "Silent Out 1", "NONE" });
    ASSERT_TRUE (file.replaceWithData (written.getData(), written.getSize()));

    const auto requested = runScan ([&] {
        if (openPair() == Pair (2, 2))
            runMessageLoopUntil ([&] { return state->instrumentConnected.load(); }, 5000);
    });

    // The real pairs exactly as without the simulator, then its pair on the step that would
    // otherwise have ended the scan.
    const std::vector<Pair> expected { { 0, 1 }, { 0, 0 }, { 0, 1 }, { 0, 1 }, { 1, 1 }, { 1, 0 }, { 1, 1 }, { 1, 1 }, { 2, 2 } };
    EXPECT_EQ (requested, expected);
    EXPECT_TRUE (state->instrumentConnected);
    EXPECT_EQ (reports.count(), 1);
    EXPECT_EQ (state->getStatusDeviceName(), DeviceIdentity::simulatedDevice);
    juce::MemoryBlock after;
    ASSERT_TRUE (file.loadFileAsData (after));
    EXPECT_EQ (after, written);
}

TEST_F (DeviceScan, AnExhaustedScanLeavesThePortFileAlone)
{
    devices.push_back (TestDevicePairs::install (1, "Silent"));
    makeScan();
    const auto file = MidiCntrState::getPortSettingsFile();
    const auto written = MidiCntrState::makePortFile ({ "Earlier In", "Earlier Out", "NONE" });
    ASSERT_TRUE (file.replaceWithData (written.getData(), written.getSize()));

    runScan();

    juce::MemoryBlock after;
    ASSERT_TRUE (file.loadFileAsData (after));
    EXPECT_EQ (after, written);
}

TEST_F (DeviceScan, ASiblingModelIsNamedAndTheScanGoesOn)
{
    // A reply of family 0x46, member 1: the instrument's larger sibling.
    devices.push_back (TestDevicePairs::install (
        1, "Sibling", { 0xF0, 0x7E, 0x00, 0x06, 0x02, 0x07, 0x46, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0xF7 }));
    makeScan();

    const auto requested = runScan ([&] {
        if (openPair() == Pair (1, 1))
            runMessageLoopUntil ([&] { return state->getConnectedDeviceName() == "ORVANNE VX9"; }, 5000);
    });

    EXPECT_EQ (state->getConnectedDeviceName(), "ORVANNE VX9");
    EXPECT_FALSE (state->instrumentConnected);
    EXPECT_EQ (requested.size(), 8u);
    EXPECT_TRUE (scan->notConnected);
}

TEST_F (DeviceScan, APressStopsTheScan)
{
    devices.push_back (TestDevicePairs::install (1, "Silent"));
    makeScan();
    ChangeCounter reports (*scan);
    scan->startScan();
    scan->timerCallback();
    ASSERT_TRUE (scan->isTimerRunning());

    scan->mouseDown (mouseAt (*scan, 20.0f, 20.0f));

    EXPECT_FALSE (scan->isTimerRunning());
    EXPECT_EQ (reports.count(), 1);
}

TEST_F (DeviceScan, DevicesThatAppearDuringTheScanAreNotTried)
{
    devices.push_back (TestDevicePairs::install (1, "Silent"));
    makeScan();
    bool added = false;

    const auto requested = runScan ([&] {
        if (! added)
            devices.push_back (TestDevicePairs::install (2, "Late"));
        added = true;
    });

    EXPECT_EQ (requested.size(), 8u);
    for (const auto& pair : requested)
        EXPECT_TRUE (pair.first <= 1 && pair.second <= 1) << pair.first << ", " << pair.second;
    EXPECT_EQ (devices[1]->requestsTo (0) + devices[1]->requestsTo (1), 0);
}
