#pragma once

#include "KeptPictures.h"
#include "PendingControlEvents.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

class ObjBank;
class PopupMenuShower;

/** The scrolling list of the objects of one bank: one row per object number with the
    number (padded to four digits), the name and the category, and a scroll column with a
    thumb on the right. It reports on its pending list: 7 row chosen, 13 double-click,
    14 row selected by the program, 88 and 91 right-click by column, each with id and
    group = the grid's group, its channel and the selected object number unmasked.
    Message thread only. */
class WynGrid : public juce::Component,
                public juce::Timer,
                public PendingControlEvents,
                public KeepsPictures
{
public:
    /** The paint makes its pictures again at the grid's size; the stretched panel stays, being
        the one that takes long to make (the other two are copies and a blend of it). */
    void releasePictures() override { cache = base = {}; }
    /** The bank is not owned and must outlive the grid. */
    explicit WynGrid (const ObjBank& bank);
    ~WynGrid() override;

    // Set-up, in the order owners use it ----------------------------------------------
    /** 128 rows, row height 34, fonts 14/15/11, two columns; before the first paint. */
    void setDefaultLayout();
    /** Sets the columns and clears the selection and the scrolling. */
    void setColumnWidths (const int* widths, int count);
    void setDefaultColours();
    /** The home rectangle at x 0; also the bounds. */
    void setHomeBounds (int y, int width, int height);
    /** Bounds at the home rectangle moved by (dx, dy). */
    void moveFromHome (int dx, int dy);
    void setEventAddress (int channel, int group);
    int getEventChannel() const { return channel; }
    /** Replaces the list, clears the selection, the top row and the scroll position. */
    void setIdList (const juce::Array<int>& newIds);
    /** setIdList with the bank's number list for the filter mode and value; keeps both. */
    void setFilter (int value, int mode);

    // Selection -------------------------------------------------------------------------
    /** Selects a listed row and posts 7. */
    void selectRowAndNotify (int row);
    /** Selects a listed row, makes it the top row (the scroll position with it) and posts 14. */
    void selectRow (int row);
    /** selectRow (selected row + delta), then posts 7 when a row is selected: with none
        selected, a step forward selects the first row and a step back does nothing. */
    void moveSelection (int delta);
    /** selectRow on every row that holds the number, each followed by 7 when notify is set. */
    void selectById (int id, bool notify);
    /** One event of the kind with the grid's address and the selected number. */
    void postEvent (int kind) { post (kind); }
    using PendingControlEvents::postEvent;

    // Scrolling ---------------------------------------------------------------------------
    /** A request equal to the previous one is ignored (also when that one was clamped). */
    void requestScrollPosition (int position);
    /** Rows that fit the grid's height. */
    int visibleRows() const;
    /** Whether the rows are taller than the grid, which shows and works the thumb then. */
    bool rowsOverflow() const;
    /** The top row for a wanted one: within the list, at most rows - visible, never below 0. */
    int clampedTopRow (int wanted) const;
    /** The thumb's top edge for the current scroll position. */
    int thumbY() const;
    /** The scroll request of a thumb drag with the pointer at y. */
    int thumbDragPosition (int pointerY) const;

    // Menus: helpers that use no grid state -------------------------------------------------
    static constexpr int menuDismissed = -999;
    struct MenuItem
    {
        int number; // also the item's id in the menu
        juce::String name;
    };
    /** The program category names 1 to 20. */
    static std::vector<MenuItem> categoryMenuItems();
    /** The category's non-empty sub-category names among 1 to 20. */
    static std::vector<MenuItem> subCategoryMenuItems (int category);
    /** Shows the category menu at the target; the chosen number, or -999. */
    static int showCategoryMenu (juce::Component* target);
    static int showCategoryMenu (PopupMenuShower& shower);
    /** Shows the sub-category menu at the target; the chosen number, or -999 when
        dismissed or when the category has none (then no menu is shown). */
    static int showSubCategoryMenu (int category, juce::Component* target);
    static int showSubCategoryMenu (int category, PopupMenuShower& shower);

    // Pure pieces ---------------------------------------------------------------------------
    /** The number as a row shows it: zero-padded to four digits ("0007", "4095", "10000"). */
    static juce::String paddedNumber (int number);
    /** The column whose open span holds x, or -1. */
    static int columnAt (const juce::Array<int>& widths, int x);
    /** The right-click walk: column i matches when s < x < s + the width of column i + 1
        (0 beyond the last width), s being the widths before i; no match gives the column
        count. 2 posts kind 88, anything else 91. */
    static int rightClickColumn (const juce::Array<int>& widths, int x);

    // Framework ---------------------------------------------------------------------------
    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void timerCallback() override;

    // Fields --------------------------------------------------------------------------------
    const ObjBank& bank;
    /** The listed object numbers in display order. */
    juce::Array<int> ids;
    /** 128 after setDefaultLayout until a list is set; rows without an id stay empty. */
    int rowCount = 0;
    int filterMode = 0, filterValue = 0;
    int selectedRow = -1;
    int selectedId = 1;
    int clickedColumn = -1;
    int topRow = 0;
    /** The last accepted scroll request, or the top row a selection moved the list to;
        the thumb is drawn from it. */
    int scrollPosition = 0;

    int rowHeight = 34;
    float numberFontHeight = 14.0f, nameFontHeight = 15.0f, categoryFontHeight = 11.0f;
    juce::Array<int> columnWidths;
    int listWidth = 242;
    int scrollColumnWidth = 36;
    int thumbHeight = 43;
    juce::Rectangle<int> home;
    /** Where the name starts, right of the first column. */
    int nameIndent = 6;

    juce::uint32 rowColour = 0, selectedRowColour = 0;
    juce::uint32 numberColour = 0, nameColour = 0, categoryColour = 0;
    juce::uint32 selectedNumberColour = 0, selectedNameColour = 0, selectedCategoryColour = 0;

    juce::Image thumb; // 25 x 43, drawn 36 x 43

    int channel = 0;
    int group = 0;

    enum class Repeat { up, down };
    Repeat repeatDirection = Repeat::down;
    bool pressedInList = false;
    bool pressedOnThumb = false;

    // Colours of the scroll column and the rows' lines.
    static constexpr juce::uint32 separatorColour = 0xFF555555;
    static constexpr juce::uint32 scrollColumnFill = 0x50323030;
    static constexpr juce::uint32 scrollColumnOutline = 0x5A4B4F57;

protected:
    /** Whether the row is in the list and holds an object number. */
    bool isListedRow (int row) const;
    void post (int kind);
    /** What a row adds after its texts (the program grid's icon). */
    virtual void paintRowExtras (juce::Graphics& g, int objectNumber, int y);
    /** What a double-click does: post 13. */
    virtual void rowDoubleClicked();

private:
    void paintRows (juce::Graphics& g);
    void paintScrollColumn (juce::Graphics& g);
    void repeatStep();

    juce::Image cache;
    juce::Image stretchedBackground, base;
    /** The previous scroll request, clamped or not. */
    int lastScrollRequest = 0;
    juce::Point<float> pressPosition;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WynGrid)
};
