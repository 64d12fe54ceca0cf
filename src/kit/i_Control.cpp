/*
 * Lets the user choose a value for one box from a list, a slider or a keypad. showForBox fills the
 * controls from the box without setting anything. Row picks, ENTER and INC/DEC go through the
 * list, which posts an event; the slider broadcasts its position. Both arrive in
 * changeListenerCallback, which calls pickValue to set the box. Row number and slider position are
 * the same number, which is how the two are kept in step.
 */
#include "i_Control.h"

#include "KitFont.h"
#include "OrvCont.h"
#include "link/LinkEvents.h"

namespace
{
constexpr int enterKey = 100, minusKey = -1, clearKey = 99, decKey = 200, incKey = 201;

/** A list event's value: its low 16 bits, read the way the link reads values. */
int valueOfListEvent (ControlEvent e)
{
    return LinkEvents::valueOf ((juce::uint64) ControlEvents::valueOf (e));
}
} // namespace

const std::vector<i_Control::KeyPlace>& i_Control::keyPlaces()
{
    // Built once, at the first call. The order matters: the constructor creates the buttons in
    // this order and layOut pairs them with the entries by index.
    static const std::vector<KeyPlace> places = [] {
        std::vector<KeyPlace> p;
        const char* captions[4][3] = { { "1", "2", "3" }, { "4", "5", "6" }, { "7", "8", "9" }, { "-", "0", "C" } };
        const int ids[4][3] = { { 1, 2, 3 }, { 4, 5, 6 }, { 7, 8, 9 }, { minusKey, 0, clearKey } };
        const int rows[4] = { 550, 598, 646, 694 };
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 3; ++column)
                p.push_back ({ captions[row][column], ids[row][column], 12.0f, 30 + 48 * column, rows[row], 40, 40 });
        p.push_back ({ "INC", incKey, 15.0f, 194, 598, 40, 40 });
        p.push_back ({ "DEC", decKey, 15.0f, 194, 646, 40, 40 });
        p.push_back ({ "ENTER", enterKey, 12.0f, 184, 694, 60, 40 });
        return p;
    }();
    return places;
}

i_Control::i_Control (MidiCntrState* linkState)
{
    // The link state is the hub's to hand in; the chooser reaches the model through the box.
    juce::ignoreUnused (linkState);
    addAndMakeVisible (backing);
    // Added without being shown, because the chooser starts in list mode.
    addChildComponent (slider);
    for (auto* label : { &nameLabel, &valueLabel, &entryLabel })
    {
        setupLabel (*label);
        addAndMakeVisible (*label);
    }
    // Rows of 30 pixels in a list 480 high make 16 visible rows.
    list.setMetrics (30, 10, 15);
    list.setColours ({});
    addAndMakeVisible (list);
    for (const auto& place : keyPlaces())
    {
        auto key = std::make_unique<WynBut> (place.caption, place.buttonId, false, place.fontHeight, 20);
        key->addListener (this);
        addAndMakeVisible (*key);
        keypad.push_back (std::move (key));
    }
    modeButton.addListener (this);
    addAndMakeVisible (modeButton);
    list.addChangeListener (this);
    slider.addChangeListener (this);
    slider.place (panelLeft() + 100);
    layOut();
}

i_Control::~i_Control()
{
    list.removeChangeListener (this);
    slider.removeChangeListener (this);
}

void i_Control::setupLabel (juce::Label& label)
{
    label.setFont (kitFont (15.0f));
    label.setJustificationType (juce::Justification::centred);
    label.setColour (juce::Label::textColourId, juce::Colour (labelColour));
    label.setEditable (false);
    // Clicks on a label pass through to what lies behind it.
    label.setInterceptsMouseClicks (false, false);
}

WynBut* i_Control::getKey (int buttonId) const
{
    for (auto& key : keypad)
        if (key->buttonId == buttonId)
            return key.get();
    return nullptr;
}

void i_Control::resized()
{
    layOut();
}

void i_Control::layOut()
{
    // Every x below counts from the panel's left edge. A window 1280 wide puts that edge at 1000;
    // widths below 1024 count as 1024 and give 744.
    const int left = panelLeft();
    slider.place (left + 100);
    nameLabel.setBounds (left + 10, 15, columnWidth, 20);
    valueLabel.setBounds (left + 10, 35, columnWidth, 20);
    entryLabel.setBounds (left + 2, 35, 50, 20);
    list.setPlacement (left + 10, columnWidth);
    for (size_t i = 0; i < keypad.size(); ++i)
    {
        const auto& place = keyPlaces()[i];
        keypad[i]->setHomeBounds (left + place.x, place.y, place.width, place.height);
    }
    modeButton.setHomeBounds (left + 184, 558, 60, 25);
    backing.place (left + 8, columnWidth + 8);
}

void i_Control::showForBox (int width, int height, OrvCont* newBox)
{
    setBounds (0, 0, width, height);
    // JUCE ignores setAlwaysOnTop when the flag does not change. Clearing it first makes the
    // second call take effect and bring the chooser in front of its siblings again.
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    shown = true;
    setVisible (true);
    // JUCE expects a component to be showing when it asks for the keyboard focus.
    if (isShowing())
        grabKeyboardFocus();
    box = newBox;
    if (box == nullptr)
        return;

    juce::StringArray texts;
    juce::Array<int> values;
    box->fillValueList (texts, values);
    // The order counts here: setItems selects the box's current value without posting, its count
    // gives the slider's maximum, and only then can the slider be moved, since its position is
    // clamped to that maximum.
    list.setItems (texts, values, box->getValue());
    slider.setMaximum (list.getCount() - 1);
    moveSliderToSelection();
    nameLabel.setText (box->getLabel(), juce::dontSendNotification);
    valueLabel.setText (box->getValueText(), juce::dontSendNotification);
    repaint();
}

