// What the hub does with the link's events, its pages' requests and the bar's commands.
#include "HubFixture.h"

#include "browsers/FxcSelClass.h"
#include "browsers/AlgSelClass.h"
#include "browsers/ObjSelClass.h"
#include "kit/OrvCont.h"
#include "browsers/StpSelClass.h"
#include "browsers/iPrgSelClass.h"
#include "browsers/FavoriteCont.h"
#include "editors/program/FxEditClass.h"
#include "editors/program/ProgramEdit.h"
#include "kit/Vu_Meter.h"
#include "kit/WheelCnt.h"
#include "kit/WynLabel.h"
#include "link/LinkEvents.h"
#include "link/ProgramFolder.h"
#include "shell/AboutPanel.h"
#include "shell/AppBar.h"
#include "shell/AppFoot.h"
#include "shell/ChMixerComp.h"
#include "shell/KeyBrd.h"
#include "shell/MIDI_Setup.h"
#include "shell/RecTrn.h"
#include "shell/WriteSnd.h"
#include "shell/kontrols.h"
#include "sim/SimulatedInstrument.h"

#include <thread>

namespace
{
using LinkEvents::makeDeviceEventWord;

const Bytes routingIdentityRequest { 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 };

bool routingSent (const Messages& m, const Bytes& b)
{
    return std::find (m.begin(), m.end(), b) != m.end();
}

Bytes routingSysEx (MidiCntrState& state, std::initializer_list<juce::uint8> payload)
{
    const auto header = state.makeSysExHeader();
    Bytes b (static_cast<const juce::uint8*> (header.getData()),
             static_cast<const juce::uint8*> (header.getData()) + header.getSize());
    b.insert (b.end(), payload.begin(), payload.end());
    b.push_back (0xF7);
    return b;
}

/** The program number the mixer's strip of channel c shows. */
juce::String mixerProgramNumber (MainComp& hub, int c)
{
    return hub.getMixer().getProgramText (c).upToFirstOccurrenceOf (" ", false, false);
}
} // namespace

//==============================================================================
TEST_F (Hub, ThreadedOneBurstGivesOneDrainAndEveryWordComesBeforeThePairs)
{
    hub->showPage (mixerPageId, true);
    const int drainsBefore = HubTestDrive::numDrains (*hub);
    state.controlMap.setValue (16 * 3 + 11, 40);

    // The burst arrives while the message thread is busy: the pair for channel 3's program
    // is queued before the refresh word, but the words are applied first, so the pair's
    // value is what the strip shows in the end.
    std::thread input ([this] {
        for (int c = 0; c < 16; ++c)
            state.postDeviceEvent (makeDeviceEventWord (LinkEvents::noteOn, (juce::uint32) c, 60, (juce::uint32) (c + 10)));
        state.postControlValue (16 * 3 + 11, 99);
        state.postDeviceEvent (makeDeviceEventWord (LinkEvents::arrangementApplied, 0, 0, 0));
    });
    input.join();
    hub->handleUpdateNowIfNeeded();
    // Read before the meters' decay timer may run: on a loaded machine the drain itself can
    // take longer than one decay step, which takes the quietest notes' meters out.
    for (int c = 0; c < 16; ++c)
        EXPECT_GT (hub->getMixer().getMeter (c)->getLevel(), 0) << "meter " << c;
    // Counted at once as well: a slow build's message loop may carry other, empty updates.
    EXPECT_EQ (HubTestDrive::numDrains (*hub), drainsBefore + 1);
    runMessageLoopFor (5);
    EXPECT_EQ (mixerProgramNumber (*hub, 3), "0099");

    // Bursts from the input thread while the message loop runs: the last value arrives.
    const int drainsMid = HubTestDrive::numDrains (*hub);
    std::atomic<bool> done { false };
    std::thread feeder ([this, &done] {
        for (int burst = 0; burst < 20; ++burst)
        {
            for (int i = 0; i < 10; ++i)
                state.postControlValue (16 * 5 + 11, burst * 10 + i);
            juce::Thread::sleep (2);
        }
        done = true;
    });
    runMessageLoopUntil ([&] { return done.load() && mixerProgramNumber (*hub, 5) == "0199"; }, 5000);
    feeder.join();
    hub->handleUpdateNowIfNeeded();
    EXPECT_EQ (mixerProgramNumber (*hub, 5), "0199");
    EXPECT_GT (HubTestDrive::numDrains (*hub), drainsMid);
}

