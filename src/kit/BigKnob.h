#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The large rotary selector: a 120 x 120 dial of 36 steps (0-35), turned by dragging
    around its centre or by the mouse wheel, which wraps. The owner reads the value and
    the direction of the last change after the change message. */
class BigKnob : public juce::Component, public juce::ChangeBroadcaster
{
public:
    BigKnob();

    /** Ignored outside 0 ... maximum and when equal to the value; otherwise stores it,
        notes the direction, broadcasts and repaints. */
    void setValue (int newValue);
    int getValue() const { return value; }
    /** +1 when the last change raised the value, -1 when it lowered it. */
    int getDirection() const { return direction; }
    int getLastValue() const { return lastValue; }
    /** The last pointer angle of a drag, in whole degrees clockwise from straight down. */
    int getAngle() const { return angle; }

    /** Becomes opaque over a copy of the page image's area at (20, 20, 120, 120). */
    void setBackgroundFrom (const juce::Image& page);
    bool hasBackground() const { return backgroundSet; }

    // Placement ------------------------------------------------------------------------
    /** Home = (x, y, 120, height), and the bounds there. */
    void setHomeBounds (int x, int y, int height);
    /** The bounds at home + (dx, dy), with the home size. */
    void moveFromHome (int dx, int dy);
    /** Home at (baseX + dx, baseY), and the bounds there. */
    void setHorizontalOffset (int dx);
    juce::Rectangle<int> getHomeBounds() const { return { homeX, homeY, homeWidth, homeHeight }; }

    // Geometry ---------------------------------------------------------------------------
    /** The pointer's angle at (x, y) around the centre (50, 50), clockwise from straight
        down, 0-360; the centre itself gives 0. */
    static double pointerAngle (int x, int y);
    /** The value a drag to (x, y) asks for. */
    static int valueAtPointer (int x, int y, int maximum);
    /** The strip frame that shows `value`. */
    static int stripFrameFor (int value, int maximum);
    static juce::Rectangle<int> stripSource (int stripFrame);

    static constexpr juce::uint32 shadowColour = 0xAA000000;

    void paint (juce::Graphics& g) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel) override;

    /** A base position that the owner writes directly, for setHorizontalOffset. */
    int baseX = 0, baseY = 0;

private:
    int direction = 1;
    juce::Image background;
    bool backgroundSet = false;
    int maximum;
    int value = 0;
    int lastValue = 0;
    int angle = 0;
    int homeX = 0, homeY = 0, homeWidth = 120, homeHeight = 120;
    /** The strip frame last shown, at the size it is drawn, so that a repaint is a copy. */
    juce::Image shownFrame;
    int shownStripFrame = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BigKnob)
};
