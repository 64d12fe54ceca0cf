/*
 * Runs the frame around the setup pages: zone buttons, tabs, commands, the LCD and the page in
 * view. A page normally shows what the multi edit buffer holds while fresh data is requested;
 * arrivals come back as change messages from the buffer and refresh the open page. Where several
 * zones are needed, a chain asks for the next one as each arrives. Duplicate and delete go through
 * a message box whose timer separates the instrument's command from the change to the buffer.
 * Objects that may be closed from inside their own callbacks are retired instead of deleted on the
 * spot.
 */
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
#include "kit/PagePicture.h"
#include "link/FIFO_Class.h"
#include "kit/PageId.h"
#include "kit/PageButtons.h"
#include "kit/BlackBackdrop.h"
#include "kit/KitFont.h"
#include "link/MidiCntrState.h"

// Runs parallel to tabCaptions, and the id becomes the tab button's id, which buttonClicked()
// passes to showPage(): WHEEL, fifth in both lists, carries 2 and opens Setp_Wheel. An entry added
// to one list needs its partner at the same place in the other.
const int SetupEdit::tabPageIds[tabCount] = { 0, 15, 1, 6, 2, 8, 13, 4, 3, 17, 11 };
const char* const SetupEdit::tabCaptions[tabCount] = { "ZONE",     "MIX",    "COMMON", "MULTI FX", "WHEEL", "SW PEDAL",
                                                       "CC PEDAL", "SWITCH", "SLIDER", "KNOB",     "ARP" };

SetupEdit::SetupEdit (MidiCntrState& s) : state (s)
{
    PagePicture::keep (*this);
    setOpaque (true);
    // The buttons are built once for the full zoneButtonCount and later only shown or hidden, so
    // indexOf() in buttonClicked() gives the zone number directly.
    for (int i = 0; i < zoneButtonCount; ++i)
    {
        auto* button = zoneButtons.add (new WynBut (juce::String (i + 1), i, false, 12.0f, 20));
        const auto area = zoneButtonArea (i);
        button->setHomeBounds (area.getX(), area.getY(), area.getWidth(), area.getHeight());
        button->setTextColour (juce::Colour (zoneButtonTextColour));
        addChildComponent (button);
        button->setVisible (i < 4);
    }
    for (int i = 0; i < tabCount; ++i)
    {
        auto& tab = addCommandButton (*this, tabs, nullptr, tabCaptions[i], tabPageIds[i], tabArea (i));
        tab.setTextColour (juce::Colour (tabTextColour));
        tab.setShowsToggleLamp (true);
    }
    closeButton = commandButtons.add (new WynBut ("CLOSE", closeId, false, 12.0f, 20));
    addAndMakeVisible (closeButton);
    writeButton = &addCommandButton (*this, commandButtons, nullptr, "WRITE", writeId, { 140, 14, 100, 38 });
    importButton = &addCommandButton (*this, commandButtons, nullptr, "IMPORT ZONE", importId, { 580, 14, 100, 38 });
    duplicateButton = &addCommandButton (*this, commandButtons, nullptr, "DUPLICATE", duplicateId, { parkedCommandX, 14, 100, 38 });
    deleteZoneButton = &addCommandButton (*this, commandButtons, nullptr, "DELETE ZONE", deleteZoneId, { parkedCommandX, 14, 100, 38 });
    for (auto* button : commandButtons)
        button->setTextColour (juce::Colours::white);
    layoutCommandButtons();
    for (auto* list : { &zoneButtons, &tabs, &commandButtons })
        for (auto* button : *list)
            button->addListener (this);

    lcd = std::make_unique<LCD_Comp> (1, lcdWidth, lcdHeight);
    lcd->setContent (0, 0, 0, "Nam", {}, {}, {});
    lcd->setPositionAndScale (14, 14, 1.0f);
    addAndMakeVisible (*lcd);
    backdrop = blackBackdropArea (lcd->getX(), lcd->getY(), backdropWidth, backdropHeight, lcdWidth, lcdHeight);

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
    if (messageBox != nullptr)
        messageBox->removeListener (this);
    deletePages();
    if (arpEditor != nullptr)
        arpEditor->page->removeChangeListener (this);
}

