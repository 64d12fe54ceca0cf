// The hub's pages: opening, closing, returning, layout, start-up and shut-down.
#include "HubFixture.h"

#include "browsers/FxcSelClass.h"
#include "browsers/StpSelClass.h"
#include "browsers/iPrgSelClass.h"
#include "editors/program/FxEditClass.h"
#include "editors/program/PrgSelClass.h"
#include "editors/program/Prg_Copy.h"
#include "editors/program/ProgramEdit.h"
#include "editors/setup/SetupEdit.h"
#include "shell/AboutPanel.h"
#include "shell/AppBar.h"
#include "shell/ChMixerComp.h"
#include "shell/KeyBrd.h"
#include "shell/PlugLTAudioProcessorEditor.h"
#include "shell/WriteSnd.h"
#include "shell/kontrols.h"
#include "kit/WoodSide.h"
#include "link/ProgramFolder.h"

#include "TestPaths.h"

#include <typeinfo>

namespace
{
// A complete MIDI universal identity request. The 0x7F in third place addresses every device, and
// F0 and F7 are part of the bytes because messages are compared whole, framing included.
const Bytes identityRequest { 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 };

// Matches whole messages by equality, so the bytes embedded in a longer message do not count.
// Where the message stands among the others, and how often it was sent, is ignored.
bool hubSentMessage (const Messages& m, const Bytes& b)
{
    return std::find (m.begin(), m.end(), b) != m.end();
}

/** A listener that runs an action from inside a page's change broadcast. */
struct ActionListener : juce::ChangeListener
{
    // Must be set before the broadcaster fires, because calling an empty std::function throws
    // std::bad_function_call.
    std::function<void()> action;
    void changeListenerCallback (juce::ChangeBroadcaster*) override { action(); }
};

/** Every page the hub can have open, as its open flags and the drawer say. */
juce::StringArray openHubPages (const MainComp& hub, const MidiCntrState& state)
{
    juce::StringArray open;
    // The flags are copied into the pairs here, so the result describes the moment of the call and
    // a later change does not alter it.
    const std::pair<const char*, bool> flags[] = {
        { "mixer", hub.mixerOpen },
        { "controllers", hub.controllersOpen },
        { "program browser", hub.programBrowserOpen },
        { "program page", hub.programPageOpen },
        { "multi browser", hub.multiBrowserOpen },
        { "FX chain selector", hub.fxChainSelectorOpen },
        { "program editor", hub.programEditorOpen },
        { "organ editor", hub.organEditorOpen },
        { "parameter table", hub.parameterTableOpen },
        { "FX edit page", hub.fxEditOpen },
        { "multi editor", hub.multiEditorOpen },
        { "drawer", state.keyboardOpen },
    };
    for (auto [name, isOpen] : flags)
        if (isOpen)
            open.add (name);
    // Looks at direct children only, since a page nested in another component is not in this list.
    // The typeid name differs between compilers, so it serves to tell failures apart and should
    // not be compared with a fixed text.
    for (auto* child : hub.getChildren())
        if (child->isVisible() && (dynamic_cast<ChMixerComp*> (child) || dynamic_cast<kontrols*> (child)
                                   || dynamic_cast<iPrgSelClass*> (child) || dynamic_cast<PrgSelClass*> (child)
                                   || dynamic_cast<StpSelClass*> (child) || dynamic_cast<ProgramEdit*> (child)
                                   || dynamic_cast<SetupEdit*> (child) || dynamic_cast<KeyBrd*> (child)))
            open.add ("visible " + juce::String (typeid (*child).name()));
    return open;
}
} // namespace

