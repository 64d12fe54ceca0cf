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

#include "VX9Resources.h"

#include <functional>

namespace
{
// Where the open drawer stands, how far above the footer it must be let go to open, and
// how low its top must be dragged to close it.
constexpr int drawerTop = 315, drawerOpeningPull = 170, drawerClosingTop = 450;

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
    // The page area reaches the bottom edge: the footer, with its note player, stays in front.
    footer->setAlwaysOnTop (true);
    footer->addChangeListener (this);

    setSize (1028, 730);
    state.sendIdentityRequest();
    built = true;

    if (! state.splashShown)
    {
        AboutPanel::startDecodingBackground();
        aboutOpen = true;
        aboutPanel = std::make_unique<AboutPanel> (state, 1000);
        // While the splash is up, the pages that show when it closes are built.
        aboutPanel->onFirstPaint = [hub = juce::Component::SafePointer<MainComp> (this)] {
            juce::MessageManager::callAsync ([hub] {
                if (hub != nullptr)
                    hub->buildPagesBehindSplash();
            });
        };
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
    for (auto& selector : objectSelectors)
        selector.reset();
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

void MainComp::buildPagesBehindSplash()
{
    // Program mode follows the splash: the mixer's channel row over the program browser.
    // One page a turn of the message loop, so that a click on the splash is not held up.
    getMixer();
    juce::MessageManager::callAsync ([hub = juce::Component::SafePointer<MainComp> (this)] {
        if (hub == nullptr || hub->programBrowser != nullptr)
            return;
        // Its panel is composed once out of sight too, at the size it opens at, so that the
        // paint cache holds it when the browser first shows.
        hub->getProgramBrowser();
        const auto area = hub->getPageArea();
        juce::Image scratch (juce::Image::RGB, 1, 1, false);
        juce::Graphics g (scratch);
        hub->state.frameLook.drawDarkFramedPanel (g, 0, 0, area.getWidth(), area.getHeight() - 62);
    });
}

iPrgSelClass& MainComp::getProgramBrowser()
{
    if (programBrowser == nullptr)
    {
        programBrowser = std::make_unique<iPrgSelClass> (state);
        addPage (*programBrowser, nullptr);
    }
    return *programBrowser;
}

ChMixerComp& MainComp::getMixer()
{
    if (mixer == nullptr)
    {
        mixer = std::make_unique<ChMixerComp> (&processor);
        // It takes the place among the pages it had when the hub built it with the bars.
        addChildComponent (*mixer, getIndexOfChildComponent (appBar.get()) + 1);
        mixer->addChangeListener (this);
        mixer->refreshProgramNames();
    }
    return *mixer;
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
        kitScaledPieces().drawScaled (g, footerImage, { band.x, band.y, band.width, band.height }, { 0, h - 25, w, 20 });
    }
    kitScaledPieces().drawScaled (g, logoImage, { 0, 0, ShellSkin::logoWidth, ShellSkin::logoHeight }, { w - 261, 23, 225, 24 });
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
        getMixer().setPageBounds (16, 64, w - 32, pageHeight);
        getMixer().showPage();
    }
    if (controllersOpen && controllers != nullptr)
    {
        controllers->setPageBounds (16, 64, w - 32, pageHeight);
        controllers->showPage();
    }
    if (fxChainSelectorOpen && fxChainSelector != nullptr)
        fxChainSelector->showAt (fxChainSelector->channel, fxChainSelector->slotType, area.getX(), area.getY(),
                                 area.getHeight() - 20, fxChainSelector->chainNumber, area.getWidth());
    for (int i = 0; i < objectSelectorCount; ++i)
        if (objectSelectorOpen[i] && objectSelectors[i] != nullptr)
            objectSelectors[i]->showAt (area.getX(), area.getY() + 62, area.getWidth(), area.getHeight() - 82);
    if (programBrowserOpen && programBrowser != nullptr)
        programBrowser->setBounds (16, 126, w - 32, pageHeight - 62);
    if (multiBrowserOpen && multiBrowser != nullptr)
        multiBrowser->setBounds (16, 64, w - 32, pageHeight);
    // An editor under the FX chain selector it opened stays hidden until the selector closes.
    if (organEditorOpen && organEditor != nullptr && ! fxChainSelectorOpen)
        organEditor->showForChannel (organEditor->channel, area.getX(), area.getY(), area.getWidth(), area.getHeight());
    if (programEditorOpen && programEditor != nullptr && ! fxChainSelectorOpen)
        programEditor->showForChannel (programEditor->channel, area.getX(), area.getY(), area.getWidth(), area.getHeight());
    if (layerCopyOpen && layerCopyDialog != nullptr)
        layerCopyDialog->showAt (area.getX(), area.getWidth());
    // The multi editor only takes the new area: showing it again would go back to its first zone.
    if (multiEditorOpen && multiEditor != nullptr && multiEditor->isOpen())
        multiEditor->setBounds (area);
    if (zoneCopyOpen && zoneCopyDialog != nullptr)
        zoneCopyDialog->showAt (area.getX(), area.getWidth());
    // Shown again after the editors, which come to the front as they are laid out.
    if (parameterTableOpen && parameterTable != nullptr)
        parameterTable->showForChannel (parameterTable->channel, area.getX(), area.getY(), area.getWidth(), area.getHeight());
    if (fxEditOpen && fxEditPage != nullptr)
        fxEditPage->setBounds (area);
    if (writeOpen && writeDialog != nullptr)
        writeDialog->setSize (w, h);
    if (midiSetupOpen && midiSetup != nullptr)
        midiSetup->setSize (w, pageHeight);
    footer->setBounds (16, 740, 1028, 20);
    keepFooterInView();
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
    openOrClosePage (pageKind, open, objectType, channel, id);
    keepFooterInView();
}