TEST_F (Hub, APairCountsOnlyWithTheHighWordOfTheTableAndReadsItsValueSigned)
{
    hub->showPage (mixerPageId, true);
    const int row = 16 * 2 + 11;
    struct Case
    {
        juce::uint64 pair;
        juce::String shown; // the strip's number afterwards; empty: unchanged
    };
    const auto withHighWord = [] (juce::uint32 high, juce::uint32 low) { return ((juce::uint64) high << 32) | low; };
    const Case cases[] = {
        { LinkEvents::makeControlValuePair (row, 0x8001), "32769" },
        { LinkEvents::makeControlValuePair (row, 0x8002), "-32766" },
        { LinkEvents::makeControlValuePair (row, 0xFFFF), "00-1" },
        { LinkEvents::makeControlValuePair (row, 12), "0012" },
        { withHighWord (0x20000u + (juce::uint32) row, 77), {} },
        { withHighWord ((juce::uint32) row, 77), {} },
        { withHighWord (0xFFFF0000u + (juce::uint32) row, 77), {} },
    };
    for (const auto& c : cases)
    {
        hub->getMixer().updateRow (row, 5);
        hub->handleParameterPair (c.pair);
        EXPECT_EQ (mixerProgramNumber (*hub, 2), c.shown.isEmpty() ? juce::String ("0005") : c.shown)
            << juce::String::toHexString ((juce::int64) c.pair);
    }

    // Row 2400 lies outside the table: group 0, and not the playing mode.
    hub->handleParameterPair (LinkEvents::makeControlValuePair (2400, 2));
    EXPECT_FALSE (hub->isTimerRunning());
    EXPECT_EQ (hub->pendingRow, 0);
    hub->handleParameterPair (LinkEvents::makeControlValuePair (ControlMap::playingModeRow, 2));
    EXPECT_TRUE (hub->isTimerRunning());
    EXPECT_EQ (hub->pendingRow, (int) ControlMap::playingModeRow);
    hub->stopTimer();
}

