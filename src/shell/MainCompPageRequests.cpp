/*
 * Carries out what the user asks through the tabs, the footer, the keyboard drawer and the open
 * pages. Change messages arrive in changeListenerCallback, which finds their source in a table of
 * routes and runs the matching handler; the handlers change the state, send to the link and then
 * update the pages that are open. Channels count from 1 in state.currentChannel and from 0 in
 * events, rows and page calls, so many lines convert between the two. The mode, the drawer and the
 * MIDI setup each have rules about what must happen first.
 */
#include "MainComp.h"
#include "AboutPanel.h"
#include "AppBar.h"
#include "AppFoot.h"
#include "ChMixerComp.h"
#include "KeyBrd.h"
#include "MIDI_Setup.h"
#include "kit/PageParking.h"
#include "RecTrn.h"
#include "ShellSkin.h"
#include "WriteSnd.h"
#include "kontrols.h"
#include "browsers/AlgSelClass.h"
#include "browsers/FxcSelClass.h"
#include "browsers/KmpSelClass.h"
#include "browsers/PatInSelClass.h"
#include "browsers/PatShSelClass.h"
#include "browsers/PatVlSelClass.h"
#include "browsers/SngSelClass.h"
#include "browsers/Lib_Manager_Win.h"
#include "browsers/StpSelClass.h"
#include "browsers/iPrgSelClass.h"
#include "editors/program/FxEditClass.h"
#include "editors/program/PrgSelClass.h"
#include "editors/program/Prg_Copy.h"
#include "editors/program/ProgramEdit.h"
#include "editors/program/ProgramTWXEdit.h"
#include "editors/program/VinfoPclass.h"
#include "editors/setup/SetupEdit.h"
#include "editors/setup/Stp_Copy.h"
#include "kit/KitPaintCache.h"
#include "kit/SkinImage.h"
#include "kit/WoodSide.h"
#include "kit/i_Control.h"
#include "link/LinkEvents.h"
#include "link/MidiDevices.h"
#include "MainCompDrawer.h"

#include <functional>

// What the pages and the hub's bars ask of the hub, and the dispatcher of their change
// messages.

//==============================================================================
void MainComp::setInstrumentMode (int mode)
{
    // Stored before the mode is sent. timerCallback compares the mode in the control map with this
    // value, so a change made here is known as the hub's own and does not open the mixer.
    lastMode = mode;
    if (mode == 1 || mode == 2)
    {
        // The mode is set before the browser opens, because showProgramPage lays itself out by the
        // playing mode.
        processor.setPlayingMode (mode);
        appBar->tabs[AppBar::programTab]->setToggleState (mode == 1);
        appBar->tabs[AppBar::multiTab]->setToggleState (mode == 2);
        if (mode == 1)
            openProgramBrowser();
        else
            openMultiBrowser();
    }
    // A page that came to the front would cover the footer's note player.
    keepFooterInView();
}

void MainComp::openProgramBrowser()
{
    // The argument 11 is the program's group; the channel goes from counting from 1 to counting
    // from 0.
    const int ch = state.currentChannel - 1;
    showPage (programBrowserPageId, true, 11, ch, state.getChannelProgram (ch));
}

void MainComp::openMultiBrowser()
{
    // A multi has no channel, so 0 is passed in its place, along with group 114.
    showPage (multiBrowserPageId, true, 114, 0, state.getCurrentMulti());
}

void MainComp::openMixerPage() { showPage (mixerPageId, true); }

void MainComp::openControllersPage() { showPage (controllersPageId, true); }

// Asks for the opposite of the present state, so the same button opens and closes the page.
void MainComp::showAboutPage() { showPage (aboutPageId, ! aboutOpen); }

void MainComp::setChannelProgram (int channel, int program, bool send)
{
    // The program is entry 11 in the channel's block of 16 rows, so channel 2 uses row 43. With
    // send false the change is still stored and the pages below still follow it.
    state.setChannelProgramAndNotify (16 * channel + 11, program, send);
    if (programBrowserOpen && programBrowser != nullptr)
        programBrowser->showChannelProgram (channel, program);
    if (programPageOpen && programPage != nullptr)
        programPage->scheduleRefresh (channel, program);
}

void MainComp::setCurrentMulti (int multi, bool send)
{
    state.setCurrentMulti (multi, send);
    // The edit buffer follows the selection even if nothing is sent, so an editor opened next
    // works on this multi and not on the one before.
    state.copyMultiToEditBuffer (multi);
    if (multiBrowserOpen && multiBrowser != nullptr)
        multiBrowser->showMulti (multi);
}

void MainComp::selectChannelAndBrowse (int channel)
{
    // The current channel is set first, so that anything reading it during the calls below sees
    // the new one.
    state.currentChannel = channel + 1;
    state.sendChannelSelectInProgramMode (channel);
    showPage (0, true, 11, channel, state.getChannelProgram (channel));
}

