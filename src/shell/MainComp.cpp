#include "MainComp.h"
#include "AboutPanel.h"
#include "AppBar.h"
#include "AppFoot.h"
#include "ChMixerComp.h"
#include "KeyBrd.h"
#include "MIDI_Setup.h"
#include "PageParking.h"
#include "RecTrn.h"
#include "ShellSkin.h"
#include "WriteSnd.h"
#include "kontrols.h"
#include "browsers/FxcSelClass.h"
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
#include "kit/SkinImage.h"
#include "kit/WoodSide.h"
#include "kit/i_Control.h"
#include "link/MidiDevices.h"

#include "VX9Resources.h"

namespace
{
int keyboardDrawerWidth (int hubWidth)
{
    return juce::jmax (hubWidth, 1024) - 32;
}
} // namespace

//==============================================================================
MainComp::MainComp (PlugLTAudioProcessor& p)
    : juce::AudioProcessorEditor (p), processor (p), state (p.getState())
{
    logoImage = loadSkinImage (VX9Resources::ShellLogo_png, VX9Resources::ShellLogo_pngSize);
    footerImage = loadSkinImage (VX9Resources::ShellFooter_png, VX9Resources::ShellFooter_pngSize);

    // No transfer can be running while the hub is being built.
    state.transferRouting = false;

    leftPanel = std::make_unique<WoodSide> ((juce::uint8) 0);
    rightPanel = std::make_unique<WoodSide> ((juce::uint8) 1);
    addAndMakeVisible (*leftPanel);
    addAndMakeVisible (*rightPanel);

    keyboard = std::make_unique<KeyBrd> (state);
    addChildComponent (*keyboard);
    keyboard->setAlwaysOnTop (true);
    keyboard->addChangeListener (this);
    keyboard->octaveStrip->addChangeListener (this);
    keyboard->octaveStrip->setNote (12 * state.keyboardOctave);
    keyboard->setBounds (16, 315, keyboardDrawerWidth (getWidth()), 460);
    keyboard->modWheel->addChangeListener (this);
    keyboard->pitchWheel->addChangeListener (this);

    appBar = std::make_unique<AppBar> (state);
    appBar->setBounds (16, 0, 1028, 64);
    addAndMakeVisible (*appBar);
    appBar->addChangeListener (this);
    appBar->captionButtons->addWinToolListener (this);
    // Without a window the caption commands have nothing to act on.
    appBar->captionButtons->setVisible (false);

    footer = std::make_unique<AppFoot> (state);
    addAndMakeVisible (*footer);
    footer->addChangeListener (this);

    setSize (1028, 730);
    state.sendIdentityRequest();
    built = true;

    mixer = std::make_unique<ChMixerComp> (&processor);
    addPage (*mixer, mixer.get());

    if (! state.splashShown)
    {
        aboutOpen = true;
        aboutPanel = std::make_unique<AboutPanel> (state, 1000);
        addChildComponent (*aboutPanel);
        aboutPanel->isSplash = true;
        aboutPanel->setBounds (0, 0, 1024, 768);
        aboutPanel->setAlwaysOnTop (true);
        aboutPanel->addChangeListener (this);
        aboutPanel->enterModalState (false);
    }
    state.splashShown = true;

    refreshAllPages();
    setSize (1024, 798);

    state.addStateListener (this);
    // Words posted before the hub listened (its own off-line word, a quick reply) show now.
    triggerAsyncUpdate();
}

MainComp::~MainComp()
{
    stopTimer();
    deleteAllPanels();
    state.removeStateListener (this);
    cancelPendingUpdate();
    // In the plug-in form the processor outlives this editor and goes on serving the host
    // and the next editor, so its ports stay open; its own destruction closes them.
    if (window != nullptr)
    {
        state.saveStateAndClosePorts();
    }
    else
    {
        state.loadOrSaveSettings (1);
        state.saveObjectCaches();
    }
}

