#pragma once

#include "shell/MainComp.h"
#include "support/MessageLoop.h"
#include "support/SentMessages.h"
#include "support/SimulatorLink.h"

#include "kit/ControlProbes.h"
#include "kit/WynBut.h"
#include "shell/AppFoot.h"
#include "shell/HubTestDrive.h"
#include "kit/PageId.h"
#include "sim/SimulatedInstrument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>

/** A select message of the link's header: the payload bytes, then F7. */
inline Bytes hubSelectMessage (MidiCntrState& state, std::initializer_list<int> payload)
{
    const auto header = state.makeSysExHeader();
    Bytes b (static_cast<const juce::uint8*> (header.getData()),
             static_cast<const juce::uint8*> (header.getData()) + header.getSize());
    for (int byte : payload)
        b.push_back ((juce::uint8) byte);
    b.push_back (0xF7);
    return b;
}

/** The program-select message for a channel (0-15). */
inline Bytes hubProgramSelect (MidiCntrState& state, int channel, int program)
{
    return hubSelectMessage (state, { 0x20, channel, (program >> 7) & 0x7F, program & 0x7F });
}

inline bool hubSent (const Messages& m, const Bytes& b) { return std::find (m.begin(), m.end(), b) != m.end(); }

/** A hub on a processor of its own, without a display: pages are operated directly,
    change messages delivered by running the message loop briefly. */
class Hub : public ::testing::Test
{
protected:
    void SetUp() override
    {
        hub = std::make_unique<MainComp> (processor);
        deliver();
    }
    void TearDown() override
    {
        hub.reset();
        deliver();
    }

    /** Closes the start-up splash at once. Left alone it closes itself after a second and
        selects program mode, which closes whatever page a slow test has opened by then. */
    void dismissSplash()
    {
        hub->showPage (aboutPageId, false);
        deliver();
    }

    /** Runs the message loop long enough for pending change messages and deletions. */
    static void deliver() { runMessageLoopFor (5); }
    /** Closes every dialog and page the hub can show, so the next one opens on a bare hub. */
    void closeEverything()
    {
        hub->showPage (102, false);
        hub->showPage (104, false);
        hub->showTransferDialog (false);
        hub->showWriteDialog (false, 0);
        hub->showLayerCopyDialog (false, 0, 0, false);
        hub->showZoneCopyDialog (false, 0);
        hub->closeAllPages();
        deliver();
    }

    Messages sentBy (const std::function<void()>& action) { return recordSentBy (state, action); }

    /** Presses the page's child button with this caption, as a click would. */
    static void press (juce::Component& page, const juce::String& caption)
    {
        if (! pressChildButton (page, caption))
        {
            ADD_FAILURE() << "no button " << caption;
        }
    }

    PlugLTAudioProcessor processor;
    MidiCntrState& state = processor.getState();
    std::unique_ptr<MainComp> hub;
};

/** A hub whose link talks to the simulated instrument. */
class HubOnSimulator : public ::testing::Test
{
protected:
    void SetUp() override
    {
        processor = std::make_unique<PlugLTAudioProcessor>();
        state().selectInputPort (1);
        state().selectOutputPort (1);
        ASSERT_TRUE (sim->isOutputOpen());
        hub = std::make_unique<MainComp> (*processor);
        hub->showPage (aboutPageId, false);
        // The hub's first exchange (identity, then the master object) is over before a test
        // starts: its answers cannot land in the middle of what the test checks.
        settleSimulator (*sim, state());
    }
    void TearDown() override
    {
        hub.reset();
        runMessageLoopFor (5);
        processor.reset();
        sim->uninstall();
    }
    MidiCntrState& state() { return processor->getState(); }
    bool footerShows (const juce::String& text)
    {
        return runMessageLoopUntil ([&] { return hub->footer->statusText == text; }, 5000);
    }

    std::shared_ptr<SimulatedInstrument> sim = SimulatedInstrument::install();
    std::unique_ptr<PlugLTAudioProcessor> processor;
    std::unique_ptr<MainComp> hub;
};
