/*
 * Puts the preset list in the middle of a dark panel and turns a press that reaches the panel, and
 * Escape or Return, into one change message.
 */
#include "APC_Container.h"

APC_Container::APC_Container (MidiCntrState* s) : state (s)
{
    setOpaque (true);
    setWantsKeyboardFocus (true);
    grid = std::make_unique<ArpPGrid> (s);
    addChildComponent (*grid);
    grid->listWidth = 330;
    grid->columnWidths = { 40, 160, 120, 0 };
    grid->rowHeight = rowHeight;
    grid->numberSize = 14.0f;
    grid->nameSize = 15.0f;
    grid->kindSize = 12.0f;
    grid->loadPresets();
    grid->setVisible (true);
    // setSize calls resized() at once, which uses the grid, so the grid must exist by now.
    setSize (600, 400);
}

APC_Container::~APC_Container() = default;

void APC_Container::resized()
{
    grid->setBounds ((getWidth() - gridWidth) / 2, (getHeight() - gridHeight) / 2, gridWidth, gridHeight);
}

void APC_Container::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xFF141618));
}

void APC_Container::mouseDown (const juce::MouseEvent&)
{
    sendChangeMessage();
}

bool APC_Container::keyPressed (const juce::KeyPress& key)
{
    // Other keys return false, so they pass on to the parent.
    if (! key.isKeyCode (juce::KeyPress::escapeKey) && ! key.isKeyCode (juce::KeyPress::returnKey))
        return false;
    sendChangeMessage();
    return true;
}
