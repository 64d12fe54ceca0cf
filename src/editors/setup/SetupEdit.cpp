#include "SetupEdit.h"
#include "Setp_Common.h"
#include "Setp_FX.h"
#include "Setp_Mix.h"
#include "Setp_Zone.h"
#include "Setp_CCPedal.h"
#include "Setp_KeyTrig.h"
#include "Setp_Knobs.h"
#include "Setp_Pads.h"
#include "Setp_PedalSW.h"
#include "Setp_Pressure.h"
#include "Setp_Ribbon.h"
#include "Setp_Riff.h"
#include "Setp_Sliders.h"
#include "Setp_Switches.h"
#include "Setp_Wheel.h"
#include "link/FIFO_Class.h"
#include "shell/PageId.h"
#include "shell/PageButtons.h"
#include "link/FIFO_Class.h"
#include "link/MidiCntrState.h"

const int SetupEdit::tabPageIds[tabCount] = { 0, 15, 1, 6, 2, 8, 13, 4, 3, 17, 11 };
const char* const SetupEdit::tabCaptions[tabCount] = { "ZONE",     "MIX",    "COMMON", "MULTI FX", "WHEEL", "SW PEDAL",
                                                       "CC PEDAL", "SWITCH", "SLIDER", "KNOB",     "ARP" };

SetupEdit::SetupEdit (MidiCntrState& s) : state (s)
{
    setOpaque (true);
    for (int i = 0; i < tabCount; ++i)
    {
        auto& tab = addCommandButton (*this, tabs, *this, tabCaptions[i], tabPageIds[i], tabArea (i));
        tab.setTextColour (juce::Colour (tabTextColour));
        tab.setShowsToggleLamp (true);
    }
    closeButton = &addCommandButton (*this, buttons, *this, "CLOSE", 1111, { 883, 470, 60, 36 });
    writeButton = &addCommandButton (*this, buttons, *this, "WRITE", 969, { 140, 14, 100, 38 });
    importButton = &addCommandButton (*this, buttons, *this, "IMPORT ZONE", 968, { 580, 14, 100, 38 });

    lcd = std::make_unique<LCD_Comp> (1, 212, 103);
    lcd->setContent (0, 0, 0, "Nam", {}, {}, {});
    lcd->setPositionAndScale (14, 14, 1.0f);
    addAndMakeVisible (*lcd);

    // Parts that arrived before the frame existed were for nobody.
    state.model.multiEdit->takeArrivedParts();
    showPage (currentZone, zonePageId);
    state.model.multiEdit->addChangeListener (this);
}

SetupEdit::~SetupEdit()
{
    stopTimer();
    state.model.multiEdit->removeChangeListener (this);
    if (zoneChain != nullptr)
        zoneChain->removeChangeListener (this);
    deletePages();
}

void SetupEdit::showAt (int number, int x, int y, int width, int height)
{
    makePageCurrent (state, 114);
    currentZone = 0;
    if (currentPageId != zonePageId || zonePage == nullptr)
        showPage (currentZone, zonePageId);
    else if (shownBefore)
    {
        // Another multi may be in the buffer since the page was last shown.
        zonePage->refreshValues (currentZone);
        state.requestSetupPart (currentZone);
    }
    lcd->moveFromHome (280, 0);
    const auto& multi = *state.model.multiEdit;
    juce::String name;
    {
        const juce::ScopedLock sl (multi.getLock());
        name = multi.getCommon().getName();
    }
    lcd->setContent (number, multi.getCommonByte53(), 0, name, {}, {}, {});
    open = shownBefore = true;
    setVisible (true);
    setBounds (x, y, width, height);
    repaint();
}

void SetupEdit::hideEditor()
{
    endChain();
    parking.park (*this);
    open = false;
}

void SetupEdit::restore()
{
    parking.restore (*this);
    open = true;
    setVisible (true);
}

SetupPage* SetupEdit::openPage() const
{
    if (zonePage != nullptr)
        return zonePage.get();
    if (commonPage != nullptr)
        return commonPage.get();
    if (fxPage != nullptr)
        return fxPage.get();
    if (assignmentPage != nullptr)
        return assignmentPage.get();
    return mixPage.get();
}

