#include "vptGrid.h"
#include "VptSkin.h"
#include "kit/KitFont.h"
#include "kit/SkinImage.h"
#include "link/MidiCntrState.h"
#include "model/VirtualParameterTable.h"

#include "VX9Resources.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace
{
constexpr size_t glassLineStride = 3 * (size_t) VptSkin::glassWidth, glassBytes = glassLineStride * (size_t) VptSkin::glassHeight;

/** A decoding of the opaque glass into RGB rows. Its first run fills bytes made here, on the
    message thread: a worker's heap of its own would keep what it grew by for the glass once
    that is freed. A second run, at the same time, fills bytes of its own. Any thread. */
std::function<vptGrid::GlassPixels()> glassDecoding()
{
    const vptGrid::GlassPixels prepared (new juce::uint8[glassBytes]);
    auto claimed = std::make_shared<std::atomic<bool>> (false);
    return [prepared, claimed] {
        const auto pixels = claimed->exchange (true) ? vptGrid::GlassPixels (new juce::uint8[glassBytes]) : prepared;
        return decodeOpaquePixels (VX9Resources::VptTableGlass_png, (size_t) VX9Resources::VptTableGlass_pngSize, VptSkin::glassWidth,
                                   VptSkin::glassHeight, pixels.get(), glassLineStride)
                   ? pixels
                   : vptGrid::GlassPixels();
    };
}

/** How long the first paint waits for the worker's glass before it decodes the glass itself:
    many times what the decoding takes, so it only matters when the worker is starved. */
constexpr int glassWaitMs = 200;
} // namespace

vptGrid::vptGrid (MidiCntrState& s) : state (s)
{
    // Decoded while the window composes its face, which takes longer.
    glassDecode.start (glassDecoding());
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
    pictures = KitPaintCache (3);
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

void vptGrid::paintGlass (juce::Graphics& g, float opacity) const
{
    g.setColour (juce::Colours::black.withAlpha (opacity));
    g.drawImage (background, 0, 0, getWidth(), getHeight(), 0, 0, background.getWidth(), background.getHeight());
}

void vptGrid::paintUnder (juce::Graphics& g) const
{
    pageBehind.draw (g);
    paintGlass (g, 0.9f);
    g.setColour (juce::Colours::white);
    for (int x : columnX)
        g.fillRect (x, 0, 1, getHeight());
    for (int i = 0; i < rowCapacity; ++i)
        g.fillRect (0, rowHeight * i, columnX.back(), 1);
}

void vptGrid::paintLineTexts (juce::Graphics& g, const VirtualParameterTable& table, int rowCount, int line) const
{
    const int row = firstRow + line, y = rowHeight * line;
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
        paintLineTexts (g, table, rowCount, i);
    }
}

namespace
{
/** What a box of the grid is composed from, each as the framework would draw it. */
struct GridLayers
{
    const juce::Image::BitmapData &dest, &bare, &under, &mask, &over;
    juce::Rectangle<int> fill;
    juce::PixelARGB fillColour;
    /** The premultiplied colour of each line's texts. */
    const std::array<juce::PixelARGB, (size_t) vptGrid::rowCapacity>& textColours;
};

/** The bounding box of the nonzero coverage in each of `spans` (x from, x to) of a band;
    empty where a span has none. */
template <size_t n>
std::array<juce::Rectangle<int>, n> inkBoxes (const juce::Image::BitmapData& band, const std::array<std::pair<int, int>, n>& spans)
{
    std::array<juce::Rectangle<int>, n> boxes {};
    for (size_t c = 0; c < n; ++c)
    {
        const auto [from, to] = spans[c];
        int left = to, right = from, top = band.height, bottom = 0;
        for (int y = 0; y < band.height; ++y)
        {
            const auto* coverage = band.getLinePointer (y);
            for (int x = from; x < to; ++x)
                if (coverage[x] != 0)
                {
                    left = juce::jmin (left, x);
                    right = juce::jmax (right, x + 1);
                    top = juce::jmin (top, y);
                    bottom = juce::jmax (bottom, y + 1);
                }
        }
        if (left < right)
            boxes[c] = { left, top, right - left, bottom - top };
    }
    return boxes;
}

template <typename Pixel>
Pixel* pixelAt (const juce::Image::BitmapData& data, int x, int y)
{
    jassert (data.pixelStride == (int) sizeof (Pixel));
    return reinterpret_cast<Pixel*> (data.getLinePointer (y)) + x;
}

/** The bare grid copied into `box`. */
template <typename Pixel>
void copyBare (const GridLayers& l, juce::Rectangle<int> box)
{
    for (int y = box.getY(); y < box.getBottom(); ++y)
        std::memcpy (pixelAt<Pixel> (l.dest, box.getX(), y), pixelAt<Pixel> (l.bare, box.getX(), y),
                     sizeof (Pixel) * (size_t) box.getWidth());
}

/** `box` composed pixel by pixel with the framework's own blends, in the order and the forms
    in which its renderer paints the layers: the glass under, the selected row's fill, the
    texts through their coverage, the glass over. A run of equal coverage is blended as the
    renderer blends a run, its first pixel alone and the rest as a line. */
template <typename Pixel>
void composeBox (const GridLayers& l, juce::Rectangle<int> box)
{
    for (int y = box.getY(); y < box.getBottom(); ++y)
    {
        auto* dest = pixelAt<Pixel> (l.dest, box.getX(), y);
        const auto* under = pixelAt<Pixel> (l.under, box.getX(), y);
        const auto* coverage = pixelAt<juce::uint8> (l.mask, box.getX(), y);
        const auto* over = pixelAt<juce::PixelARGB> (l.over, box.getX(), y);
        const bool filledLine = l.fill.getY() <= y && y < l.fill.getBottom();
        const auto text = l.textColours[(size_t) juce::jmin (vptGrid::rowCapacity - 1, y / vptGrid::rowHeight)];
        int previous = 0;
        for (int x = box.getX(); x < box.getRight(); ++x)
        {
            Pixel p = *under++;
            if (filledLine && l.fill.getX() <= x && x < l.fill.getRight())
                p.blend (l.fillColour);
            const int level = *coverage++;
            if (level >= 255)
                p.blend (text);
            else if (level > 0 && level != previous)
                p.blend (text, (juce::uint32) level);
            else if (level > 0)
            {
                auto t = text;
                t.multiplyAlpha (level);
                p.blend (t);
            }
            previous = level;
            p.blend (*over++);
            *dest++ = p;
        }
    }
}
} // namespace