// Runs each call over an open controllers page and an open drawer, then checks whether both
// survived. Kinds 102, 104 and 105 must leave them alone. The other kinds must clear them, even
// when the call is itself a close.
TEST_F (Hub, TheThreeOverPagesLeaveThePageBelowAndEveryOtherCallClosesAllPagesFirst)
{
    struct Case
    {
        int kind;
        bool open;
        int objectType;
        bool closesAll;
    };
    const Case cases[] = {
        { 102, true, 0, false },  { 102, false, 0, false }, { 104, true, 0, false },  { 104, false, 0, false },
        { 105, true, 0, false },  { 105, false, 0, false }, { 113, true, 0, true },   { 113, false, 0, true },
        { 111, false, 0, true },  { 114, true, 0, true },   { 114, false, 0, true },  { 122, true, 11, true },
        { 122, false, 11, true }, { 123, true, 114, true }, { 123, false, 114, true }, { 117, false, 3, true },
        { 1171, false, 0, true }, { 0, false, 99, true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.kind) + (c.open ? " open" : " close"));
        // Page 111 is the page below whose survival is checked. It goes first because opening it
        // closes the drawer, which the next line then sets.
        hub->showPage (111, true);
        // Starts the drawer in the state opposite to the one a 105 case asks for, so that the call
        // has something to change: closed before "105 open", open before "105 close". For every
        // other kind it starts open.
        hub->showKeyboardDrawer (c.kind != 105 || ! c.open);
        // Marker values that none of the cases uses as a kind. If they are still 7 and 8
        // afterwards, the call did not touch the page history.
        state.currentPage = 7;
        state.previousPage = 8;

        hub->showPage (c.kind, c.open, c.objectType, 0, 1);

        if (c.closesAll)
        {
            EXPECT_FALSE (hub->controllersOpen);
            EXPECT_FALSE (hub->controllers->isVisible());
            EXPECT_FALSE (state.keyboardOpen);
        }
        else
        {
            EXPECT_TRUE (hub->controllersOpen);
            EXPECT_TRUE (hub->controllers->isVisible());
            EXPECT_EQ (state.currentPage, 7);
            EXPECT_EQ (state.previousPage, 8);
            // A 105 call moves the drawer to the state it asked for. The other two over-pages must
            // leave it open, as it was set up.
            EXPECT_EQ (state.keyboardOpen, c.kind == 105 ? c.open : true);
        }
        // Pages 102 and 104 lie over the others and do not go away with a page change, so each is
        // closed by name before the next case starts.
        hub->showPage (102, false);
        hub->showPage (104, false);
        hub->closeAllPages();
        deliver();
    }
}

TEST_F (Hub, TransientPagesAreBuiltAnewOnEveryOpenAndKeptPagesKeepTheirObjects)
{
    // A second open of the selector or the write dialog reuses the one that is open.
    hub->showFxChainSelector (true, 3, 2, 5);
    // A SafePointer turns null when its component is deleted. A plain pointer could not show that,
    // because a new page may be allocated at the address of the old one.
    juce::Component::SafePointer<FxcSelClass> selector (hub->fxChainSelector.get());
    hub->showFxChainSelector (true, 3, 2, 6);
    EXPECT_EQ (hub->fxChainSelector.get(), selector.getComponent());
    hub->showWriteDialog (true, 11, 0, 1, 20);
    juce::Component::SafePointer<WriteSnd> writer (hub->writeDialog.get());
    hub->showWriteDialog (true, 11, 0, 1, 20);
    EXPECT_EQ (hub->writeDialog.get(), writer.getComponent());
    hub->showFxEditPage (true, 0, 1, 7);
    juce::Component::SafePointer<FxEditClass> editPage (hub->fxEditPage.get());
    hub->showMultiBrowser (true, 0, 1);
    juce::Component::SafePointer<StpSelClass> browser (hub->multiBrowser.get());

    // The first close takes every page down and the second finds nothing open, which must do no
    // harm to pages already on their way out.
    for (int closes = 0; closes < 2; ++closes)
        hub->showPage (113, false);
    // Deletion is checked only after delivery, since a closed page may outlive the call that
    // closed it. The selector and the edit page are then gone, while the multi browser is merely
    // hidden and its pointer stays valid.
    deliver();
    EXPECT_EQ (selector.getComponent(), nullptr);
    EXPECT_EQ (editPage.getComponent(), nullptr);
    EXPECT_NE (browser.getComponent(), nullptr);

    // The rebuilt pages are checked for existence and for being shown, not for a new address,
    // which could by chance equal the old one. The multi browser must be the very object seen
    // before.
    hub->showFxChainSelector (true, 0, 2, 5);
    hub->showFxEditPage (true, 0, 1, 7);
    hub->showMultiBrowser (true, 0, 1);
    ASSERT_NE (hub->fxChainSelector, nullptr);
    ASSERT_NE (hub->fxEditPage, nullptr);
    EXPECT_TRUE (hub->fxChainSelector->isShown());
    EXPECT_TRUE (hub->fxEditPage->isShown());
    EXPECT_EQ (hub->multiBrowser.get(), browser.getComponent());
    EXPECT_TRUE (hub->multiBrowser->isShown());
}

