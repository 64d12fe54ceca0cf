/*
 * Switches the hub between its pages and the panels laid over them. showPage passes the request to
 * openOrClosePage, then raises the footer and places the veil. Open flags kept beside the page
 * pointers tell closeAllPages, placeVeil and keepFooterInView what is showing, so a path that
 * shows or hides a page has to update its flag too. Some pages are only hidden and can come back
 * through restorePage; others go to retire, which empties the pointer at once and leaves the
 * deletion to a later message.
 */
#include "MainComp.h"
#include "MainCompRetire.h"
#include "AboutPanel.h"
#include "AppBar.h"
#include "AppFoot.h"
#include "ChMixerComp.h"
#include "KeyBrd.h"
#include "MIDI_Setup.h"
#include "ModalVeil.h"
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

#include <algorithm>

// Opening and closing pages, and the hub's own panels: mixer, controllers, drawer, about,
// port setup, transfer and write dialogs.

//==============================================================================
void MainComp::showPage (int pageKind, bool open, int objectType, int channel, int id)
{
    openOrClosePage (pageKind, open, objectType, channel, id);
    // The veil comes last because its place depends on which dialog is in front once the page and
    // the footer have been moved.
    keepFooterInView();
    placeVeil();
}

void MainComp::placeVeil()
{
    if (veil == nullptr)
        return;
    // The dialogs that hold the window, with the colour each dims what it covers in. The
    // copy dialogs hide the editor they stand over: around them the veil only takes the input.
    const std::pair<juce::Component*, juce::uint32> holders[] = {
        { aboutOpen ? aboutPanel.get() : nullptr, 0xFF000000 },
        { writeOpen ? writeDialog.get() : nullptr, WriteSnd::backgroundColour },
        { zoneCopyOpen ? zoneCopyDialog.get() : nullptr, 0 },
        { layerCopyOpen ? layerCopyDialog.get() : nullptr, 0 },
        { itemChooser != nullptr && itemChooser->isShown() ? itemChooser.get() : nullptr, i_Control::veilColour },
    };
    // Picks the frontmost visible holder: in JUCE a higher child index lies nearer the front. With
    // the write dialog at index 9 and the item chooser at 12, the chooser wins and its colour is
    // used.
    juce::Component* front = nullptr;
    juce::uint32 colour = 0;
    for (auto [dialog, fill] : holders)
        if (dialog != nullptr && dialog->isVisible()
            && (front == nullptr || getIndexOfChildComponent (dialog) > getIndexOfChildComponent (front)))
        {
            front = dialog;
            colour = fill;
        }
    if (front == nullptr)
        veil->lift();
    else
        veil->showBehind (*front, juce::Colour (colour));
}

void MainComp::keepFooterInView()
{
    // Pages reach down over the footer's strip: the status line stays in front of them,
    // though behind the open drawer and the panels that cover the whole hub. Nothing moves
    // while the hub is still being built or torn down.
    if (footer == nullptr || keyboard == nullptr)
        return;
    if (aboutOpen || midiSetupOpen || writeOpen || transferOpen || (veil != nullptr && veil->isVisible()))
        return;
    // Raised in this order so that an open drawer ends up above the footer. Passing false leaves
    // the keyboard focus where it is.
    footer->toFront (false);
    if (state.keyboardOpen)
        keyboard->toFront (false);
}

// Compares addresses only. A panel that is not built, or has been retired, contributes a null
// pointer, which can't equal the address of a real child.
bool MainComp::standsOverPages (const juce::Component& child) const
{
    const juce::Component* const over[] = { footer.get(),         keyboard.get(),        aboutPanel.get(),
                                            midiSetup.get(),      transferDialog.get(),  writeDialog.get(),
                                            zoneCopyDialog.get(), layerCopyDialog.get(), itemChooser.get() };
    return std::find (std::begin (over), std::end (over), &child) != std::end (over);
}