TEST_F (Hub, DeviceWordsMoveTheWheelsMetersAndTabsAsTheStateAllows)
{
    hub->showPage (aboutPageId, false);
    hub->showPage (controllersPageId, true);
    auto& pitch = *hub->keyboard->pitchWheel;
    auto& mod = *hub->keyboard->modWheel;
    auto& page = *hub->controllers;

    // The page shows a wheel on the display of the word's channel (0-15), whatever the
    // current channel; display 2 is the one the cases look at.
    struct Case
    {
        const char* what;
        juce::uint32 word;
        int currentChannel;
        int pitch, mod, pagePitch, pageMod;
    };
    const auto bend = [] (int c, int value14) {
        return makeDeviceEventWord (LinkEvents::pitchBend, (juce::uint32) c, 0, 0) + (juce::uint32) value14;
    };
    const Case cases[] = {
        { "bend on the current channel", bend (2, 100 * 128 + 5), 3, 100, 0, 100, 0 },
        { "bend on another channel", bend (2, 30 * 128), 1, 64, 0, 30, 0 },
        { "bend on a channel not looked at", bend (4, 30 * 128), 1, 64, 0, 64, 0 },
        { "bend on channel 16", bend (16, 30 * 128), 17, 64, 0, 64, 0 },
        { "controller 1, current", makeDeviceEventWord (LinkEvents::controller, 2, 1, 90), 3, 64, 90, 64, 90 },
        { "controller 1, other", makeDeviceEventWord (LinkEvents::controller, 2, 1, 90), 1, 64, 0, 64, 90 },
        { "controller 7", makeDeviceEventWord (LinkEvents::controller, 2, 7, 90), 3, 64, 0, 64, 0 },
        { "controller 1 on channel 16", makeDeviceEventWord (LinkEvents::controller, 16, 1, 90), 17, 64, 0, 64, 0 },
        { "note off", makeDeviceEventWord (LinkEvents::noteOff, 2, 60, 90), 3, 64, 0, 64, 0 },
        { "program change", makeDeviceEventWord (LinkEvents::programChange, 2, 9, 0), 3, 64, 0, 64, 0 },
    };
    auto& display = *page.displays[2];
    for (const auto& c : cases)
    {
        pitch.setValue (64, false);
        mod.setValue (0, false);
        page.showPitchWheel (2, 64);
        page.showModWheel (2, 0);
        state.currentChannel = c.currentChannel;
        state.postDeviceEvent (c.word);
        hub->handleUpdateNowIfNeeded();
        EXPECT_EQ (pitch.getValue(), c.pitch) << c.what;
        EXPECT_EQ (mod.getValue(), c.mod) << c.what;
        EXPECT_EQ (display.getControllerValue (ChannelCntrClass::pitchWheel), c.pagePitch) << c.what;
        EXPECT_EQ (display.getControllerValue (ChannelCntrClass::modulationWheel), c.pageMod) << c.what;
    }
    state.currentChannel = 1;

    // A note lights its meter only while the mixer is open.
    const auto note = makeDeviceEventWord (LinkEvents::noteOn, 6, 60, 0x80 | 100);
    hub->getMixer().getMeter (6)->setLevel (0);
    state.postDeviceEvent (note);
    hub->handleUpdateNowIfNeeded();
    EXPECT_EQ (hub->getMixer().getMeter (6)->getLevel(), 0);
    hub->showPage (mixerPageId, true);
    state.postDeviceEvent (note);
    state.postDeviceEvent (makeDeviceEventWord (LinkEvents::noteOn, 16, 60, 100));
    hub->handleUpdateNowIfNeeded();
    EXPECT_EQ (hub->getMixer().getMeter (6)->getLevel(), 100);

    // The arrangement word relights the tabs from the playing-mode row.
    for (int mode : { 2, 1 })
    {
        state.controlMap.setValue (ControlMap::playingModeRow, mode);
        state.postDeviceEvent (makeDeviceEventWord (LinkEvents::arrangementApplied, 0, 0, 0));
        hub->handleUpdateNowIfNeeded();
        EXPECT_EQ (hub->appBar->tabs[AppBar::programTab]->getToggleState(), mode == 1);
        EXPECT_EQ (hub->appBar->tabs[AppBar::multiTab]->getToggleState(), mode == 2);
    }
}

TEST_F (Hub, TheModeTabsSelectTheModeWithoutTheMixerAndAnArrangementsModeOpensIt)
{
    hub->showPage (aboutPageId, false);
    for (int mode : { 2, 1, 2 })
    {
        const auto sent = sentBy ([&] { hub->handleAppBarCommand (mode == 1 ? 301 : 302); });
        EXPECT_FALSE (sent.empty());
        EXPECT_EQ (state.playingMode, mode);
        EXPECT_EQ (hub->lastMode, mode);
        EXPECT_EQ (hub->appBar->tabs[AppBar::programTab]->getToggleState(), mode == 1);
        EXPECT_EQ (hub->appBar->tabs[AppBar::multiTab]->getToggleState(), mode == 2);
        runMessageLoopFor (60);
        hub->handleUpdateNowIfNeeded();
        runMessageLoopFor (60);
        EXPECT_EQ (hub->multiBrowserOpen, mode == 2);
        EXPECT_EQ (hub->programBrowserOpen, mode == 1);
        EXPECT_NE (state.currentPage, (int) mixerPageId);
    }

    // The same mode from an arrangement: the timer runs out without opening anything.
    state.postControlValue (ControlMap::playingModeRow, 2);
    hub->handleUpdateNowIfNeeded();
    hub->timerCallback();
    EXPECT_TRUE (hub->multiBrowserOpen);

    // Another mode: the mixer page opens once the restarted timer has run out.
    state.controlMap.setValue (ControlMap::playingModeRow, 1);
    state.postControlValue (ControlMap::playingModeRow, 1);
    hub->handleUpdateNowIfNeeded();
    EXPECT_TRUE (hub->isTimerRunning());
    state.postControlValue (ControlMap::playingModeRow, 1);
    hub->handleUpdateNowIfNeeded();
    EXPECT_TRUE (hub->isTimerRunning());
    EXPECT_TRUE (runMessageLoopUntil ([&] { return state.currentPage == (int) mixerPageId; }, 2000));
    EXPECT_TRUE (hub->mixerOpen);
    EXPECT_FALSE (hub->multiBrowserOpen);
    EXPECT_EQ (hub->pendingRow, 0);
}

