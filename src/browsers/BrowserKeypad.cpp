/*
 * Builds and places the browsers' buttons and runs a number pad whose digits collect in the
 * display until Enter selects that number in a grid. The pad's buttons are found by array
 * position, the twelve number keys first, then plus and minus, so creation order matters. A press
 * arrives as a key id and acts on the display or the grid; without a grid, Enter and the step keys
 * do nothing.
 */
#include "BrowserKeypad.h"

#include "kit/BigKnob.h"
#include "kit/FeelAndLook.h"
#include "kit/PageButtons.h"

namespace
{
struct BrowserKeypadKey
{
    const char* text;
    int id;
};
// The array order that the owners' lookups rely on.
constexpr BrowserKeypadKey browserKeypadNumberKeys[] = { { "1", 1 }, { "2", 2 }, { "3", 3 }, { "4", 4 },      { "5", 5 },
                                           { "6", 6 }, { "7", 7 }, { "8", 8 }, { "9", 9 },      { "Clear", BrowserKeypad::clearKey },
                                           { "0", 0 }, { "Enter", BrowserKeypad::enterKey } };
constexpr int browserKeypadNumberKeyCount = (int) (sizeof (browserKeypadNumberKeys) / sizeof (browserKeypadNumberKeys[0]));
} // namespace

WynBut& addBrowserButton (juce::Component& page, juce::OwnedArray<WynBut>& buttons, wynbutListener& listener,
                          const juce::String& text, int buttonId, juce::Rectangle<int> bounds, float fontHeight)
{
    // Passing the address picks the pointer overload, so this does not call itself.
    return addBrowserButton (page, buttons, &listener, text, buttonId, bounds, fontHeight);
}

WynBut& addBrowserButton (juce::Component& page, juce::OwnedArray<WynBut>& buttons, wynbutListener* listener,
                          const juce::String& text, int buttonId, juce::Rectangle<int> bounds, float fontHeight)
{
    auto& button = addCommandButton (page, buttons, listener, text, buttonId, bounds, fontHeight);
    button.setTextColour (juce::Colour (0xFFFFFFFF));
    button.setShowsToggleLamp (true);
    return button;
}

void placeBrowserButtons (juce::OwnedArray<WynBut>& buttons, const BrowserButtonPlace* places)
{
    // The table needs at least one place per button, in the same order; its length is not checked
    // here.
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setHomeBounds (places[i].bounds.getX(), places[i].bounds.getY(), places[i].bounds.getWidth(),
                                   places[i].bounds.getHeight());
}

void setKnobPanelBackground (BigKnob& knob, FeelAndLook& look)
{
    juce::Image panel (juce::Image::ARGB, 200, 200, true);
    {
        // The inner scope ends the drawing context before the knob is given the picture, so the
        // drawing is finished by then.
        juce::Graphics pg (panel);
        look.drawDarkFramedPanel (pg, 0, 0, 200, 200);
    }
    knob.setBackgroundFrom (panel);
}

BrowserKeypad::BrowserKeypad (LCD_Comp& d, WynGrid& g, std::function<void()> all)
    : display (d), grid (&g), listAll (std::move (all))
{
}

BrowserKeypad::BrowserKeypad (LCD_Comp& d, std::function<void()> all) : display (d), listAll (std::move (all)) {}

void BrowserKeypad::build (juce::Component& page, wynbutListener& listener, const Layout& layout)
{
    buildKeys (page, buttons, &listener, layout);
}

void BrowserKeypad::place (const Layout& layout)
{
    placeKeys (buttons, layout);
}

void BrowserKeypad::buildKeys (juce::Component& page, juce::OwnedArray<WynBut>& buttons, wynbutListener* listener,
                               const Layout& layout)
{
    for (const auto& key : browserKeypadNumberKeys)
        addBrowserButton (page, buttons, listener, key.text, key.id, {}, layout.keyFont);
    addBrowserButton (page, buttons, listener, "+", stepForwardKey, {}, layout.stepFont);
    addBrowserButton (page, buttons, listener, "-", stepBackKey, {}, layout.stepFont);
    placeKeys (buttons, layout);
}

void BrowserKeypad::placeKeys (juce::OwnedArray<WynBut>& buttons, const Layout& layout)
{
    // Three keys to a row: index 10, the 0 key, lands in column 1 of row 3, counting from 0. No
    // other button may stand before the keys in the array.
    for (int i = 0; i < browserKeypadNumberKeyCount && i < buttons.size(); ++i)
        buttons[i]->setHomeBounds (layout.x + layout.columnPitch * (i % 3), layout.y + layout.rowPitch * (i / 3),
                                   layout.keyWidth, layout.keyHeight);
    // Without both step keys in the array, neither is placed.
    if (buttons.size() < browserKeypadNumberKeyCount + 2)
        return;
    buttons[browserKeypadNumberKeyCount]->setHomeBounds (layout.stepForward.x, layout.stepForward.y, layout.stepWidth,
                                                  layout.stepHeight);
    buttons[browserKeypadNumberKeyCount + 1]->setHomeBounds (layout.stepBack.x, layout.stepBack.y, layout.stepWidth,
                                                      layout.stepHeight);
}

// With 12 typed, digit 5 gives 125; a number that already has maxDigits digits stays as it is.
// Below 1 the digit replaces the value, so no leading zero is kept.
int BrowserKeypad::appendDigit (int typed, int digit)
{
    if (typed < 1)
        return digit;
    const auto text = juce::String (typed);
    if (text.length() >= maxDigits)
        return typed;
    return (text + juce::String (digit)).getIntValue();
}

void BrowserKeypad::press (int keyId)
{
    if (keyId >= 0 && keyId <= 9)
    {
        // A 0 pressed before any other digit gives 0 and is not shown.
        if (const int typed = appendDigit (display.getTypedNumber(), keyId); typed > 0)
            display.showEditNumber (typed);
    }
    else if (keyId == clearKey)
    {
        display.clearEditNumber();
    }
    else if (keyId == enterKey)
    {
        if (grid == nullptr)
            return;
        // The callback runs first, so the number is looked up in the grid as the callback leaves
        // it. It must be set, because calling an empty std::function throws.
        listAll();
        grid->selectById (display.getTypedNumber(), true);
    }
    else if (keyId == stepBackKey || keyId == stepForwardKey)
    {
        step (keyId == stepForwardKey ? 1 : -1);
    }
}

void BrowserKeypad::step (int direction)
{
    if (grid != nullptr)
        grid->moveSelection (direction);
}
