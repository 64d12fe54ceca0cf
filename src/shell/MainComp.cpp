#include "MainComp.h"
#include "ModalVeil.h"
#include "AboutPanel.h"
#include "AppBar.h"
#include "AppFoot.h"
#include "ChMixerComp.h"
#include "FreedMemory.h"
#include "HiddenPages.h"
#include "KeyBrd.h"
#include "MIDI_Setup.h"
#include "kit/KeptPictures.h"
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

#include "VX9Resources.h"

#include <functional>

// The hub's construction, its teardown and its layout; its pages, its routing and its
// handlers are defined in the MainComp*.cpp files beside this one.

namespace
{
/** Sends what the window's last paint drew to the screen now. On X11 a paint's pixels wait
    in the connection's buffer until the program next asks the display something; a question
    (the keys' state) sends them, so the splash shows before the work behind it starts.
    Elsewhere a paint reaches the screen by itself. */
void sendPaintToScreen()
{
#if JUCE_LINUX
    juce::ModifierKeys::getCurrentModifiersRealtime();
#endif
}
} // namespace


//==============================================================================
MainComp::MainComp (PlugLTAudioProcessor& p)
    : juce::AudioProcessorEditor (p), processor (p), state (p.getState())
{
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

    veil = std::make_unique<ModalVeil>();
    addChildComponent (*veil);
    veil->onDialogGone = [this] { placeVeil(); };

    setSize (1028, 730);
    state.sendIdentityRequest();
    built = true;

    if (! state.splashShown)
    {
        AboutPanel::startDecodingBackground();
        aboutOpen = true;
        aboutPanel = std::make_unique<AboutPanel> (state, 1000);
        // While the splash is up, the pages that show when it closes are built: after its
        // first paint has reached the screen (this runs inside that paint).
        aboutPanel->onFirstPaint = [hub = juce::Component::SafePointer<MainComp> (this)] {
            juce::MessageManager::callAsync ([hub] {
                sendPaintToScreen();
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
        placeVeil();
    }
    state.splashShown = true;

    refreshAllPages();
    setSize (1024, 798);

    hiddenPages = std::make_unique<HiddenPages> (*this, [this] {
        state.frameLook.releasePagePanels();
        // A host's heap is the host's to manage.
        if (window != nullptr)
            giveFreedMemoryBack();
        else
            juce::ImageCache::releaseUnusedImages();
    });

    state.addStateListener (this);
    // Words posted before the hub listened (its own off-line word, a quick reply) show now.
    triggerAsyncUpdate();
}

MainComp::~MainComp()
{
    stopTimer();
    hiddenPages.reset();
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
    veil.reset();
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
    // The work is split over posted messages, between which Windows reads input; Linux's
    // queue runs all that was posted before it reads the display again.
    // The row is painted once out of sight at the width it opens at, so that its pictures
    // and the glyphs of its names are ready when it shows; so is the hub's top panel.
    {
        const auto area = getPageArea();
        auto& row = *getMixer().channelRow;
        getMixer().setPageBounds (area.getX(), area.getY(), area.getWidth(), MixButt::height);
        juce::Image scratch (juce::Image::ARGB, row.getWidth(), row.getHeight(), true);
        juce::Graphics g (scratch);
        row.paintEntireComponent (g, true);
        // The hub's own paint composes its top panel and scales its footer and logo; into
        // one pixel, since only the pictures it keeps are wanted.
        juce::Image pixel (juce::Image::RGB, 1, 1, false);
        juce::Graphics pg (pixel);
        paint (pg);
        // The side panels stand beside the pages from the splash's close on.
        for (auto* side : { leftPanel.get(), rightPanel.get() })
            side->prepare (16, getHeight());
    }
    juce::MessageManager::callAsync ([hub = juce::Component::SafePointer<MainComp> (this)] {
        if (hub == nullptr || hub->programBrowser != nullptr)
            return;
        hub->getProgramBrowser();
        // The list it opens with, so that the names painted ahead are those it shows.
        const int channel = hub->state.currentChannel - 1;
        hub->listPrograms (channel, hub->state.getChannelProgram (channel));
        // Its face and controls are painted once out of sight too, at the size it opens at,
        // on the next turn, so that its first show after the splash only draws pictures.
        juce::MessageManager::callAsync ([hub] {
            if (hub == nullptr || hub->programBrowser == nullptr)
                return;
            const auto area = hub->getPageArea();
            hub->programBrowser->composeAhead (area.getWidth(), area.getHeight() - 62);
        });
    });
}

namespace
{
/** Runs its work once, when it fires. */
class OneShotTimer : public juce::Timer
{
public:
    explicit OneShotTimer (std::function<void()> w) : work (std::move (w)) {}
    void timerCallback() override
    {
        stopTimer();
        work();
    }

private:
    std::function<void()> work;
};
} // namespace

void MainComp::paintNow()
{
    if (auto* peer = getPeer())
    {
        peer->performAnyPendingRepaintsNow();
        sendPaintToScreen();
    }
}

void MainComp::finishStartUp()
{
    // The first page shows at once, not at the display's next frame tick.
    paintNow();
    // By then the splash and the scratch pictures of the pages built behind it are gone,
    // and the first page has painted. A host's heap is the host's to manage.
    if (window == nullptr || freedMemoryTimer != nullptr)
        return;
    // Idle by then, the mixer's strips are painted once ahead, which a first visit of the
    // mixer would otherwise pay for (the shared pieces its controls decode and scale), and
    // so is the closed drawer, whose keys decode their images and whose wheels keep the
    // frames they show (their strips go again with the drawer's pictures).
    freedMemoryTimer = std::make_unique<OneShotTimer> ([this] {
        getMixer().paintStripsAhead();
        if (! keyboard->getLocalBounds().isEmpty())
        {
            juce::Image scratch (juce::Image::RGB, keyboard->getWidth(), keyboard->getHeight(), false);
            juce::Graphics g (scratch);
            keyboard->paintEntireComponent (g, true);
        }
        releasePicturesWithin (*keyboard);
        state.frameLook.releasePagePanels();
        giveFreedMemoryBack();
    });
    freedMemoryTimer->startTimer (1000);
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

void MainComp::childrenChanged()
{
    if (hiddenPages != nullptr)
        hiddenPages->watchChildren();
    // Every page comes to the front as it shows, over the footer's strip: also the page that
    // comes back when an editor or a dialog over it closes, on whichever road that is.
    if (auto* top = getChildren().getLast(); top != nullptr && ! standsOverPages (*top))
        keepFooterInView();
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
    // Decoded when the hub first paints: at start-up the splash covers it.
    if (! logoImage.isValid())
    {
        logoImage = loadSkinImage (VX9Resources::ShellLogo_png, VX9Resources::ShellLogo_pngSize);
        footerImage = loadSkinImage (VX9Resources::ShellFooter_png, VX9Resources::ShellFooter_pngSize);
    }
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
    // The one place the veil takes the hub's size: it covers the whole window at every size.
    veil->setBounds (getLocalBounds());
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
    const int w = getWidth(), h = getHeight(), pageHeight = getPageHeight();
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
        midiSetup->placePanel (64, w, pageHeight);
    if (transferOpen && transferDialog != nullptr)
        transferDialog->placeAt (w, h);
    footer->setBounds (footerBounds (h));
    keepFooterInView();
    if (keyboard->isVisible())
        keyboard->setBounds (16, keyboard->getY(), keyboardDrawerWidth (w), 460);
    // The chooser covers the whole hub, its panel at the right edge.
    if (itemChooser != nullptr && itemChooser->isShown())
        itemChooser->setBounds (getLocalBounds());
    if (itemChooser != nullptr)
        itemChooser->resized();
    state.currentPage = current;
    state.previousPage = previous;
}