// Brings the editor up on zone 0 of the Zone page. The branch taken decides where the request
// comes from: a rebuilt page gets one through showPage(), a page shown earlier gets one from
// selectZone(), and a page fresh from the constructor needs no other.
void SetupEdit::showAt (int number, int x, int y, int width, int height)
{
    makePageCurrent (state, 114);
    open = true;
    if (currentPageId != zonePageId || zonePage == nullptr)
    {
        // The Zone page asks for zone 0 as it is built.
        currentZone = 0;
        updateZoneButtons (state.model.multiEdit->getZoneCount(), currentZone);
        showPage (currentZone, zonePageId);
    }
    else if (shownBefore)
        // Another multi may be in the buffer since the page was last shown.
        selectZone (0);
    else
    {
        // Built just now, the page has asked for zone 0 already.
        currentZone = 0;
        updateZoneButtons (state.model.multiEdit->getZoneCount(), currentZone);
    }
    shownBefore = true;

    lcd->moveFromHome (lcdShift, 0);
    backdrop = blackBackdropArea (lcd->getX(), lcd->getY(), backdropWidth, backdropHeight, lcdWidth, lcdHeight);
    const auto& multi = *state.model.multiEdit;
    juce::String name;
    {
        const juce::ScopedLock sl (multi.getLock());
        name = multi.getCommon().getName();
    }
    lcd->setContent (number, multi.getCommonByte53(), 0, name, {}, {}, {});
    setVisible (true);
    setBounds (x, y, width, height);
    repaint();
}

void SetupEdit::hideEditor()
{
    closeArpEditor();
    parking.park (*this);
    open = false;
    endChain();
}

void SetupEdit::restore()
{
    parking.restore (*this);
    const auto saved = parking.getSavedBounds();
    showAt (0, saved.getX(), saved.getY(), saved.getWidth(), saved.getHeight());
}

void SetupEdit::layoutCommandButtons()
{
    closeButton->setHomeBounds (getWidth() - 67, getHeight() - 46, 60, 36);
}

// Makes a zone the one edited, then follows the open page: the Common and Ribbon pages take their
// own route and return early, the effects page asks for its own block, and otherwise the zone's
// part is requested. With 5 zones, asking for 7 selects 4.
void SetupEdit::selectZone (int zone)
{
    auto& multi = *state.model.multiEdit;
    const int count = multi.getZoneCount();
    // A setup without zones still edits zone 0: nothing above 127 may go out.
    currentZone = juce::jlimit (0, juce::jmax (0, count - 1), zone);
    updateZoneButtons (count, currentZone);

    if (zonePage != nullptr)
        zonePage->refreshValues (currentZone);
    if (commonPage != nullptr)
    {
        // The Common page shows setup-wide values: the head and the master tempo, no zone.
        commonPage->zoneSelected();
        return;
    }
    if (assignmentPageId == ribbonPageId)
    {
        // The Ribbon page shows the common block and zone 0 only.
        if (currentZone == 0)
        {
            refreshAssignmentPage (0);
            state.sendObjectMessage (FIFO_Class::buildSetupEditRequest());
        }
        return;
    }
    refreshAssignmentPage (currentZone);
    if (fxPage != nullptr)
    {
        state.sendObjectMessage (FIFO_Class::buildSetupPart1Request());
        fxPage->refresh();
        return;
    }
    state.requestSetupPart (currentZone);
    repaint();
}

void SetupEdit::updateZoneButtons (int count, int zone)
{
    for (int i = 0; i < zoneButtons.size(); ++i)
    {
        auto* button = zoneButtons[i];
        button->setVisible (i < count);
        button->setToggleState (i == zone);
    }
    deleteZoneButton->setVisible (count != 4);
    duplicateButton->setVisible (count != 16);
}

void SetupEdit::postEvent (int group, int kind, int zone, int value)
{
    // The zone shares its 16 bits with the group; it never borrows from it.
    postEvent (ControlEvents::make (kind, 0, group, juce::jlimit (0, 15, zone), value));
}

// At most one of these pages exists, since showPage() deletes the old one before building the
// next, so the order of the tests does not matter. With the arpeggiator open the result is null,
// because that editor is held apart from the pages.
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
    // The listener must go while the page still exists; after the resets openPage() returns null.
    if (auto* page = openPage())
        page->removeChangeListener (this);
    zonePage.reset();
    mixPage.reset();
    commonPage.reset();
    fxPage.reset();
    assignmentPage.reset();
    // selectZone() tests this id without looking at the pointer, so a stale Ribbon id would make
    // it return early on another page.
    assignmentPageId = -1;
}