// Closes everything from several starting points, including one page on top of another, and
// requires silence on the MIDI side: a mode message belongs to closing one editor, not to clearing
// the hub.
TEST_F (Hub, ClosingAllPagesLeavesNothingOpenAndSendsNoMode)
{
    struct Start
    {
        const char* name;
        std::function<void()> open;
    };
    // Each lambda sets the playing mode itself just before it opens its page, because the mode
    // decides what opens along with it and would otherwise carry over from the start before.
    const Start starts[] = {
        { "program editor in program mode", [&] { state.playingMode = 1; hub->openProgramEditorPage (true, 2); } },
        { "multi editor", [&] { state.playingMode = 2; hub->showPage (114, true, 0, 0, 1); } },
        { "mixer", [&] { hub->showPage (113, true); } },
        { "browser with program page", [&] {
             state.playingMode = 1;
             hub->showPage (122, true, 11, 3, 1);
             hub->showProgramParameters (true, 3, 1);
         } },
        { "drawer", [&] { hub->showKeyboardDrawer (true); } },
    };
    for (const auto& start : starts)
    {
        SCOPED_TRACE (start.name);
        start.open();
        // Guards against an empty test: if the start had opened nothing, the checks after closing
        // would pass without proving anything.
        ASSERT_FALSE (openHubPages (*hub, state).isEmpty());
        // sentBy runs the close and returns what went out meanwhile, so comparing with an empty
        // list rules out any message at all.
        EXPECT_EQ (sentBy ([&] { hub->closeAllPages(); }), Messages {});
        EXPECT_EQ (openHubPages (*hub, state), juce::StringArray());
        EXPECT_FALSE (hub->mixerOpen);
        deliver();
    }
}

// The browser stands at the same place in both modes; only in program mode does the
// mixer's channel row fill the band above it, even when the browser is opened from the
// mixer's page.
TEST_F (Hub, TheProgramSideOpensWithTheMixerStripInProgramModeAndAloneInMultiMode)
{
    // A size other than the start-up size, so that the expected bounds must come from the hub's
    // current width and height.
    hub->setSize (1100, 800);
    // Mode 1 comes round again after mode 2, so the strip must reappear after it was hidden as
    // well as disappear.
    for (int mode : { 1, 2, 1 })
        for (bool fromMixer : { false, true })
        {
            SCOPED_TRACE (juce::String (mode) + (fromMixer ? " from the mixer" : ""));
            state.playingMode = mode;
            if (fromMixer)
                hub->showPage (113, true);
            hub->showPage (122, true, 11, 4, 1);
            // In multi mode this also covers the start from the mixer's page: the mixer that was
            // open must be closed when the browser takes over.
            EXPECT_EQ (hub->mixerOpen, mode == 1);
            EXPECT_EQ (hub->getMixer().isVisible(), mode == 1);
            if (mode == 1)
            {
                // The strip keeps 16 pixels free on either side, giving a width of 1068, and fills
                // y 64 to 126, directly above the browser.
                EXPECT_EQ (hub->getMixer().getBounds(), juce::Rectangle<int> (16, 64, 1100 - 32, 62));
            }
            // The browser starts at 64 + 62 = 126 and takes the remaining 674 pixels of the
            // height. Multi mode expects the same rectangle, so the band above stays empty there.
            EXPECT_EQ (hub->programBrowser->getBounds(), juce::Rectangle<int> (16, 64 + 62, 1100 - 32, 800 - 64 - 62));
            EXPECT_EQ (hub->programBrowser->channel, 4);
            EXPECT_EQ (state.currentPage, 122);
        }
}