TEST_F (Hub, BrowserMixerAndSelectorRequestsSendAndOpenWhatTheyAskFor)
{
    hub->showPage (aboutPageId, false);
    hub->setInstrumentMode (1);
    runMessageLoopFor (5);

    // A program chosen on channel 2.
    auto sent = sentBy ([&] { hub->programSelectorEvent (ControlEvents::makeValueEvent (7, 0, 11, 1, 200)); });
    EXPECT_TRUE (routingSent (sent, routingSysEx (state, { 0x20, 0x01, 0x01, 0x48 })));
    EXPECT_EQ (state.controlMap.getValue (16 + 11), 200);

    // A mixer channel button: current channel, channel select in program mode, its browser.
    sent = sentBy ([&] {
        hub->getMixer().postEvent (ControlEvents::makeValueEvent (12, 0, 11, 4, 0));
        deliver();
    });
    EXPECT_TRUE (routingSent (sent, routingSysEx (state, { 0x40, 0x04 })));
    EXPECT_EQ (state.currentChannel, 5);
    EXPECT_TRUE (hub->programBrowserOpen);
    EXPECT_EQ (hub->programBrowser->channel, 4);

    // The same in multi mode sends no channel select.
    hub->setInstrumentMode (2);
    sent = sentBy ([&] { hub->handleMixerEvent (ControlEvents::makeValueEvent (12, 0, 11, 6, 0)); });
    EXPECT_FALSE (routingSent (sent, routingSysEx (state, { 0x40, 0x06 })));
    EXPECT_EQ (state.currentChannel, 7);
    hub->setInstrumentMode (1);

    // The program side's favourite recall: multi mode and the multi browser's favourites.
    hub->programSelectorEvent (ControlEvents::makeValueEvent (24, 0, 11, 0, 3));
    EXPECT_EQ (hub->lastMode, 2);
    EXPECT_TRUE (hub->multiBrowserOpen);
    ASSERT_NE (hub->multiBrowser->favorites, nullptr);
    EXPECT_TRUE (hub->multiBrowser->favorites->isVisible());

    // The multi side's favourite recall: the program row stored without a send, program
    // mode, the program browser's favourites recalling the slot 100 ms later.
    state.currentChannel = 3;
    sent = sentBy ([&] { hub->multiSelectorEvent (ControlEvents::makeValueEvent (24, 5, 114, 0, 42)); });
    EXPECT_FALSE (routingSent (sent, routingSysEx (state, { 0x20, 0x02, 0x00, 42 })));
    EXPECT_EQ (state.controlMap.getValue (16 * 2 + 11), 42);
    EXPECT_EQ (hub->lastMode, 1);
    EXPECT_TRUE (hub->programBrowserOpen);
    ASSERT_NE (hub->programBrowser->favorites, nullptr);
    EXPECT_EQ (hub->programBrowser->favorites->currentSlot, 5);
    EXPECT_TRUE (hub->programBrowser->favorites->isTimerRunning());
    hub->programBrowser->favorites->stopTimer();
    state.currentChannel = 1;

    // An editor's box for the AUX 1 chain opens the selector over the hidden editor.
    hub->openProgramEditorPage (true, 2);
    ASSERT_TRUE (hub->programEditorOpen);
    OrvCont auxBox (&state);
    auxBox.setParameter (96, "AUX 1", 0, 500, 0);
    auxBox.setAddress (0, 11, 2, 0, 0, 0, 0);
    hub->programEditor->chooserBox = &auxBox;
    hub->programEditor->postEvent (ControlEvents::makeValueEvent (19, 96, 11, 2, 0));
    hub->programEditor->postEvent (ControlEvents::makeValueEvent (16, 0, 11, 2, 0));
    deliver();
    EXPECT_TRUE (hub->fxChainSelectorOpen);
    EXPECT_EQ (hub->fxChainSelector->slotType, 3);
    EXPECT_EQ (hub->fxChainSelector->channel, 2);
    EXPECT_TRUE (hub->programEditorOpen);
    EXPECT_FALSE (hub->programEditor->isVisible());
    EXPECT_FALSE (hub->parameterTableOpen) << "the events after the selector's request are dropped";

    // The selector's choice: the row 16 c + s sent, the chain stored, the caption shown.
    const auto choice = ControlEvents::makeValueEvent (7, 3, 3, 2, 77);
    sent = sentBy ([&] { hub->handleFxChainSelectorEvent (choice); });
    EXPECT_FALSE (sent.empty());
    EXPECT_EQ (state.model.programEdit[2]->getAux1FxChain(), 77);
    EXPECT_EQ (hub->fxChainSelector->chainNumber, 77);

    // Its close brings the editor back, and the selector goes after the callback.
    hub->fxChainSelector->postEvent (ControlEvents::makeValueEvent (13, 0, 3, 2, 0));
    hub->fxChainSelector->postEvent (ControlEvents::makeValueEvent (7, 3, 3, 2, 12));
    deliver();
    EXPECT_FALSE (hub->fxChainSelectorOpen);
    EXPECT_EQ (hub->fxChainSelector, nullptr);
    EXPECT_TRUE (hub->programEditorOpen);
    EXPECT_TRUE (hub->programEditor->isVisible());
    EXPECT_EQ (state.model.programEdit[2]->getAux1FxChain(), 77);
    hub->programEditor->chooserBox = nullptr;
}