// Each page is tested by itself because an editor's flag can stay set while the selector covers
// it; the hidden editor is then already up to date when it returns.
void MainComp::updateFxSlotCaptions (int slot, int channel, int chain)
{
    if (fxChainSelectorOpen && fxChainSelector != nullptr)
        fxChainSelector->showSlotCaption (channel, slot, chain);
    if (programEditorOpen && programEditor != nullptr)
        programEditor->fxPanel->refreshFromModel (channel);
    if (organEditorOpen && organEditor != nullptr)
        organEditor->fxPanel->refreshFromModel (channel);
}

void MainComp::pitchWheelMoved()
{
    const int p = keyboard->pitchWheel->getValue();
    // The wheel has 128 steps and the message 14 bits, so the centre, 64, is sent as 8192. The
    // channel sent counts from 1, the one shown on the page from 0.
    state.sendPitchWheel (state.currentChannel, p * 128);
    if (controllersOpen && controllers != nullptr)
        controllers->showPitchWheel (state.currentChannel - 1, p);
}

void MainComp::modWheelMoved()
{
    const int p = keyboard->modWheel->getValue();
    // The modulation value has 7 bits already and is sent as it stands.
    state.sendModWheel (state.currentChannel, p);
    if (controllersOpen && controllers != nullptr)
        controllers->showModWheel (state.currentChannel - 1, p);
}

// Takes the editor off the page area before the selector is placed there. Whichever editor is open
// is hidden, so the caller need not know which one asked.
void MainComp::openFxChainSelectorFromEditor (bool open, int slot, int channel, int chain)
{
    // The open flags stay set: the selector's close restores the editor by its PageId.
    if (programEditorOpen && programEditor != nullptr)
        programEditor->hideEditor();
    if (organEditorOpen && organEditor != nullptr)
        organEditor->hideEditor();
    showFxChainSelector (open, slot, channel, chain);
}

//==============================================================================
void MainComp::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == nullptr)
        return;
    // The object selectors come first and have no route below: their queue is emptied and the
    // message ends there.
    for (auto& selector : objectSelectors)
        if (selector != nullptr && source == selector.get())
        {
            discardSelectorEvents (*selector);
            return;
        }
    // The sources in the order they are tried; the first match is handled and nothing else,
    // and its action runs only while its page is open.
    struct Route
    {
        // Null for a page that has not been built, which then matches no source.
        juce::ChangeBroadcaster* from;
        // A copy of the open flag taken when the table is built, before any action can change it.
        bool active;
        // Runs for the one matching route only, so it may use its page's pointer without testing
        // it.
        std::function<void()> action;
    };
    const bool drawer = state.keyboardOpen;
    // The keyboard can be missing, so its two wheels are looked up only through a tested pointer.
    KeyBrd* keys = keyboard.get();
    // Built again for each message because pages are created and retired between messages;
    // pointers kept from an earlier table could be stale.
    const Route routes[] = {
        { keys, drawer, [this] { keyboardDragged (keyboard->releaseCode); } },
        { keys != nullptr ? keys->modWheel.get() : nullptr, drawer, [this] { modWheelMoved(); } },
        { keys != nullptr ? keys->pitchWheel.get() : nullptr, drawer, [this] { pitchWheelMoved(); } },
        { appBar.get(), true, [this] { handleAppBarCommand (appBar->command); } },
        { footer.get(), true, [this] { footerDragged (footer->dragCode); } },
        { mixer.get(), mixerOpen, [this] {
             for (auto event : mixer->takePendingEvents())
                 handleMixerEvent (event);
         } },
        { controllers.get(), controllersOpen, [this] { controllers->pending.clearQuick(); } },
        { aboutPanel.get(), aboutOpen, [this] {
             // Read before the page is closed, since the panel may not be there to ask afterwards.
             const bool wasSplash = aboutPanel->isSplash;
             showPage (aboutPageId, false);
             if (wasSplash)
             {
                 // Dismissing the splash is what starts normal work: program mode is chosen first,
                 // then the start-up is completed. The same panel opened from the app bar just
                 // closes.
                 setInstrumentMode (1);
                 finishStartUp();
             }
         } },
        { fxChainSelector.get(), fxChainSelectorOpen, [this] {
             for (auto event : fxChainSelector->takePendingEvents())
             {
                 handleFxChainSelectorEvent (event);
                 // Closing retired the selector: the rest of its list has no page left.
                 if (ControlEvents::kindOf (event) == 13)
                     break;
             }
         } },
        { fxEditPage.get(), fxEditOpen, [this] {
             for (auto event : fxEditPage->takePendingEvents())
                 if (ControlEvents::kindOf (event) == 13)
                 {
                     // The loop ends after this call, as closing retires the page whose events are
                     // being walked.
                     showPage (fxEditPageId, false, ControlEvents::groupOf (event), ControlEvents::channelOf (event));
                     break;
                 }
         } },
        { transferDialog.get(), transferOpen, [this] {
             // Other result codes leave the dialog open.
             if (transferDialog->resultCode == 1111)
                 showTransferDialog (false);
         } },
        { multiEditor.get(), multiEditorOpen, [this] { handleMultiEditorEvent(); } },
        { programEditor.get(), programEditorOpen, [this] { handleProgramEditorEvent (*programEditor); } },
        { organEditor.get(), organEditorOpen, [this] { handleOrganEditorEvent(); } },
        { zoneCopyDialog.get(), zoneCopyOpen, [this] { showZoneCopyDialog (false, 0); } },
        { layerCopyDialog.get(), layerCopyOpen, [this] { showLayerCopyDialog (false, 0, 0, false); } },
        { writeDialog.get(), writeOpen, [this] { handleWriteDialogEvent(); } },
        { parameterTable.get(), parameterTableOpen, [this] { handleParameterTableEvent(); } },
        { libraryWindow != nullptr ? libraryWindow->getContent() : nullptr, true, [this] {
             if (libraryWindow->getContent()->messageCode == 1113)
                 showLibraryManager (false);
         } },
    };
    for (const auto& route : routes)
        if (route.from != nullptr && route.from == source)
        {
            // A message from a page that is not open ends here without effect; it is not tried on
            // later routes. A retired or hidden page can still deliver one, as change messages
            // arrive later than they are sent.
            if (route.active)
                route.action();
            return;
        }
}

