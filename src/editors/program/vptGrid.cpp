#include "vptGrid.h"
#include "VptSkin.h"
#include "kit/KitFont.h"
#include "kit/SkinImage.h"
#include "link/MidiCntrState.h"
#include "model/VirtualParameterTable.h"

#include "VX9Resources.h"

vptGrid::vptGrid (MidiCntrState& s) : state (s)
{
    background = loadSkinImage (VX9Resources::VptTableGlass_png, VX9Resources::VptTableGlass_pngSize);
    setWantsKeyboardFocus (true);
}

vptGrid::~vptGrid() = default;

void vptGrid::setChannel (int newChannel)
{
    channel = juce::jlimit (0, 15, newChannel);
}

// Geometry -----------------------------------------------------------------------------------

int vptGrid::columnAt (int x)
{
    for (int c = 0; c < numColumns; ++c)
        if (columnX[(size_t) c] < x && x < columnX[(size_t) c] + columnWidths[(size_t) c])
            return c;
    return 0;
}

int vptGrid::getVisibleRows() const
{
    return juce::jlimit (0, rowCapacity, getHeight() / rowHeight);
}

int vptGrid::getLastFirstRow() const
{
    return juce::jmax (0, rowCapacity - getVisibleRows());
}

int vptGrid::firstRowForScroller (int position, int visibleRows)
{
    const int span = rowHeight * visibleRows - scrollOffset;
    if (span <= 0)
        return 0;
    const int p = juce::jlimit (0, span + 1, position - scrollOffset);
    return juce::jlimit (0, juce::jmax (0, rowCapacity - visibleRows), p * (rowCapacity - visibleRows) / span);
}

juce::Rectangle<int> vptGrid::cellBounds (int line, int column)
{
    const int c = juce::jlimit (0, numColumns - 1, column);
    return { columnX[(size_t) c], rowHeight * line, columnWidths[(size_t) c], rowHeight };
}

// Scrolling ----------------------------------------------------------------------------------

void vptGrid::setFirstRow (int row)
{
    const int clamped = juce::jlimit (0, getLastFirstRow(), row);
    if (clamped == firstRow)
        return;
    const int was = firstRow;
    firstRow = clamped;
    repaintChangesSince (was, selectedRow);
}

void vptGrid::scrollTo (int scrollerPosition)
{
    scrollValue = firstRowForScroller (scrollerPosition, getVisibleRows());
    setFirstRow (scrollValue);
}

// Cells ------------------------------------------------------------------------------------------

juce::String vptGrid::cellText (const VirtualParameterTable& table, int rowCount, int row, int column)
{
    if (row < 0 || row >= rowCount)
        return {};
    switch (column)
    {
        case 0: return juce::String (table.getRowUniqueId (row));
        case 1: return table.getParameterName (row);
        case 2: return table.getSubSystemName (row);
        case 3: return table.getAssignedControlName (row);
        case 4: return "# " + juce::String (table.getRowController (row));
        case 5: return table.getEntryValueText (row);
        default: return {};
    }
}

juce::String vptGrid::getCellText (int row, int column) const
{
    const auto& buffer = *state.model.programEdit[channel];
    return cellText (buffer.getVirtualParameters(), buffer.getVptRowCount(), row, column);
}

juce::Array<juce::int64> vptGrid::takeEvents()
{
    auto taken = events;
    events.clearQuick();
    return taken;
}

void vptGrid::post (juce::int64 event)
{
    events.add (event);
    sendChangeMessage();
}

// Painting -------------------------------------------------------------------------------------

void vptGrid::resized()
{
    pageWidth = getWidth();
    pageHeight = getHeight();
    setFirstRow (firstRow);
}

void vptGrid::setBackgroundFrom (const juce::Image& pageImage)
{
    pageBehind.take (*this, pageImage);
    pictures = KitPaintCache (2);
    composed = {};
}

