/*
 * Opens and closes the pages that browse, edit and copy the instrument's objects. The show methods
 * share one pattern: on opening, build the page if it is missing, set its open flag and place it
 * inside getPageArea; on closing, hide it, clear the flag and, for some pages, bring another page
 * back. Browsers and editors are mostly kept for the next opening, while the copy dialogs, the FX
 * pages and the library window are retired. The flags must agree with what is on screen, because
 * the event handlers use them to decide which pages to update.
 */
#include "MainComp.h"
#include "ModalVeil.h"
#include "MainCompRetire.h"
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

// The pages of the instrument's objects: programs, multis, copy dialogs, selectors, FX
// chains, the parameter table and the library manager.

void MainComp::showProgramPage (bool open, int channel, int program)
{
    // The browser is closed in any case, the parameter page only if it is open. Closing the latter
    // in playing mode 1 brings up the mixer page, so this call can end with a page showing.
    if (! open)
    {
        showProgramBrowser (false, channel, program);
        if (programPageOpen)
            showProgramParameters (false, channel, program);
        return;
    }
    if (state.playingMode == 1)
    {
        // In program mode the mixer's channel row stands above the browser; in multi mode
        // the browser stands alone.
        mixerOpen = true;
        const auto area = getPageArea();
        // The strip takes the top 62 pixels and the browser starts right below: of an area 600
        // high the browser gets 538. The two numbers must change together, here and in the showAt
        // calls that use them.
        getMixer().setPageBounds (area.getX(), area.getY(), area.getWidth(), 62);
        getMixer().showPage();
    }
    showProgramBrowser (true, channel, program);
    if (programPageOpen)
        showProgramParameters (true, channel, program);
    // A page that came to the front would cover the footer's note player.
    keepFooterInView();
}

void MainComp::showProgramBrowser (bool open, int channel, int program)
{
    if (! open)
    {
        programBrowserOpen = false;
        if (programBrowser != nullptr)
            programBrowser->hideSelector();
        return;
    }
    getProgramBrowser().addListener (this);
    // The list is addressed, filtered and given its selection before the browser is placed, so it
    // appears with the right program marked.
    listPrograms (channel, program);
    const auto area = getPageArea();
    programBrowserOpen = true;
    programBrowser->showAt (channel, area.getX(), area.getY() + 62, area.getWidth(), area.getHeight() - 62);
}

void MainComp::listPrograms (int channel, int program)
{
    // Fetched through getProgramBrowser, not the member, because the member may still be null when
    // this is called on its own.
    auto& browser = getProgramBrowser();
    browser.grid->setEventChannel (channel);
    browser.setFilter (4, 0);
    browser.grid->selectById (program, false);
}

void MainComp::showProgramParameters (bool open, int channel, int program)
{
    if (! open)
    {
        programPageOpen = false;
        if (programPage != nullptr)
            programPage->hideSelector();
        // In program mode the parameter page stood below the mixer's channel row; closing it gives
        // the whole page back to the mixer.
        if (state.playingMode == 1)
            showMixerPage (true);
        return;
    }
    // Built on first use and kept afterwards, so later openings only place it again and load
    // another channel.
    if (programPage == nullptr)
    {
        programPage = std::make_unique<PrgSelClass> (processor);
        addPage (*programPage, nullptr);
    }
    programPage->addListener (this);
    const auto area = getPageArea();
    programPageOpen = true;
    programPage->showAt (channel, area.getX(), area.getY() + 62, area.getWidth(), area.getHeight() - 62);
    programPage->showChannelProgram (channel, program);
    // A page that came to the front would cover the footer's note player.
    keepFooterInView();
}

