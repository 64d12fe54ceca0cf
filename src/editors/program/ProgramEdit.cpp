/*
 * Runs the editor window of one channel's program: builds its panels, opens, refreshes and hides
 * it, and passes requests to its owner. A box's request climbs in two steps: the panel broadcasts
 * it from its own pending list, then changeListenerCallback finds the panel by pointer and
 * forwardChooserRequest moves the event to the window's list. Data comes the other way, from the
 * channel's edit buffer, whose replacement counts are compared with those noted at the last look.
 * The channel must be set before a refresh, since refreshForChannel ignores other channels.
 */
#include "ProgramEdit.h"
#include "kit/PageId.h"
#include "kit/PageButtons.h"
#include "kit/PagePicture.h"
#include "link/FIFO_Class.h"
#include "link/PlugLTAudioProcessor.h"
#include "model/ModalPopupMenuShower.h"
#include "model/ValueMenu.h"

ProgramEdit::ProgramEdit (PlugLTAudioProcessor& p) : ProgramEdit (p, false)
{
}

// The layout flag is not stored. In the organ layout commonPanel, layerList and importButton stay
// null and later code tests those pointers, so a new use of them needs the same null check.
ProgramEdit::ProgramEdit (PlugLTAudioProcessor& p, bool organLayout) : processor (p)
{
    PagePicture::keep (*this);
    auto& state = processor.getState();
    setOpaque (true);
    if (! organLayout)
    {
        commonPanel = std::make_unique<ProgComm_CommonCont> (state);
        commonPanel->setBounds (10, 58, 944, 106);
        listenToPanel (*commonPanel);
    }
    fxPanel = std::make_unique<ProgComm_FXCont> (state);
    // The normal window stacks its panels with 10-pixel gaps: Common from 58 to 164, FX from 174
    // to 280, then the layer list from 290. Without Common, FX moves up to 58.
    fxPanel->setBounds (organLayout ? juce::Rectangle<int> (14, 58, 944, 106) : juce::Rectangle<int> (10, 174, 944, 106));
    listenToPanel (*fxPanel);
    if (! organLayout)
    {
        layerList = std::make_unique<LayerSumCont> (state);
        // To the scroll bar's right edge (x 960): any wider and it runs out of a 992-pixel page.
        layerList->setBounds (10, 290, 960, 400);
        listenToPanel (*layerList);
    }

    closeButton = &addCommandButton (*this, buttons, *this, "CLOSE", 1111,
                                     organLayout ? juce::Rectangle<int> (910, 610, 60, 36) : juce::Rectangle<int> (917, 636, 60, 36));
    if (organLayout)
    {
        infoButton = &addCommandButton (*this, buttons, *this, "INFO", 78, { 355, 14, 80, 36 });
        arpButton = &addCommandButton (*this, buttons, *this, "ARP", 971, { 450, 14, 80, 36 });
        writeButton = &addCommandButton (*this, buttons, *this, "WRITE", 969, { 545, 14, 80, 36 });
    }
    else
    {
        infoButton = &addCommandButton (*this, buttons, *this, "INFO", 78, { 375, 6, 100, 36 });
        arpButton = &addCommandButton (*this, buttons, *this, "ARP", 971, { 490, 6, 100, 36 });
        writeButton = &addCommandButton (*this, buttons, *this, "WRITE", 969, { 605, 6, 100, 36 });
        importButton = &addCommandButton (*this, buttons, *this, "IMPORT LAYER", 968, { 720, 6, 100, 36 });
    }

    for (auto* button : buttons)
        button->setTextColour (juce::Colours::white);
    // Only CLOSE shows that it is pressed.
    closeButton->noPressedLook = false;

    display = std::make_unique<LCD_Comp> (-1, 212, 103);
    display->setContent (0, 0, 0, "Nam", {}, {}, {});
    display->setPositionAndScale (40, organLayout ? 2 : 4, 1.0f);
    addAndMakeVisible (*display);

    // Registers with the buffer of every channel, so that showForChannel can switch channels
    // without moving the listener; changeListenerCallback ignores buffers other than the shown
    // channel's.
    for (auto* buffer : state.model.programEdit)
        buffer->addChangeListener (this);
}

ProgramEdit::~ProgramEdit()
{
    // Change broadcasters keep plain pointers to their listeners, and these buffers live in the
    // processor's state, so a window that stayed registered could be called after its deletion.
    for (auto* buffer : processor.getState().model.programEdit)
        buffer->removeChangeListener (this);
    if (arpEditor != nullptr)
    {
        arpEditor->page->removeChangeListener (this);
        arpEditor->removeChangeListener (this);
    }
    fxPanel->removeChangeListener (this);
    if (commonPanel != nullptr)
        commonPanel->removeChangeListener (this);
    if (layerList != nullptr)
        layerList->removeChangeListener (this);
}