void i_Control::hideChooser()
{
    // The box pointer is kept, so list events handled after the hiding still reach the box.
    setBounds (-500, -500, 50, 50);
    shown = false;
    setVisible (false);
}

void i_Control::pickValue (int value)
{
    if (box == nullptr)
        return;
    box->setValueAndNotify (value, true, true);
    // The text is read back after the setting, so the label shows what the box now holds.
    valueLabel.setText (box->getValueText(), juce::dontSendNotification);
}

void i_Control::moveSliderToSelection()
{
    // Moved without a broadcast, since one would come back as another pick. With no row selected,
    // index -1 becomes position 0.
    slider.setPosition (juce::jmax (0, juce::jmin (list.getSelectedIndex(), slider.getMaximum())), false);
}

void i_Control::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &list)
    {
        // A pick may hide the chooser; the rest of the list's events still count.
        for (auto event : list.takePendingEvents())
        {
            pickValue (valueOfListEvent (event));
            if (ControlEvents::kindOf (event) == ControlEventKind::rowActivated)
                hideChooser();
        }
    }
    else if (source == &slider)
    {
        // A position that names no row (an empty list) picks nothing.
        const int row = slider.getPosition();
        if (list.isItemRow (row))
            pickValue (list.valueOfRow (row));
    }
}

void i_Control::mouseDown (const juce::MouseEvent& e)
{
    // Only a press on the chooser itself, left of the panel, closes it; presses on its children
    // have another eventComponent.
    if (e.eventComponent == this && e.x < panelLeft())
        hideChooser();
}

bool i_Control::keyPressed (const juce::KeyPress& key)
{
    // Returning false leaves the key to be handled elsewhere.
    if (! shown)
        return false;
    if (key.isKeyCode (juce::KeyPress::escapeKey))
        hideChooser();
    else if (key.isKeyCode (juce::KeyPress::returnKey))
        handleKey (enterKey);
    else
        return false;
    return true;
}

void i_Control::buttonClicked (WynBut* source, int buttonId)
{
    // Told apart by pointer, because the mode button has the id 200, the same as DEC.
    if (source == &modeButton)
        toggleMode();
    else
        handleKey (buttonId);
}

// The mode being left hands its row to the one being entered, without posting. The caption names
// the mode that the next press leads to.
void i_Control::toggleMode()
{
    if (sliderMode == 0)
    {
        sliderMode = 1;
        modeButton.text = "LIST";
        moveSliderToSelection();
        slider.setVisible (true);
        list.setVisible (false);
    }
    else
    {
        sliderMode = 0;
        modeButton.text = "SLIDER";
        slider.setVisible (false);
        list.setVisible (true);
        list.selectIndex (slider.getPosition(), false);
    }
    modeButton.repaint();
}

void i_Control::handleKey (int key)
{
    const auto entry = entryLabel.getText();
    switch (key)
    {
        case enterKey:
            if (entry.isEmpty())
                return;
            // The number as typed, sign included: a negative value is looked up as such.
            list.selectValue (entry.getIntValue());
            moveSliderToSelection();
            entryLabel.setText ({}, juce::dontSendNotification);
            return;
        case minusKey:
            // Turns 12 into -12 and back. An empty entry becomes 0, which the next digit replaces.
            entryLabel.setText (juce::String (-entry.getIntValue()), juce::dontSendNotification);
            return;
        case clearKey:
            entryLabel.setText ({}, juce::dontSendNotification);
            return;
        case decKey:
        case incKey:
            list.step (key == incKey ? 1 : -1);
            moveSliderToSelection();
            return;
        default:
            if (key >= 0 && key <= 9)
                typeDigit (key);
            return;
    }
}

void i_Control::typeDigit (int digit)
{
    auto entry = entryLabel.getText();
    const int number = entry.getIntValue();
    // An entry that reads as 0 is dropped before the digit is added, so no leading zeros build up:
    // 0 followed by 5 gives 5.
    if (number == 0)
        entry.clear();
    const int digitsOfCount = juce::String (list.getCount()).length();
    // One digit more than the row count has, and one place more for a minus sign. With 128 rows
    // the entry takes four digits, or five characters when negative; further digits are ignored.
    const int limit = digitsOfCount + (number < 0 ? 2 : 1);
    if (entry.length() < limit)
        entry << digit;
    entryLabel.setText (entry, juce::dontSendNotification);
}

void i_Control::paint (juce::Graphics& g)
{
    if (! shown)
        return;
    // The veil covers the whole component, so the window stays visible but dimmed beside the
    // panel.
    g.fillAll (juce::Colour (veilColour));
    const juce::Rectangle<float> panel ((float) panelLeft(), 10.0f, 280.0f, 748.0f);
    g.setColour (juce::Colour (panelColour));
    g.fillRoundedRectangle (panel, 10.0f);
    g.setColour (juce::Colour (outlineColour));
    g.drawRoundedRectangle (panel, 10.0f, 3.0f);
}
