/*
 * Lets the user store a program or a multi under a user number, with a new name and, for a
 * program, new categories. The display component holds the number, name and category being edited,
 * and the list, the rename panel and the menus all feed into it. WRITE sends the name and number,
 * a timer leaves the instrument time, then the object is requested back and the dialog reports
 * success only once the reply buffer says it was stored. The phase member guards this sequence:
 * choosing, writing, readingBack, then reported, or choosing again after a failure. While a
 * read-back runs, a routing flag in the shared state is raised, and every way out has to lower it
 * again.
 */
#include "WriteSnd.h"
#include "kit/PageParking.h"
#include "kit/PageButtons.h"
#include "kit/BlackBackdrop.h"
#include "link/MidiCntrState.h"
#include "link/ObjectMessage.h"
#include "link/ProgBar.h"
#include "model/ModalPopupMenuShower.h"
#include "model/ObjBank.h"

namespace
{
// Both ends are included, which makes 8191 - 4096 + 1 = 4096 user numbers.
constexpr int writeFirstUserNumber = 4096, writeLastUserNumber = 8191;
// write() does nothing unless showAt was given this kind.
constexpr int writeRequestKind = 20;
constexpr int writeStatusY = 320;
}

WriteSnd::WriteSnd (MidiCntrState& s, int kind, int number, int ch)
    : state (s), objectKind (kind), objectNumber (number), channel (ch)
{
    setWantsKeyboardFocus (true);
    display = std::make_unique<LCD_Comp> (LCD_Comp::smallStyle, 216, 48);
    display->lineThreeX = 120;
    // The positions given in the constructor are provisional; showAt places these parts again for
    // the real width.
    display->setPositionAndScale (-150, 10, 1.0f);
    // A multi is written from the one its browser last showed, not from the number asked for.
    const int shown = isProgram() ? objectNumber : state.model.shownMultiNumber;
    const auto& b = bank();
    display->setContent (shown, b.getCategoryByte (shown), b.getSubCategoryByte (shown), b.getEntryName (shown),
                         isProgram() ? b.getCategoryName (shown) : juce::String(), {}, {});
    display->addChangeListener (this);
    addAndMakeVisible (*display);

    destinationList = std::make_unique<WynGrid> (b);
    // The default layout brings columns of its own, so the dialog's come after it.
    destinationList->setDefaultLayout();
    const int widths[] = { 50, 180 };
    destinationList->setColumnWidths (widths, 2);
    destinationList->setDefaultColours();
    destinationList->setFilter (100, 1);
    destinationList->setEventAddress (channel, objectKind);
    destinationList->setHomeBounds (0, listWidth, listHeight);
    destinationList->moveFromHome (160, -22);
    destinationList->addChangeListener (this);
    addAndMakeVisible (*destinationList);

    writeButton = &addCommandButton (*this, buttons, *this, "WRITE", 1111, { 474, 354, 80, 36 });
    cancelButton = &addCommandButton (*this, buttons, *this, "CANCEL", 1113, { 474, 304, 80, 36 });
    renameButton = &addCommandButton (*this, buttons, *this, "RENAME", 502, { -136, 118, 76, 36 });
    // A multi has no category buttons, so showAt and buttonClicked must allow for these two
    // pointers being null.
    if (isProgram())
    {
        mainCategoryButton = &addCommandButton (*this, buttons, *this, "Main  Category", 503, { -26, 118, 106, 36 });
        subCategoryButton = &addCommandButton (*this, buttons, *this, "Sub  Category", 505, { -26, 158, 106, 36 });
    }

    statusLine.setup ({}, "Arial", 14.0f, (int) textColour, juce::Font::plain, juce::Justification::centredLeft);
    statusLine.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (statusLine);

    keyPad = std::make_unique<KeyPad>();
    keyPad->addChangeListener (this);
    // Added without being made visible; toggleKeyPad shows it.
    addChildComponent (*keyPad);

    // The reply buffer belongs to the shared state and can outlive the dialog, so the destructor
    // has to take this registration back.
    state.getReplyBuffer().addChangeListener (this);
}

WriteSnd::~WriteSnd()
{
    stopTimer();
    state.getReplyBuffer().removeChangeListener (this);
    // The flag is shared, so it is lowered only if this dialog raised it.
    if (routingSet)
        state.transferRouting = false;
    readBackPanel.reset();
    renamePanel.reset();
    keyPad->removeChangeListener (this);
    display->removeChangeListener (this);
    destinationList->removeChangeListener (this);
}

ObjBank& WriteSnd::bank() const
{
    // The pointer is used directly: the model must hold a bank of this type before the dialog is
    // built.
    return *state.model.getBank (bankType());
}