void ProgramEdit::listenToPanel (PendingControlEvents& panel)
{
    // PendingControlEvents is a base beside juce::Component, hence the cast across; a panel that
    // is no component would be listened to but not shown.
    panel.addChangeListener (this);
    if (auto* c = dynamic_cast<juce::Component*> (&panel))
        addAndMakeVisible (*c);
}

void ProgramEdit::showForChannel (int ch, int x, int y, int width, int height)
{
    // The range test comes first because the channel indexes programEdit. For a wrong channel or
    // kind of program the window stays as it was and nothing is requested.
    if (ch < 0 || ch > 15 || ! takesProgram (processor.getState().model.programEdit[ch]->isOrganMode()))
        return;
    // Set before the refresh below, which returns at once for a channel other than this one.
    channel = ch;
    open = true;
    keepInFront (*this);
    makePageCurrent (processor.getState(), getPageId());
    setVisible (true);
    refreshForChannel (ch);
    setBounds (x, y, width, height);
    if (arpEditor != nullptr)
        arpEditor->setArea (getWidth(), getHeight());
    repaint();
    // Only an opening asks: the answer's layers refresh the window and ask nothing more.
    processor.getState().sendObjectMessage (FIFO_Class::buildProgramEditRequest (ch));
}

void ProgramEdit::openArpEditor()
{
    auto& state = processor.getState();
    // Set before the editor is built: SeqArp_Cont copies the target in its constructor and hands
    // it to its lanes.
    state.arpTarget = { 1, (juce::uint8) channel };
    if (arpEditor == nullptr)
    {
        // Noting the present count means that a block arriving from here on, not the one already
        // there, makes changeListenerCallback load the settings again.
        arpBlocksSeen = state.model.programEdit[channel]->getArpReplacementCount();
        arpEditor = std::make_unique<Edit_Arp> (&state);
        addChildComponent (*arpEditor);
        arpEditor->page->closeButton->addListener (this);
        arpEditor->page->addChangeListener (this);
        arpEditor->addChangeListener (this);
    }
    arpEditor->setArea (getWidth(), getHeight());
    arpEditor->setVisible (true);
}

void ProgramEdit::closeArpEditor()
{
    if (arpEditor != nullptr)
    {
        // The editor lives on until the message loop deletes it, so the window stops listening
        // before letting go of it.
        arpEditor->page->removeChangeListener (this);
        arpEditor->removeChangeListener (this);
        retired.retire (arpEditor);
    }
    closeButton->setVisible (true);
}

void ProgramEdit::hideEditor()
{
    closeArpEditor();
    parking.park (*this);
    open = false;
    // Outdates a menu that is still up: one opened in showing 3 finds 4 here and its answer is
    // dropped, even if the window has been opened again by then.
    ++showings;
}

void ProgramEdit::refreshForChannel (int ch)
{
    if (ch != channel)
        return;
    auto& state = processor.getState();
    const auto& program = *state.model.programEdit[ch];
    ++numRefreshes;
    // The counts are noted before the panels read the program. A part that came in between would
    // then still differ from its noted count and cause another refresh, instead of being missed.
    for (int l = 0; l < (int) layersSeen.size(); ++l)
        layersSeen[(size_t) l] = program.getLayerReplacementCount (l);
    commonSeen = program.getCommonReplacementCount();
    const int category = program.getCategory();
    display->setContent (state.getChannelProgram (ch), category, program.getSubCategory(), program.getName(),
                         programCategoryName (category), "Ch. " + juce::String (ch + 1),
                         program.isOrganMode() ? "TWX" : "ORBA");
    if (layerList != nullptr)
        layerList->showLayers (ch);
    fxPanel->refreshFromModel (ch);
    if (commonPanel != nullptr)
        commonPanel->refreshFromModel (ch);
    if (layerList != nullptr)
        layerList->resetScrolling (program.getLayerCount());
}

void ProgramEdit::postRequest (int kind, int id)
{
    postEvent (ControlEvents::makeValueEvent (kind, id, 11, channel, processor.getState().getChannelProgram (channel)));
}

void ProgramEdit::buttonClicked (WynBut* source, int)
{
    // Buttons are told apart by pointer, not by id. The null test on source matters in the organ
    // layout, where importButton is null and a null source would otherwise match it.
    if (source == closeButton)
        postRequest (13, 0);
    else if (source == infoButton)
        postRequest (16, 0);
    else if (source == writeButton)
        postRequest (20, 0);
    else if (source == arpButton)
        openArpEditor();
    else if (arpEditor != nullptr && source == arpEditor->page->closeButton.get())
        closeArpEditor();
    else if (source != nullptr && source == importButton)
        showCopyToLayerMenu();
}

