#pragma once

#include "PendingControlEvents.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The value chooser's list: one 30-pixel row per value (its number and its value text),
    a scroll bar at the right while rows are hidden, and a 200 ms auto-repeat while the
    bar is held. It posts kind 6 when a row is chosen and 13 when one is double-clicked,
    as words of kind and value only. */
class i_Grid : public juce::Component,
               public PendingControlEvents,
               private juce::Timer
{
public:
    i_Grid();

    /** Replaces the rows and selects, without posting, the first row whose value is `current`. */
    void setItems (const juce::StringArray& texts, const juce::Array<int>& values, int current);
    /** Selects a row and scrolls it to the top when it would be hidden; posts kind 6 when
        asked. Ignored for anything but a row that holds an item. */
    void selectIndex (int row, bool post);
    /** Selects, with posting, the first row whose value is `value`; false when none has it. */
    bool selectValue (int value);
    /** selectIndex (selected + delta, post) when that is a row. */
    void step (int delta);
    int getSelectedIndex() const { return selected; }
    /** The value of a row; 0 for anything but a row that holds an item. */
    int valueOfRow (int row) const;
    bool isItemRow (int row) const;
    int getCount() const { return count; }
    int getFirstRow() const { return firstRow; }
    int getSelectedValue() const { return selectedValue; }

    /** Clamps to 0 ... the hidden rows (0 when none are hidden) and repaints. */
    void setFirstRow (int row);
    void scrollBy (int delta) { setFirstRow (firstRow + delta); }
    /** Bounds (x, 60, width, 480). */
    void setPlacement (int x, int width);
    void setMetrics (int rowHeight, int numberFontHeight, int textFontHeight);
    struct Colours
    {
        juce::Colour selectedFill { 0x55606060 };
        juce::Colour number { 0xFFCCCCCC }, selectedNumber { 0xFFEEEEEE };
        juce::Colour text { 0xFFFFFFFF }, selectedText { 0xFFFFFFFF };
        juce::Colour separator { 0xFF555555 };
    };
    void setColours (const Colours& colours);

    int visibleRows() const;
    int hiddenRows() const;
    /** The thumb's top: (height - 43) / hidden rows * first row, truncated; 0 with none hidden. */
    int thumbY() const;

    static constexpr int listWidth = 204;
    static constexpr int thumbWidth = 36, thumbHeight = 43;
    static constexpr int repeatMilliseconds = 200;
    static constexpr juce::uint32 trackFill = 0x50323030;
    static constexpr juce::uint32 trackOutline = 0x5A4B4F57;

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    /** One auto-repeat step: a row in the held direction. */
    void timerCallback() override;

    /** Remembers the selected row's value and posts kind * 2^48 + that value (in the low 32
        bits; id, group and channel 0). */
    void postEvent (int kind);

private:

    juce::Array<int> values;
    juce::StringArray texts;
    int count = 128;
    int selected = -1;
    int selectedValue = 0;
    int firstRow = 0;
    int rowHeight = 30;
    int numberFontHeight = 10, textFontHeight = 15;
    Colours colours;
    juce::Image background, thumb;

    int dragStartY = 0, firstRowAtDragStart = 0;
    bool rowDrag = false, thumbDrag = false;
    bool repeatUpwards = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (i_Grid)
};
