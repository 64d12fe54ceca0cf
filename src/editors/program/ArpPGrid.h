#pragma once

#include "kit/PendingControlEvents.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** The scrolling list of the arpeggiator presets: number, name and kind per row, a
    scroll bar with a thumb at the right. A press on a row posts kind 7 with the preset
    number, a double-click kind 13; it sends nothing to the instrument. Message thread only. */
class ArpPGrid : public juce::Component,
                 public juce::Timer,
                 public juce::ChangeListener,
                 public PendingControlEvents
{
public:
    explicit ArpPGrid (MidiCntrState* state);
    ~ArpPGrid() override;

    /** Lists every preset of the arpeggiator bank, nothing selected, scrolled to the top. */
    void loadPresets();
    void selectRow (int row);
    void setScroll (int p);
    void dragThumb (int y);
    void postEvent (int kind);

    int visibleRows() const;
    /** The thumb's top as it is painted (0 when no thumb is drawn). */
    int thumbTop() const;
    bool drawsThumb() const { return rowCount * rowHeight > getHeight(); }
    static juce::String numberText (int preset);
    juce::String kindText (int preset) const;

    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void timerCallback() override;

    MidiCntrState* state;
    int listWidth = 242;
    int clickedRow = -1;
    int rowCount = 0;
    juce::Array<int> ids;
    int selectedId = 1;
    int firstVisibleRow = 0;
    int scrollPosition = 0;
    int repeatDirection = 0; // 1 up, 0 down
    int pressX = 0, pressY = 0;
    int thumbHeight = 43, trackWidth = 36;
    juce::uint32 rowFill = 0, selectedRowFill = 0x22606060, numberColour = 0xFFAAAAAA, nameColour = 0xFFCCCCCC,
                 kindColour = 0xFFFF8000, selectedNumberColour = 0xFFEEEEEE, selectedNameColour = 0xFFFFFFFF,
                 selectedKindColour = 0xFFFF8000;
    int rowHeight = 34;
    float numberSize = 14.0f, nameSize = 15.0f, kindSize = 12.0f;
    float rowsPerPixel = 0.0f;
    int thumbY = 0;
    juce::Array<int> columnWidths { 40, 160, 120, 0 };
    bool rowPressed = false, thumbDragged = false;

private:
    void paintRows (juce::Graphics& g);
    void moveFirstVisibleRow (int delta);

    int lastAskedScroll = 0;
    juce::Image background, thumb, backBuffer;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ArpPGrid)
};