void vptGrid::updateTextMask (const VirtualParameterTable& table, int rowCount)
{
    const int w = getWidth(), h = getHeight(), visible = getVisibleRows();
    if (! textMask.isValid() || textMask.getWidth() != w || textMask.getHeight() != h)
    {
        textMask = juce::Image (juce::Image::SingleChannel, w, h, true);
        maskLines.fill (std::nullopt);
        maskFirstRow = firstRow;
    }
    // Lines that stay in view move with the scroll; the ones that came into view are drawn.
    const int moved = firstRow - maskFirstRow, distance = std::abs (moved);
    const auto lines = maskLines.begin();
    if (moved != 0 && distance < visible)
    {
        const int kept = (visible - distance) * rowHeight, by = distance * rowHeight;
        if (moved > 0)
        {
            textMask.moveImageSection (0, 0, 0, by, w, kept);
            std::rotate (lines, lines + distance, lines + visible);
            std::fill (lines + (visible - distance), lines + visible, std::nullopt);
        }
        else
        {
            textMask.moveImageSection (0, by, 0, 0, w, kept);
            std::rotate (lines, lines + (visible - distance), lines + visible);
            std::fill (lines, lines + distance, std::nullopt);
        }
    }
    else if (moved != 0)
        maskLines.fill (std::nullopt);
    maskFirstRow = firstRow;

    const auto font = kitFont ((float) textHeight, juce::Font::bold);
    for (int i = 0; i < visible; ++i)
    {
        const auto& face = composedLines[(size_t) i];
        auto& line = maskLines[(size_t) i];
        if (line && line->face == face)
            continue;
        // Each line's coverage stays inside its own band, so that a band can take its own
        // colour; it is drawn in that colour, which sets how much the glyphs are thickened.
        const juce::Rectangle<int> band (0, rowHeight * i, w, rowHeight);
        {
            juce::Graphics mg (textMask);
            mg.reduceClipRegion (band);
            mg.setColour (juce::Colours::transparentBlack);
            mg.getInternalContext().fillRect (band, true);
            mg.setFont (font);
            mg.setColour (juce::Colour (face.selected ? selectedTextColour : textColour));
            paintLineTexts (mg, table, rowCount, i);
        }
        // Where the ink lies, read from the coverage itself: the spans split the whole width,
        // so no pixel of a text is left outside them, however far a glyph reaches.
        std::array<std::pair<int, int>, (size_t) numColumns> spans;
        for (int c = 0; c < numColumns; ++c)
            spans[(size_t) c] = { c == 0 ? 0 : juce::jmin (w, columnX[(size_t) c]),
                                  c + 1 < numColumns ? juce::jmin (w, columnX[(size_t) c + 1]) : w };
        const juce::Image::BitmapData pixels (textMask, band.getX(), band.getY(), band.getWidth(), band.getHeight());
        line = MaskLine { face, inkBoxes (pixels, spans) };
    }
}