// Follows three ways back in one hub: program page to mixer, program editor to program browser,
// multi editor to multi browser. The parts run in order and each starts from the page the one
// before left open.
TEST_F (Hub, ClosedPagesReturnToWhereTheyCameFrom)
{
    // The program page closed in program mode opens the mixer.
    state.playingMode = 1;
    hub->showProgramParameters (true, 0, 1);
    hub->showProgramParameters (false, 0, 1);
    EXPECT_TRUE (hub->mixerOpen);
    EXPECT_TRUE (hub->getMixer().isVisible());
    // On the footer's line, as every layout after puts it.
    EXPECT_EQ (hub->getMixer().getBounds(), hub->getPageArea().withHeight (hub->getPageHeight()));

    // A closed program editor returns to the browser of the current channel.
    state.currentChannel = 6;
    hub->openProgramEditorPage (true, 2);
    ASSERT_TRUE (hub->programEditorOpen);
    EXPECT_FALSE (hub->programBrowserOpen);
    hub->openProgramEditorPage (false, 0);
    EXPECT_FALSE (hub->programEditorOpen);
    EXPECT_TRUE (hub->programBrowserOpen);
    EXPECT_EQ (hub->programBrowser->channel, 5);
    // The grid holds a channel of its own, which has to follow the browser's or the two would
    // disagree after the return.
    EXPECT_EQ (hub->programBrowser->grid->getEventChannel(), 5);

    // A closed multi editor returns to the multi browser and sends multi mode.
    hub->showPage (123, true, 114, 0, 1);
    // Opening the editor hides the browser beneath it, which gives the close something to bring
    // back.
    hub->showPage (114, true, 0, 0, 1);
    EXPECT_FALSE (hub->multiBrowser->isVisible());
    // The whole list is compared, so the close must send exactly this burst, with nothing before
    // or after it.
    EXPECT_EQ (sentBy ([&] { hub->showMultiEditor (false, 1); }), burst (0, { 12, 0, 0, 0, 11 }, 64, 2));
    EXPECT_TRUE (hub->multiBrowserOpen);
    EXPECT_TRUE (hub->multiBrowser->isVisible());
    EXPECT_EQ (hub->multiBrowser->getBounds(), hub->getPageArea());
    EXPECT_EQ (state.currentPage, 123);
}

// Hiding parks the page far off screen and remembers where it stood. The second hide must not
// remember the parked place, or restoring would bring the mixer back at x -4000, open by its flag
// but out of sight.
TEST_F (Hub, AHiddenPageHiddenAgainComesBackAtItsLastShownBounds)
{
    hub->showMixerPage (true);
    const auto shown = hub->getMixer().getBounds();
    hub->getMixer().hidePage();
    hub->getMixer().hidePage();
    EXPECT_EQ (hub->getMixer().getBounds(), juce::Rectangle<int> (-4000, 50, 50, 50));
    // Restoring has to put back three things together: the bounds, the visibility and the hub's
    // open flag.
    hub->restorePage (113);
    EXPECT_EQ (hub->getMixer().getBounds(), shown);
    EXPECT_TRUE (hub->getMixer().isVisible());
    EXPECT_TRUE (hub->mixerOpen);
}

TEST_F (Hub, TheDrawerIsAtLeast992WideAndAResizeClosesItAndKeepsTheSize)
{
    // While the splash is up the side panels stay where they are.
    hub->setSize (900, 700);
    EXPECT_TRUE (hub->rightPanel->getBounds().isEmpty());
    // Closes the splash, after which the drawer can be laid out. The hub is 900 wide, which would
    // leave 900 - 32 = 868, so the minimum of 992 decides.
    hub->showPage (102, false);
    EXPECT_EQ (hub->keyboard->getWidth(), 992);
    hub->showKeyboardDrawer (true);
    EXPECT_TRUE (hub->keyboard->isVisible());
    EXPECT_EQ (hub->keyboard->getBounds(), juce::Rectangle<int> (16, 315, 992, 460));

    // Now 1200 - 32 = 1168 exceeds the minimum, so the drawer follows the hub's width. The resize
    // happens with the drawer open, to show that it is closed rather than stretched in place.
    hub->setSize (1200, 850);
    EXPECT_FALSE (state.keyboardOpen);
    EXPECT_FALSE (hub->keyboard->isVisible());
    EXPECT_EQ (hub->keyboard->getWidth(), 1200 - 32);
    // Width and height are kept as text, in entries 6 and 7 of the settings.
    EXPECT_EQ (state.settings[6], "1200");
    EXPECT_EQ (state.settings[7], "850");
    EXPECT_EQ (hub->appBar->getBounds(), juce::Rectangle<int> (16, 0, 1200, 64));
    EXPECT_EQ (hub->rightPanel->getBounds(), juce::Rectangle<int> (1200 - 16, 0, 16, 850));
}