juce::PopupMenu ProgramEdit::buildCopyToLayerMenu() const
{
    // Ids start at 1 because JUCE reports 0 for a menu that was dismissed. A program without
    // layers gives an empty menu, which showCopyToLayerMenu does not show.
    juce::PopupMenu menu;
    const int layers = processor.getState().model.programEdit[channel]->getLayerCount();
    for (int n = 1; n <= layers; ++n)
        menu.addItem (n, "Copy to Layer " + juce::String (n));
    return menu;
}

void ProgramEdit::showCopyToLayerMenu()
{
    auto menu = buildCopyToLayerMenu();
    if (menu.getNumItems() == 0)
        return;
    std::shared_ptr<juce::LookAndFeel> look (makePopupMenuLook());
    // The answer comes later, when the window may be deleted or hidden: the safe pointer covers
    // the first case, the copied showing number the second.
    auto done = [self = juce::Component::SafePointer<ProgramEdit> (this), showing = showings] (int itemId) {
        if (self != nullptr)
            self->copyToLayerPicked (itemId, showing);
    };
    if (menuShower != nullptr)
    {
        menuShower->showAsync (menu, look, done);
        return;
    }
    ModalPopupMenuShower screen (importButton);
    screen.showAsync (menu, look, done);
}

void ProgramEdit::copyToLayerPicked (int itemId, int showing)
{
    // The menu does not stop the window from closing; an answer after that has no target.
    if (! open || showing != showings || itemId < 1 || itemId > ObjProgramEditClass::numLayers)
        return;
    // Item ids count from 1 and layers from 0, so "Copy to Layer 3" posts layer 2.
    postRequest (22, itemId - 1);
}

void ProgramEdit::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == fxPanel.get())
        forwardChooserRequest (*fxPanel, fxPanel->getRequestingBox());
    else if (commonPanel != nullptr && source == commonPanel.get())
        forwardChooserRequest (*commonPanel, commonPanel->getRequestingBox());
    else if (layerList != nullptr && source == layerList.get())
        forwardChooserRequest (*layerList, layerList->getRequestingBox());
    else if (arpEditor != nullptr && source == arpEditor->page.get())
        forwardChooserRequest (*arpEditor->page, arpEditor->page->getChooserBox());
    else if (source == processor.getState().model.programEdit[channel])
    {
        // Parts can arrive faster than change messages: the counts, not the code, tell
        // whether new layers, common bytes or a new arpeggiator block came since the
        // window last looked.
        const auto& buffer = *processor.getState().model.programEdit[channel];
        // A full refresh also notes the common count, so when layers and common bytes arrived
        // together the next test finds nothing new and the panels are not filled twice.
        if (layerList != nullptr && open && layersMovedSinceRefresh())
            refreshForChannel (channel);
        if (open && buffer.getCommonReplacementCount() != commonSeen)
        {
            commonSeen = buffer.getCommonReplacementCount();
            fxPanel->refreshFromModel (channel);
            if (commonPanel != nullptr)
                commonPanel->refreshFromModel (channel);
        }
        // If the count went from 5 to 7 before this message was handled, the editor loads once,
        // with the buffer's present block.
        const int count = buffer.getArpReplacementCount();
        if (arpEditor != nullptr && count != arpBlocksSeen)
        {
            arpBlocksSeen = count;
            arpEditor->page->loadArpSettings (buffer.getArpData());
        }
    }
}

bool ProgramEdit::layersMovedSinceRefresh() const
{
    const auto& buffer = *processor.getState().model.programEdit[channel];
    for (int l = 0; l < (int) layersSeen.size(); ++l)
        if (buffer.getLayerReplacementCount (l) != layersSeen[(size_t) l])
            return true;
    return false;
}

void ProgramEdit::forwardChooserRequest (PendingControlEvents& panel, OrvCont* box)
{
    // Taking the events empties the panel's list, so edits and later requests in it end here.
    for (auto event : panel.takePendingEvents())
        if (ControlEvents::kindOf (event) == valueChooserRequested)
        {
            // It keeps the form in which its box posted it.
            chooserBox = box;
            // Goes last, since posting broadcasts and chooserBox must already name the box that
            // asked.
            postEvent (event);
            return;
        }
}

void ProgramEdit::paint (juce::Graphics& g)
{
    if (! open)
        return;
    // The key covers the shown buttons because their shadows are part of the cached face. The fill
    // comes first: the window is opaque and the face promises to cover every pixel.
    face.draw (g, getWidth(), getHeight(), FaceKey().addShown (buttons).value, [&] (juce::Graphics& fg) {
        fg.fillAll (juce::Colour (0xFF191919));
        drawButtonShadows (fg, buttons);
    });
}

// Keeps CLOSE at the bottom right corner of the normal window: a 992 x 704 page puts it at 925,
// 658.
void ProgramEdit::resized()
{
    // The organ-mode window keeps CLOSE where its constructor put it.
    if (commonPanel != nullptr)
        closeButton->setHomeBounds (getWidth() - 67, getHeight() - 46, 60, 36);
}