//==============================================================================
void WriteSnd::showAt (int x, int width, int kind)
{
    setBounds (x, 0, width, 768);
    requestKind = kind;
    // Centres the contents: a width of 1024 gives dx = (844 - listWidth) / 2. Everything also sits
    // 110 pixels lower than in the constructor, WRITE for instance at 464 instead of 354.
    const int dx = (width - 80 - listWidth - 100) / 2;
    writeButton->setPosition (474 + dx, 464);
    cancelButton->setPosition (474 + dx, 414);
    renameButton->setPosition (dx - 136, 228);
    // The two category buttons are created together, so testing one covers both.
    if (mainCategoryButton != nullptr)
    {
        mainCategoryButton->setPosition (dx - 26, 228);
        subCategoryButton->setPosition (dx - 26, 268);
    }
    display->setPositionAndScale (dx - 150, 120, 1.0f);
    destinationList->moveFromHome (dx + 160, 88);
    statusLine.setBounds (dx - 150, writeStatusY, 320, 20);
    selectFirstFreeNumber();
    setVisible (true);
    keepInFront (*this);
    // A component can take the keyboard focus only while it is on screen.
    if (isShowing())
        grabKeyboardFocus();
}

// With 4096 and 4097 taken the result is 4098. When every number is taken it falls back to 4096,
// so the caller gets a number in range, though an occupied one.
int WriteSnd::firstFreeNumber (const ObjBank& b)
{
    for (int n = writeFirstUserNumber; n <= writeLastUserNumber; ++n)
        if (! b.exists (n))
            return n;
    return writeFirstUserNumber;
}

void WriteSnd::selectFirstFreeNumber()
{
    const int n = firstFreeNumber (bank());
    destinationList->selectById (n, true);
    // write() takes its destination from the display, so the number is set here directly and does
    // not depend on an event from the list.
    display->setNumber (n);
}

//==============================================================================
void WriteSnd::buttonClicked (WynBut* source, int)
{
    // By the button itself: the rename panel's OK and Cancel share their ids with WRITE
    // and CANCEL.
    if (renamePanel != nullptr)
    {
        if (source == renamePanel->okButton.get())
        {
            // The name must be read before closeRename, which destroys the editor holding it.
            applyName (renamePanel->editor->getText());
            closeRename();
            return;
        }
        if (source == renamePanel->cancelButton.get())
        {
            closeRename();
            return;
        }
        if (source == renamePanel->keyboardButton.get())
        {
            toggleKeyPad();
            return;
        }
    }
    // The category comparisons further down test source for null first, because for a multi both
    // button pointers are null and a null source would match them.
    if (source == writeButton)
        write();
    else if (source == cancelButton)
    {
        // Nothing more of this write may reach the instrument or the banks.
        stopTimer();
        // In this phase write() refuses to start and endReadBack ignores whatever the reply buffer
        // still announces.
        phase = Phase::reported;
        if (routingSet)
            state.transferRouting = false;
        routingSet = false;
        postEvent (ControlEvents::make (13, 0, 0, 0, 0));
    }
    else if (source == renameButton)
        startRename();
    else if (source != nullptr && source == mainCategoryButton)
        chooseMainCategory();
    else if (source != nullptr && source == subCategoryButton)
        chooseSubCategory();
}

void WriteSnd::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == destinationList.get())
    {
        // Change messages carry no data and several may be merged into one, so all events waiting
        // in the list are handled, in turn.
        for (auto event : destinationList->takePendingEvents())
            handleGridEvent (event);
    }
    else if (source == display.get())
    {
        if (display->resultCode == LCD_Comp::namePressed)
            startRename();
        else if (display->resultCode == LCD_Comp::topPressed && isProgram())
            chooseMainCategory();
    }
    else if (source == keyPad.get())
    {
        keyPadKey (keyPad->lastKey);
    }
    else if (source == &state.getReplyBuffer())
    {
        // The buffer also announces changes that do not concern this dialog; endReadBack sorts
        // them out by phase and run count.
        endReadBack();
    }
}

void WriteSnd::handleGridEvent (ControlEvent event)
{
    // Both accepted kinds carry the chosen object's number as their signed value. Other events
    // from the list leave the destination as it is.
    const int kind = ControlEvents::kindOf (event);
    if (kind == steppedOrRowChosen || kind == rowSelectedWithoutSending)
        display->setNumber (ControlEvents::signedValueOf (event));
}

//==============================================================================
void WriteSnd::startRename()
{
    // A second request keeps the open panel and the text typed so far, and raises the key pad
    // after the panel so that it stays on top.
    if (renamePanel != nullptr)
    {
        renamePanel->toFront (false);
        if (keyPad->isVisible())
            keyPad->toFront (false);
        return;
    }
    // The name is cut to the length the panel allows before it is offered for editing.
    renamePanel = std::make_unique<RenameCnt> (display->getX(), display->getY() + 10,
                                               display->getName().substring (0, RenameCnt::maximumLength));
    for (auto* b : { renamePanel->cancelButton.get(), renamePanel->keyboardButton.get(), renamePanel->okButton.get() })
        b->addListener (this);
    addAndMakeVisible (*renamePanel);
    renaming = true;
    if (renamePanel->isShowing())
        renamePanel->editor->grabKeyboardFocus();
}