void SetupEdit::deletePages()
{
    if (auto* page = openPage())
        page->removeChangeListener (this);
    zonePage.reset();
    mixPage.reset();
    commonPage.reset();
    fxPage.reset();
    assignmentPage.reset();
    assignmentPageId = -1;
}

void SetupEdit::showPage (int zone, int pageId)
{
    deletePages();
    state.model.multiEdit->addChangeListener (this);
    auto place = [this] (SetupPage& page) {
        addAndMakeVisible (page);
        page.setBounds (pageArea());
        page.addChangeListener (this);
    };
    if (pageId == zonePageId)
    {
        zonePage = std::make_unique<Setp_Zone> (&state);
        place (*zonePage);
        zonePage->refreshValues (zone);
        state.requestSetupPart (currentZone);
    }
    else if (pageId == mixPageId)
    {
        mixPage = std::make_unique<Setp_Mix> (&state);
        place (*mixPage);
        // What the buffer holds shows until the zones come in.
        mixPage->refresh();
        startChain (state.model.multiEdit->getZoneCount(), 0);
        state.requestSetupPart (0);
    }
    else if (pageId == commonPageId)
    {
        commonPage = std::make_unique<Setp_Common> (&state);
        place (*commonPage);
        commonPage->refresh();
        commonPage->requestHeadAndMaster();
        state.requestSetupPart (0);
    }
    else if (pageId == fxPageId)
    {
        fxPage = std::make_unique<Setp_FX> (&state);
        place (*fxPage);
        fxPage->refresh();
        state.sendObjectMessage (FIFO_Class::buildSetupPart1Request());
    }
    else if (isAssignmentPage (pageId))
        showAssignmentPage (zone, pageId);
    currentPageId = pageId;
    for (auto* tab : tabs)
        tab->setToggleState (tab == tabs[juce::Array<int> (tabPageIds, tabCount).indexOf (pageId)]);
    closeButton->toFront (false);
}

void SetupEdit::startChain (int steps, int firstZone)
{
    endChain();
    if (steps <= 0)
        return;
    zoneChain = std::make_unique<progBarSM> (steps, getWidth(), getHeight());
    addAndMakeVisible (*zoneChain);
    zoneChain->addChangeListener (this);
    chainRunning = true;
    chainFirstZone = firstZone;
    lastChainArrival = clock();
    startTimer (250);
    closeButton->toFront (false);
}

void SetupEdit::endChain()
{
    chainRunning = false;
    stopTimer();
    if (zoneChain == nullptr)
        return;
    zoneChain->removeChangeListener (this);
    removeChildComponent (zoneChain.get());
    endedChains.add (zoneChain.release());
    juce::MessageManager::callAsync ([frame = juce::Component::SafePointer<SetupEdit> (this)] {
        if (frame != nullptr)
            frame->endedChains.clear();
    });
}

void SetupEdit::checkChainSilence()
{
    // Nothing is asked again: the page keeps what it shows.
    if (chainRunning && clock() - lastChainArrival >= chainSilenceMs)
        endChain();
}

void SetupEdit::setupPartReceived()
{
    auto& multi = *state.model.multiEdit;
    for (int code : multi.takeArrivedParts())
    {
        if (code >= 0 && code < ObjMultiClass::maxZones)
            zonePartArrived (code);
        else if (code == ObjMultiClass::changeName)
        {
            if (commonPage != nullptr)
                commonPage->refresh();
            headArrived();
        }
        else if (code == ObjMultiClass::changeCommon && fxPage != nullptr)
            fxPage->refresh();
    }
}

void SetupEdit::zonePartArrived (int zone)
{
    auto& multi = *state.model.multiEdit;
    if (multi.getReorderedFlag (currentZone))
    {
        multi.clearReorderedFlag (currentZone);
        juce::MemoryBlock bytes;
        multi.getZoneData (currentZone, bytes);
        state.sendSetupZone (currentZone, bytes);
    }
    if (mixPage != nullptr)
        mixPage->refresh();
    if (zone == currentZone && zonePage != nullptr)
        zonePage->refreshValues (currentZone);
    if (zone == currentZone && commonPage != nullptr)
        commonPage->refresh();
    if (zone == currentZone)
        refreshAssignmentPage (currentZone);
    if (chainRunning && zoneChain != nullptr)
    {
        lastChainArrival = clock();
        const int step = zoneChain->getCurrentStep() + 1;
        if (chainFirstZone + step < multi.getZoneCount())
            state.requestSetupPart (chainFirstZone + step);
        zoneChain->setStep (step);
    }
}