void MainComp::keepFooterInView()
{
    // Pages reach down over the footer's strip: the status line stays in front of them,
    // though behind the open drawer and the panels that cover the whole hub.
    if (aboutOpen || midiSetupOpen || writeOpen || transferOpen)
        return;
    footer->toFront (false);
    if (state.keyboardOpen)
        keyboard->toFront (false);
}

void MainComp::openOrClosePage (int pageKind, bool open, int objectType, int channel, int id)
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
        default:
            if (const int index = objectSelectorIndexOfType (objectType); index >= 0)
                showObjectSelector (index, open, channel, id);
            break;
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
    // Hidden without bringing back the page below: another page takes the place.
    for (int i = 0; i < objectSelectorCount; ++i)
        if (objectSelectorOpen[i] && objectSelectors[i] != nullptr)
        {
            objectSelectors[i]->hideSelector();
            objectSelectorOpen[i] = false;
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
        getMixer().setPageBounds (area.getX(), area.getY(), area.getWidth(), area.getHeight());
        getMixer().showPage();
    }
    else if (mixer != nullptr)
    {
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
        showMultiEditor (false, objectNumber);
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
    getProgramBrowser();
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
    // A page that came to the front would cover the footer's note player.
    keepFooterInView();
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
        // Also the road of the multi browser's own close (a double-click on a multi), which
        // may come before the editor was ever built: the browser comes back either way.
        if (multiEditor != nullptr)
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
        zoneCopyDialog->showAt (area.getX(), area.getWidth());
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
        // The dialog takes the editor's place until it closes: no relayout brings it back.
        if (programEditorOpen && programEditor != nullptr)
            programEditor->hideEditor();
        programEditorOpen = false;
        layerCopyDialog->list->setEventAddress (0, 11);
        layerCopyDialog->listAllPrograms();
        layerCopyDialog->showAt (area.getX(), area.getWidth());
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
    fxChainSelector->showAt (channel, slotType, area.getX(), area.getY(), area.getHeight() - 20, chain, area.getWidth());
}

const int MainComp::objectSelectorTypes[MainComp::objectSelectorCount] = { 787, 133, 103, 163, 164, 112 };

int MainComp::objectSelectorIndexOfType (int objectType)
{
    for (int i = 0; i < objectSelectorCount; ++i)
        if (objectSelectorTypes[i] == objectType)
            return i;
    return -1;
}

int MainComp::objectSelectorIndexOfPage (int pageId) const
{
    for (int i = 0; i < objectSelectorCount; ++i)
        if (objectSelectors[i] != nullptr && objectSelectors[i]->layout.pageId == pageId)
            return i;
    return -1;
}

void MainComp::showObjectSelector (int index, bool open, int channel, int number)
{
    auto& selector = objectSelectors[index];
    if (! open)
    {
        if (selector == nullptr)
            return;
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
            default: selector = std::make_unique<SngSelClass> (state); break;
        }
        addAndMakeVisible (*selector);
        selector->addChangeListener (this);
    }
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
    selector->showAt (area.getX(), area.getY() + 62, area.getWidth(), area.getHeight() - 62);
}

