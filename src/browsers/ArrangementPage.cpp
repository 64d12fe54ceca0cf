/*
 * Builds the page in two stages: the constructor wires up the list and preview, then derived
 * classes add buttons and supply their places. Layout and list changes call back into the derived
 * class through pure virtual methods, which must not run during this constructor.
 */
#include "ArrangementPage.h"

ArrangementPage::ArrangementPage (std::unique_ptr<WynFile> listView) : list (std::move (listView))
{
    addChildComponent (*list);
    list->addChangeListener (this);
    preview = std::make_unique<LibPreview>();
    addChildComponent (*preview);

    // Integer division rounds the height down to a multiple of 34: 580 / 34 gives 17, so the list
    // gets 578 pixels.
    list->setListBounds (((600 - 20) / 34) * 34);
    list->setVisible (true);
    list->backgroundColour = backgroundColour;
}

ArrangementPage::~ArrangementPage()
{
    list->removeChangeListener (this);
}

void ArrangementPage::addButtons (const ButtonRow* rows, int count, bool shown)
{
    for (int i = 0; i < count; ++i)
    {
        auto* b = buttons.add (new LibBut (rows[i].caption, rows[i].id, 12.0f));
        if (shown)
            addAndMakeVisible (b);
        else
            addChildComponent (b);
        b->addListener (this);
    }
}

void ArrangementPage::setButtonVisible (int index, bool shouldBeVisible)
{
    // The index must name a button already added, since the array returns null for any other.
    if (buttons[index]->isVisible() != shouldBeVisible)
        buttons[index]->setVisible (shouldBeVisible);
}

void ArrangementPage::changeListenerCallback (juce::ChangeBroadcaster*)
{
    list->takePendingEvents();
    updateButtons();
    showPreview();
}

void ArrangementPage::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (backgroundColour));
    g.setColour (juce::Colour (lineColour));
    g.fillRect (0, 4, getWidth(), 2);
}

void ArrangementPage::resized()
{
    list->setListBounds (((getHeight() - 20) / 34) * 34);
    for (int i = 0; i < buttons.size(); ++i)
    {
        const auto p = placeOfButton (i, getWidth(), getHeight());
        buttons[i]->place (p.x, p.y);
    }
    if (auto* panel = getPanel(); panel != nullptr && panel->isVisible())
        panel->setBounds (getLocalBounds());
    updateButtons();
}