void MainComp::deleteAllPanels()
{
    retiredPages.clear();
    mixer.reset();
    controllers.reset();
    multiBrowser.reset();
    fxChainSelector.reset();
    keyboard.reset();
    midiSetup.reset();
    if (aboutPanel != nullptr)
        aboutPanel->close();
    aboutPanel.reset();
    transferDialog.reset();
    writeDialog.reset();
    parameterTable.reset();
    libraryWindow.reset();
    programBrowser.reset();
    multiEditor.reset();
    programEditor.reset();
    organEditor.reset();
    itemChooser.reset();
    programPage.reset();
    zoneCopyDialog.reset();
    layerCopyDialog.reset();
    fxEditPage.reset();
    leftPanel.reset();
    rightPanel.reset();
    appBar.reset();
    footer.reset();
}

void MainComp::addPage (juce::Component& page, juce::ChangeBroadcaster* broadcaster)
{
    addChildComponent (page);
    if (broadcaster != nullptr)
        broadcaster->addChangeListener (this);
}

template <typename Page>
void MainComp::retire (std::unique_ptr<Page>& page)
{
    if (page == nullptr)
        return;
    page->setVisible (false);
    retiredPages.push_back (std::move (page));
    juce::MessageManager::callAsync ([hub = juce::Component::SafePointer<MainComp> (this)] {
        if (hub != nullptr)
            hub->deleteRetiredPages();
    });
}

void MainComp::deleteRetiredPages()
{
    retiredPages.clear();
}

void MainComp::setWindow (juce::DocumentWindow* w)
{
    window = w;
    appBar->captionButtons->setVisible (window != nullptr);
}

//==============================================================================
void MainComp::paint (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    g.fillAll (juce::Colour (0xFF191919));
    state.frameLook.drawFramedPanel (g, w, 64, juce::Colour (0xFF000000));
    if (! state.keyboardOpen)
    {
        const auto band = ShellSkin::footerBand;
        g.drawImage (footerImage, 0, h - 25, w, 20, band.x, band.y, band.width, band.height);
    }
    g.drawImage (logoImage, w - 261, 23, 225, 24, 0, 0, ShellSkin::logoWidth, ShellSkin::logoHeight);
}

void MainComp::resized()
{
    if (! built)
        return;
    if (state.keyboardOpen)
        showKeyboardDrawer (false);
    layoutPages();
    state.settings.set (6, juce::String (getWidth()));
    state.settings.set (7, juce::String (getHeight()));
    if (! aboutOpen)
        layoutSidePanels();
}

void MainComp::layoutSidePanels()
{
    leftPanel->setBounds (0, 0, 16, getHeight());
    leftPanel->setAlwaysOnTop (false);
    rightPanel->setBounds (getWidth() - 16, 0, 16, getHeight());
    rightPanel->setAlwaysOnTop (true);
}

juce::Rectangle<int> MainComp::getPageArea() const
{
    return { 16, 64, getWidth() - 32, getHeight() - 64 };
}

void MainComp::layoutPages()
{
    // The pages shown again below write their PageIds; a layout moves pages but does not
    // change which page is current, so the drawer opens over the page without touching them.
    const int current = state.currentPage, previous = state.previousPage;
    const int w = getWidth(), h = getHeight(), pageHeight = h - 84;
    const auto area = getPageArea();
    appBar->setBounds (16, 0, w, 64);
    appBar->captionButtons->setBounds (w - 92, 4, 54, 22);
    if (mixerOpen)
    {
        mixer->setPageBounds (16, 64, w - 32, pageHeight);
        mixer->showPage();
    }
    if (controllersOpen && controllers != nullptr)
    {
        controllers->setPageBounds (16, 64, w - 32, pageHeight);
        controllers->showPage();
    }
    if (fxChainSelectorOpen && fxChainSelector != nullptr)
        fxChainSelector->showAt (fxChainSelector->channel, fxChainSelector->slotType, 16, 64, w - 32, pageHeight,
                                 fxChainSelector->chainNumber);
    if (programBrowserOpen && programBrowser != nullptr)
        programBrowser->setBounds (16, 126, w - 32, pageHeight - 62);
    if (multiBrowserOpen && multiBrowser != nullptr)
        multiBrowser->setBounds (16, 64, w - 32, pageHeight);
    if (organEditorOpen && organEditor != nullptr)
        organEditor->showForChannel (organEditor->channel, area.getX(), area.getY(), area.getWidth(), area.getHeight());
    if (programEditorOpen && programEditor != nullptr)
        programEditor->showForChannel (programEditor->channel, area.getX(), area.getY(), area.getWidth(), area.getHeight());
    if (writeOpen && writeDialog != nullptr)
        writeDialog->setSize (w, h);
    if (midiSetupOpen && midiSetup != nullptr)
        midiSetup->setSize (w, pageHeight);
    footer->setBounds (16, 740, 1028, 20);
    if (keyboard->isVisible())
        keyboard->setBounds (16, keyboard->getY(), keyboardDrawerWidth (w), 460);
    if (itemChooser != nullptr)
        itemChooser->resized();
    state.currentPage = current;
    state.previousPage = previous;
}