void MainComp::showAlgorithmSelector (bool open, int channel, int number) { showObjectSelector (0, open, channel, number); }
void MainComp::showKeymapSelector (bool open, int channel, int number) { showObjectSelector (1, open, channel, number); }
void MainComp::showPatIntSelector (bool open, int channel, int number) { showObjectSelector (2, open, channel, number); }
void MainComp::showPatShiftSelector (bool open, int channel, int number) { showObjectSelector (3, open, channel, number); }
void MainComp::showPatVelSelector (bool open, int channel, int number) { showObjectSelector (4, open, channel, number); }
void MainComp::showSongSelector (bool open, int channel, int number) { showObjectSelector (5, open, channel, number); }

void MainComp::discardSelectorEvents (ObjSelClass& selector)
{
    selector.pending.clearQuick();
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
    if (fxEditPage == nullptr)
    {
        fxEditPage = std::make_unique<FxEditClass> (state);
        addPage (*fxEditPage, fxEditPage.get());
    }
    fxEditOpen = true;
    const auto area = getPageArea();
    fxEditPage->showAt (channel, slotType, area.getX(), area.getY(), area.getWidth(), area.getHeight(), chain);
}

void MainComp::postFxChainSelectorEditRequest()
{
    if (! fxChainSelectorOpen || fxChainSelector == nullptr || ! fxChainSelector->isShown())
        return;
    fxChainSelector->postEvent (ControlEvents::makeGridEvent (15, fxChainSelector->slotType, fxChainSelector->channel,
                                                              fxChainSelector->chainNumber));
}

void MainComp::pressSetupEditorButton (int buttonId)
{
    if (multiEditor == nullptr || ! multiEditor->isOpen())
        return;
    for (auto* button : multiEditor->commandButtons)
        if (button->buttonId == buttonId)
        {
            multiEditor->buttonClicked (button, buttonId);
            return;
        }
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
        const auto place = libraryManagerBounds();
        libraryWindow = std::make_unique<Lib_Manager_Win> (&processor, libraryManagerOnDesktop);
        libraryWindow->getContent()->setBounds (0, 0, place.getWidth(), place.getHeight());
        libraryWindow->setBounds (place);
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
    // A mixer not built yet shows the names when it is.
    if (mixer != nullptr)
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
    ++numDrains;
    // Applied outside the lock: page code never runs while the input thread waits.
    for (auto word : words)
        handleDeviceEvent (word);
    for (auto pair : pairs)
        handleParameterPair (pair);
}

void MainComp::handleDeviceEvent (juce::uint32 word)
{
    const auto kind = LinkEvents::kindOf (word);
    const int c = (int) ((word >> 16) & 0xFFu);
    const int data1 = (int) ((word >> 8) & 0xFFu);
    const int data2 = (int) (word & 0xFFu);
    switch (kind)
    {
        case LinkEvents::noteOn:
            if (mixerOpen && c < 16)
                if (auto* meter = mixer->getMeter (c))
                    meter->setLevel (data2 & 0x7F);
            break;
        case LinkEvents::pitchBend:
        {
            if (c >= 16)
                break;
            const int p = (int) ((word >> 7) & 0x7Fu);
            if (c + 1 == state.currentChannel)
                keyboard->pitchWheel->setValue (p, false);
            if (controllersOpen && controllers != nullptr)
                controllers->showPitchWheel (c, p);
            break;
        }
        case LinkEvents::controller:
            if (c >= 16 || data1 != 1)
                break;
            if (c + 1 == state.currentChannel)
                keyboard->modWheel->setValue (data2, false);
            if (controllersOpen && controllers != nullptr)
                controllers->showModWheel (c, data2);
            break;
        case LinkEvents::arrangementApplied:
            refreshAllPages();
            break;
        case LinkEvents::connected:
        {
            // An echoed identity request (data 1 = 0) proves nothing is connected.
            if (data1 != 1)
                break;
            const auto text = state.getStatusDeviceName() + ": ON-LINE";
            footer->setStatusText (text);
            if (midiSetupOpen && midiSetup != nullptr)
            {
                if (state.scanShown)
                {
                    refillMidiSetupLists();
                    midiSetup->repaint();
                }
                midiSetup->setStatusText (text);
            }
            break;
        }
        case LinkEvents::offline:
            footer->setStatusText ("OFF-LINE");
            if (midiSetupOpen && midiSetup != nullptr)
                midiSetup->setStatusText ("OFF-LINE");
            break;
        default: break;
    }
}