TEST_F (Hub, MidiSetupCodesActOnlyWhileThePageIsOpen)
{
    hub->showPage (aboutPageId, false);
    const auto settings = ProgramFolder::getSettingsFile();
    settings.deleteFile();

    auto sent = sentBy ([&] { hub->midiSetupChanged (301, 0); });
    EXPECT_FALSE (routingSent (sent, routingIdentityRequest));
    EXPECT_FALSE (settings.existsAsFile());

    hub->showPage (midiSetupPageId, true);
    ASSERT_TRUE (hub->midiSetupOpen);
    for (int code : { 300, 302 })
    {
        settings.deleteFile();
        const int keep = 99; // beyond the list: the open port stays
        sent = sentBy ([&] { hub->midiSetupChanged (code, keep); });
        EXPECT_TRUE (routingSent (sent, routingIdentityRequest)) << code;
        EXPECT_TRUE (settings.existsAsFile()) << code;
        EXPECT_EQ (code == 300 ? hub->midiSetup->inputSelection : hub->midiSetup->outputSelection, keep);
    }

    settings.deleteFile();
    hub->midiSetupChanged (2012, 0);
    EXPECT_FALSE (hub->midiSetupOpen);
    EXPECT_TRUE (settings.existsAsFile());
    ASSERT_TRUE (hub->transferOpen);
    EXPECT_EQ (hub->transferDialog->mode, 2012);

    // The transfer dialog holds the bar; the setup page takes one command to close.
    hub->handleAppBarCommand (816);
    EXPECT_FALSE (hub->mixerOpen);
    hub->showTransferDialog (false);
    hub->showPage (midiSetupPageId, true);
    hub->handleAppBarCommand (816);
    EXPECT_FALSE (hub->midiSetupOpen);
    EXPECT_FALSE (hub->mixerOpen);
    hub->handleAppBarCommand (816);
    EXPECT_TRUE (hub->mixerOpen);
    deliver();
}