void SetupEdit::showPage (int zone, int pageId)
{
    deletePages();
    closeArpEditor();
    // JUCE does not add the same listener twice, so repeating this on each page change still gives
    // one callback per message.
    state.model.multiEdit->addChangeListener (this);
    // Takes position and height from the page area but keeps the page's own width, which the Zone
    // page sets larger than usual.
    auto place = [this] (SetupPage& page) {
        addAndMakeVisible (page);
        page.setBounds (pageArea().withWidth (page.getWidth()));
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
    else if (pageId == arpPageId)
        openArpEditor (zone);
    currentPageId = pageId;
    // Pages without a tab, such as id 9, give index -1, for which the JUCE array returns null, so
    // no tab stays lit.
    for (auto* tab : tabs)
        tab->setToggleState (tab == tabs[juce::Array<int> (tabPageIds, tabCount).indexOf (pageId)]);
    closeButton->toFront (false);
}

void SetupEdit::openArpEditor (int zone)
{
    // Set before the editor is built, because the editor asks for its zone on its own; the limit
    // keeps the byte within 0 to 15.
    state.arpTarget = { 13, (juce::uint8) juce::jlimit (0, 15, zone) };
    if (arpEditor == nullptr)
    {
        // It asks for its zone itself; the frame sends nothing more.
        arpEditor = std::make_unique<Edit_Arp> (&state);
        addAndMakeVisible (*arpEditor);
        arpEditor->page->closeButton->addListener (this);
        arpEditor->page->addChangeListener (this);
    }
    arpEditor->setArea (getWidth(), getHeight());
    arpEditor->setVisible (true);
    closeButton->setVisible (false);
}

void SetupEdit::closeArpEditor()
{
    if (arpEditor != nullptr)
    {
        arpEditor->page->removeChangeListener (this);
        // Retired and not destroyed here, because the call can come from a click on this editor's
        // own CLOSE button, which is then still on the call stack.
        retired.retire (arpEditor);
    }
    closeButton->setVisible (true);
}

// Copies the arpeggiator block under the lock and hands it over after release. If the zone does
// not exist, the page gets an empty block.
void SetupEdit::loadArpPage()
{
    if (arpEditor == nullptr)
        return;
    juce::MemoryBlock block;
    {
        auto& multi = *state.model.multiEdit;
        const juce::ScopedLock sl (multi.getLock());
        if (const auto* zone = multi.getZone (currentZone))
            zone->getArpBlock (block);
    }
    arpEditor->page->loadArpSettings (block);
}

// Sets up the progress display for a run of zone parts beginning at firstZone. The caller must
// request that first part itself; zonePartArrived() requests the rest. A run already going is
// ended first, and zero steps leave none running.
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

// Can be called with no chain present. The progress bar is retired because the call may come from
// its own change message, handled in changeListenerCallback().
void SetupEdit::endChain()
{
    chainRunning = false;
    stopTimer();
    if (zoneChain == nullptr)
        return;
    zoneChain->removeChangeListener (this);
    retired.retire (zoneChain);
}

// The clock restarts with each zone arrival, so a long run does not time out as a whole; a single
// gap of chainSilenceMs ends it.
void SetupEdit::checkChainSilence()
{
    // Nothing is asked again: the page keeps what it shows.
    if (chainRunning && clock() - lastChainArrival >= chainSilenceMs)
        endChain();
}

// JUCE can merge several change messages into one callback, so the whole list of arrived parts is
// taken, not a single code. Codes from 0 up to maxZones - 1 are zone numbers; the named codes
// tested after them announce the head and the common block.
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
    // The flag is tested for the zone being edited, whichever zone arrived, and cleared before the
    // zone's bytes go back to the instrument, so one flag causes one send.
    if (multi.getReorderedFlag (currentZone))
    {
        multi.clearReorderedFlag (currentZone);
        juce::MemoryBlock bytes;
        multi.getZoneData (currentZone, bytes);
        state.sendSetupZone (currentZone, bytes);
    }
    if (mixPage != nullptr)
        mixPage->refresh();
    if (zone == currentZone)
    {
        if (zonePage != nullptr)
            zonePage->refreshValues (currentZone);
        if (commonPage != nullptr)
            commonPage->refresh();
        refreshAssignmentPage (currentZone);
        loadArpPage();
    }
    // An arrival of any zone advances the chain by one. With three steps from zone 2 in a setup of
    // 5, the caller asks for 2, the first two arrivals ask for 3 and 4, and the third gives step
    // 3, where 2 + 3 = 5 stops further requests.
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
    if (auto* page = openPage(); page != nullptr && source == page)
        forwardChooserRequest (*page, page->getChooserBox());
    else if (arpEditor != nullptr && source == arpEditor->page.get())
        forwardChooserRequest (*arpEditor->page, arpEditor->page->getChooserBox());
}