void MainComp::openOrClosePage (int pageKind, bool open, int objectType, int channel, int id)
{
    // These three lie over the current page, so they return before closeAllPages and leave it
    // open. For the about panel, id carries the timer interval.
    switch (pageKind)
    {
        case aboutPageId: showAboutPanel (open, id); return;
        case midiSetupPageId: showMidiSetupPage (open); return;
        case keyboardDrawerPageId: showKeyboardDrawer (open); return;
        default: break;
    }

    // Runs for close requests too, so the close call that follows can meet a page that is already
    // shut and has to tolerate that.
    closeAllPages();

    switch (pageKind)
    {
        case mixerPageId: showMixerPage (open); return;
        case controllersPageId: showControllersPage (open); return;
        case multiEditorPageId: showMultiEditor (open, id); return;
        default: break;
    }

    switch (objectType)
    {
        case 0:
        case 3:
        case 6: showFxChainSelector (open, objectType, channel, id); break;
        case 11: showProgramPage (open, channel, id); break;
        case 114: showMultiBrowser (open, channel, id); break;
        default:
            // A type without a selector gives a negative index. Nothing opens then, although the
            // other pages have already been closed.
            if (const int index = objectSelectorIndexOfType (objectType); index >= 0)
                showObjectSelector (index, open, channel, id);
            break;
    }
}

// Walks the pages in a fixed order, because closing one can reopen another that a later step has
// to catch. The about, port setup, transfer and write panels have no step here.
void MainComp::closeAllPages()
{
    if (controllersOpen)
        showControllersPage (false);
    if (mixerOpen)
        showMixerPage (false);
    if (multiEditorOpen && multiEditor != nullptr)
    {
        // Closing all pages only hides it: no browser comes back, no mode is sent.
        multiEditor->hideEditor();
        multiEditorOpen = false;
    }
    // A closed program editor reopens the browser, which is closed again below.
    if (programEditorOpen || organEditorOpen)
        showProgramEditor (false, 0);
    // Goes by the pointer alone, whatever the flag says. The table is hidden before retire, which
    // leaves the pointer empty, so a second walk skips this step.
    if (parameterTable != nullptr)
    {
        parameterTable->hideWindow();
        parameterTableOpen = false;
        retire (parameterTable);
    }
    if (fxEditOpen && fxEditPage != nullptr && fxEditPage->isShown())
    {
        fxEditPage->hidePage();
        fxEditOpen = false;
        retire (fxEditPage);
    }
    if (fxChainSelectorOpen && fxChainSelector != nullptr && fxChainSelector->isShown())
    {
        fxChainSelector->hideSelector();
        fxChainSelectorOpen = false;
        retire (fxChainSelector);
    }
    // Hidden without bringing back the page below: another page takes the place.
    for (int i = 0; i < objectSelectorCount; ++i)
        if (objectSelectorOpen[i] && objectSelectors[i] != nullptr)
        {
            // The selector is hidden but not retired, so restorePage can show the same object
            // again.
            objectSelectors[i]->hideSelector();
            objectSelectorOpen[i] = false;
        }
    if (programBrowser != nullptr && programBrowserOpen && programBrowser->isShown())
        showProgramPage (false, 0, 0);
    // Cleared even when the step above was skipped, for instance when the flag was set but the
    // browser was not shown.
    programBrowserOpen = false;
    if (programPage != nullptr && programPage->isShown())
        showProgramParameters (false, 0, 0);
    if (multiBrowserOpen && multiBrowser != nullptr && multiBrowser->isShown())
        showMultiBrowser (false, 0, 0);
    if (state.keyboardOpen)
        showKeyboardDrawer (false);
    // Closing the program page in program mode, or an editor's return to the program side,
    // reopens the mixer after the walk has passed it.
    if (mixerOpen)
        showMixerPage (false);
}