//==============================================================================
void MainComp::showPage (int pageKind, bool open, int objectType, int channel, int id)
{
    switch (pageKind)
    {
        case aboutPageId: showAboutPanel (open, id); return;
        case midiSetupPageId: showMidiSetupPage (open); return;
        case keyboardDrawerPageId: showKeyboardDrawer (open); return;
        default: break;
    }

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
        default: break;
    }
}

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
    if (programBrowser != nullptr && programBrowserOpen && programBrowser->isShown())
        showProgramPage (false, 0, 0);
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

void MainComp::restorePage (int pageId)
{
    const auto area = getPageArea();
    switch (pageId)
    {
        case programEditorPageId:
            if (programEditor != nullptr)
            {
                programEditorOpen = true;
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
            mixer->restorePage();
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
        default: break;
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
        mixer->setPageBounds (area.getX(), area.getY(), area.getWidth(), area.getHeight());
        mixer->showPage();
    }
    else
    {
        mixer->hidePage();
    }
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
        controllers = std::make_unique<kontrols> (&processor);
        addPage (*controllers, controllers.get());
    }
    controllersOpen = true;
    const auto area = getPageArea();
    controllers->selectChannel (0);
    controllers->setPageBounds (area.getX(), area.getY(), area.getWidth(), area.getHeight());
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
        keyboard->toFront (false);
        keyboard->setVisible (true);
    }
    else
    {
        keyboard->setBounds (16, 315, keyboardDrawerWidth (getWidth()), 460);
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
        if (aboutPanel != nullptr)
        {
            aboutPanel->toFront (false);
            return;
        }
        aboutOpen = true;
        aboutPanel = std::make_unique<AboutPanel> (state, timerInterval);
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
    midiSetup->setDeviceLists (MidiDevices::getInputNames(), MidiDevices::getOutputNames());
    if (const auto* ports = state.getPortPair())
    {
        midiSetup->inputSelection = ports->inputIndex + 1;
        midiSetup->thirdSelection = ports->thirdIndex + 1;
        midiSetup->outputSelection = ports->outputIndex + 1;
        midiSetup->inputOpen = ports->inputOpen;
        midiSetup->outputOpen = ports->outputOpen;
    }
    keepInFront (*midiSetup);
    midiSetup->placePanel (64, getWidth(), getHeight());
    state.sendIdentityRequest();
}

void MainComp::showTransferDialog (bool open, int mode)
{
    if (open)
    {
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
        if (writeDialog == nullptr)
        {
            writeDialog = std::make_unique<WriteSnd> (state, objectKind, objectNumber, channel);
            addPage (*writeDialog, writeDialog.get());
        }
        writeOpen = true;
        const auto area = getPageArea();
        writeDialog->showAt (area.getX(), area.getWidth(), requestKind);
        return;
    }
    if (writeDialog == nullptr)
        return;
    writeOpen = false;
    retire (writeDialog);
    if (objectKind == 11)
    {
        if (programEditor != nullptr || organEditor != nullptr)
            showProgramEditor (false, channel);
        if (programBrowser != nullptr)
            programBrowser->selectProgram (objectNumber);
    }
    else if (objectKind == 114)
    {
        // The editor's close path brings the browser back and selects multi mode.
        if (multiEditor != nullptr)
            showMultiEditor (false, objectNumber);
        else
            processor.setPlayingMode (2);
        if (multiBrowser != nullptr)
            multiBrowser->selectMulti (objectNumber);
    }
}