void MainComp::footerDragged (int code)
{
    // The footer pulls the drawer up only while it is closed; once open the keyboard's
    // own grip moves it.
    if (state.keyboardOpen)
        return;
    switch (code)
    {
        case AppFoot::pressedCode:
            // The drawer starts with its top at the footer's edge and is laid out and updated
            // before it becomes visible, so it is not seen at its old place or with another
            // channel.
            keyboard->setTopLeftPosition (16, footer->getY());
            layoutPages();
            keyboard->showCurrentChannel();
            keyboard->toFront (false);
            keyboard->setVisible (true);
            break;
        case AppFoot::draggedCode:
            // Pulling up makes dragY negative: with the footer at 700 and dragY at -100 the
            // drawer's top is at 580. The extra 20 pixels keep it a little above the pointer.
            keyboard->setTopLeftPosition (16, footer->getY() + footer->dragY - 20);
            break;
        case AppFoot::releasedCode:
            // Pulled up far enough it opens; otherwise it drops back out of sight.
            if (footer->dragY < -drawerOpeningPull)
            {
                // The pull must exceed drawerOpeningPull: with 170, a dragY of -171 opens the
                // drawer and -170 does not. It then snaps to its fixed place, however far it was
                // pulled.
                keyboard->setTopLeftPosition (16, drawerTop);
                showKeyboardDrawer (true);
            }
            else
            {
                // The drawer was made visible on the press, so a pull that is too short has to
                // hide it again.
                showKeyboardDrawer (false);
            }
            break;
        default: break;
    }
}

void MainComp::keyboardDragged (int code)
{
    // Nothing is decided while the grip is still moving; only the release counts.
    if (! state.keyboardOpen || code != AppFoot::releasedCode)
        return;
    // Let go above the limit it snaps back open, otherwise it closes: a top at 449 returns to 315
    // and one at 450 closes.
    if (keyboard->getY() < drawerClosingTop)
        keyboard->setTopLeftPosition (16, drawerTop);
    else
        showKeyboardDrawer (false);
}

void MainComp::handleAppBarCommand (int command)
{
    // While a transfer is open the bar is dead, so no page can be changed beneath it.
    if (transferOpen)
        return;
    // With the MIDI setup open any command only closes it. The command itself is used up, so a tab
    // must be pressed again to take effect.
    if (midiSetupOpen)
    {
        showMidiSetupPage (false);
        return;
    }
    switch (command)
    {
        case 301: setInstrumentMode (1); break;
        case 302: setInstrumentMode (2); break;
        case 816: openMixerPage(); break;
        case 817: openControllersPage(); break;
        case 888: showAboutPage(); break;
        case 967: showPage (keyboardDrawerPageId, ! state.keyboardOpen); break;
        case 128: showLibraryManager (true); break;
        // 123 is the character code of the brace passed on, which windowToolCommand takes as a
        // drag of the window.
        case 123: windowToolCommand ('{'); break;
        case 77: showPage (midiSetupPageId, true); break;
        default: break;
    }
}