// Takes the page's pending records off it and passes on the first chooser request only. The box is
// stored before the event goes out, so that it is in place when the event is handled.
void SetupEdit::forwardChooserRequest (PendingControlEvents& page, OrvCont* box)
{
    // Edits (17) and presses (18) stay with the page; only the chooser goes up.
    for (auto record : page.takePendingEvents())
        if (ControlEvents::kindOf (record) == ControlEventKind::valueChooserRequested)
        {
            chooserBox = box;
            postEvent (record);
            break;
        }
}

void SetupEdit::buttonClicked (WynBut* source, int buttonId)
{
    // By the button itself: zone buttons share their ids with pages, and the arpeggiator
    // page's CLOSE shares the frame's.
    if (const int zone = zoneButtons.indexOf (source); zone >= 0)
    {
        selectZone (zone);
        return;
    }
    if (tabs.contains (source))
    {
        showPage (currentZone, buttonId);
        return;
    }
    if (commandButtons.contains (source))
    {
        // Close, write and import are only posted as events; duplicate and delete are asked about
        // and carried through by this class.
        switch (buttonId)
        {
            case closeId: postEvent (0, 13, 0, 0); break;
            case writeId: postEvent (114, 20, 0, state.getCurrentMulti()); break;
            case importId: postEvent (114, 22, currentZone, state.getCurrentMulti()); break;
            case duplicateId: askToChangeZones (duplicateZoneQuestion); break;
            case deleteZoneId: askToChangeZones (deleteZoneQuestion); break;
            default: break;
        }
        return;
    }
    if (arpEditor != nullptr && source == arpEditor->page->closeButton.get())
    {
        closeButton->setVisible (true);
        showPage (currentZone, zonePageId);
    }
}

void SetupEdit::paint (juce::Graphics& g)
{
    // What the lambda draws depends on these positions and on which buttons are shown, so they go
    // into the key; anything new that varies belongs there too.
    FaceKey key;
    key.add (lcd->getBounds()).add (zoneCaptionArea()).addShown (zoneButtons).addShown (tabs).addShown (commandButtons);
    face.draw (g, getWidth(), getHeight(), key.value, [&] (juce::Graphics& fg) {
        fg.fillAll (juce::Colour (fillColour));
        drawBlackBackdrop (fg, lcd->getX(), lcd->getY(), backdropWidth, backdropHeight, lcdWidth, lcdHeight);
        drawButtonShadows (fg, zoneButtons);
        drawButtonShadows (fg, tabs);
        drawButtonShadows (fg, commandButtons);
        fg.setColour (juce::Colours::white);
        fg.setFont (kitFont (13.0f));
        fg.drawText ("ZONE:", zoneCaptionArea(), juce::Justification::centred, false);
    });
}

void SetupEdit::resized()
{
    layoutCommandButtons();
    if (zoneChain != nullptr)
        zoneChain->setSize (getWidth(), getHeight());
    if (messageBox != nullptr)
        messageBox->setSize (getWidth(), getHeight());
    if (arpEditor != nullptr)
        arpEditor->setArea (getWidth(), getHeight());
}

// The controller, riff and ribbon pages ---------------------------------------------------------

bool SetupEdit::isAssignmentPage (int pageId)
{
    // This list and the switch in showAssignmentPage() belong together: id 5 is here but has no
    // case there, which is how the riff page is reached. Another id added here alone would open
    // the riff page too.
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
        // Added hidden and placed before it is shown, so it does not appear at an unset position.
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

// The stored pointer has the base type, so the casts find which class's refreshValues() to call.
// With no page open, or a zone other than 0 on the Ribbon page, nothing happens.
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
    const int count = state.model.multiEdit->getZoneCount();
    // selectZone() limits the number, so passing the count selects the last zone: with 4 zones
    // left while zone 5 is edited, the result is 3.
    if (currentZone >= count)
        selectZone (count);
    if (assignmentPageId != ribbonPageId || assignmentPage == nullptr)
        return;
    refreshAssignmentPage (0);
    state.requestSetupPart (0);
}

// Zone duplicate and delete ----------------------------------------------------------------------