void MainComp::showProgramEditor (bool open, int channel)
{
    // Closing ignores the channel argument and returns to the browser on the current channel.
    // currentChannel counts from 1, so channel 1 is passed on as 0.
    if (! open)
    {
        if (programEditorOpen && programEditor != nullptr)
            programEditor->hideEditor();
        if (organEditorOpen && organEditor != nullptr)
            organEditor->hideEditor();
        programEditorOpen = organEditorOpen = false;
        const int ch = state.currentChannel - 1;
        showPage (programBrowserPageId, true, 11, ch, state.getChannelProgram (ch));
        return;
    }
    // The channel indexes the 16 edit buffers below, so anything outside 0 to 15 must stop here.
    if (channel < 0 || channel > 15)
        return;
    const auto area = getPageArea();
    // The content of the channel's edit buffer, not the program's number, decides which of the two
    // editors opens. The buffer must therefore already hold the program to be edited.
    const bool organ = isOrganProgram (*state.model.programEdit[channel]);
    ProgramEdit* editor = nullptr;
    if (organ)
    {
        if (organEditor == nullptr)
        {
            organEditor = std::make_unique<ProgramTWXEdit> (processor);
            addPage (*organEditor, organEditor.get());
        }
        // The organ editor is handled as a ProgramEdit from here on, so one call at the end places
        // either editor.
        editor = organEditor.get();
        organEditorOpen = true;
    }
    else
    {
        if (programEditor == nullptr)
        {
            programEditor = std::make_unique<ProgramEdit> (processor);
            addPage (*programEditor, programEditor.get());
        }
        editor = programEditor.get();
        programEditorOpen = true;
    }
    // The browser's flag is cleared as well as its view hidden; with the flag left set, later
    // program changes would still be sent to it.
    if (programBrowser != nullptr)
    {
        programBrowser->hideSelector();
        programBrowserOpen = false;
    }
    editor->showForChannel (channel, area.getX(), area.getY(), area.getWidth(), area.getHeight());
}

void MainComp::openProgramEditorPage (bool open, int channel)
{
    // Other pages are closed only on the way in. On the way out showProgramEditor hides the
    // editors itself and opens the browser.
    if (open)
        closeAllPages();
    showProgramEditor (open, channel);
}

// Unlike showProgramEditor (false), this puts no other page in the editors' place, so the caller
// decides what is shown next.
void MainComp::hideProgramEditors()
{
    if (programEditorOpen && programEditor != nullptr)
        programEditor->hideEditor();
    if (organEditorOpen && organEditor != nullptr)
        organEditor->hideEditor();
    programEditorOpen = organEditorOpen = false;
}

void MainComp::showMultiBrowser (bool open, int channel, int multi)
{
    if (! open)
    {
        multiBrowserOpen = false;
        if (multiBrowser != nullptr)
            multiBrowser->hideSelector();
        return;
    }
    if (multiBrowser == nullptr)
    {
        multiBrowser = std::make_unique<StpSelClass> (state);
        addPage (*multiBrowser, nullptr);
    }
    multiBrowser->addListener (this);
    // The multi browser uses the full page area, without the 62 pixels left for a channel row, so
    // the mixer has to go first.
    showMixerPage (false);
    // 114 is the same group that multiSelectorEvent tests before it opens or closes the multi
    // editor.
    multiBrowser->grid->setEventAddress (channel, 114);
    multiBrowser->setFilter (4, 0);
    multiBrowser->grid->selectById (multi, false);
    const auto area = getPageArea();
    multiBrowserOpen = true;
    multiBrowser->showAt (area.getX(), area.getY(), area.getWidth(), area.getHeight());
}

void MainComp::showMultiEditor (bool open, int multi)
{
    if (! open)
    {
        // Also the road of the multi browser's own close (a double-click on a multi), which
        // may come before the editor was ever built: the browser comes back either way.
        if (multiEditor != nullptr)
            multiEditor->hideEditor();
        // The flag is cleared before the browser is restored, so the editor no longer counts as
        // open while pages are being changed.
        multiEditorOpen = false;
        restorePage (multiBrowserPageId);
        processor.setPlayingMode (2);
        return;
    }
    if (multiEditor == nullptr)
    {
        multiEditor = std::make_unique<SetupEdit> (state);
        addPage (*multiEditor, multiEditor.get());
    }
    // The flag is set before keepInFront and showAt run, so the editor counts as open while it is
    // being placed.
    multiEditorOpen = true;
    keepInFront (*multiEditor);
    const auto area = getPageArea();
    multiEditor->showAt (multi, area.getX(), area.getY(), area.getWidth(), area.getHeight());
}