TEST_F (Hub, PaintsTheFramedBandAndTheFooterStripOnlyWhileTheDrawerIsClosed)
{
    // Calls paint directly, so the image holds only what the hub draws itself. Its children are
    // not painted and cannot hide or fake the band, strip or logo.
    auto paintHub = [&] {
        juce::Image image (juce::Image::RGB, hub->getWidth(), hub->getHeight(), true);
        juce::Graphics g (image);
        hub->paint (g);
        return image;
    };
    const juce::Colour plain (0xFF191919);
    const int h = hub->getHeight();

    const auto closed = paintHub();
    int bandDiffers = 0;
    // Takes 83 samples along row 40, from x 20 to 594. More than 50 must differ from the
    // background, which leaves room for dark pixels in the artwork.
    for (int x = 20; x < 600; x += 7)
        bandDiffers += closed.getPixelAt (x, 40) != plain ? 1 : 0;
    EXPECT_GT (bandDiffers, 50);
    // Three rows inside the strip, while h - 26 and h - 4 must still be background. Together they
    // fix the top edge at h - 25 and place the bottom edge above h - 4.
    for (int y : { h - 25, h - 15, h - 6 })
        EXPECT_NE (closed.getPixelAt (300, y), plain) << y;
    EXPECT_EQ (closed.getPixelAt (300, h - 26), plain);
    EXPECT_EQ (closed.getPixelAt (300, h - 4), plain);
    // Stretched from a band whose columns are all alike: one colour along each row.
    EXPECT_EQ (closed.getPixelAt (30, h - 15), closed.getPixelAt (900, h - 15));

    hub->showKeyboardDrawer (true);
    const auto open = paintHub();
    for (int y : { h - 25, h - 15, h - 6 })
        EXPECT_EQ (open.getPixelAt (300, y), plain) << y;

    // The logo lies in the band at (width - 261, 23), 225 x 24.
    int logoPixels = 0;
    // Samples one row through the middle of the logo, 75 points three pixels apart. A few bright
    // ones are enough, since most of a logo's area can be background.
    for (int x = hub->getWidth() - 261; x < hub->getWidth() - 36; x += 3)
        logoPixels += closed.getPixelAt (x, 35).getPerceivedBrightness() > 0.5f ? 1 : 0;
    EXPECT_GT (logoPixels, 5);
}

// Builds a second hub on the same processor after the first has gone, because the messages and
// events of a start can only be caught when the construction itself is watched.
TEST_F (Hub, StartUpSendsTheIdentityRequestAfterTheOffLineWordAndUpdatesOnceRegistered)
{
    hub.reset();
    deliver();
    juce::Array<juce::uint32> words;
    juce::Array<juce::uint64> pairs;
    // Empties what the first hub left in the queue, so that the entries examined below come from
    // the second hub's start.
    state.takeEvents (words, pairs);

    std::unique_ptr<MainComp> second;
    const auto sent = sentBy ([&] { second = std::make_unique<MainComp> (processor); });
    EXPECT_TRUE (hubSentMessage (sent, identityRequest));
    // Exactly one listener shows both that the new hub has registered and that the destroyed one
    // took itself off the list.
    EXPECT_EQ (state.getNumStateListeners(), 1);
    EXPECT_TRUE (second->isUpdatePending());

    // The update drains what was posted before the hub listened, the off-line word first.
    {
        // The event queue is read under the state's lock. The block ends the lock before the
        // delivery, so no other thread is kept waiting for the queue while the update runs.
        const juce::ScopedLock sl (state.stateLock);
        ASSERT_FALSE (state.deviceEventQueue.isEmpty());
        EXPECT_EQ (LinkEvents::kindOf (state.deviceEventQueue.getFirst()), 0x04u);
    }
    deliver();
    EXPECT_FALSE (second->isUpdatePending());
    const juce::ScopedLock sl (state.stateLock);
    EXPECT_TRUE (state.deviceEventQueue.isEmpty());
}