void MainComp::handleParameterPair (juce::uint64 pair)
{
    // rowOf trusts the high word; only 0x10000 + row is a pair of the table.
    if ((pair >> 48) != 1u)
        return;
    routeParameterChange (LinkEvents::rowOf (pair), LinkEvents::valueOf (pair));
}

void MainComp::routeParameterChange (int row, int value)
{
    switch (state.controlMap.getGroup (row))
    {
        case 15:
            if (mixerOpen)
                mixer->updateRow (row, value);
            if (programBrowserOpen && programBrowser != nullptr)
                programBrowser->controlValueChanged (row, value);
            if (programPageOpen && programPage != nullptr)
                programPage->parameterChanged (row, value);
            break;
        case 17:
            if (programPageOpen && programPage != nullptr)
                programPage->parameterChanged (row, value);
            if (organEditorOpen && organEditor != nullptr)
                organEditor->drawbars->parameterChanged (row, value);
            if (controllersOpen && controllers != nullptr)
                controllers->updateRow (row, value);
            break;
        default:
            if (row == ControlMap::playingModeRow)
            {
                pendingRow = ControlMap::playingModeRow;
                startTimer (25);
            }
            break;
    }
}

void MainComp::timerCallback()
{
    stopTimer();
    if (pendingRow != ControlMap::playingModeRow)
        return;
    pendingRow = 0;
    // A mode changed by anything but the hub's own tabs (an arrangement) opens the mixer.
    if (state.controlMap.getValue (ControlMap::playingModeRow) != lastMode)
        showPage (mixerPageId, true);
}

//==============================================================================
void MainComp::setInstrumentMode (int mode)
{
    lastMode = mode;
    if (mode == 1 || mode == 2)
    {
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
    const int ch = state.currentChannel - 1;
    showPage (programBrowserPageId, true, 11, ch, state.getChannelProgram (ch));
}

void MainComp::openMultiBrowser()
{
    showPage (multiBrowserPageId, true, 114, 0, state.getCurrentMulti());
}

void MainComp::openMixerPage() { showPage (mixerPageId, true); }

void MainComp::openControllersPage() { showPage (controllersPageId, true); }

void MainComp::showAboutPage() { showPage (aboutPageId, ! aboutOpen); }

void MainComp::setChannelProgram (int channel, int program, bool send)
{
    state.setChannelProgramAndNotify (16 * channel + 11, program, send);
    if (programBrowserOpen && programBrowser != nullptr)
        programBrowser->showChannelProgram (channel, program);
    if (programPageOpen && programPage != nullptr)
        programPage->scheduleRefresh (channel, program);
}

void MainComp::setCurrentMulti (int multi, bool send)
{
    state.setCurrentMulti (multi, send);
    state.copyMultiToEditBuffer (multi);
    if (multiBrowserOpen && multiBrowser != nullptr)
        multiBrowser->showMulti (multi);
}

void MainComp::selectChannelAndBrowse (int channel)
{
    state.currentChannel = channel + 1;
    state.sendChannelSelectInProgramMode (channel);
    showPage (0, true, 11, channel, state.getChannelProgram (channel));
}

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
    state.sendPitchWheel (state.currentChannel, p * 128);
    if (controllersOpen && controllers != nullptr)
        controllers->showPitchWheel (state.currentChannel - 1, p);
}

void MainComp::modWheelMoved()
{
    const int p = keyboard->modWheel->getValue();
    state.sendModWheel (state.currentChannel, p);
    if (controllersOpen && controllers != nullptr)
        controllers->showModWheel (state.currentChannel - 1, p);
}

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
        juce::ChangeBroadcaster* from;
        bool active;
        std::function<void()> action;
    };
    const bool drawer = state.keyboardOpen;
    KeyBrd* keys = keyboard.get();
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
             const bool wasSplash = aboutPanel->isSplash;
             showPage (aboutPageId, false);
             if (wasSplash)
                 setInstrumentMode (1);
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
                     showPage (fxEditPageId, false, ControlEvents::groupOf (event), ControlEvents::channelOf (event));
                     break;
                 }
         } },
        { transferDialog.get(), transferOpen, [this] {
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
            keyboard->setTopLeftPosition (16, footer->getY());
            layoutPages();
            keyboard->showCurrentChannel();
            keyboard->toFront (false);
            keyboard->setVisible (true);
            break;
        case AppFoot::draggedCode:
            keyboard->setTopLeftPosition (16, footer->getY() + footer->dragY - 20);
            break;
        case AppFoot::releasedCode:
            // Pulled up far enough it opens; otherwise it drops back out of sight.
            if (footer->dragY < -drawerOpeningPull)
            {
                keyboard->setTopLeftPosition (16, drawerTop);
                showKeyboardDrawer (true);
            }
            else
            {
                showKeyboardDrawer (false);
            }
            break;
        default: break;
    }
}