TEST_F (Hub, TheWriteDialogTakesItsFirstEventAndClosedPagesGoAfterTheirCallback)
{
    hub->showPage (aboutPageId, false);
    hub->setInstrumentMode (1);

    hub->showWriteDialog (true, 11, 0, 5, 20);
    hub->writeDialog->postEvent (ControlEvents::makeValueEvent (13, 0, 11, 0, 0));
    hub->writeDialog->postEvent (ControlEvents::makeValueEvent (26, 0, 11, 0, 9));
    runMessageLoopFor (1);
    deliver();
    EXPECT_FALSE (hub->writeOpen);
    EXPECT_EQ (hub->writeDialog, nullptr);
    EXPECT_EQ (HubTestDrive::numRetiredPages (*hub), 0);
    EXPECT_EQ (hub->programBrowser->filterMode, 4) << "a cancel selects nothing";

    hub->showWriteDialog (true, 11, 0, 5, 20);
    hub->writeDialog->postEvent (ControlEvents::makeValueEvent (26, 0, 11, 0, 9));
    hub->writeDialog->postEvent (ControlEvents::makeValueEvent (13, 0, 11, 0, 0));
    deliver();
    EXPECT_FALSE (hub->writeOpen);
    EXPECT_EQ (hub->programBrowser->filterMode, 1) << "the written program is selected in its browser";

    // The FX edit page's close, from inside its own broadcast, closes every page.
    hub->showFxEditPage (true, 0, 1, 4);
    ASSERT_TRUE (hub->fxEditOpen);
    hub->fxEditPage->postEvent (ControlEvents::makeValueEvent (13, 0, 0, 1, 0));
    hub->fxEditPage->postEvent (ControlEvents::makeValueEvent (13, 0, 0, 1, 0));
    deliver();
    EXPECT_FALSE (hub->fxEditOpen);
    EXPECT_EQ (hub->fxEditPage, nullptr);
}

TEST (HubStart, TheSplashsCloseSelectsProgramModeAndTheAboutTabsChangesNone)
{
    PlugLTAudioProcessor processor;
    auto& state = processor.getState();
    auto hub = std::make_unique<MainComp> (processor);
    ASSERT_TRUE (hub->aboutOpen);
    ASSERT_TRUE (hub->aboutPanel->isSplash);
    hub->aboutPanel->sendSynchronousChangeMessage();
    runMessageLoopFor (5);
    EXPECT_FALSE (hub->aboutOpen);
    EXPECT_EQ (hub->aboutPanel, nullptr);
    EXPECT_EQ (hub->lastMode, 1);
    EXPECT_EQ (state.playingMode, 1);
    EXPECT_TRUE (hub->programBrowserOpen);

    hub->setInstrumentMode (2);
    hub->handleAppBarCommand (888);
    ASSERT_TRUE (hub->aboutOpen);
    hub->aboutPanel->sendSynchronousChangeMessage();
    runMessageLoopFor (5);
    EXPECT_FALSE (hub->aboutOpen);
    EXPECT_EQ (hub->lastMode, 2);

    // Without a window the caption commands have nothing to act on.
    for (int command : { 'x', 'y', '{', 'z' })
        hub->windowToolCommand (command);
    runMessageLoopFor (5);
    EXPECT_FALSE (juce::MessageManager::getInstance()->hasStopMessageBeenSent());
    hub.reset();
    runMessageLoopFor (5);
}