void MainComp::handleMixerEvent (ControlEvent event)
{
    const int c = ControlEvents::channelOf (event);
    // Any event from a strip makes its channel the current one, whatever its kind. Only kind 12 on
    // the program's group goes on to open the browser.
    state.currentChannel = c + 1;
    if (ControlEvents::kindOf (event) == 12 && ControlEvents::groupOf (event) == 11)
        selectChannelAndBrowse (c);
}

void MainComp::handleFxChainSelectorEvent (ControlEvent event)
{
    const int kind = ControlEvents::kindOf (event);
    const int s = ControlEvents::groupOf (event);
    const int c = ControlEvents::channelOf (event);
    // Read as signed, so that a chain value below zero reaches the mixer and the edit buffer
    // unchanged.
    const int v = ControlEvents::signedValueOf (event);
    if (kind == 13)
    {
        showFxChainSelector (false, s, c, v);
        return;
    }
    if (kind == 15)
    {
        // Hidden but not retired: the loop that handed over this event stops only for kind 13 and
        // may still have more to pass on.
        if (fxChainSelector != nullptr)
            fxChainSelector->hideSelector();
        showFxEditPage (true, s, c, v);
        return;
    }
    if (kind != 7 && kind != 14)
        return;
    // Kind 7 goes through the strip's own event handling, kind 14 only sets the row: channel 1 and
    // slot 3 give row 19. getMixer is used because the mixer member may still be null when an
    // editor led here.
    if (kind == 7)
        getMixer().handleStripEvent (event, true);
    else
        getMixer().updateRow (16 * c + s, v);
    // Both kinds write to the channel's edit buffer, so the editor shows and later stores the
    // chosen chain even if it was not sent.
    auto& buffer = *state.model.programEdit[c];
    switch (s)
    {
        case 0: buffer.setInsertFxChain (v); break;
        case 3: buffer.setAux1FxChain (v); break;
        case 6: buffer.setAux2FxChain (v); break;
        default: break;
    }
    // Comes after the buffer is written, because the editors' FX panels refresh themselves from
    // the model.
    updateFxSlotCaptions (s, c, v);
}

void MainComp::midiSetupChanged (int code, int value)
{
    // handleMidiSetupAction uses midiSetup without testing it, so the test has to be made here.
    if (midiSetupOpen && midiSetup != nullptr)
        handleMidiSetupAction (code, value);
}

void MainComp::handleMidiSetupAction (int code, int value)
{
    switch (code)
    {
        case 201: state.sendIdentityRequest(); break;
        case 203:
            // The page is closed before the request goes out, so the answer updates the footer
            // without filling the lists of a page on its way out.
            showMidiSetupPage (false);
            state.sendIdentityRequest();
            break;
        case 300:
        case 302:
        {
            if (code == 300)
                state.selectInputPort (value);
            else
                state.selectOutputPort (value);
            // Asked for after the port was selected, because the pair tells whether opening it
            // worked. Without a pair the port is shown as closed.
            const auto* ports = state.getPortPair();
            if (code == 300)
            {
                midiSetup->inputSelection = value;
                midiSetup->inputOpen = ports != nullptr && ports->inputOpen;
            }
            else
            {
                midiSetup->outputSelection = value;
                midiSetup->outputOpen = ports != nullptr && ports->outputOpen;
            }
            midiSetup->repaint();
            // A changed port may lead to another device or to none, so the device is asked to
            // identify itself again.
            state.sendIdentityRequest();
            state.loadOrSaveSettings (1);
            break;
        }
        case 301:
            state.sendIdentityRequest();
            state.loadOrSaveSettings (1);
            break;
        case 2012:
        case 2013:
            // The setup page must be gone first, as the transfer dialog takes over. The code
            // itself is passed along and tells the dialog which of the two transfers was asked
            // for.
            showMidiSetupPage (false);
            state.loadOrSaveSettings (1);
            showTransferDialog (true, code);
            break;
        default: break;
    }
}

void MainComp::windowToolCommand (int command)
{
    // The plug-in form has no window of its own to move, size or quit.
    if (window == nullptr)
        return;
    switch (command)
    {
        case 'x': window->setMinimised (true); break;
        // Works as a switch between full screen and the normal size.
        case 'y': window->setFullScreen (! window->isFullScreen()); break;
        case 'z': juce::JUCEApplicationBase::quit(); break;
        case '{':
            // Moves the window by the distance between press and pointer: a window at x = 100
            // pressed at 40 and dragged to 55 goes to 115. The pointer thus stays over the spot it
            // grabbed.
            window->setTopLeftPosition (window->getX() + appBar->dragX - appBar->pressX,
                                        window->getY() + appBar->dragY - appBar->pressY);
            break;
        default: break;
    }
}
