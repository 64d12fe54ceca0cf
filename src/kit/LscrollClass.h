#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A scroller of three modes: 0 a scroll bar with arrow caps and a thumb, 1 a vertical
    range bar over 0-127, 2 a framed drag surface (with `clickMode` 2 a switch-like
    horizontal one). The owner reads the position, the range, `resultCode` and the
    dragging state after the change message. */
class LscrollClass : public juce::Component, public juce::ChangeBroadcaster, public juce::ChangeListener
{
public:
    LscrollClass();

    enum Orientation { vertical = 0, horizontal = 1 };
    enum Mode { scrollBar = 0, rangeBar = 1, dragSurface = 2 };
    enum ResultCode { released = 6, active = 7 };

    /** Stores orientation, mode and bounds; mode 0 takes the caps and thumb of the
        orientation, mode 1 its colours, position 0 and maximum 127. */
    void setStyleAndBounds (int orientation, int x, int y, int width, int height, int mode);
    /** Stores the range; repaints unless mode 2. */
    void setRangeMarks (int low, int high);
    /** Clamps to 0 ... maximum; on a change stores, repaints (unless mode 2) and broadcasts. */
    void setPosition (int newPosition);
    void scrollBy (int delta);
    /** A position from a drag: clamps to minimum ... maximum, stores and broadcasts
        without a repaint; nothing when equal to the position. */
    void setClamped (int newPosition);
    /** Moves the range to end at newHigh, keeping its span and staying within 0 ...
        maximum; broadcasts without a repaint (the owner answers with setRangeMarks). */
    void moveRange (int newHigh);

    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    // Geometry ---------------------------------------------------------------------------
    /** The bar's extent along its orientation. */
    int lengthAlong() const;
    /** The thumb's start along the bar, as the pointer rules see it. */
    int thumbStart() const;
    /** The thumb's offset within the track, as it is painted. */
    int thumbOffsetInTrack() const;
    /** Mode 1: the rows of the range, (y1, y2). */
    std::pair<int, int> rangeRows() const;

    static constexpr juce::uint32 fillColour = 0xFF191919;
    static constexpr juce::uint32 verticalTrackColour = 0x55555555;
    static constexpr juce::uint32 horizontalTrackColour = 0xFF808080;
    static constexpr juce::uint32 surfaceColour = 0x22000000;

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel) override;

    // The state, in the order the owners know it -------------------------------------------
    /** A click on the track (and on a vertical arrow). */
    int step = 10;
    int wheelStep = 1;
    int minimum = 0;
    int maximum = 100;
    int orientation = vertical;
    bool dragging = false;
    /** Modes 1 and 2 keep the range high at press here during a drag. */
    int position = 0;
    int rangeLow = 0;
    /** Mode 2 keeps the position at press here during a drag. */
    int rangeHigh = 127;
    int resultCode = 0;
    juce::uint32 backgroundColour = 0, frameColour = 0, rangeColour = 0;
    int mode = scrollBar;
    /** 2 makes a horizontal mode-2 surface a switch: a press toggles 0 and 1 (maximum 1),
        and a drag picks the position under the pointer (with maximum 1 once the pointer
        has left the slot it was pressed in). */
    int clickMode = 0;
    juce::Image firstCap, secondCap, thumb;
    int capSize = 0, thumbSize = 0;
    float boundsX = 0.0f, boundsY = 0.0f, boundsWidth = 0.0f, boundsHeight = 0.0f;
    int pressX = 0, pressY = 0;

private:
    void paintScrollBar (juce::Graphics& g);
    /** Click mode 2: the position whose slot of the width holds x; -1 without slots. */
    int slotAt (int x) const;

    int pressedSlot = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LscrollClass)
};