void MainComp::keyboardDragged (int code)
{
    if (! state.keyboardOpen || code != AppFoot::releasedCode)
        return;
    if (keyboard->getY() < drawerClosingTop)
        keyboard->setTopLeftPosition (16, drawerTop);
    else
        showKeyboardDrawer (false);
}

void MainComp::handleAppBarCommand (int command)
{
    if (transferOpen)
        return;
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
        case 123: windowToolCommand ('{'); break;
        case 77: showPage (midiSetupPageId, true); break;
        default: break;
    }
}

void MainComp::handleMixerEvent (ControlEvent event)
{
    const int c = ControlEvents::channelOf (event);
    state.currentChannel = c + 1;
    if (ControlEvents::kindOf (event) == 12 && ControlEvents::groupOf (event) == 11)
        selectChannelAndBrowse (c);
}

void MainComp::handleFxChainSelectorEvent (ControlEvent event)
{
    const int kind = ControlEvents::kindOf (event);
    const int s = ControlEvents::groupOf (event);
    const int c = ControlEvents::channelOf (event);
    const int v = ControlEvents::signedValueOf (event);
    if (kind == 13)
    {
        showFxChainSelector (false, s, c, v);
        return;
    }
    if (kind == 15)
    {
        if (fxChainSelector != nullptr)
            fxChainSelector->hideSelector();
        showFxEditPage (true, s, c, v);
        return;
    }
    if (kind != 7 && kind != 14)
        return;
    if (kind == 7)
        getMixer().handleStripEvent (event, true);
    else
        getMixer().updateRow (16 * c + s, v);
    auto& buffer = *state.model.programEdit[c];
    switch (s)
    {
        case 0: buffer.setInsertFxChain (v); break;
        case 3: buffer.setAux1FxChain (v); break;
        case 6: buffer.setAux2FxChain (v); break;
        default: break;
    }
    updateFxSlotCaptions (s, c, v);
}

void MainComp::midiSetupChanged (int code, int value)
{
    if (midiSetupOpen && midiSetup != nullptr)
        handleMidiSetupAction (code, value);
}

void MainComp::handleMidiSetupAction (int code, int value)
{
    switch (code)
    {
        case 201: state.sendIdentityRequest(); break;
        case 203:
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
        case 'y': window->setFullScreen (! window->isFullScreen()); break;
        case 'z': juce::JUCEApplicationBase::quit(); break;
        case '{':
            window->setTopLeftPosition (window->getX() + appBar->dragX - appBar->pressX,
                                        window->getY() + appBar->dragY - appBar->pressY);
            break;
        default: break;
    }
}

void MainComp::programSelectorEvent (ControlEvent event)
{
    const int kind = ControlEvents::kindOf (event);
    const int c = ControlEvents::channelOf (event);
    const int g = ControlEvents::groupOf (event);
    const int v = ControlEvents::valueOf (event);
    switch (kind)
    {
        case 13: showPage (programBrowserPageId, false, 11, c); break;
        case 7:
            if (g == 11)
                setChannelProgram (c, v, true);
            if (mixerOpen)
                mixer->handleStripEvent (event, false);
            break;
        case 14:
            if (g == 11)
                setChannelProgram (c, v, false);
            else if (mixerOpen)
            {
                mixer->handleStripEvent (event, false);
                mixer->updateRow (16 * c + ControlEvents::idOf (event), ControlEvents::signedValueOf (event));
            }
            break;
        case 15: openProgramEditorPage (true, c); break;
        case 16: showParameterTable (true, c); break;
        case 19:
            if (programBrowser != nullptr && programBrowser->favorites != nullptr)
                showItemChooser (programBrowser->favorites->assignBox.get());
            break;
        case 24:
            setInstrumentMode (2);
            if (multiBrowser != nullptr)
            {
                multiBrowser->openFavorites();
                multiBrowser->setFilter (4, 0);
                multiBrowser->grid->selectById (v, true);
            }
            break;
        case 25:
        {
            const int ch = state.currentChannel - 1;
            showProgramParameters (true, ch, state.getChannelProgram (ch));
            break;
        }
        default: break;
    }
}