void MainComp::showProgramPage (bool open, int channel, int program)
{
    if (! open)
    {
        showProgramBrowser (false, channel, program);
        if (programPageOpen)
            showProgramParameters (false, channel, program);
        return;
    }
    if (state.playingMode == 1)
    {
        // In program mode the mixer's channel row stands above the browser.
        mixerOpen = true;
        const auto area = getPageArea();
        mixer->setPageBounds (area.getX(), area.getY(), area.getWidth(), 62);
        mixer->showPage();
    }
    showProgramBrowser (true, channel, program);
    if (programPageOpen)
        showProgramParameters (true, channel, program);
    if (state.keyboardOpen)
        keyboard->toFront (false);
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
    if (programBrowser == nullptr)
    {
        programBrowser = std::make_unique<iPrgSelClass> (state);
        addPage (*programBrowser, nullptr);
    }
    programBrowser->addListener (this);
    programBrowser->grid->setEventChannel (channel);
    programBrowser->setFilter (4, 0);
    programBrowser->grid->selectById (program, false);
    const auto area = getPageArea();
    programBrowserOpen = true;
    programBrowser->showAt (channel, area.getX(), area.getY() + 62, area.getWidth(), area.getHeight() - 62);
}

void MainComp::showProgramParameters (bool open, int channel, int program)
{
    if (! open)
    {
        programPageOpen = false;
        if (programPage != nullptr)
            programPage->hideSelector();
        if (state.playingMode == 1)
            showMixerPage (true);
        return;
    }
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
    if (state.keyboardOpen)
        keyboard->toFront (false);
}

void MainComp::showProgramEditor (bool open, int channel)
{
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
    if (channel < 0 || channel > 15)
        return;
    const auto area = getPageArea();
    const bool organ = isOrganProgram (*state.model.programEdit[channel]);
    ProgramEdit* editor = nullptr;
    if (organ)
    {
        if (organEditor == nullptr)
        {
            organEditor = std::make_unique<ProgramTWXEdit> (processor);
            addPage (*organEditor, organEditor.get());
        }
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
    if (programBrowser != nullptr)
    {
        programBrowser->hideSelector();
        programBrowserOpen = false;
    }
    editor->showForChannel (channel, area.getX(), area.getY(), area.getWidth(), area.getHeight());
}

void MainComp::openProgramEditorPage (bool open, int channel)
{
    if (open)
        closeAllPages();
    showProgramEditor (open, channel);
}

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
    showMixerPage (false);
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
        if (multiEditor == nullptr)
            return;
        multiEditor->hideEditor();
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
        if (zoneCopyDialog == nullptr)
        {
            zoneCopyDialog = std::make_unique<Stp_Copy> (state, zone);
            addPage (*zoneCopyDialog, zoneCopyDialog.get());
        }
        zoneCopyOpen = true;
        if (multiEditor != nullptr)
            multiEditor->hideEditor();
        zoneCopyDialog->list->setEventAddress (0, 114);
        zoneCopyDialog->listAllSetups();
        zoneCopyDialog->showAt (area.getX(), area.getY(), area.getWidth(), area.getHeight());
        return;
    }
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
            layerCopyDialog = std::make_unique<Prg_Copy> (state, channel, targetLayer, flag ? 1 : 0);
            addPage (*layerCopyDialog, layerCopyDialog.get());
        }
        layerCopyOpen = true;
        if (programEditor != nullptr)
            programEditor->hideEditor();
        layerCopyDialog->list->setEventAddress (0, 11);
        layerCopyDialog->listAllPrograms();
        layerCopyDialog->showAt (area.getX(), area.getY(), area.getWidth(), area.getHeight());
        return;
    }
    if (layerCopyDialog == nullptr)
        return;
    layerCopyOpen = false;
    retire (layerCopyDialog);
    if (programEditor != nullptr)
    {
        programEditorOpen = true;
        programEditor->showForChannel (programEditor->channel, area.getX(), area.getY(), area.getWidth(), area.getHeight());
    }
}