juce::Rectangle<int> vptGrid::textBox (int line, int column)
{
    const auto cell = cellBounds (line, column);
    return columnAlignment[(size_t) column] == centred ? cell : cell.withWidth (cell.getWidth() + 7);
}

vptGrid::LineFace vptGrid::lineFace (const VirtualParameterTable& table, int rowCount, int first, int line) const
{
    LineFace face;
    const int row = first + line;
    face.selected = row == selectedRow;
    for (int c = 0; c < numColumns; ++c)
        face.texts[(size_t) c] = cellText (table, rowCount, row, c);
    return face;
}

void vptGrid::addChangedArea (juce::RectangleList<int>& area, int line, const LineFace& was, const LineFace& now)
{
    if (was.selected != now.selected)
    {
        // The fill of a selected row reaches into the top of the line below.
        area.add ({ 0, rowHeight * line, totalWidth, selectedFillHeight });
        return;
    }
    for (int c = 0; c < numColumns; ++c)
        if (was.texts[(size_t) c] != now.texts[(size_t) c])
            area.add (textBox (line, c));
}

juce::RectangleList<int> vptGrid::areaChangedSince (int wasFirstRow, int wasSelectedRow) const
{
    const auto& buffer = *state.model.programEdit[channel];
    const auto table = buffer.getVirtualParameters();
    const int rowCount = buffer.getVptRowCount();
    juce::RectangleList<int> area;
    for (int i = 0, n = getVisibleRows(); i < n; ++i)
    {
        auto was = lineFace (table, rowCount, wasFirstRow, i);
        was.selected = wasFirstRow + i == wasSelectedRow;
        addChangedArea (area, i, was, lineFace (table, rowCount, firstRow, i));
    }
    area.clipTo (getLocalBounds());
    return area;
}

void vptGrid::repaintChangesSince (int wasFirstRow, int wasSelectedRow)
{
    for (const auto& r : areaChangedSince (wasFirstRow, wasSelectedRow))
        repaint (r);
}

void vptGrid::paintRows (juce::Graphics& g, const VirtualParameterTable& table, int rowCount)
{
    const auto font = kitFont ((float) textHeight, juce::Font::bold);
    const auto clip = g.getClipBounds();
    for (int i = 0, n = getVisibleRows(); i < n; ++i)
    {
        const int row = firstRow + i, y = rowHeight * i;
        if (! clip.intersects (juce::Rectangle<int> (0, y, totalWidth + 7, selectedFillHeight)))
            continue;
        if (row == selectedRow)
        {
            g.setColour (juce::Colour (selectedFillColour));
            g.fillRect (0, y, totalWidth, selectedFillHeight);
        }
        g.setFont (font);
        g.setColour (juce::Colour (row == selectedRow ? selectedTextColour : textColour));
        for (int c = 0; c < numColumns; ++c)
        {
            const auto text = cellText (table, rowCount, row, c);
            if (text.isEmpty())
                continue;
            const bool isCentred = columnAlignment[(size_t) c] == centred;
            const int x = columnX[(size_t) c] + (isCentred ? 0 : 7);
            g.drawText (text, x, y, columnWidths[(size_t) c], rowHeight,
                        isCentred ? juce::Justification::centred : juce::Justification::centredLeft, true);
        }
    }
}

