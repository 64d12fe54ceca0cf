#pragma once

#include "LCD_Comp.h"

#include <memory>

/** One slot of the favourites popup: a button whose face is a passive display and which
    tells a short press from one held for a second. `resultCode` is 501 at the press and
    504 when the press has lasted 1000 ms; the change message is delivered synchronously.
    Nothing blinks. Message thread only. */
class FavBut : public juce::Component,
               public juce::ChangeBroadcaster,
               public juce::ChangeListener,
               public juce::Timer
{
public:
    enum ResultCode
    {
        pressed = 501,
        held = 504
    };

    static constexpr int buttonWidth = 214, buttonHeight = 105;
    static constexpr int holdMilliseconds = 1000;

    FavBut();
    ~FavBut() override;

    /** Home (0, 0); bounds (0, 0, 214 * scale, 105 * scale), truncated. */
    void setScale (float newScale);
    void setVerticalOffset (int dy);
    /** Home and bounds from baseX and baseY, at 214 x 105. */
    void restoreHomePosition();
    /** Hides the face for a number below 1, shows it otherwise; switches its style among
        the styles that share the category sheet and sets its content. */
    void setSlot (int number, int category, const juce::String& name, const juce::String& line2, int faceStyle,
                  const juce::String& line4);

    /** The press: starts the hold timer and reports 501. */
    void startBlinking();
    /** The release: stops the hold timer, reports nothing. */
    void stopBlinking();

    /** Stores the flag and repaints when it changes; a highlighted slot is drawn framed. */
    void setHighlight (bool on);
    bool isHighlighted() const { return highlighted; }

    LCD_Comp& getFace() { return *face; }
    bool isHoldTimerRunning() const { return holdTimerRunning; }
    float getScale() const { return scale; }
    juce::Point<int> getHomePosition() const { return { homeX, homeY }; }

    void paint (juce::Graphics& g) override;
    void paintOverChildren (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    /** The hold timer's tick: reports 504 once. */
    void timerCallback() override;

    static constexpr juce::uint32 outlineColour = 0xCC000000;
    static constexpr juce::uint32 highlightColour = 0xFF0063E8;
    static constexpr float highlightThickness = 3.0f;

    /** The face's 507 starts the hold, its 506 stops it; nothing else is heard. */
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

private:
    // Members in the order of the button's record.
    float scale = 1.0f;
    int homeX = 0, homeY = 0;
    std::unique_ptr<LCD_Comp> face;

public:
    /** The slot's place in the popup, written directly by the popup. */
    int baseX = 0, baseY = 0;
    int resultCode = 0;
    /** What the slot holds: an object number (0 empty) and its kind (0 program, 1 multi). */
    int number = 0, kind = 0;

private:
    bool holdTimerRunning = false;
    bool highlighted = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FavBut)
};