void WriteSnd::applyName (const juce::String& text)
{
    display->setName (text);
}

bool WriteSnd::keyPressed (const juce::KeyPress& key)
{
    // Escape closes the innermost thing open: the rename panel first, the dialog's own CANCEL only
    // without one. Return starts a write only when no rename panel is open; otherwise the key is
    // passed on as unhandled.
    if (key.isKeyCode (juce::KeyPress::escapeKey))
        buttonClicked (renamePanel != nullptr ? renamePanel->cancelButton.get() : cancelButton, 0);
    else if (key.isKeyCode (juce::KeyPress::returnKey) && renamePanel == nullptr)
        buttonClicked (writeButton, 0);
    else
        return false;
    return true;
}

void WriteSnd::closeRename()
{
    renamePanel.reset();
    renaming = false;
    keyPad->setVisible (false);
    // The keys come back to the dialog from the editor that went.
    if (isShowing())
        grabKeyboardFocus();
}

void WriteSnd::toggleKeyPad()
{
    if (renamePanel == nullptr)
        return;
    // Placement and text are renewed on each opening only. The pad starts 200 pixels left of the
    // panel's centre and overlaps its lower edge by 20.
    if (! keyPad->isVisible())
    {
        const auto panel = renamePanel->getBounds();
        keyPad->setBounds (panel.getX() + panel.getWidth() / 2 - 200, panel.getBottom() - 20, 440, 100);
        keyPad->setText (renamePanel->editor->getText());
        keyPad->toFront (false);
    }
    keyPad->setVisible (! keyPad->isVisible());
}

void WriteSnd::keyPadKey (const juce::String& key)
{
    if (renamePanel == nullptr)
        return;
    auto& editor = *renamePanel->editor;
    const auto text = editor.getText();
    // Keeps the caret within the text, so that the cuts below split it into two valid parts.
    const int caret = juce::jlimit (0, text.length(), editor.getCaretPosition());
    if (key == "Back")
    {
        if (caret > 0)
        {
            // "Piano" with the caret at 3 becomes "Pi" + "no", and the caret moves to 2. At
            // position 0 there is nothing to delete.
            editor.setText (text.substring (0, caret - 1) + text.substring (caret), false);
            editor.setCaretPosition (caret - 1);
        }
    }
    else if (key == "Enter")
    {
        // closeRename comes last because it destroys the editor that the local reference points
        // to.
        toggleKeyPad();
        applyName (editor.getText());
        closeRename();
    }
    else if (key == "Cancel")
    {
        // Puts the pad's saved text back and hides the pad; the rename panel stays open.
        editor.setText (keyPad->savedText, false);
        toggleKeyPad();
    }
    else if (key.length() == 1 && text.length() < RenameCnt::maximumLength)
    {
        // "Pino" with the caret at 2 and the key "a" becomes "Piano", the caret moving to 3. Once
        // the maximum length is reached, further characters are dropped.
        editor.setText (text.substring (0, caret) + key + text.substring (caret), false);
        editor.setCaretPosition (caret + 1);
    }
}

//==============================================================================
void WriteSnd::chooseMainCategory()
{
    if (isProgram())
        showCategoryMenu (false);
}

void WriteSnd::chooseSubCategory()
{
    if (isProgram())
        showCategoryMenu (true);
}

void WriteSnd::showCategoryMenu (bool subCategory)
{
    // The buttons and the display fire on mouse-down: the menu waits until that press is over.
    juce::MessageManager::callAsync ([self = juce::Component::SafePointer<WriteSnd> (this), subCategory] {
        // The call runs later from the message queue, by which time the dialog may be gone; the
        // safe pointer is then null.
        if (self == nullptr)
            return;
        ModalPopupMenuShower screen (subCategory ? self->subCategoryButton : self->mainCategoryButton);
        // A menuShower set on the dialog takes precedence over the real popup, which is anchored
        // at the matching button.
        auto& shower = self->menuShower != nullptr ? *self->menuShower : static_cast<PopupMenuShower&> (screen);
        // Taken from the display, so the sub category menu follows a main category just chosen
        // here, even before anything is written.
        const int category = self->display->getCategory();
        const int chosen = subCategory ? WynGrid::showSubCategoryMenu (category, shower) : WynGrid::showCategoryMenu (shower);
        // The dialog may have been closed while the menu was up.
        if (self == nullptr || chosen == WynGrid::menuDismissed || chosen < 0)
            return;
        if (subCategory)
        {
            self->display->setSubCategory (chosen);
            // The choice goes to the display and to the instrument at once; the second argument is
            // 1 for the sub category and 0 for the main one.
            self->state.sendAddressBurstParam (self->channel, 1, chosen);
        }
        else
        {
            self->display->setCategoryLine (chosen, programCategoryName (chosen));
            self->state.sendAddressBurstParam (self->channel, 0, chosen);
        }
    });
}