void vptGrid::paint (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    const auto glass = [&] (juce::Graphics& lg, float opacity) {
        lg.setColour (juce::Colours::black.withAlpha (opacity));
        lg.drawImage (background, 0, 0, w, h, 0, 0, background.getWidth(), background.getHeight());
    };
    const auto under = [&] (juce::Graphics& lg) {
        pageBehind.draw (lg);
        glass (lg, 0.9f);
        lg.setColour (juce::Colours::white);
        for (int x : columnX)
            lg.fillRect (x, 0, 1, h);
        for (int i = 0; i < rowCapacity; ++i)
            lg.fillRect (0, rowHeight * i, columnX.back(), 1);
    };

    // One copy of the table for the whole paint: the edit buffer hands it out under its lock.
    const auto& buffer = *state.model.programEdit[channel];
    const auto table = buffer.getVirtualParameters();
    const int rowCount = buffer.getVptRowCount();

    if (! kitPaintCachesEnabled() || ! paintsAtUnitScale (g) || w < 1 || h < 1)
    {
        under (g);
        paintRows (g, table, rowCount);
        glass (g, 0.25f);
        return;
    }
    // The grid is kept composed: glass, page and lines under the rows and glass over them.
    // Only the lines whose texts or selection changed since it was composed are composed
    // again, whatever part of the grid this paint shows, and the paint itself is one copy.
    const bool opaque = pageBehind.isTaken();
    juce::RectangleList<int> stale;
    const int visible = getVisibleRows();
    if (! composed.isValid() || composed.getWidth() != w || composed.getHeight() != h)
    {
        composed = juce::Image (opaque ? juce::Image::RGB : juce::Image::ARGB, w, h, ! opaque);
        stale.add (getLocalBounds());
        for (int i = 0; i < visible; ++i)
            composedLines[(size_t) i] = lineFace (table, rowCount, firstRow, i);
    }
    else
        for (int i = 0; i < visible; ++i)
        {
            auto now = lineFace (table, rowCount, firstRow, i);
            if (! (now == composedLines[(size_t) i]))
            {
                addChangedArea (stale, i, composedLines[(size_t) i], now);
                composedLines[(size_t) i] = std::move (now);
            }
        }
    stale.clipTo (getLocalBounds());
    if (! stale.isEmpty())
    {
        juce::Graphics cg (composed);
        cg.reduceClipRegion (stale);
        if (! opaque)
        {
            cg.setColour (juce::Colours::transparentBlack);
            cg.getInternalContext().fillRect (getLocalBounds(), true);
        }
        cg.drawImageAt (pictures.get ({ underLayer, 0, 0, w, h }, opaque ? juce::Image::RGB : juce::Image::ARGB, under), 0, 0);
        paintRows (cg, table, rowCount);
        cg.drawImageAt (pictures.get ({ overLayer, 0, 0, w, h }, juce::Image::ARGB, [&] (juce::Graphics& lg) { glass (lg, 0.25f); }), 0, 0);
    }
    g.drawImageAt (composed, 0, 0);
}

// Mouse ------------------------------------------------------------------------------------------

void vptGrid::mouseDown (const juce::MouseEvent& e)
{
    pressed = false;
    grabKeyboardFocus();
    const int x = e.x;
    if (0 < x && x < totalWidth)
    {
        pressed = true;
        const int wasSelected = selectedRow;
        selectedRow = juce::jlimit (0, rowCapacity - 1, e.y / rowHeight + firstRow);
        selectedColumn = columnAt (x);
        const auto& buffer = *state.model.programEdit[channel];
        const bool isRow = selectedRow < buffer.getVptRowCount();
        const bool opens = selectedColumn == 4 || selectedColumn == 5
                           || (selectedColumn == 1 && selectedRow < buffer.getVptEntryCount());
        repaintChangesSince (firstRow, wasSelected);
        if (isRow && opens)
            post (cellChosen);
    }
    if (e.mods.isRightButtonDown())
        post (rightPressed);
}

void vptGrid::mouseDoubleClick (const juce::MouseEvent&)
{
    post (doubleClicked);
}

void vptGrid::mouseDrag (const juce::MouseEvent& e)
{
    if (! pressed)
        return;
    if (e.y > getHeight())
        setFirstRow (firstRow + 1);
    else if (e.y < 0)
        setFirstRow (firstRow - 1);
}

void vptGrid::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (wheel.deltaY == 0.0f)
        return;
    scrollValue = juce::jlimit (0, getLastFirstRow(), scrollValue + (wheel.deltaY < 0.0f ? 1 : -1));
    setFirstRow (scrollValue);
}