void MainComp::showFxChainSelector (bool open, int slotType, int channel, int chain)
{
    if (! open)
    {
        if (fxChainSelector == nullptr)
            return;
        fxChainSelector->hideSelector();
        fxChainSelectorOpen = false;
        retire (fxChainSelector);
        restorePage (state.previousPage);
        return;
    }
    if (fxChainSelector == nullptr)
    {
        fxChainSelector = std::make_unique<FxcSelClass> (state);
        addPage (*fxChainSelector, fxChainSelector.get());
    }
    fxChainSelector->initGrid (slotType);
    fxChainSelector->grid->setEventAddress (channel, slotType);
    fxChainSelector->setFilter (4, 0);
    fxChainSelector->grid->selectById (chain, false);
    const auto area = getPageArea();
    fxChainSelectorOpen = true;
    fxChainSelector->showAt (channel, slotType, area.getX(), area.getY(), area.getWidth(), area.getHeight() - 20, chain);
}

void MainComp::showFxEditPage (bool open, int slotType, int channel, int chain)
{
    if (! open)
    {
        if (! fxEditOpen || fxEditPage == nullptr)
            return;
        fxEditPage->hidePage();
        fxEditOpen = false;
        retire (fxEditPage);
        restorePage (state.previousPage);
        return;
    }
    if (fxEditPage != nullptr)
        return;
    fxEditPage = std::make_unique<FxEditClass> (state);
    addPage (*fxEditPage, fxEditPage.get());
    fxEditOpen = true;
    const auto area = getPageArea();
    fxEditPage->showAt (slotType, channel, chain, area.getX(), area.getY(), area.getWidth(), area.getHeight());
}

void MainComp::showParameterTable (bool open, int channel)
{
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
    if (box == nullptr)
        return;
    if (itemChooser == nullptr)
    {
        itemChooser = std::make_unique<i_Control> (&state);
        addPage (*itemChooser, nullptr);
    }
    itemChooserOpen = true;
    itemChooser->showForBox (getWidth(), getHeight(), box);
}

juce::Rectangle<int> MainComp::libraryManagerBounds() const
{
    const juce::Component* frame = window != nullptr ? static_cast<const juce::Component*> (window) : getTopLevelComponent();
    return { frame->getX(), 0, frame->getWidth(), frame->getHeight() };
}

void MainComp::showLibraryManager (bool open)
{
    if (! open)
    {
        retire (libraryWindow);
        return;
    }
    if (libraryWindow == nullptr)
    {
        libraryWindow = std::make_unique<Lib_Manager_Win> (processor, libraryManagerBounds());
        libraryWindow->getContent()->addChangeListener (this);
    }
    libraryWindow->toFront (true);
    libraryWindow->setVisible (true);
}

bool MainComp::isOrganProgram (const ObjProgramEditClass& buffer)
{
    return buffer.isOrganMode();
}

//==============================================================================
void MainComp::refreshAllPages()
{
    const int mode = state.controlMap.getValue (2305);
    if (mode == 1 || mode == 2)
    {
        appBar->tabs[AppBar::programTab]->setToggleState (mode == 1);
        appBar->tabs[AppBar::multiTab]->setToggleState (mode == 2);
    }
    mixer->refreshProgramNames();
    if (controllersOpen && controllers != nullptr)
        controllers->refreshAll();
}

void MainComp::stateChanged()
{
    // Called on whichever thread posted the event, under the state lock: only schedule.
    triggerAsyncUpdate();
}

void MainComp::handleAsyncUpdate()
{
    juce::Array<juce::uint32> words;
    juce::Array<juce::uint64> pairs;
    state.takeEvents (words, pairs);
}