void MainComp::showZoneCopyDialog (bool open, int zone)
{
    const auto area = getPageArea();
    if (open)
    {
        // The zone is handed over in the constructor only. A call while the dialog already exists
        // shows it with its first zone, which is why closing retires it.
        if (zoneCopyDialog == nullptr)
        {
            zoneCopyDialog = std::make_unique<Stp_Copy> (state, zone);
            addPage (*zoneCopyDialog, zoneCopyDialog.get());
        }
        zoneCopyOpen = true;
        // The editor is hidden, not destroyed; closing the dialog shows the same object again.
        if (multiEditor != nullptr)
            multiEditor->hideEditor();
        zoneCopyDialog->list->setEventAddress (0, 114);
        zoneCopyDialog->listAllSetups();
        zoneCopyDialog->showAt (area.getX(), area.getWidth());
        placeVeil();
        return;
    }
    // A close without a dialog changes nothing, so it cannot bring the multi editor up by
    // accident.
    if (zoneCopyDialog == nullptr)
        return;
    zoneCopyOpen = false;
    retire (zoneCopyDialog);
    if (multiEditor != nullptr)
    {
        multiEditorOpen = true;
        multiEditor->showAt (0, area.getX(), area.getY(), area.getWidth(), area.getHeight());
    }
}

void MainComp::showLayerCopyDialog (bool open, int channel, int targetLayer, bool flag)
{
    const auto area = getPageArea();
    if (open)
    {
        if (layerCopyDialog == nullptr)
        {
            // Channel, layer and flag are fixed at construction, the flag as 1 or 0. The dialog
            // must be built anew for another source, so it does not outlive its closing.
            layerCopyDialog = std::make_unique<Prg_Copy> (state, channel, targetLayer, flag ? 1 : 0);
            addPage (*layerCopyDialog, layerCopyDialog.get());
        }
        layerCopyOpen = true;
        // The dialog takes the editor's place until it closes: no relayout brings it back.
        if (programEditorOpen && programEditor != nullptr)
            programEditor->hideEditor();
        // Must follow the test above, which needs the old value to know whether there is an editor
        // to hide.
        programEditorOpen = false;
        layerCopyDialog->list->setEventAddress (0, 11);
        layerCopyDialog->listAllPrograms();
        layerCopyDialog->showAt (area.getX(), area.getWidth());
        placeVeil();
        return;
    }
    if (layerCopyDialog == nullptr)
        return;
    layerCopyOpen = false;
    retire (layerCopyDialog);
    if (programEditor != nullptr)
    {
        programEditorOpen = true;
        // The editor's own channel is used because the close arrives with channel 0:
        // changeListenerCallback passes zeros for all the arguments of the closing call.
        programEditor->showForChannel (programEditor->channel, area.getX(), area.getY(), area.getWidth(), area.getHeight());
    }
}

void MainComp::showFxChainSelector (bool open, int slotType, int channel, int chain)
{
    if (! open)
    {
        // Without a selector there is nothing to close, and restoring the previous page would then
        // replace whatever the user is looking at.
        if (fxChainSelector == nullptr)
            return;
        fxChainSelector->hideSelector();
        fxChainSelectorOpen = false;
        // The selector is hidden and its flag cleared before it is given up, and only then does
        // the earlier page return. A handler that still walks the selector's events must stop
        // after this call.
        retire (fxChainSelector);
        restorePage (state.previousPage);
        return;
    }
    if (fxChainSelector == nullptr)
    {
        fxChainSelector = std::make_unique<FxcSelClass> (state);
        addPage (*fxChainSelector, fxChainSelector.get());
    }
    // The grid is set up for the slot type first, because the address, the filter and the
    // selection that follow all apply to that grid.
    fxChainSelector->initGrid (slotType);
    fxChainSelector->grid->setEventAddress (channel, slotType);
    fxChainSelector->setFilter (4, 0);
    fxChainSelector->grid->selectById (chain, false);
    const auto area = getPageArea();
    fxChainSelectorOpen = true;
    // The selector stops 20 pixels short of the area's bottom: an area 600 high gives it 580.
    fxChainSelector->showAt (channel, slotType, area.getX(), area.getY(), area.getHeight() - 20, chain, area.getWidth());
}

