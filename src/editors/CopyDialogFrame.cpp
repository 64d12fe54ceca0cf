/*
 * Forms the common body of a dialog that copies an object from a list to a target: the list, the
 * two buttons, a status line and details revealed later. A row chosen in the list arrives through
 * changeListenerCallback and listEvent and ends in sourceChosen; both buttons and Escape end in
 * postClose. Controls added through place keep an unshifted home rectangle, from which showAt
 * works out their position for the width it is given.
 */
#include "CopyDialogFrame.h"
#include "kit/PageParking.h"
#include "kit/KitFont.h"
#include "link/MidiCntrState.h"

CopyDialogFrame::CopyDialogFrame (MidiCntrState& s, const ObjBank& bank, const Layout& l) : state (s), layout (l)
{
    setOpaque (true);
    setWantsKeyboardFocus (true);
    struct ButtonSpec
    {
        const char* text;
        int id;
        juce::Rectangle<int> home;
    };
    for (const auto& b : { ButtonSpec { "CLOSE", 1111, layout.close }, ButtonSpec { "CANCEL", 1113, layout.cancel } })
    {
        auto* button = buttons.add (new WynBut (b.text, b.id, true, 12.0f, 20));
        button->setTextColour (juce::Colours::white);
        button->addListener (this);
        place (*button, b.home);
    }
    closeButton = buttons[0];
    cancelButton = buttons[1];
    // place adds its controls hidden. CLOSE is shown at once; CANCEL and the status line stay
    // hidden for now, the latter until revealDetails.
    closeButton->setVisible (true);

    list = std::make_unique<WynGrid> (bank);
    const int widths[] = { 50, 180 };
    list->setColumnWidths (widths, 2);
    list->setDefaultLayout();
    list->setDefaultColours();
    // The list is not registered through place: showAt positions it separately, by listXFor rather
    // than by the common shift.
    list->setHomeBounds (0, layout.listWidth, layout.listHeight);
    list->addChangeListener (this);
    addAndMakeVisible (*list);

    statusLabel.setFont (kitFont (layout.statusFontHeight, layout.statusBold ? juce::Font::bold : juce::Font::plain));
    statusLabel.setJustificationType (juce::Justification::centredLeft);
    statusLabel.setEditable (false, false, false);
    statusLabel.setColour (juce::Label::textColourId, juce::Colour (0xFFDCDCDC));
    statusLabel.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    statusLabel.setColour (juce::Label::textWhenEditingColourId, juce::Colours::black);
    place (statusLabel, layout.status);
}

CopyDialogFrame::~CopyDialogFrame()
{
    list->removeChangeListener (this);
}

// Stores a plain pointer that showAt follows each time, so the control must stay alive as long as
// the dialog can be shown.
void CopyDialogFrame::place (juce::Component& control, juce::Rectangle<int> home)
{
    placed.push_back ({ &control, home });
    putAtHome (control, home);
    addChildComponent (control);
}

// Changes the stored rectangle as well as the present position, so the next showAt keeps it. A
// control never given to place is left alone.
void CopyDialogFrame::setHome (juce::Component& control, juce::Rectangle<int> home)
{
    for (auto& p : placed)
        if (p.control == &control)
        {
            p.home = home;
            putAtHome (control, home);
        }
}

// The shift is added to the home rectangle, never stored in it, so repeated showing does not add
// up: home x 100 with shift 20 gives 120 each time. A WynBut is placed through its own home
// bounds, other controls directly.
void CopyDialogFrame::putAtHome (juce::Component& control, juce::Rectangle<int> home)
{
    if (auto* button = dynamic_cast<WynBut*> (&control))
        button->setHomeBounds (home.getX() + shift, home.getY(), home.getWidth(), home.getHeight());
    else
        control.setBounds (home.translated (shift, 0));
}

