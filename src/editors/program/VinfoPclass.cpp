#include "VinfoPclass.h"
#include "shell/PageParking.h"
#include "kit/KitFont.h"
#include "shell/PageButtons.h"
#include "link/MidiCntrState.h"

VinfoPclass::VinfoPclass (MidiCntrState& s) : state (s)
{
    setOpaque (true);
    writeButton = &addCommandButton (*this, buttons, *this, "WRITE", 969, { 780, 620, 80, 32 });
    closeButton = &addCommandButton (*this, buttons, *this, "CLOSE", 1111, { 875, 620, 80, 32 });
    // Until the table's rows are built: one button asks for the chooser over the value box.
    valueButton = &addCommandButton (*this, buttons, *this, "VALUE", 0, { 685, 620, 80, 32 });

    valueBox = std::make_unique<OrvCont> (&state);
    valueBox->setParameter (0, "Entry Value", 0, 127, 0);
    valueBox->setStyle (0, 0.0f, 0.0f, 86.0f, 40.0f);
    valueBox->addChangeListener (this);
    addChildComponent (*valueBox);
}

VinfoPclass::~VinfoPclass()
{
    valueBox->removeChangeListener (this);
}

void VinfoPclass::showForChannel (int ch, int x, int y, int width, int height)
{
    channel = ch;
    open = true;
    keepInFront (*this);
    setVisible (true);
    setBounds (x + (width - panelWidth) / 2, y, panelWidth, height);
    repaint();
}

void VinfoPclass::hideWindow()
{
    parking.park (*this);
    open = false;
}

void VinfoPclass::post (int kind)
{
    postEvent (ControlEvents::makeValueEvent (kind, 0, 11, channel, state.getChannelProgram (channel)));
}

void VinfoPclass::buttonClicked (WynBut* source, int)
{
    if (source == closeButton)
        post (13);
    else if (source == writeButton)
        post (20);
    else if (source == valueButton)
        postEvent (ControlEvents::makeChooserRequest (valueBox->getAddress().paramId, channel));
}

void VinfoPclass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != valueBox.get())
        return;
    for (auto event : valueBox->takePendingEvents())
        if (ControlEvents::kindOf (event) == valueChooserRequested)
            postEvent (event);
}

void VinfoPclass::paint (juce::Graphics& g)
{
    state.frameLook.drawFramedPanel (g, getWidth(), getHeight(), juce::Colour (0xFF000000));
    g.setColour (juce::Colour (0xFFDDDDDD));
    g.setFont (kitFont (14.0f, juce::Font::bold));
    g.drawText ("Virtual Parameter Table", 44, 16, 200, 14, juce::Justification::centredLeft, false);
    drawButtonShadows (g, buttons);
}