// Shows a page again by its id, without closing others first. The open flag is set along with it,
// so that closeAllPages will find the page later. An editor or browser whose pointer is tested
// here and found empty is skipped, with its flag left alone.
void MainComp::restorePage (int pageId)
{
    const auto area = getPageArea();
    switch (pageId)
    {
        case programEditorPageId:
            if (programEditor != nullptr)
            {
                programEditorOpen = true;
                // The editor gets its own stored channel back, but the area is read afresh, so a
                // hub resized in the meantime is allowed for.
                programEditor->showForChannel (programEditor->channel, area.getX(), area.getY(), area.getWidth(), area.getHeight());
            }
            break;
        case organEditorPageId:
            if (organEditor != nullptr)
            {
                organEditorOpen = true;
                organEditor->showForChannel (organEditor->channel, area.getX(), area.getY(), area.getWidth(), area.getHeight());
            }
            break;
        case multiEditorPageId:
            if (multiEditor != nullptr)
            {
                multiEditorOpen = true;
                multiEditor->restore();
            }
            break;
        case mixerPageId:
            mixerOpen = true;
            getMixer().restorePage();
            break;
        case controllersPageId:
            if (controllers != nullptr)
            {
                controllersOpen = true;
                controllers->restorePage();
            }
            break;
        case programBrowserPageId:
            if (programBrowser != nullptr)
            {
                programBrowserOpen = true;
                programBrowser->showSelector();
            }
            break;
        case multiBrowserPageId:
            if (multiBrowser != nullptr)
            {
                multiBrowserOpen = true;
                multiBrowser->showSelector();
            }
            break;
        default:
            if (const int index = objectSelectorIndexOfPage (pageId); index >= 0)
            {
                objectSelectorOpen[index] = true;
                objectSelectors[index]->showSelector();
            }
            break;
    }
}

//==============================================================================
void MainComp::showMixerPage (bool open)
{
    mixerOpen = open;
    if (open)
    {
        hideProgramEditors();
        const auto area = getPageArea();
        getMixer().setPageBounds (area.getX(), area.getY(), area.getWidth(), getPageHeight());
        getMixer().showPage();
    }
    else if (mixer != nullptr)
    {
        // Closing goes by the pointer instead of getMixer(), so without a mixer it only clears the
        // flag.
        mixer->hidePage();
    }
    if (mixer != nullptr)
        mixer->refreshProgramNames();
}

void MainComp::showControllersPage (bool open)
{
    if (! open)
    {
        controllersOpen = false;
        if (controllers != nullptr)
            controllers->hidePage();
        return;
    }
    hideProgramEditors();
    if (controllers == nullptr)
    {
        // Built on the first opening and kept when hidden, so later openings and restorePage reuse
        // the same object.
        controllers = std::make_unique<kontrols> (&processor);
        addPage (*controllers, controllers.get());
    }
    controllersOpen = true;
    const auto area = getPageArea();
    // Each opening goes back to channel 0, whatever was selected when the page was last hidden.
    controllers->selectChannel (0);
    controllers->setPageBounds (area.getX(), area.getY(), area.getWidth(), getPageHeight());
    controllers->showPage();
    controllers->refreshAll();
}

void MainComp::showKeyboardDrawer (bool open)
{
    state.keyboardOpen = open;
    if (open)
    {
        layoutPages();
        keyboard->showCurrentChannel();
        // A closed drawer is laid out and raised while still hidden, so it is first painted in its
        // final place.
        keyboard->toFront (false);
        keyboard->setVisible (true);
    }
    else
    {
        keyboard->setBounds (16, drawerTop, keyboardDrawerWidth (getWidth()), 460);
        layoutPages();
        keyboard->setVisible (false);
    }
    // The footer strip shows only while the drawer is closed.
    repaint();
}

void MainComp::showAboutPanel (bool open, int timerInterval)
{
    if (open)
    {
        // A second open request only raises the existing panel; the timer interval it brings is
        // ignored.
        if (aboutPanel != nullptr)
        {
            aboutPanel->toFront (false);
            return;
        }
        aboutOpen = true;
        aboutPanel = std::make_unique<AboutPanel> (state, timerInterval);
        // Added hidden: enterModalState below makes the panel visible, and its false argument
        // leaves the keyboard focus alone. The hub's pointer remains the owner.
        addChildComponent (*aboutPanel);
        aboutPanel->setBounds (0, 0, getWidth(), getHeight());
        aboutPanel->setAlwaysOnTop (true);
        aboutPanel->addChangeListener (this);
        aboutPanel->enterModalState (false);
        return;
    }
    aboutOpen = false;
    if (aboutPanel != nullptr)
    {
        aboutPanel->close();
        retire (aboutPanel);
    }
    layoutSidePanels();
}