// The position in this table is the index used for objectSelectors, objectSelectorOpen and the six
// wrappers below, so type 163 is index 3. Reordering or adding an entry means changing the
// wrappers and the switch in showObjectSelector too.
const int MainComp::objectSelectorTypes[MainComp::objectSelectorCount] = { 787, 133, 103, 163, 164, 112 };

int MainComp::objectSelectorIndexOfType (int objectType)
{
    for (int i = 0; i < objectSelectorCount; ++i)
        if (objectSelectorTypes[i] == objectType)
            return i;
    // A type that is not in the table gives -1, which callers must test before using it as an
    // index.
    return -1;
}

int MainComp::objectSelectorIndexOfPage (int pageId) const
{
    // Selectors are built on demand, so empty places are skipped; the page of a selector never
    // opened gives -1.
    for (int i = 0; i < objectSelectorCount; ++i)
        if (objectSelectors[i] != nullptr && objectSelectors[i]->layout.pageId == pageId)
            return i;
    return -1;
}

void MainComp::showObjectSelector (int index, bool open, int channel, int number)
{
    // A reference to the array's own pointer, so that building the selector below fills the array.
    // The index must lie in 0 to objectSelectorCount - 1; the -1 of a failed search must not reach
    // this line.
    auto& selector = objectSelectors[index];
    if (! open)
    {
        if (selector == nullptr)
            return;
        // The selector is hidden and kept for the next opening, unlike the FX chain selector,
        // which is retired.
        selector->hideSelector();
        objectSelectorOpen[index] = false;
        restorePage (state.previousPage);
        return;
    }
    if (selector == nullptr)
    {
        switch (objectSelectorTypes[index])
        {
            case 787: selector = std::make_unique<AlgSelClass> (state); break;
            case 133: selector = std::make_unique<KmpSelClass> (state); break;
            case 103: selector = std::make_unique<PatInSelClass> (state); break;
            case 163: selector = std::make_unique<PatShSelClass> (state); break;
            case 164: selector = std::make_unique<PatVlSelClass> (state); break;
            // Type 112 lands here. A type added to the table without its own case would also
            // become a song selector.
            default: selector = std::make_unique<SngSelClass> (state); break;
        }
        addAndMakeVisible (*selector);
        // Registered once, when the selector is built; changeListenerCallback recognises it by its
        // pointer in objectSelectors.
        selector->addChangeListener (this);
    }
    // The selector tells whether it has a list. The cast in the other branch holds only as long as
    // AlgSelClass is the one class without a list.
    if (selector->hasList())
    {
        selector->initGrid();
        selector->grid->setEventAddress (channel, selector->memberType);
        selector->setFilter (4, 0);
        selector->grid->selectById (number, false);
    }
    else
    {
        // Without a list there is nothing to address, filter or select.
        static_cast<AlgSelClass&> (*selector).setObjectType();
    }
    objectSelectorOpen[index] = true;
    const auto area = getPageArea();
    // The 62 pixels at the top stay free here as they do for the program browser.
    selector->showAt (area.getX(), area.getY() + 62, area.getWidth(), area.getHeight() - 62);
}

// The first argument of each wrapper is a position in objectSelectorTypes: 0 is type 787, 5 is
// type 112.
void MainComp::showAlgorithmSelector (bool open, int channel, int number) { showObjectSelector (0, open, channel, number); }
void MainComp::showKeymapSelector (bool open, int channel, int number) { showObjectSelector (1, open, channel, number); }
void MainComp::showPatIntSelector (bool open, int channel, int number) { showObjectSelector (2, open, channel, number); }
void MainComp::showPatShiftSelector (bool open, int channel, int number) { showObjectSelector (3, open, channel, number); }
void MainComp::showPatVelSelector (bool open, int channel, int number) { showObjectSelector (4, open, channel, number); }
void MainComp::showSongSelector (bool open, int channel, int number) { showObjectSelector (5, open, channel, number); }

