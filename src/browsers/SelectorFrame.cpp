/*
 * Runs a full-page picker in which filter buttons, keypad and knob act on a list and the list's
 * events are passed on to the owner. Clicks arrive in buttonClicked, which sorts them by the array
 * that holds the button; list and knob changes arrive in changeListenerCallback. A derived class
 * adds its buttons and, if it has a list, calls replaceGrid before the page is shown, because
 * layoutPanel places what exists at that moment. The shown flag, switched by showAt and
 * hideSelector, decides whether paint draws.
 */
#include "SelectorFrame.h"
#include "link/MidiCntrState.h"
#include "kit/PageId.h"
#include "kit/PageParking.h"

namespace
{
// The family's look: white text, no lamp, the pressed look on.
void giveSelectorLook (WynBut& button)
{
    button.noPressedLook = false;
    button.setTextColour (juce::Colour (0xFFFFFFFF));
    button.setShowsToggleLamp (false);
}

constexpr int selectorAllFilterId = 200;
constexpr int selectorKnobHeight = 120;
} // namespace

SelectorFrame::SelectorFrame (MidiCntrState& s, const SelectorLayout& l) : state (s), layout (l)
{
    display = std::make_unique<LCD_Comp> (layout.displayStyle, layout.displayWidth, layout.displayHeight);
    display->setPositionAndScale (0, 0, 1.0f);
    display->setContent (0, 0, 0, {}, {}, {}, {});
    addAndMakeVisible (*display);
    buildKnob();
    // The keypad starts without a list and gets one from replaceGrid. Its callback calls setFilter
    // directly instead of pressFilter, so litFilter is not updated on this path.
    keypad = std::make_unique<BrowserKeypad> (*display, [this] { setFilter (4, 0); });
    keypad->build (*this, *this, layout.keypad);
    for (auto* key : keypad->buttons)
        giveSelectorLook (*key);
}

SelectorFrame::~SelectorFrame()
{
    // The members are destroyed after this body, so knob and list still exist here. The list is
    // null when replaceGrid was never called.
    knob->removeChangeListener (this);
    if (grid != nullptr)
        grid->removeChangeListener (this);
}

void SelectorFrame::buildKnob()
{
    knob = std::make_unique<BigKnob>();
    // The knob is given a picture of the framed panel as its background. The inner scope ends the
    // Graphics object first, so the drawing is finished before the image is handed over.
    juce::Image under (juce::Image::ARGB, 200, 200, true);
    {
        juce::Graphics g (under);
        state.frameLook.drawDarkFramedPanel (g, 0, 0, 200, 200);
    }
    knob->setBackgroundFrom (under);
    knob->setHomeBounds (0, 0, selectorKnobHeight);
    addAndMakeVisible (*knob);
    knob->addChangeListener (this);
}

WynBut& SelectorFrame::addFilterButton (const juce::String& text, int buttonId, juce::Rectangle<int> bounds, bool listened)
{
    auto* button = filterButtons.add (new WynBut (text, buttonId, false, 12.0f, 20));
    giveSelectorLook (*button);
    if (listened)
        button->addListener (this);
    button->setHomeBounds (bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight());
    // Kept index for index with filterButtons; layoutPanel adds the panel's x to these places on
    // each show, so they must stay relative to the panel.
    filterPlaces.add (bounds.getPosition());
    addAndMakeVisible (button);
    // The button at the lit index starts lit.
    button->setToggleState (filterButtons.size() - 1 == litFilter);
    return *button;
}

WynBut& SelectorFrame::addCommandButton (const juce::String& text, int buttonId, juce::Rectangle<int> bounds)
{
    auto* button = commandButtons.add (new WynBut (text, buttonId, false, 12.0f, 20));
    giveSelectorLook (*button);
    button->addListener (this);
    button->setHomeBounds (bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight());
    commandPlaces.add (bounds.getPosition());
    addAndMakeVisible (button);
    return *button;
}

void SelectorFrame::replaceGrid (const ObjBank& bank)
{
    if (grid != nullptr)
        grid->removeChangeListener (this);
    // The keypad lets go of the old list before it is deleted and gets the new one at the end,
    // when it is set up. The kept filter is not applied to the new list here; that takes another
    // setFilter call.
    keypad->setGrid (nullptr);
    grid.reset();
    grid = std::make_unique<WynGrid> (bank);
    // The default layout brings columns of its own, so the selector's come after it.
    grid->setDefaultLayout();
    const int widths[] = { 50, 180 };
    grid->setColumnWidths (widths, 2);
    grid->setDefaultColours();
    grid->setHomeBounds (0, layout.list.getWidth(), layout.list.getHeight());
    grid->addChangeListener (this);
    addAndMakeVisible (*grid);
    keypad->setGrid (grid.get());
}

void SelectorFrame::setFilter (int mode, int value)
{
    filterMode = mode;
    filterValue = value;
    // Without a list the mode and value are just remembered.
    if (grid != nullptr)
        grid->setFilter (value, mode);
}