void MainComp::showMidiSetupPage (bool open)
{
    if (! open)
    {
        if (midiSetup == nullptr)
            return;
        midiSetupOpen = false;
        // Has to come after the null test above: closing when no panel exists writes nothing.
        state.writePortSettings();
        retire (midiSetup);
        return;
    }
    if (midiSetup == nullptr)
    {
        midiSetup = std::make_unique<MIDI_Setup> (state);
        addPage (*midiSetup, nullptr);
    }
    midiSetupOpen = true;
    midiSetup->addListener (this);
    // Done on every opening, even when the panel already exists, so that the lists pick up devices
    // connected since.
    refillMidiSetupLists();
    keepInFront (*midiSetup);
    midiSetup->placePanel (64, getWidth(), getHeight());
    state.sendIdentityRequest();
}

void MainComp::refillMidiSetupLists()
{
    midiSetup->setDeviceLists (MidiDevices::getInputNames(), MidiDevices::getOutputNames());
    if (const auto* ports = state.getPortPair())
    {
        // The selections lie one above the stored indexes: index 0 gives 1, and -1 gives 0.
        // Without a port pair they stay as they were.
        midiSetup->inputSelection = ports->inputIndex + 1;
        midiSetup->thirdSelection = ports->thirdIndex + 1;
        midiSetup->outputSelection = ports->outputIndex + 1;
        midiSetup->inputOpen = ports->inputOpen;
        midiSetup->outputOpen = ports->outputOpen;
    }
}

void MainComp::showTransferDialog (bool open, int mode)
{
    if (open)
    {
        // While the dialog is open, another request is dropped along with its mode. Closing
        // retires the dialog, so each real opening builds a new one.
        if (transferOpen)
            return;
        transferDialog = std::make_unique<RecTrn> (state);
        addPage (*transferDialog, transferDialog.get());
        transferOpen = true;
        keepInFront (*transferDialog);
        transferDialog->showPanel (mode, getWidth(), getHeight());
        return;
    }
    if (! transferOpen)
        return;
    transferOpen = false;
    retire (transferDialog);
}

void MainComp::showWriteDialog (bool open, int objectKind, int channel, int objectNumber, int requestKind)
{
    if (open)
    {
        // The object kind, number and channel are fixed when the dialog is built. Opening it again
        // while it exists passes on only the position and the request kind.
        if (writeDialog == nullptr)
        {
            writeDialog = std::make_unique<WriteSnd> (state, objectKind, objectNumber, channel);
            addPage (*writeDialog, writeDialog.get());
        }
        writeOpen = true;
        const auto area = getPageArea();
        writeDialog->showAt (area.getX(), area.getWidth(), requestKind);
        // openOrClosePage has no case for the write dialog, so its opening places the veil here.
        placeVeil();
        return;
    }
    if (writeDialog == nullptr)
        return;
    writeOpen = false;
    retire (writeDialog);
    // Closing the dialog also leaves the editor and selects the given number in the browser. Kinds
    // 11 and 114 are the values openOrClosePage takes as objectType for the program and multi
    // browsers; other kinds only drop the dialog.
    if (objectKind == 11)
    {
        // Tests the pointers, not the open flags, so an editor that is hidden counts as well.
        if (programEditor != nullptr || organEditor != nullptr)
            showProgramEditor (false, channel);
        // Follows the editor's closing, which can reopen the browser, so that the selection is
        // made last.
        if (programBrowser != nullptr)
            programBrowser->selectProgram (objectNumber);
    }
    else if (objectKind == 114)
    {
        // The editor's close path brings the browser back and selects multi mode.
        showMultiEditor (false, objectNumber);
        if (multiBrowser != nullptr)
            multiBrowser->selectMulti (objectNumber);
    }
}