// Empties the selector's queue without acting on it, so that events do not pile up from one change
// message to the next.
void MainComp::discardSelectorEvents (ObjSelClass& selector)
{
    selector.pending.clearQuick();
}

void MainComp::showFxEditPage (bool open, int slotType, int channel, int chain)
{
    if (! open)
    {
        // Both tests matter: a second close must neither use a retired page nor restore the
        // previous page again.
        if (! fxEditOpen || fxEditPage == nullptr)
            return;
        fxEditPage->hidePage();
        fxEditOpen = false;
        retire (fxEditPage);
        restorePage (state.previousPage);
        return;
    }
    if (fxEditPage == nullptr)
    {
        fxEditPage = std::make_unique<FxEditClass> (state);
        addPage (*fxEditPage, fxEditPage.get());
    }
    fxEditOpen = true;
    const auto area = getPageArea();
    // The chain goes in last, after the bounds, so this one call both places the page and tells it
    // what to edit.
    fxEditPage->showAt (channel, slotType, area.getX(), area.getY(), area.getWidth(), area.getHeight(), chain);
}

void MainComp::showParameterTable (bool open, int channel)
{
    // No other page is restored, so the caller must show one if the table had taken its place. The
    // table itself is kept and can be shown for another channel.
    if (! open)
    {
        parameterTableOpen = false;
        if (parameterTable != nullptr)
            parameterTable->hideWindow();
        return;
    }
    if (parameterTable == nullptr)
    {
        parameterTable = std::make_unique<VinfoPclass> (state);
        addPage (*parameterTable, parameterTable.get());
    }
    parameterTableOpen = true;
    const auto area = getPageArea();
    parameterTable->showForChannel (channel, area.getX(), area.getY(), area.getWidth(), area.getHeight());
}

void MainComp::showItemChooser (OrvCont* box)
{
    // Callers pass on whatever box their page holds at the moment, which may be none.
    if (box == nullptr)
        return;
    if (itemChooser == nullptr)
    {
        itemChooser = std::make_unique<i_Control> (&state);
        addPage (*itemChooser, nullptr);
    }
    itemChooserOpen = true;
    // The chooser is given the size of the whole hub, not of the page area, since the box it
    // belongs to can lie on different pages.
    itemChooser->showForBox (getWidth(), getHeight(), box);
    placeVeil();
}

juce::Rectangle<int> MainComp::libraryManagerBounds() const
{
    // Uses the hub's own window if there is one and otherwise the top-level component it sits in.
    // Only the x position and the size are taken over: a frame at (200, 100) of 1280 by 800 gives
    // (200, 0, 1280, 800).
    const juce::Component* frame = window != nullptr ? static_cast<const juce::Component*> (window) : getTopLevelComponent();
    return { frame->getX(), 0, frame->getWidth(), frame->getHeight() };
}

void MainComp::showLibraryManager (bool open)
{
    if (! open)
    {
        retire (libraryWindow);
        // Closing its window, the framework waits for the display to catch up and so reads
        // the display's notice that the main window is uncovered into a queue where nothing
        // looks until the display sends more (a move of the pointer): the main window would
        // show the manager's picture until then.
        getTopLevelComponent()->repaint();
        return;
    }
    // With the manager already built, a further call only brings it to the front and keeps its
    // bounds.
    if (libraryWindow == nullptr)
    {
        const auto place = libraryManagerBounds();
        libraryWindow = std::make_unique<Lib_Manager_Win> (&processor, libraryManagerOnDesktop);
        libraryWindow->getContent()->setBounds (0, 0, place.getWidth(), place.getHeight());
        libraryWindow->setBounds (place);
        // The hub listens to the content, not to the window; that is the source
        // changeListenerCallback looks for when the manager asks to be closed.
        libraryWindow->getContent()->addChangeListener (this);
    }
    libraryWindow->toFront (true);
    libraryWindow->setVisible (true);
}

bool MainComp::isOrganProgram (const ObjProgramEditClass& buffer)
{
    return buffer.isOrganMode();
}