void vptGrid::composeArea (const juce::RectangleList<int>& stale, juce::Image::PixelFormat format)
{
    const int w = getWidth(), h = getHeight();
    const auto under = pictures.get ({ underLayer, 0, 0, w, h }, format, [this] (juce::Graphics& lg) { paintUnder (lg); });
    const auto over = pictures.get ({ overLayer, 0, 0, w, h }, juce::Image::ARGB, [this] (juce::Graphics& lg) { paintGlass (lg, 0.25f); });
    const auto bare = pictures.get ({ bareGrid, 0, 0, w, h }, format, [&] (juce::Graphics& lg) {
        lg.drawImageAt (under, 0, 0);
        lg.drawImageAt (over, 0, 0);
    });

    // Where a text or the fill lies, the layers are composed; elsewhere the grid is bare.
    // The boxes of a list do not overlap, so each pixel is composed once.
    const int selectedLine = selectedRow - firstRow;
    const bool selectionShows = 0 <= selectedLine && selectedLine < getVisibleRows();
    const auto selectedFill = selectionShows ? juce::Rectangle<int> (0, rowHeight * selectedLine, totalWidth, selectedFillHeight)
                                             : juce::Rectangle<int>();
    juce::RectangleList<int> layered (selectedFill);
    std::array<juce::PixelARGB, (size_t) rowCapacity> textColours {};
    for (int i = 0, n = getVisibleRows(); i < n; ++i)
        if (const auto& line = maskLines[(size_t) i])
        {
            textColours[(size_t) i] = juce::Colour (line->face.selected ? selectedTextColour : textColour).getPixelARGB();
            for (const auto& ink : line->ink)
                if (! ink.isEmpty())
                    layered.add (ink.translated (0, rowHeight * i));
        }
    layered.clipTo (stale);
    auto bareArea = stale;
    bareArea.subtract (layered);

    using Data = juce::Image::BitmapData;
    const Data dest (composed, Data::readWrite), bareData (bare, Data::readOnly), underData (under, Data::readOnly),
        maskData (textMask, Data::readOnly), overData (over, Data::readOnly);
    const GridLayers layers { dest, bareData, underData, maskData, overData, selectedFill,
                              juce::Colour (selectedFillColour).getPixelARGB(), textColours };
    const bool opaque = format == juce::Image::RGB;
    for (const auto& box : bareArea)
        opaque ? copyBare<juce::PixelRGB> (layers, box) : copyBare<juce::PixelARGB> (layers, box);
    for (const auto& box : layered)
        opaque ? composeBox<juce::PixelRGB> (layers, box) : composeBox<juce::PixelARGB> (layers, box);
}

void vptGrid::takeGlass()
{
    if (background.isValid())
        return;
    // Held by the grid alone, as RGB: the table is made anew at each opening, and the
    // framework's cache would keep a second copy.
    if (const auto pixels = glassDecode.take (glassWaitMs, [] { return glassDecoding()(); }))
    {
        juce::Image glass (juce::Image::RGB, VptSkin::glassWidth, VptSkin::glassHeight, false);
        const juce::Image::BitmapData lines (glass, juce::Image::BitmapData::writeOnly);
        for (int y = 0; y < lines.height; ++y)
            std::memcpy (lines.getLinePointer (y), pixels.get() + (size_t) y * glassLineStride, glassLineStride);
        background = glass;
    }
    else
        background = loadSkinImage (VX9Resources::VptTableGlass_png, VX9Resources::VptTableGlass_pngSize);
}

void vptGrid::paint (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    takeGlass();

    // One copy of the table for the whole paint: the edit buffer hands it out under its lock.
    const auto& buffer = *state.model.programEdit[channel];
    const auto table = buffer.getVirtualParameters();
    const int rowCount = buffer.getVptRowCount();

    if (! kitPaintCachesEnabled() || ! paintsAtUnitScale (g) || w < 1 || h < 1)
    {
        paintUnder (g);
        paintRows (g, table, rowCount);
        paintGlass (g, 0.25f);
        return;
    }
    // The grid is kept composed: glass, page and lines under the rows and glass over them.
    // Only the lines whose texts or selection changed since it was composed are composed
    // again, whatever part of the grid this paint shows, and the paint itself is one copy.
    // The glass differs from line to line, so a scroll cannot move the composed pixels; it
    // moves the texts' coverage instead, and lays out only the lines that came into view.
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
        updateTextMask (table, rowCount);
        composeArea (stale, opaque ? juce::Image::RGB : juce::Image::ARGB);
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