void SetupEdit::askToChangeZones (int boxCode)
{
    // One question at a time; the box code given below comes back in okPressed() and
    // timerExpired() and tells them what was asked.
    if (messageBox != nullptr)
        return;
    const int count = state.model.multiEdit->getZoneCount();
    // The buffer refuses a 17th zone and a delete below 5: the instrument would not follow either.
    if ((boxCode == duplicateZoneQuestion && count >= ObjMultiClass::maxZones) || (boxCode == deleteZoneQuestion && count <= fewestZones))
        return;
    const auto text = boxCode == duplicateZoneQuestion ? "Duplicate Zone " + juce::String (currentZone + 1) + "  ?"
                                                       : "Delete Zone " + juce::String (currentZone + 1) + " ?";
    messageBox = std::make_unique<Message_Box> (text, boxCode, 0, 0, getWidth(), getHeight());
    addAndMakeVisible (*messageBox);
    messageBox->addListener (this);
    messageBox->setVisible (true);
    messageBox->toFront (false);
    // JUCE can give the keyboard focus only to a component that is on screen.
    if (messageBox->isShowing())
        messageBox->grabKeyboardFocus();
}

// Needs an existing box. With both buttons hidden the user cannot answer again or cancel during
// the wait; timerExpired() takes over when the time is up.
void SetupEdit::startBoxWait (int milliseconds)
{
    messageBox->getOkButton().setVisible (false);
    messageBox->getCancelButton().setVisible (false);
    messageBox->startTimer (milliseconds);
}

void SetupEdit::closeMessageBox()
{
    if (messageBox == nullptr)
        return;
    // Timer and listener go first so that the retired box makes no further calls here. It is
    // retired because cancelPressed() and timerExpired() run inside its own callbacks.
    messageBox->stopTimer();
    messageBox->removeListener (this);
    retired.retire (messageBox);
}

// Sends only the instrument's command and begins a wait. The buffer is left alone here;
// timerExpired() leads to duplicateDone() or deleteDone(), which change it.
void SetupEdit::okPressed (Message_Box* box, int boxCode)
{
    if (box == nullptr || box != messageBox.get())
        return;
    if (boxCode == duplicateZoneQuestion)
    {
        box->setMessage ("Duplicating...");
        state.sendCommandBurst (currentZone, duplicateCommand);
        startBoxWait (duplicateWaitMs);
    }
    else if (boxCode == deleteZoneQuestion)
    {
        box->setMessage ("Deleting...");
        startBoxWait (deleteWaitMs);
        state.sendCommandBurst (currentZone, deleteCommand);
    }
}

void SetupEdit::cancelPressed (Message_Box* box, int)
{
    if (box != nullptr && box == messageBox.get())
        closeMessageBox();
}

// A duplicate passes here twice: first to duplicateDone(), which changes the code to receivingWait
// and restarts the timer, then to the last branch, which closes the box.
void SetupEdit::timerExpired (Message_Box* box, int boxCode)
{
    if (box == nullptr || box != messageBox.get())
        return;
    if (boxCode == duplicateZoneQuestion)
        duplicateDone();
    else if (boxCode == deleteZoneQuestion)
        deleteDone();
    else
        closeMessageBox();
}

void SetupEdit::duplicateDone()
{
    auto& multi = *state.model.multiEdit;
    const int before = multi.getZoneCount();
    multi.insertZone (currentZone);
    // The count may have moved while the box waited: the buttons follow what the buffer holds.
    const int after = multi.getZoneCount();
    updateZoneButtons (after, currentZone);
    state.sendObjectMessage (FIFO_Class::buildSetupEditRequest());
    // The old count is the index of the added last place: 5 zones becoming 6 asks for part 5. If
    // the count did not grow, there is nothing new to ask for.
    if (after > before)
        state.requestSetupPart (before);
    messageBox->setCode (receivingWait);
    messageBox->setMessage ("Receiving...");
    startBoxWait (receivingWaitMs);
}

void SetupEdit::deleteDone()
{
    closeMessageBox();
    auto& multi = *state.model.multiEdit;
    const int before = multi.getZoneCount();
    const int deleted = currentZone;
    multi.deleteZone (deleted);
    const int after = multi.getZoneCount();
    // Counts the zones that moved down one place: deleting index 2 of 6 zones leaves 5, so 5 - 2 =
    // 3 must be read again. Deleting the last, index 5, gives 5 - 5 = 0 and no chain.
    const int moved = after < before ? after - deleted : 0;
    // Deleting the last zone leaves the new last one to edit.
    currentZone = juce::jlimit (0, juce::jmax (0, after - 1), currentZone);
    updateZoneButtons (after, currentZone);
    state.sendObjectMessage (FIFO_Class::buildSetupEditRequest());
    if (moved > 0)
        startChain (moved, currentZone);
    // Sets the chain going if there is one, and otherwise refreshes the zone now being edited.
    state.requestSetupPart (currentZone);
}