TEST_F (Hub, OnlyTheFirstHubOfAProcessorShowsTheSplash)
{
    EXPECT_TRUE (hub->aboutOpen);
    ASSERT_NE (hub->aboutPanel, nullptr);
    EXPECT_TRUE (hub->aboutPanel->isSplash);
    EXPECT_TRUE (hub->aboutPanel->isCurrentlyModal());
    EXPECT_EQ (hub->aboutPanel->getBounds(), juce::Rectangle<int> (0, 0, 1024, 768));

    hub.reset();
    deliver();
    // Same processor, new hub: the fact that the splash was shown outlives the hub, so the panel
    // is not even created this time.
    hub = std::make_unique<MainComp> (processor);
    EXPECT_FALSE (hub->aboutOpen);
    EXPECT_EQ (hub->aboutPanel, nullptr);
    // It works like the first one.
    hub->showPage (113, true);
    EXPECT_TRUE (hub->getMixer().isVisible());
    EXPECT_EQ (state.currentPage, 113);
}

// Compares two owners of a hub by what happens to the ports when it is destroyed: without a window
// they must go on sending, with a window they must be gone.
TEST_F (Hub, ThePlugInFormLeavesThePortsOpenAndAHubWithAWindowClosesThem)
{
    hub.reset();
    deliver();
    RecordingOutputPort recorder;
    // The port pair takes over the wrapper, while the recorder stays a local variable and can be
    // read throughout the test.
    state.getPortPair()->attachOutput (std::make_unique<SharedRecordingPort> (recorder), 0);
    const auto settings = ProgramFolder::getSettingsFile();
    // Removed beforehand, so that finding the file later proves it was written between the
    // editor's creation and its end.
    settings.deleteFile();

    // The factory is a static setting shared by all processors, so it is in place for just this
    // one creation and cleared again before other tests can see it.
    PlugLTAudioProcessor::setEditorFactory (&PlugLTAudioProcessorEditor::create);
    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
    PlugLTAudioProcessor::setEditorFactory (nullptr);
    auto* plugEditor = dynamic_cast<PlugLTAudioProcessorEditor*> (editor.get());
    ASSERT_NE (plugEditor, nullptr);
    EXPECT_EQ (plugEditor->getMainComp()->getWindow(), nullptr);
    EXPECT_FALSE (plugEditor->getMainComp()->appBar->captionButtons->isVisible());
    editor.reset();
    deliver();

    EXPECT_TRUE (settings.existsAsFile());
    ASSERT_NE (state.getPortPair(), nullptr);
    // Counted just before the note, so the wait below is for one message more than whatever was
    // sent earlier.
    const auto before = recorder.messages().size();
    state.sendNoteOn (1, 60, 100);
    // The message may arrive after sendNoteOn has returned, hence the wait of up to two seconds.
    // Channel 1 appears as 0x90 because MIDI counts channels from zero in the status byte.
    ASSERT_TRUE (recorder.waitForMessages (before + 1, 2000));
    EXPECT_EQ (recorder.messages().back(), (Bytes { 0x90, 60, 100 }));

    juce::DocumentWindow frame ("frame", juce::Colours::black, 0, false);
    hub = std::make_unique<MainComp> (processor);
    hub->setWindow (&frame);
    EXPECT_TRUE (hub->appBar->captionButtons->isVisible());
    // The hub is destroyed while the frame it was given still exists, as the frame is a local
    // variable of this test.
    hub.reset();
    EXPECT_EQ (state.getPortPair(), nullptr);
}

