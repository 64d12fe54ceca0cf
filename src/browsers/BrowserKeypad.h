#pragma once

#include "kit/LCD_Comp.h"
#include "kit/WynBut.h"
#include "kit/WynGrid.h"

#include <functional>

class BigKnob;
class FeelAndLook;

/** A browser's number keypad: "1" to "9", "Clear", "0", "Enter", "+" and "-", with the
    number being typed held by the browser's display (its edit mode) and chosen in the
    browser's grid. The knob steps the grid the same way. Message thread only. */
class BrowserKeypad
{
public:
    enum KeyId
    {
        clearKey = 99,
        enterKey = 100,
        stepBackKey = 200,
        stepForwardKey = 201
    };
    static constexpr int maxDigits = 4;

    /** Where a browser puts its keys: the twelve number keys in rows of three from
        (x, y) at the pitch; the step keys "+" and "-" at their own places. */
    struct Layout
    {
        int x, y, columnPitch, rowPitch, keyWidth, keyHeight;
        juce::Point<int> stepBack, stepForward;
        int stepWidth, stepHeight;
        float keyFont = 12.0f, stepFont = 15.0f;

        /** The same layout moved right by dx. */
        Layout movedRight (int dx) const
        {
            auto moved = *this;
            moved.x += dx;
            moved.stepBack.x += dx;
            moved.stepForward.x += dx;
            return moved;
        }
    };

    /** `listAll` switches the browser to all its objects, as "Enter" does first. */
    BrowserKeypad (LCD_Comp& display, WynGrid& grid, std::function<void()> listAll);
    /** For a page whose grid comes later (and is replaced): keys do nothing without one. */
    BrowserKeypad (LCD_Comp& display, std::function<void()> listAll);
    void setGrid (WynGrid* newGrid) { grid = newGrid; }

    /** Builds the keys in the order "1" to "9", "Clear", "0", "Enter", "+", "-", each a
        page button with the listener, placed and shown on the page. */
    void build (juce::Component& page, wynbutListener& listener, const Layout& layout);
    /** Places the keys at the layout's positions again. */
    void place (const Layout& layout);

    /** The keys alone, in the same order, placed and shown on the page; with no listener
        when `listener` is null (a panel whose owner registers on them). */
    static void buildKeys (juce::Component& page, juce::OwnedArray<WynBut>& keys, wynbutListener* listener, const Layout& layout);
    static void placeKeys (juce::OwnedArray<WynBut>& keys, const Layout& layout);

    bool isKey (const WynBut* button) const { return buttons.contains (button); }
    /** A press of the key with this id: a digit, "Clear", "Enter" or a step. */
    void press (int keyId);
    /** Moves the grid's selection by the direction, as "+", "-" and the knob do. */
    void step (int direction);

    /** The number typed so far, with a digit appended when it has room; a leading 0 gives 0. */
    static int appendDigit (int typed, int digit);

    juce::OwnedArray<WynBut> buttons;

private:
    LCD_Comp& display;
    WynGrid* grid = nullptr;
    std::function<void()> listAll;

    JUCE_DECLARE_NON_COPYABLE (BrowserKeypad)
};

/** Where a browser's button stands, with its caption and id. */
struct BrowserButtonPlace
{
    const char* text;
    int id;
    juce::Rectangle<int> bounds;
};

/** Puts each button of the list at home at its place, in the list's order. */
void placeBrowserButtons (juce::OwnedArray<WynBut>& buttons, const BrowserButtonPlace* places);

/** The bank and category buttons' caption height: at 11 "STRINGS/PAD" and "FACTORY" touch
    the edges their lamps leave them. */
constexpr float bankFontHeight = 10.0f;

/** A browser's push button: the page's command button with a white caption and the toggle
    lamp, kept in the page's list. */
WynBut& addBrowserButton (juce::Component& page, juce::OwnedArray<WynBut>& buttons, wynbutListener& listener,
                          const juce::String& text, int buttonId, juce::Rectangle<int> bounds, float fontHeight);
/** The same with no listener when `listener` is null. */
WynBut& addBrowserButton (juce::Component& page, juce::OwnedArray<WynBut>& buttons, wynbutListener* listener,
                          const juce::String& text, int buttonId, juce::Rectangle<int> bounds, float fontHeight);

/** A browser's knob over the look's dark framed panel, cut from a 200 x 200 picture of it. */
void setKnobPanelBackground (BigKnob& knob, FeelAndLook& look);
