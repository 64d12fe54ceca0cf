#pragma once

#include "TypedListenerList.h"
#include "wynbutListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

/** The kit's push button: a dark rounded box with a border and a centred caption. It fires
    on mouse-down, before the release; a toggled button shows a blue border. */
class WynBut : public juce::Component
{
public:
    WynBut (const juce::String& text, int buttonId, bool noPressedLook, float fontHeight, int boxHeight);

    // Placement ------------------------------------------------------------------
    /** Stores the home rectangle and puts the button there. */
    void setHomeBounds (int x, int y, int width, int height);
    /** A new home position, same size. */
    void setPosition (int x, int y);
    void moveBy (int dx, int dy);
    /** Moves home to (alternateX, alternateY), same size. */
    void moveToAlternatePosition();
    juce::Rectangle<int> getHomeBounds() const { return home; }

    // State ------------------------------------------------------------------------
    /** Repaints only when the state changes. */
    void setToggleState (bool shouldBeToggled);
    bool getToggleState() const { return toggleState; }
    bool isPressed() const { return pressedState; }

    // Options, off by default --------------------------------------------------------------
    /** One caption colour in both states, instead of the look's grey and blue. */
    void setTextColour (juce::Colour colour);
    /** A small lamp at the box's right end that lights with the toggle state; the caption
        is centred in what the lamp leaves. */
    void setShowsToggleLamp (bool shouldShow);
    bool showsToggleLamp() const { return lampShown; }
    /** The lamp's place in the button's own space. */
    static juce::Rectangle<int> lampArea (int width, int height);

    // Reporting ----------------------------------------------------------------------
    void addListener (wynbutListener* listener);
    /** Calls every listener with this button and its id, last added first; owners call it
        to press the button from code. */
    void notifyButtonListeners();

    /** Fills the button's drop shadow into its owner's graphics, when the button is visible. */
    void drawDropShadow (juce::Graphics& parentGraphics, int dx, int dy, float grow, float cornerSize);

    // Geometry, in the button's own space (w and h the home size) ---------------------
    /** The drawn box: (2, (h - boxHeight) / 2, w - 4, boxHeight). */
    static juce::Rectangle<int> boxArea (int width, int height, int boxHeight);
    /** The caption's area: (0, (h - boxHeight) / 2, w, boxHeight). */
    static juce::Rectangle<int> captionArea (int width, int height, int boxHeight);
    /** The drop shadow in the owner's space. */
    static juce::Rectangle<float> dropShadowArea (juce::Rectangle<int> home, int boxHeight, int dx, int dy, float grow);

    // Colours of the look ----------------------------------------------------------------
    static constexpr juce::uint32 boxColour = 0xFF292929;
    static constexpr juce::uint32 toggledBorderColour = 0xFF0063E8;
    static constexpr juce::uint32 toggledPressedBorderColour = 0xFF0096D7;
    static constexpr juce::uint32 toggledCaptionColour = 0xFF71ADFF;
    static constexpr juce::uint32 borderColour = 0xFF7E7E7E;
    static constexpr juce::uint32 captionColour = 0xFFC8C8C8;
    static constexpr juce::uint32 pressedOverlayColour = 0xFF363636;
    static constexpr juce::uint32 dropShadowColour = 0x6C000000;

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override {}
    void mouseDoubleClick (const juce::MouseEvent&) override {}
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override {}

    juce::String text;
    int buttonId = 0;
    float fontHeight = 12.0f;
    int boxHeight = 20;
    int alternateX = 0;
    int alternateY = 0;
    bool noPressedLook = false;
    /** Selects the painter; every button uses 12. */
    int style = 12;

private:
    juce::Rectangle<int> home;
    bool toggleState = false;
    bool pressedState = false;
    std::optional<juce::Colour> textColour;
    bool lampShown = false;
    juce::Image lampStrip;
    TypedListenerList<wynbutListener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WynBut)
};
