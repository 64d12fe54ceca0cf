/*
 * Builds the bar's buttons and turns their presses, and drags on the bar itself, into codes for
 * the owner. Each handler stores its values first and then broadcasts synchronously, so listeners
 * read `command` while the handler is still running. Tabs report their button id, the settings
 * button passes on its own code, and a drag reports 123.
 */
#include "AppBar.h"

namespace
{
struct Tab
{
    const char* text;
    int id;
    juce::Rectangle<int> bounds;
};

// PROGRAM and MULTI must stay the first two rows, because `programTab` and `multiTab` index the
// tabs in this order.
const Tab tabTable[] = {
    { "PROGRAM", 301, { 40, 12, 96, 44 } },  { "MULTI", 302, { 141, 12, 96, 44 } },
    { "MIDI", 77, { 484, 12, 66, 44 } },     { "KEYS", 967, { 555, 12, 66, 44 } },
    { "MIXER", 816, { 262, 12, 96, 44 } },   { "CONTROLS", 817, { 363, 12, 96, 44 } },
    { "ABOUT", 888, { 626, 12, 66, 44 } },
};
} // namespace

AppBar::AppBar (MidiCntrState& s) : state (s)
{
    settingsButton = std::make_unique<AppSetBarBut> (state);
    settingsButton->setBounds (2, 18, 36, 36);
    addAndMakeVisible (*settingsButton);
    settingsButton->addChangeListener (this);

    for (const auto& t : tabTable)
    {
        auto* tab = tabs.add (new WynBut (t.text, t.id, true, 13.0f, 20));
        tab->setTextColour (juce::Colour (0xFFEEEEEE));
        tab->setHomeBounds (t.bounds.getX(), t.bounds.getY(), t.bounds.getWidth(), t.bounds.getHeight());
        tab->addListener (this);
        addAndMakeVisible (tab);
    }
    // Only the mode tabs show whether their mode is on.
    tabs[programTab]->setShowsToggleLamp (true);
    tabs[multiTab]->setShowsToggleLamp (true);

    captionButtons = std::make_unique<WinMovCan> (true, true, true);
    addAndMakeVisible (*captionButtons);
    setMouseCursor (juce::MouseCursor::DraggingHandCursor);
    // Comes last because it triggers `resized()`, which uses `captionButtons`; at width 1024 they
    // span x = 948 to 1002.
    setSize (1024, 64);
}

AppBar::~AppBar()
{
    settingsButton->removeChangeListener (this);
}

void AppBar::paint (juce::Graphics& g)
{
    for (auto* tab : tabs)
        tab->drawDropShadow (g, 0, 0, 2.0f, 3.0f);
    g.setColour (juce::Colour (0x6C000000));
    g.fillRect (getWidth() - 20, 0, 20, 20);
}

void AppBar::resized()
{
    captionButtons->setBounds (getWidth() - 76, 4, 54, 22);
}

// Only remembers where the press began, in the bar's own coordinates; nothing is broadcast until
// the mouse moves.
void AppBar::mouseDown (const juce::MouseEvent& e)
{
    pressX = e.x;
    pressY = e.y;
}

void AppBar::mouseDrag (const juce::MouseEvent& e)
{
    dragX = e.x;
    dragY = e.y;
    command = 123;
    sendSynchronousChangeMessage();
}

void AppBar::buttonClicked (WynBut*, int buttonId)
{
    command = buttonId;
    sendSynchronousChangeMessage();
}

void AppBar::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == settingsButton.get())
    {
        command = settingsButton->code;
        sendSynchronousChangeMessage();
    }
}

// Matches the ids from the table, so 816 finds MIXER, while the drag code 123 finds nothing.
WynBut* AppBar::findTab (int buttonId) const
{
    for (auto* tab : tabs)
        if (tab->buttonId == buttonId)
            return tab;
    return nullptr;
}