void MainComp::programPageEvent (ControlEvent event) { programSelectorEvent (event); }

void MainComp::multiSelectorEvent (ControlEvent event)
{
    const int kind = ControlEvents::kindOf (event);
    const int c = ControlEvents::channelOf (event);
    const int g = ControlEvents::groupOf (event);
    const int v = ControlEvents::valueOf (event);
    switch (kind)
    {
        case 13: showPage (multiEditorPageId, false, g, c); break;
        case 7: setCurrentMulti (v, true); break;
        case 14: setCurrentMulti (v, false); break;
        case 15:
            if (g == 114)
                showPage (multiEditorPageId, ! multiEditorOpen, 0, 0, state.getCurrentMulti());
            break;
        case 19:
            if (multiBrowser != nullptr && multiBrowser->favorites != nullptr)
                showItemChooser (multiBrowser->favorites->assignBox.get());
            break;
        case 24:
            // The favourites panel's own recall sends the program; storing first keeps the
            // browser on it without a second send.
            state.controlMap.setValue (16 * (state.currentChannel - 1) + 11, v);
            setInstrumentMode (1);
            if (programBrowser != nullptr)
            {
                programBrowser->openFavorites();
                if (programBrowser->favorites != nullptr)
                {
                    programBrowser->favorites->currentSlot = ControlEvents::idOf (event);
                    programBrowser->favorites->startTimer (100);
                }
            }
            break;
        default: break;
    }
}

void MainComp::handleProgramEditorEvent (ProgramEdit& editor)
{
    for (auto event : editor.takePendingEvents())
    {
        const int c = ControlEvents::channelOf (event);
        switch (ControlEvents::kindOf (event))
        {
            case 13: openProgramEditorPage (false, 0); break;
            case 16: showParameterTable (true, c); break;
            case 19:
                if (auto* box = editor.chooserBox)
                {
                    const auto& address = box->getAddress();
                    const int slot = address.paramId == 84 ? 0 : address.paramId == 96 ? 3 : address.paramId == 108 ? 6 : -1;
                    if (slot >= 0)
                    {
                        openFxChainSelectorFromEditor (true, slot, address.channel, box->getValue());
                        return;
                    }
                    showItemChooser (box);
                }
                break;
            case 20:
                showWriteDialog (true, ControlEvents::groupOf (event), c, ControlEvents::valueOf (event),
                                 ControlEvents::kindOf (event));
                break;
            case 22:
            case 23:
                showLayerCopyDialog (true, c, ControlEvents::idOf (event), ControlEvents::kindOf (event) == 23);
                break;
            default: break;
        }
    }
}

void MainComp::handleOrganEditorEvent() { handleProgramEditorEvent (*organEditor); }

void MainComp::handleParameterTableEvent()
{
    for (auto event : parameterTable->takePendingEvents())
    {
        switch (ControlEvents::kindOf (event))
        {
            case 13: showParameterTable (false, 0); break;
            case 19: showItemChooser (parameterTable->valueBox.get()); break;
            case 20:
                showParameterTable (false, 0);
                showWriteDialog (true, ControlEvents::groupOf (event), ControlEvents::channelOf (event),
                                 ControlEvents::valueOf (event), ControlEvents::kindOf (event));
                break;
            default: break;
        }
    }
}

void MainComp::handleWriteDialogEvent()
{
    for (auto event : writeDialog->takePendingEvents())
    {
        const int kind = ControlEvents::kindOf (event);
        if (kind == 13)
        {
            // Cancelled: gone without selecting anything.
            writeOpen = false;
            retire (writeDialog);
            return;
        }
        if (kind == 26)
        {
            showWriteDialog (false, ControlEvents::groupOf (event), 0, ControlEvents::valueOf (event));
            return;
        }
    }
}

void MainComp::handleMultiEditorEvent()
{
    for (auto event : multiEditor->takePendingEvents())
    {
        switch (ControlEvents::kindOf (event))
        {
            case 18: break;
            case 13: showMultiEditor (false, 0); break;
            case 19: showItemChooser (multiEditor->chooserBox.getComponent()); break;
            case 20:
                showWriteDialog (true, ControlEvents::groupOf (event), 0, ControlEvents::valueOf (event),
                                 ControlEvents::kindOf (event));
                break;
            case 22: showZoneCopyDialog (true, ControlEvents::channelOf (event)); break;
            default: break;
        }
    }
}
