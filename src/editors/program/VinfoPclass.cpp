#include "VinfoPclass.h"
#include "kit/KitFont.h"
#include "kit/PageButtons.h"
#include "kit/PagePicture.h"
#include "link/MidiCntrState.h"

namespace
{
// Where the value box sends: address bytes (9, row, n), n naming the row's byte.
constexpr int vptAddressByte = 9;
constexpr int controllerGroup = 2, entryValueGroup = 1;
constexpr int controllerColumn = 4, entryValueColumn = 5;
} // namespace

VinfoPclass::VinfoPclass (MidiCntrState& s) : state (s)
{
    PagePicture::keep (*this);
    setOpaque (true);

    grid = std::make_unique<vptGrid> (state);
    grid->setComponentID ("Parameter table");
    grid->setBounds (gridHome);
    addAndMakeVisible (*grid);
    grid->addChangeListener (this);

    const struct
    {
        const char* text;
        int id, x;
    } commands[] = { { "EDIT", editButtonId, 685 }, { "WRITE", writeButtonId, 780 }, { "CLOSE", closeButtonId, 875 } };
    for (const auto& c : commands)
    {
        auto& button = addCommandButton (*this, buttons, *this, c.text, c.id, { c.x, 620, 80, 32 });
        button.setTextColour (juce::Colours::white);
        button.setShowsToggleLamp (true);
        button.setComponentID (c.text);
    }
    // The table edits no program as a whole: only CLOSE is offered.
    buttons[0]->setVisible (false);
    buttons[1]->setVisible (false);

    valueBox = std::make_unique<OrvCont> (&state);
    addChildComponent (*valueBox);
    valueBox->setStyle (OrvCont::field, 0.0f, 0.0f, 86.0f, 40.0f);
    valueBox->addChangeListener (this);

    scroller = std::make_unique<LscrollClass>();
    scroller->setStyleAndBounds (LscrollClass::vertical, scrollerHome.getX(), scrollerHome.getY(), scrollerHome.getWidth(),
                                 scrollerHome.getHeight(), LscrollClass::dragSurface);
    scroller->maximum = 600;
    addAndMakeVisible (*scroller);
    scroller->addChangeListener (this);
}

VinfoPclass::~VinfoPclass()
{
    grid->removeChangeListener (this);
    valueBox->removeChangeListener (this);
    scroller->removeChangeListener (this);
}

void VinfoPclass::showForChannel (int ch, int x, int y, int width, int height)
{
    channel = juce::jlimit (0, 15, ch);
    open = true;
    keepInFront (*this);
    setVisible (true);
    grid->setChannel (channel);
    setBounds (x, y, width, height);
    repaint();
}

void VinfoPclass::hideWindow()
{
    open = false;
    parking.park (*this);
}

void VinfoPclass::postEvent (int ch, int value)
{
    postEvent (ControlEvents::makeValueEvent (rowActivated, 0, 11, ch, value));
}

std::array<VinfoPclass::Header, 5> VinfoPclass::headers()
{
    const int x = gridHome.getX();
    const auto& cx = vptGrid::columnX;
    return { { { "Unique ID#", x + cx[0], 100 },
               { "Virtual Parameter", x + cx[1], vptGrid::columnWidths[1] },
               { "Sub System", x + cx[2], vptGrid::columnWidths[2] },
               { "Assigned to:", x + cx[3], vptGrid::columnWidths[3] + vptGrid::columnWidths[4] },
               { "Entry Value", x + cx[5] - 10, 80 } } };
}

// Events -------------------------------------------------------------------------------------------

void VinfoPclass::buttonClicked (WynBut*, int buttonId)
{
    if (buttonId == closeButtonId)
        postEvent (channel, state.getChannelProgram (channel));
}

void VinfoPclass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == grid.get())
        handleGridEvents();
    else if (source == valueBox.get())
        handleBoxEvents();
    else if (source == scroller.get())
        grid->scrollTo (scroller->position);
}

void VinfoPclass::handleGridEvents()
{
    for (auto event : grid->takeEvents())
        if (event == vptGrid::cellChosen)
            editCell (grid->getSelectedRow(), grid->getSelectedColumn());
}

void VinfoPclass::editCell (int row, int column)
{
    if (column != controllerColumn && column != entryValueColumn)
        return;
    const bool controller = column == controllerColumn;
    // The chooser starts at the range's low end, not at the row's value.
    valueBox->setParameter (2, controller ? "MIDI CC" : "Entry Value", controller ? 1 : -1, 127, 783);
    valueBox->setAddress (1, controller ? controllerGroup : entryValueGroup, channel, 0, vptAddressByte, row, controller ? 2 : 1);
    valueBox->requestValueChooser();
}

void VinfoPclass::handleBoxEvents()
{
    for (auto event : valueBox->takePendingEvents())
    {
        const int kind = ControlEvents::kindOf (event);
        if (kind == valueChooserRequested)
        {
            // The hub opens the chooser; whatever the box queued after the request is dropped.
            postEvent (event);
            return;
        }
        if (kind == valueBoxEdited)
            storeBoxValue();
    }
}

void VinfoPclass::storeBoxValue()
{
    const auto& address = valueBox->getAddress();
    const int row = address.address2, value = valueBox->getValue();
    if (address.group != controllerGroup && address.group != entryValueGroup)
        return;
    {
        const juce::ScopedLock sl (state.stateLock);
        auto& buffer = *state.model.programEdit[channel];
        if (address.group == controllerGroup)
            buffer.setVptRowByte3 (row, value);
        else
            buffer.setVptRowByte2 (row, value);
        // The program's own lists again; the FX chains' parameter names stay.
        buffer.rereadProgramVirtualParameters();
        // A controller taken by another parameter: the knobs, their labels and the host's
        // parameter names follow it at once.
        if (address.group == controllerGroup)
            state.rebuildChannelCcTablesAfterAssignment (channel, value);
    }
    grid->repaint();
}

// Painting -------------------------------------------------------------------------------------------

void VinfoPclass::paint (juce::Graphics& g)
{
    FaceKey key;
    key.add ((juce::int64) (scale * 1000.0f)).addShown (buttons);
    face.draw (g, getWidth(), getHeight(), key.value, [this] (juce::Graphics& fg) { paintFace (fg); });
}

void VinfoPclass::paintFace (juce::Graphics& g)
{
    // Painted straight into the face, which is the panel's only kept picture.
    state.frameLook.paintFramedPanel (g, getWidth(), getHeight(), juce::Colour (panelShade));
    g.setColour (juce::Colour (titleColour));
    g.setFont (kitFont (14.0f * scale, juce::Font::bold));
    g.drawText ("Virtual Parameter Table", 44, 16, 200, 14, juce::Justification::centredLeft, false);
    g.setFont (kitFont (14.0f * scale));
    for (const auto& h : headers())
        g.drawText (h.text, h.x, 36, h.width, 14, juce::Justification::centred, false);
    drawButtonShadows (g, buttons);
}

void VinfoPclass::resized()
{
    // The grid paints the panel under its glass itself, from the face as this size shows it:
    // the face is composed here once, and the page's own paint then only copies it.
    if (grid == nullptr || getWidth() < 1 || getHeight() < 1)
        return;
    juce::Image page (juce::Image::RGB, getWidth(), getHeight(), false);
    {
        juce::Graphics g (page);
        paint (g);
    }
    grid->setBackgroundFrom (page);
}