//==============================================================================
TEST_F (HubOnSimulator, OnLineOnlyAfterARealReplyAndAnEchoLeavesTheFooterAsItStood)
{
    // The simulator answers as the instrument does, but is never called the instrument.
    const juce::String online = "VX9 LT SIMULATOR: ON-LINE";
    EXPECT_TRUE (footerShows (online));

    // An echo after a real connection changes nothing.
    sim->sendBytesToHost (routingIdentityRequest);
    ASSERT_TRUE (sim->waitUntilDelivered (5000));
    runMessageLoopFor (50);
    EXPECT_EQ (hub->footer->statusText, online);

    // With the output gone the request reaches nobody; its echo leaves OFF-LINE.
    state().selectOutputPort (0);
    state().sendIdentityRequest();
    EXPECT_TRUE (footerShows ("OFF-LINE"));
    sim->sendBytesToHost (routingIdentityRequest);
    ASSERT_TRUE (sim->waitUntilDelivered (5000));
    runMessageLoopFor (50);
    EXPECT_EQ (hub->footer->statusText, "OFF-LINE");

    // The setup page's label follows the footer.
    state().selectOutputPort (1);
    hub->showPage (midiSetupPageId, true);
    EXPECT_TRUE (footerShows (online));
    EXPECT_EQ (hub->midiSetup->statusLabel->getText(), online);
    sim->sendBytesToHost (routingIdentityRequest);
    ASSERT_TRUE (sim->waitUntilDelivered (5000));
    runMessageLoopFor (50);
    EXPECT_EQ (hub->midiSetup->statusLabel->getText(), online);
}

TEST_F (HubOnSimulator, TheModeTabsReachTheInstrument)
{
    for (int mode : { 2, 1 })
    {
        hub->handleAppBarCommand (mode == 1 ? 301 : 302);
        EXPECT_TRUE (runMessageLoopUntil ([&] { return sim->getState().getPlayingMode() == mode; }, 5000)) << mode;
    }
}

// The hub's selectors: the FX chain road from a program editor to the simulated instrument,
// and the six object selectors that only showPage opens.

namespace
{
/** A hub whose link goes to the simulated instrument. */
class SelectorHub : public Hub
{
protected:
    void SetUp() override
    {
        sim = SimulatedInstrument::install();
        state.selectOutputPort (1);
        ASSERT_TRUE (sim->isOutputOpen());
        Hub::SetUp();
        dismissSplash();
    }
    void TearDown() override
    {
        Hub::TearDown();
        state.saveStateAndClosePorts();
        sim->uninstall();
    }

    /** The AUX 1 chain that the instrument holds for the channel, once it has it. */
    int instrumentAux1Chain (int channel, int expected)
    {
        int value = -1;
        for (int i = 0; i < 200; ++i)
        {
            if (sim->getState().getAddressValue (channel, 1, 0, 5, 1, 1, value) && value == expected)
                break;
            runMessageLoopFor (10);
        }
        return value;
    }

    std::shared_ptr<SimulatedInstrument> sim;
};

int selectorBufferWord (const ObjProgramEditClass& buffer, int at)
{
    const auto data = buffer.getProgramData();
    const auto* b = static_cast<const juce::uint8*> (data.getData());
    return data.getSize() > (size_t) at + 1 ? (b[at] << 8) | b[at + 1] : -1;
}
} // namespace

TEST_F (SelectorHub, TheFxRoadSetsAndSendsTheChainOfTheSlot)
{
    hub->openProgramEditorPage (true, 2);
    ASSERT_TRUE (hub->programEditorOpen);
    OrvCont auxBox (&state);
    auxBox.setParameter (96, "AUX 1", 0, 500, 0);
    auxBox.setAddress (0, 11, 2, 0, 0, 0, 0);
    hub->programEditor->chooserBox = &auxBox;
    hub->programEditor->postEvent (ControlEvents::makeValueEvent (19, 96, 11, 2, 0));
    deliver();
    ASSERT_TRUE (hub->fxChainSelectorOpen);
    auto& sel = *hub->fxChainSelector;
    EXPECT_EQ (sel.display->getLine3(), "Ch. 3   AUX 1");
    EXPECT_EQ (state.currentPage, 117);

    // A row click: the burst for row 16 x 2 + 3, the buffer's bytes 121-122, the caption.
    const auto reverbs = state.model.fxChainBank->getChainsInCategory ("Reverb");
    ASSERT_GE (reverbs.size(), 2);
    press (sel, "Reverb");
    sel.grid->selectRowAndNotify (1);
    deliver();
    EXPECT_EQ (instrumentAux1Chain (2, reverbs[1]), reverbs[1]);
    EXPECT_EQ (state.controlMap.getValue (16 * 2 + 3), reverbs[1]);
    EXPECT_EQ (selectorBufferWord (*state.model.programEdit[2], 121), reverbs[1]);
    EXPECT_EQ (sel.display->getNumber(), reverbs[1]);

    // "Enter" sends on its 7, not on its 14: one burst for the typed chain.
    const int chorus = state.model.fxChainBank->getChainsInCategory ("Chorus")[0];
    for (auto c : juce::String (chorus))
        press (sel, juce::String::charToString (c));
    const size_t before = sim->getReceivedMessages().size();
    press (sel, "Enter");
    deliver();
    EXPECT_EQ (instrumentAux1Chain (2, chorus), chorus);
    EXPECT_EQ (state.model.programEdit[2]->getAux1FxChain(), chorus);
    const size_t oneBurst = state.lookupParameterAddress (16 * 2 + 3, 2, chorus).size();
    runMessageLoopFor (50);
    EXPECT_EQ (sim->getReceivedMessages().size(), before + oneBurst);

    // CLOSE deletes the selector after the callback and shows the editor again.
    press (sel, "CLOSE");
    deliver();
    EXPECT_FALSE (hub->fxChainSelectorOpen);
    EXPECT_EQ (hub->fxChainSelector, nullptr);
    EXPECT_TRUE (hub->programEditorOpen);
    EXPECT_TRUE (hub->programEditor->isVisible());
    hub->programEditor->chooserBox = nullptr;
}