// The target counts from 0: a name "Piano ", the word "Layer" and target 0 give "Copy to Piano
// Layer 1 From:".
juce::String CopyDialogFrame::titleFor (const juce::String& nameOfObjectZero, const juce::String& what, int target)
{
    return "Copy to " + nameOfObjectZero.trimEnd() + " " + what + " " + juce::String (target + 1) + " From:";
}

void CopyDialogFrame::listEvent (ControlEvent event)
{
    const int kind = ControlEvents::kindOf (event);
    // A row selected without sending still counts as a choice of source.
    if (kind == steppedOrRowChosen || kind == rowSelectedWithoutSending)
        sourceChosen (objectNumberOf (event));
}

void CopyDialogFrame::revealDetails (juce::Component& details)
{
    // Only the first call has an effect while the flag stays set.
    if (detailsShown)
        return;
    detailsShown = true;
    details.setVisible (true);
    statusLabel.setVisible (true);
    repaint();
}

void CopyDialogFrame::reportCopy (bool copied, const juce::String& whyNot)
{
    // The result is added behind the text already there, so the status line should name the source
    // before this runs.
    setStatus (statusText() + (copied ? juce::String (" - Copied.") : " - Not copied: " + whyNot));
}

void CopyDialogFrame::listAll()
{
    filterMode = 4;
    filterValue = 0;
    list->setFilter (filterValue, filterMode);
}

int CopyDialogFrame::objectNumberOf (ControlEvent event)
{
    const int v = ControlEvents::valueOf (event);
    // The value is a 16-bit field, and numbers above 0x8001 stand for negative ones: 65535 becomes
    // -1, while 5 stays 5.
    return v > 0x8001 ? v - 0x10000 : v;
}

void CopyDialogFrame::showAt (int x, int width)
{
    open = true;
    keepInFront (*this);
    setVisible (true);
    // The list moves first because paint frames listFrame. The new shift must be set before the
    // loop, since putAtHome reads it; the width comes from the argument, as the bounds change only
    // afterwards.
    list->moveFromHome (listXFor (layout, width), layout.listInPanel.y);
    listFrame = list->getBounds();
    shift = shiftFor (layout, width);
    for (const auto& p : placed)
        putAtHome (*p.control, p.home);
    setBounds (x, 0, width, dialogHeight);
    repaint();
    // JUCE expects a component to be on screen when it takes the focus, and Escape arrives only
    // with the focus here or in a child.
    if (isShowing())
        grabKeyboardFocus();
}

void CopyDialogFrame::postClose()
{
    // Only posts the request; the dialog stays open until something acts on it.
    postEvent (ControlEvents::make (13, 0, 0, 0, 0));
}

bool CopyDialogFrame::keyPressed (const juce::KeyPress& key)
{
    if (! key.isKeyCode (juce::KeyPress::escapeKey))
        return false;
    postClose();
    return true;
}

void CopyDialogFrame::buttonClicked (WynBut*, int buttonId)
{
    if (buttonId == 1111 || buttonId == 1113)
        postClose();
}

void CopyDialogFrame::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != list.get())
        return;
    for (auto event : list->takePendingEvents())
        listEvent (event);
}

void CopyDialogFrame::paint (juce::Graphics& g)
{
    if (! open)
        return;
    g.fillAll (juce::Colour (layout.fill));
    state.frameLook.drawThinFrame (g, listFrame.getX(), listFrame.getY(), listFrame.getWidth(), listFrame.getHeight());
    // A dialog without a detail area returns an empty rectangle and gets no second frame.
    if (const auto detail = detailFrame(); ! detail.isEmpty())
        state.frameLook.drawThinFrame (g, detail.getX(), detail.getY(), detail.getWidth(), detail.getHeight());
    g.setColour (juce::Colour (0xFFEEEEEE));
    g.setFont (kitFont (14.0f, juce::Font::bold));
    // The title is painted, not placed as a control, so it needs the shift added here to stay in
    // line with the rest.
    g.drawText (getTitle(), layout.title.translated (shift, 0), juce::Justification::centredLeft, false);
}