void SelectorFrame::showAt (int x, int y, int width, int height)
{
    shown = true;
    keepInFront (*this);
    makePageCurrent (state, layout.pageId);
    // The panel may start left of the page: a width of 1000 and a panel of 800 give x 100, while a
    // width of 700 gives x -50.
    panel = { panelX (width, layout.panelWidth), 0, layout.panelWidth, layout.panelHeight };
    layoutPanel();
    setVisible (true);
    setBounds (x, y, width, height);
    repaint();
}

void SelectorFrame::layoutPanel()
{
    const int px = panel.getX();
    display->moveFromHome (px + layout.displayAt.x, layout.displayAt.y);
    if (grid != nullptr)
        grid->moveFromHome (px + layout.list.getX(), layout.list.getY());
    knob->moveFromHome (px + layout.knobAt.x, layout.knobAt.y);
    keypad->place (layout.keypad.movedRight (px));
    for (int i = 0; i < filterButtons.size(); ++i)
        filterButtons[i]->setPosition (px + filterPlaces[i].x, filterPlaces[i].y);
    for (int i = 0; i < commandButtons.size(); ++i)
        commandButtons[i]->setPosition (px + commandPlaces[i].x, commandPlaces[i].y);
    // An empty frame tells paint that there is no list to draw a frame around. It is read after
    // the list has been moved, so that it holds the final place.
    listFrame = grid != nullptr ? grid->getBounds() : juce::Rectangle<int>();
    backdrop = { display->getX(), display->getY(), layout.backdropWidth, layout.backdropHeight };
}

void SelectorFrame::hideSelector()
{
    // Bounds equal to the parking place are not saved, so hiding twice does not overwrite the
    // place that showSelector returns to.
    if (layout.savesBounds && getBounds() != layout.parkedAt)
        savedBounds = getBounds();
    shown = false;
    setVisible (false);
    setBounds (layout.parkedAt);
}

void SelectorFrame::showSelector()
{
    // Needs an earlier hideSelector with layout.savesBounds set, since nothing else in this class
    // fills savedBounds.
    setBounds (savedBounds);
    showAt (savedBounds.getX(), savedBounds.getY(), savedBounds.getWidth(), savedBounds.getHeight());
    setVisible (true);
}

void SelectorFrame::pressFilter (int index)
{
    // The old button goes off before the new one goes on, so pressing the lit button again leaves
    // it lit.
    filterButtons[litFilter]->setToggleState (false);
    litFilter = index;
    filterButtons[index]->setToggleState (true);
    // The id carries the filter: below 100 it is the value for mode 1, from 100 to 199 it is mode
    // 2 with 100 taken off, and 200 is mode 4. Id 112 thus gives setFilter (2, 12). An id above
    // 200 moves the light and leaves the filter alone.
    const int id = filterButtons[index]->buttonId;
    if (id < 100)
        setFilter (1, id);
    else if (id == selectorAllFilterId)
        setFilter (4, 0);
    else if (id < selectorAllFilterId)
        setFilter (2, id - 100);
}

void SelectorFrame::postOwnEvent()
{
    postEvent (ControlEvents::make (13, 0, 0, 0, 0));
}

void SelectorFrame::buttonClicked (WynBut* source, int buttonId)
{
    // By list, not by id: a step key and ALL share 200, and commands may share 0.
    if (keypad->isKey (source))
        keypad->press (buttonId);
    else if (const int filter = filterButtons.indexOf (source); filter >= 0)
        pressFilter (filter);
    else if (const int command = commandButtons.indexOf (source); command >= 0)
        commandClicked (command);
}

void SelectorFrame::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (grid != nullptr && source == grid.get())
    {
        // Change messages are asynchronous and several can merge into one, so the events are
        // collected in pending instead of being tied to single messages.
        for (auto event : grid->takePendingEvents())
            pending.add (event);
        sendChangeMessage();
    }
    else if (source == knob.get())
        keypad->step (knob->getDirection());
}

void SelectorFrame::paint (juce::Graphics& g)
{
    if (! shown)
        return;
    g.fillAll (juce::Colour (0xFF191919));
    state.frameLook.drawDarkFramedPanel (g, panel.getX(), panel.getY(), panel.getWidth(), panel.getHeight());
    if (! listFrame.isEmpty())
        state.frameLook.drawThinFrame (g, listFrame.getX(), listFrame.getY(), listFrame.getWidth(), listFrame.getHeight());
    // The backdrop is centred on the display: its corner lies half the size difference before it.
    g.setColour (juce::Colour (0xFF000000));
    g.fillRect (backdrop.getX() - (layout.backdropWidth - display->getWidth()) / 2,
                backdrop.getY() - (layout.backdropHeight - display->getHeight()) / 2, layout.backdropWidth,
                layout.backdropHeight);
    // A parent paints before its children, so the shadows drawn here end up beneath the buttons.
    for (auto* list : { &keypad->buttons, &filterButtons, &commandButtons })
        for (auto* button : *list)
            button->drawDropShadow (g, 0, 0, 2.0f, 3.0f);
}