// A page that is closed by a listener of its own broadcast is still on the call stack. Deleting it
// there would pull the broadcaster away from under its own loop, so the hub retires the page and
// deletes it later.
TEST_F (Hub, PagesClosedFromInsideTheirOwnBroadcastsAreDeletedAfterIt)
{
    struct Case
    {
        const char* name;
        std::function<juce::Component*()> open;
        std::function<void()> close;
    };
    const Case cases[] = {
        { "FX edit page",
          [&] {
              hub->showFxEditPage (true, 3, 1, 9);
              return hub->fxEditPage.get();
          },
          [&] { hub->showFxEditPage (false, 0, 0, 0); } },
        { "FX chain selector",
          [&] {
              hub->showFxChainSelector (true, 6, 1, 9);
              return hub->fxChainSelector.get();
          },
          [&] { hub->showFxChainSelector (false, 0, 0, 0); } },
        { "copy-to-layer dialog",
          [&] {
              hub->showLayerCopyDialog (true, 1, 3, false);
              return hub->layerCopyDialog.get();
          },
          [&] { hub->showLayerCopyDialog (false, 1, 0, false); } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto* page = c.open();
        ASSERT_NE (page, nullptr);
        juce::Component::SafePointer<juce::Component> alive (page);
        // Needs no removal from the page: the page is expected to be deleted during the delivery,
        // before this listener goes out of scope.
        ActionListener closer;
        closer.action = c.close;
        auto* broadcaster = dynamic_cast<juce::ChangeBroadcaster*> (page);
        ASSERT_NE (broadcaster, nullptr);
        broadcaster->addChangeListener (&closer);

        press (*page, "CLOSE");
        deliver();
        EXPECT_EQ (alive.getComponent(), nullptr);
        // The pointer alone shows that the page is gone. This shows that the hub's list of retired
        // pages was emptied too and does not grow with every close.
        EXPECT_EQ (HubTestDrive::numRetiredPages (*hub), 0);
    }
}

TEST_F (Hub, RefreshingAllPagesLightsTheModeTabAndShowsTheMixersProgramNames)
{
    for (int mode : { 1, 2 })
    {
        // The tabs are driven by this control map entry. Setting it changes nothing visible by
        // itself until the refresh carries it over.
        state.controlMap.setValue (2305, mode);
        hub->refreshAllPages();
        EXPECT_EQ (hub->appBar->tabs[AppBar::programTab]->getToggleState(), mode == 1);
        EXPECT_EQ (hub->appBar->tabs[AppBar::multiTab]->getToggleState(), mode == 2);
    }
    state.setChannelProgram (3, 4);
    // Program 3 is entered for channel 4 a second time, in the control map at 16 * 4 + 11 = 75, so
    // both sources agree before the refresh.
    state.controlMap.setValue (16 * 4 + 11, 3);
    hub->refreshAllPages();
    const auto name = state.model.programEdit[4]->getName().trimEnd();
    // With an empty name the comparison below would be satisfied by the number alone.
    ASSERT_TRUE (name.isNotEmpty());
    EXPECT_EQ (hub->getMixer().getProgramText (4), "0003 " + name);
}

TEST_F (Hub, OrganProgramsAreThoseWithAnXAtByte157)
{
    struct Case
    {
        int size;
        int byte157;
        bool organ;
    };
    // 158 is the smallest size that has a byte 157. A block of 157 bytes ends at index 156, so it
    // must be answered with false and without reading past the end, as must an empty block.
    const Case cases[] = { { 158, 'x', true }, { 300, 'x', true }, { 157, 'x', false }, { 300, 'y', false }, { 0, 0, false } };
    for (const auto& c : cases)
    {
        juce::MemoryBlock data ((size_t) c.size, true);
        // Writes the byte only where it exists. In the 157-byte case the 'x' therefore stays out,
        // and the block is all zeros.
        if (c.size > 157)
            data[157] = (char) c.byte157;
        state.model.programEdit[9]->setProgramData (data);
        EXPECT_EQ (MainComp::isOrganProgram (*state.model.programEdit[9]), c.organ) << c.size << " " << c.byte157;
    }
}

TEST_F (Hub, TheLibraryManagerTakesTheMainWindowsXAndSize)
{
    juce::DocumentWindow frame ("frame", juce::Colours::black, 0, false);
    frame.setBounds (120, 80, 1000, 700);
    EXPECT_EQ (hub->libraryManagerBounds(), juce::Rectangle<int> (0, 0, hub->getWidth(), hub->getHeight()));
    hub->setWindow (&frame);
    // From the window come x 120 and the size 1000 x 700, but not its y of 80, which becomes 0.
    // Without a window the hub's own size at the origin is used.
    EXPECT_EQ (hub->libraryManagerBounds(), juce::Rectangle<int> (120, 0, 1000, 700));
    // The frame ends with this test while the hub lives on a little longer, so the hub must let go
    // of the pointer first.
    hub->setWindow (nullptr);
}

// Opens every listed page from a closed hub and counts how much of the picture changes. This
// catches a page whose flags say open but which is empty, off screen or covered.
TEST_F (Hub, EveryPageItOpensShowsInThePageArea)
{
    // The splash covers the hub at the start and would otherwise be part of the picture that all
    // pages are compared with.
    hub->showPage (102, false);
    deliver();
    auto snapshot = [&] { return hub->createComponentSnapshot (hub->getLocalBounds(), true, 1.0f); };
    const auto bare = snapshot();
    // Compares a grid of points nine pixels apart, leaving out the app bar above y 70 and the
    // footer. At 1024 x 768 that is 75 rows of 110 points, 8250 in all, of which more than 200
    // must normally differ.
    auto differingPixels = [&] (const juce::Image& image) {
        int n = 0;
        for (int y = 70; y < hub->getHeight() - 30; y += 9)
            for (int x = 20; x < hub->getWidth() - 20; x += 9)
                n += image.getPixelAt (x, y) != bare.getPixelAt (x, y) ? 1 : 0;
        return n;
    };
    struct State
    {
        const char* name;
        std::function<void()> open;
        // The FX edit page is painted in the hub's own colour: only its display and CLOSE differ.
        int minimumDiffering = 200;
    };
    const State states[] = {
        { "program browser", [&] { state.playingMode = 1; hub->showPage (122, true, 11, 0, 1); } },
        { "program page", [&] { hub->showProgramParameters (true, 0, 1); } },
        { "multi browser", [&] { hub->showPage (123, true, 114, 0, 1); } },
        { "mixer", [&] { hub->showPage (113, true); } },
        { "controllers", [&] { hub->showPage (111, true); } },
        { "program editor", [&] { hub->openProgramEditorPage (true, 0); } },
        { "organ editor", [&] { state.setChannelProgram (75, 1); hub->openProgramEditorPage (true, 1); } },
        { "multi editor", [&] { hub->showPage (114, true, 0, 0, 1); } },
        { "multi editor Riff", [&] { hub->showPage (114, true, 0, 0, 1); hub->multiEditor->showPage (0, 5); } },
        { "key map selector", [&] { hub->showPage (0, true, 133, 0, 1); } },
        { "FX chain selector", [&] { hub->showPage (117, true, 3, 0, 1); } },
        { "FX edit page", [&] { hub->showFxEditPage (true, 3, 0, 1); }, 100 },
        { "parameter table", [&] { hub->showParameterTable (true, 0); } },
        { "copy to layer", [&] { hub->showLayerCopyDialog (true, 0, 1, false); } },
        { "copy to zone", [&] { hub->showZoneCopyDialog (true, 1); } },
        { "write dialog", [&] { hub->showWriteDialog (true, 11, 0, 1, 20); } },
        { "MIDI setup", [&] { hub->showPage (104, true); } },
        { "transfer dialog", [&] { hub->showTransferDialog (true, 2012); } },
        { "drawer", [&] { hub->showPage (105, true); } },
        { "About", [&] { hub->showPage (102, true); } },
    };
    const int columns = 4, scale = 4, cellW = hub->getWidth() / scale, cellH = hub->getHeight() / scale + 14;
    // Rounds the number of rows up: 20 pages and the closed hub make 21 pictures, and (21 + 3) / 4
    // gives 6 rows of 4. Each cell is a quarter-size picture with 14 pixels below it for the
    // caption.
    juce::Image sheet (juce::Image::RGB, columns * cellW, (int) ((std::size (states) + 1 + columns - 1) / columns) * cellH, true);
    juce::Graphics g (sheet);
    auto place = [&] (int i, const juce::Image& image, const char* caption) {
        // Fills the sheet row by row: picture 5 goes to column 1 of row 1, both counted from zero.
        const int x = (i % columns) * cellW, y = (i / columns) * cellH;
        g.drawImage (image, x, y, cellW, cellH - 14, 0, 0, image.getWidth(), image.getHeight());
        g.setColour (juce::Colours::white);
        g.drawText (caption, x + 2, y + cellH - 14, cellW - 4, 14, juce::Justification::centredLeft);
    };
    place (0, bare, "closed");
    int i = 1;
    for (const auto& s : states)
    {
        SCOPED_TRACE (s.name);
        s.open();
        const auto shown = snapshot();
        EXPECT_GT (differingPixels (shown), s.minimumDiffering);
        place (i++, shown, s.name);
        // Each page is compared with the closed hub, so anything left open here would count
        // towards the next page's difference.
        closeEverything();
    }
    const auto file = juce::File (VX9_ARTEFACT_DIR).getChildFile ("hub-pages.png");
    file.getParentDirectory().createDirectory();
    juce::FileOutputStream out (file);
    // A JUCE file stream starts at the end of an existing file. Going back to the start and
    // truncating replaces the sheet of an earlier run instead of appending to it.
    out.setPosition (0);
    out.truncate();
    EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (sheet, out));
}