TEST_F (SelectorHub, ShowPageOpensTheSixObjectSelectors)
{
    struct Case
    {
        int objectType, pageId;
        bool listed;
    };
    const Case cases[] = { { 787, 116, false }, { 133, 118, true }, { 103, 119, true },
                           { 163, 120, true },  { 164, 121, true }, { 112, 124, true } };
    hub->setSize (1060, 800);
    const auto area = hub->getPageArea();
    for (int i = 0; i < MainComp::objectSelectorCount; ++i)
    {
        const auto& c = cases[i];
        SCOPED_TRACE (c.objectType);
        hub->showPage (0, true, c.objectType, 1, 1);
        ASSERT_NE (hub->objectSelectors[i], nullptr);
        auto& sel = *hub->objectSelectors[i];
        EXPECT_TRUE (hub->objectSelectorOpen[i]);
        EXPECT_EQ (state.currentPage, c.pageId);
        EXPECT_EQ (sel.getParentComponent(), hub.get());
        EXPECT_EQ (sel.getBounds(), juce::Rectangle<int> (area.getX(), area.getY() + 62, area.getWidth(), area.getHeight() - 62));
        EXPECT_EQ (sel.grid != nullptr, c.listed);
        EXPECT_EQ (sel.objectType, c.objectType);
        if (c.listed)
        {
            EXPECT_EQ (sel.grid->ids.isEmpty(), c.objectType == 112) << "songs alone are empty on the factory data";
        }

        // Its events are emptied unread.
        sel.postEvent (ControlEvents::make (13, 0, 0, 0, 0));
        deliver();
        EXPECT_TRUE (sel.pending.isEmpty());
        EXPECT_TRUE (hub->objectSelectorOpen[i]);

        // A relayout, a restore after another page, close-all.
        hub->layoutPages();
        EXPECT_EQ (sel.getBounds(), juce::Rectangle<int> (area.getX(), area.getY() + 62, area.getWidth(), area.getHeight() - 82));
        const auto before = sel.getBounds();
        sel.hideSelector();
        hub->restorePage (c.pageId);
        EXPECT_TRUE (sel.isVisible());
        EXPECT_EQ (sel.getBounds(), before);
        hub->closeAllPages();
        EXPECT_FALSE (sel.isVisible());
        EXPECT_FALSE (hub->objectSelectorOpen[i]);
        EXPECT_EQ (sel.getBounds(), sel.layout.parkedAt);
    }
    // Opening again reuses each.
    auto* keyMaps = hub->objectSelectors[1].get();
    hub->showPage (0, true, 133, 0, 1);
    EXPECT_EQ (hub->objectSelectors[1].get(), keyMaps);
}