void SetupEdit::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == state.model.multiEdit.get())
    {
        setupPartReceived();
        return;
    }
    if (zoneChain != nullptr && source == zoneChain.get())
    {
        if (zoneChain->getCurrentStep() >= zoneChain->getSteps())
            endChain();
        return;
    }
    auto* page = openPage();
    if (page == nullptr || source != page)
        return;
    // Edits (17) and presses (18) stay with the page; only the chooser goes up.
    for (auto record : page->takePendingEvents())
        if (ControlEvents::kindOf (record) == ControlEventKind::valueChooserRequested)
        {
            chooserBox = page->getChooserBox();
            postEvent (record);
            break;
        }
}

void SetupEdit::buttonClicked (WynBut* source, int buttonId)
{
    if (tabs.contains (source))
    {
        showPage (currentZone, buttonId);
        return;
    }
    const int multi = state.getCurrentMulti();
    if (source == closeButton)
        postEvent (ControlEvents::make (13, 0, 0, 0, 0));
    else if (source == writeButton)
        postEvent (ControlEvents::makeValueEvent (20, 0, 114, 0, multi));
    else if (source == importButton)
        postEvent (ControlEvents::makeValueEvent (22, 0, 114, currentZone, multi));
}

void SetupEdit::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xFF191919));
    drawButtonShadows (g, tabs);
    drawButtonShadows (g, buttons);
}

void SetupEdit::resized()
{
    closeButton->setHomeBounds (getWidth() - 67, getHeight() - 46, 60, 36);
    if (zoneChain != nullptr)
        zoneChain->setSize (getWidth(), getHeight());
}

// The controller, riff and ribbon pages ---------------------------------------------------------

bool SetupEdit::isAssignmentPage (int pageId)
{
    for (int id : { 2, 3, 4, 5, 8, 9, 12, 13, 14, 17, ribbonPageId })
        if (id == pageId)
            return true;
    return false;
}

void SetupEdit::showAssignmentPage (int zone, int pageId)
{
    std::unique_ptr<ControllerPage> page;
    switch (pageId)
    {
        case 2: page = std::make_unique<Setp_Wheel> (&state); break;
        case 3: page = std::make_unique<Setp_Sliders> (&state); break;
        case 4: page = std::make_unique<Setp_Switches> (&state); break;
        case 8: page = std::make_unique<Setp_PedalSW> (&state); break;
        case 9: page = std::make_unique<Setp_Pads> (&state); break;
        case 12: page = std::make_unique<Setp_KeyTrig> (&state); break;
        case 13: page = std::make_unique<Setp_CCPedal> (&state); break;
        case 14: page = std::make_unique<Setp_Pressure> (&state); break;
        case 17: page = std::make_unique<Setp_Knobs> (&state); break;
        case ribbonPageId: page = std::make_unique<Setp_Ribbon> (&state); break;
        default: break;
    }
    assignmentPageId = pageId;
    if (page == nullptr)
    {
        auto riff = std::make_unique<Setp_Riff> (&state);
        addAndMakeVisible (*riff);
        riff->setBounds (pageArea());
        riff->refreshValues (zone);
        assignmentPage = std::move (riff);
    }
    else
    {
        addChildComponent (*page);
        page->placeOnFrame();
        page->setVisible (true);
        page->refreshValues (zone);
        assignmentPage = std::move (page);
    }
    assignmentPage->addChangeListener (this);
    if (pageId == ribbonPageId)
        state.sendObjectMessage (FIFO_Class::buildSetupEditRequest());
    else
        state.requestSetupPart (currentZone);
}

void SetupEdit::refreshAssignmentPage (int zone)
{
    if (assignmentPage == nullptr || (assignmentPageId == ribbonPageId && zone != 0))
        return;
    if (auto* page = dynamic_cast<ControllerPage*> (assignmentPage.get()))
        page->refreshValues (zone);
    else if (auto* riff = dynamic_cast<Setp_Riff*> (assignmentPage.get()))
        riff->refreshValues (zone);
}

void SetupEdit::headArrived()
{
    if (assignmentPageId != ribbonPageId || assignmentPage == nullptr)
        return;
    refreshAssignmentPage (0);
    state.requestSetupPart (0);
}