//==============================================================================
void WriteSnd::write()
{
    // One write at a time: a further WRITE waits until this one has been answered.
    if (requestKind != writeRequestKind || phase == Phase::writing || phase == Phase::readingBack || phase == Phase::reported)
        return;
    // Kept apart from the display, whose number changes if another row is chosen during the wait.
    // The read-back and both reports refer to this number.
    writtenNumber = display->getNumber();
    // A program's name is sent with the dialog's channel, a multi's with channel 0.
    if (isProgram())
        state.sendObjectName (writtenNumber, ObjectMessage::programCommand, channel, display->getName());
    else
        state.sendObjectName (writtenNumber, ObjectMessage::multiCommand, 0, display->getName());
    phase = Phase::writing;
    statusLine.setText ("Writing ID#: " + juce::String (writtenNumber));
    startTimer (writeDelayMs);
}

void WriteSnd::timerCallback()
{
    // JUCE timers repeat until stopped; this makes the delay a single one.
    stopTimer();
    if (phase != Phase::writing)
        return;
    startReadBack (bankType());
}

void WriteSnd::startReadBack (int type)
{
    // The panel is made at the first read-back and used again if a later attempt follows a failed
    // one.
    if (readBackPanel == nullptr)
    {
        readBackPanel = std::make_unique<ProgBar> (state, 300, 50);
        addChildComponent (*readBackPanel);
    }
    auto& fifo = state.getReplyBuffer();
    // Taken before the request goes out, so that endReadBack can tell progress from an end: a
    // count still at 7 means the run goes on, 8 means it has ended.
    runsEndedBefore = fifo.getRunsEnded();
    phase = Phase::readingBack;
    // The routing stands before the request leaves, so that a quick answer cannot reach
    // the model in its place.
    state.transferRouting = true;
    // Records that this dialog raised the flag, for CANCEL and the destructor.
    routingSet = true;
    readBackPanel->setFillWidth (1);
    readBackPanel->startTransfer (type, 2012, true);
    state.requestStoredObject (isProgram() ? ObjectMessage::programCommand : ObjectMessage::multiCommand, writtenNumber,
                               readBackPanel.get());
}

void WriteSnd::endReadBack()
{
    if (phase != Phase::readingBack)
        return;
    auto& fifo = state.getReplyBuffer();
    // The run's end is counted and its outcome kept; the state word may already have been
    // overwritten by a later reply when this message arrives.
    if (fifo.getRunsEnded() == runsEndedBefore)
    {
        // The run is still going: only the panel's progress text is copied to the status line, and
        // phase and routing stay as they are.
        if (readBackPanel != nullptr)
            statusLine.setText (readBackPanel->statusLabel.getText());
        return;
    }
    // Lowered for either outcome, before anything is reported, so that later replies take their
    // usual way again.
    state.transferRouting = false;
    routingSet = false;
    if (fifo.getLastOutcome() == FIFO_Class::RunOutcome::stored)
    {
        // Set before the event is posted, so that no second write can start from a dialog that has
        // already reported.
        phase = Phase::reported;
        postEvent (ControlEvents::makeValueEvent (26, 0, objectKind, 0, writtenNumber));
        return;
    }
    // Back to choosing, which lets the user press WRITE again with the same or another number.
    phase = Phase::choosing;
    statusLine.setText ("Write not confirmed by the instrument (ID#: " + juce::String (writtenNumber) + ")");
}

//==============================================================================
void WriteSnd::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (backgroundColour));
    state.frameLook.drawDarkFramedPanel (g, 50, 50, getWidth() - 100, 690);
    // The frame, backdrop and caption are drawn from the children's current bounds, so they follow
    // whatever showAt has set. Children are painted after their parent and therefore lie on top of
    // all this.
    const auto list = destinationList->getBounds();
    state.frameLook.drawThinFrame (g, list.getX(), list.getY(), list.getWidth(), list.getHeight());
    drawBlackBackdrop (g, display->getX(), display->getY(), 320, 150, display->getWidth(), display->getHeight());
    drawButtonShadows (g, buttons);
    g.setColour (juce::Colour (textColour));
    g.setFont (juce::Font (13.0f, juce::Font::bold));
    g.drawText ("Destination:", list.getX() + 4, list.getY() - 25, 100, 20, juce::Justification::topLeft, false);
}
