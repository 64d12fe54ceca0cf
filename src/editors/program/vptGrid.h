#pragma once

#include "kit/BackgroundSnapshot.h"
#include "kit/KitPaintCache.h"
#include "model/WorkAhead.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>
#include <optional>

class MidiCntrState;
class VirtualParameterTable;

/** The seven-column grid of the parameter table window: one line per assignment row of the
    channel's program, read from the channel's edit buffer at every paint. It reports to the
    window on its own list of words, whose low word is a kind (6 a cell was chosen, 13 a
    double-click, 91 a right-button press) and whose high word is 0; the selected row and
    column tell which cell. Message thread only. */
class vptGrid : public juce::Component,
                private juce::Timer,
                public juce::ChangeListener,
                public juce::ChangeBroadcaster
{
public:
    static constexpr int numColumns = 7;
    static constexpr int rowCapacity = 39;
    static constexpr int rowHeight = 36;
    static constexpr int centred = 36, left = 1;
    static constexpr std::array<int, numColumns> columnWidths { 45, 340, 100, 160, 60, 60, 0 };
    static constexpr std::array<int, numColumns> columnX { 0, 45, 385, 485, 645, 705, 765 };
    static constexpr std::array<int, numColumns> columnAlignment { centred, left, centred, left, centred, centred, left };
    /** The columns' widths and 10 more. */
    static constexpr int totalWidth = 775;
    /** Pixels of the scroller's track before the first row. */
    static constexpr int scrollOffset = 43;

    static constexpr juce::uint32 selectedFillColour = 0x22606060;
    static constexpr juce::uint32 textColour = 0xffaaaaaa;
    static constexpr juce::uint32 selectedTextColour = 0xffffffff;

    enum Event : juce::int64
    {
        cellChosen = 6,
        doubleClicked = 13,
        rightPressed = 91
    };

    /** The glass's RGB rows, as a worker decodes them; null when they could not be. */
    using GlassPixels = std::shared_ptr<juce::uint8[]>;

    explicit vptGrid (MidiCntrState& state);
    ~vptGrid() override;

    void setChannel (int channel);
    int getChannel() const { return channel; }

    // Geometry ----------------------------------------------------------------------------
    /** The column whose span holds x strictly inside it; 0 for any other x. */
    static int columnAt (int x);
    /** Rows that fit the grid's height, at most the capacity. */
    int getVisibleRows() const;
    /** The last first row that still fills the grid: capacity less the visible rows. */
    int getLastFirstRow() const;
    /** The first row that a scroller position shows with this many visible rows. */
    static int firstRowForScroller (int position, int visibleRows);
    /** Cell (visible line i, column) in grid coordinates. */
    static juce::Rectangle<int> cellBounds (int line, int column);

    // Scrolling ---------------------------------------------------------------------------
    int getFirstRow() const { return firstRow; }
    /** To the scroller's position, as the scroller maps it. */
    void scrollTo (int scrollerPosition);

    // Cells ---------------------------------------------------------------------------------
    /** The text of a cell of a table with `rowCount` assignment rows; empty at and beyond it. */
    static juce::String cellText (const VirtualParameterTable& table, int rowCount, int row, int column);
    /** The same, read now from the channel's edit buffer. */
    juce::String getCellText (int row, int column) const;

    int getSelectedRow() const { return selectedRow; }
    int getSelectedColumn() const { return selectedColumn; }

    /** Copies and empties the list of events for the window. */
    juce::Array<juce::int64> takeEvents();
    const juce::Array<juce::int64>& getEvents() const { return events; }
    void clearEvents() { events.clearQuick(); }

    /** Takes the part of the page image under the grid, which the grid then paints under
        its glass itself, so that it is opaque and the page is not painted under it. */
    void setBackgroundFrom (const juce::Image& pageImage);

    /** The part of the grid that shows otherwise now than with `wasFirstRow` first and
        `wasSelectedRow` selected, in grid coordinates: the boxes of the texts that differ,
        and the lines whose selection differs. It is all that a scroll step repaints. */
    juce::RectangleList<int> areaChangedSince (int wasFirstRow, int wasSelectedRow) const;

    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;

private:
    void timerCallback() override {}
    void post (juce::int64 event);
    void setFirstRow (int row);

    /** What one visible line shows. */
    struct LineFace
    {
        std::array<juce::String, numColumns> texts;
        bool selected = false;
        bool operator== (const LineFace& o) const { return selected == o.selected && texts == o.texts; }
    };
    /** What line `line` shows with `first` as the first row, read from the edit buffer. */
    LineFace lineFace (const VirtualParameterTable& table, int rowCount, int first, int line) const;
    /** Where line `line` can differ when it changes from `was` to `now`: the boxes of the
        texts that change and, when the selection changes, the line and the fill below it. */
    static void addChangedArea (juce::RectangleList<int>& area, int line, const LineFace& was, const LineFace& now);
    /** The area each text is laid out in: the cell, and the left inset past its right edge. */
    static juce::Rectangle<int> textBox (int line, int column);
    /** The page and the glass under the rows, with the grid's white lines. */
    void paintUnder (juce::Graphics& g) const;
    /** The glass stretched over the grid at `opacity`. */
    void paintGlass (juce::Graphics& g, float opacity) const;
    /** The rows' fills and texts that fall inside the clip. */
    void paintRows (juce::Graphics& g, const VirtualParameterTable& table, int rowCount);
    /** The texts of line `line`, in the colour and font already set. */
    void paintLineTexts (juce::Graphics& g, const VirtualParameterTable& table, int rowCount, int line) const;
    /** Brings the texts' coverage up to date with the composed lines: a scroll moves it by
        whole lines, and only the lines whose texts it does not hold yet are drawn. */
    void updateTextMask (const VirtualParameterTable& table, int rowCount);
    /** Composes `stale` of the picture: the bare grid where no text or fill lies, and
        elsewhere its layers in the order the rows paint them. */
    void composeArea (const juce::RectangleList<int>& stale, juce::Image::PixelFormat format);
    void repaintChangesSince (int wasFirstRow, int wasSelectedRow);
    /** The glass from its decoding, before the first paint draws it. */
    void takeGlass();

    MidiCntrState& state;
    BackgroundSnapshot pageBehind;
    /** The grid as it shows, opaque, brought up to date at each paint where its lines changed. */
    juce::Image composed;
    std::array<LineFace, (size_t) rowCapacity> composedLines;
    /** The coverage of the visible lines' texts, each line in its own band, laid out for
        `maskFirstRow` first; the texts of a line do not depend on where it stands, so a
        scroll moves them, while the glass under and over them stays where it is. */
    juce::Image textMask;
    /** What a band of the mask was drawn for, and where in the band its ink lies. */
    struct MaskLine
    {
        /** The selection counts: the renderer thickens glyphs by their colour's brightness. */
        LineFace face;
        /** In band coordinates, one box for each column's span of the width. */
        std::array<juce::Rectangle<int>, numColumns> ink;
    };
    /** None for a band not drawn yet. */
    std::array<std::optional<MaskLine>, (size_t) rowCapacity> maskLines;
    int maskFirstRow = 0;
    int selectedRow = -1, selectedColumn = 0;
    int channel = 0;
    int firstRow = 0;
    /** The first row last set by the wheel or the scroller. */
    int scrollValue = 0;
    int pageWidth = 0, pageHeight = 0;
    int textHeight = 15;
    bool pressed = false;
    /** The glass, taken from its decoding at the first paint. */
    juce::Image background;
    WorkAhead<GlassPixels> glassDecode;
    /** The glass (with the page) under the rows, the glass over them, and the two composed:
        the grid where no text or fill lies. */
    enum PictureKind { underLayer, overLayer, bareGrid };
    static constexpr int selectedFillHeight = 38;
    KitPaintCache pictures { 3 };
    juce::Array<juce::int64> events;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (vptGrid)
};
