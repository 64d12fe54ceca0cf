/*
 * Keeps a scrollable list of a bank's object numbers and turns mouse input into events that carry
 * the selected number. Row r on screen shows the entry of ids at topRow + r, while scrollPosition
 * places the thumb. Clicks in the list go through selectRowAndNotify; the wheel, the thumb and the
 * repeat timer go through requestScrollPosition. Painting works on an off-screen picture: resized
 * prepares the stretched panel and the base, then paint copies the base, draws rows and scroll
 * column, and blends the panel faintly over the result.
 */
#include "WynGrid.h"
#include "SkinImage.h"

#include "ControlEvent.h"
#include "KitFont.h"
#include "ListSkin.h"
#include "model/ModalPopupMenuShower.h"
#include "model/ObjBank.h"
#include "model/ValueMenu.h"

#include "VX9Resources.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace
{
// Passes on the shower's answer only when it is the number of one of the items; any other result
// becomes menuDismissed.
int showMenu (const std::vector<WynGrid::MenuItem>& items, PopupMenuShower& shower)
{
    if (items.empty())
        return WynGrid::menuDismissed;
    juce::PopupMenu menu;
    for (const auto& item : items)
        menu.addItem (item.number, item.name, true, false);
    // The look is released when this returns; the shower returns only once the menu is gone.
    const auto look = makePopupMenuLook();
    const int chosen = shower.showAndWait (menu, *look);
    for (const auto& item : items)
        if (item.number == chosen)
            return chosen;
    return WynGrid::menuDismissed;
}

/** Copies `from` into `image` (same size and format) row by row. */
void copyPixels (juce::Image& image, const juce::Image& from)
{
    // Rows are reached through getLinePointer because a line in memory may be longer than its
    // pixels; the smaller width and height keep the copy inside both images.
    const juce::Image::BitmapData target (image, juce::Image::BitmapData::writeOnly);
    const juce::Image::BitmapData source (from, juce::Image::BitmapData::readOnly);
    const auto rowBytes = (size_t) (juce::jmin (target.width, source.width) * target.pixelStride);
    for (int y = 0; y < juce::jmin (target.height, source.height); ++y)
        std::memcpy (target.getLinePointer (y), source.getLinePointer (y), rowBytes);
}

/** Four bytes in the low halves of four 16-bit lanes, and back. */
std::uint64_t spreadBytes (std::uint32_t v)
{
    // For 0xAABBCCDD the first step gives 0x0000AABB0000CCDD and the second 0x00AA00BB00CC00DD,
    // leaving eight spare bits above each byte for the multiplication.
    std::uint64_t x = v;
    x = (x | (x << 16)) & 0x0000FFFF0000FFFFull;
    return (x | (x << 8)) & 0x00FF00FF00FF00FFull;
}

std::uint32_t gatherBytes (std::uint64_t x)
{
    // The shift by 8 in blendOver moves each lane's low byte into the top of the lane below; this
    // mask drops those strays before the bytes are packed together.
    x &= 0x00FF00FF00FF00FFull;
    x = (x | (x >> 8)) & 0x0000FFFF0000FFFFull;
    return (std::uint32_t) ((x | (x >> 16)) & 0xFFFFFFFFull);
}

/** Lays `over` (the same size and format, opaque) onto `image` at the given opacity: the
    panel's second, faint pass over the rows. Each byte becomes (d * keep + s * weight) / 256,
    four bytes at a time in 16-bit lanes (255 * 256 fits a lane, so lanes never carry). */
void blendOver (juce::Image& image, const juce::Image& over, float opacity)
{
    const juce::Image::BitmapData target (image, juce::Image::BitmapData::readWrite);
    const juce::Image::BitmapData source (over, juce::Image::BitmapData::readOnly);
    // Weight and keep add up to 256, so equal bytes come out unchanged. An opacity of 0.2 gives 51
    // and 205: 100 under 200 becomes (100 * 205 + 200 * 51) >> 8 = 119.
    const unsigned weight = (unsigned) juce::jlimit (0, 256, juce::roundToInt (opacity * 256.0f)), keep = 256u - weight;
    const int rowBytes = juce::jmin (target.width, source.width) * target.pixelStride;
    for (int y = 0; y < juce::jmin (target.height, source.height); ++y)
    {
        auto* d = target.getLinePointer (y);
        const auto* s = source.getLinePointer (y);
        int i = 0;
        for (; i + 4 <= rowBytes; i += 4)
        {
            // Going through memcpy avoids reading byte data through a 32-bit pointer, which would
            // need aligned addresses.
            std::uint32_t a, b;
            std::memcpy (&a, d + i, 4);
            std::memcpy (&b, s + i, 4);
            const auto mixed = gatherBytes ((spreadBytes (a) * keep + spreadBytes (b) * weight) >> 8);
            std::memcpy (d + i, &mixed, 4);
        }
        // Up to three bytes are left when the row's length is no multiple of four; they get the
        // same formula one by one.
        for (; i < rowBytes; ++i)
            d[i] = (juce::uint8) ((d[i] * keep + s[i] * weight) >> 8);
    }
}

} // namespace

WynGrid::WynGrid (const ObjBank& bankToList)
    : bank (bankToList),
      thumb (loadSkinImage (VX9Resources::ListThumb_png, VX9Resources::ListThumb_pngSize))
{
    // This promises JUCE that nothing behind the grid shows through; paint keeps the promise by
    // drawing an opaque picture of the full size.
    setOpaque (true);
    // Only so that a click can take the focus; the grid has no keys of its own.
    setWantsKeyboardFocus (true);
}

WynGrid::~WynGrid() = default;

//==============================================================================
void WynGrid::setDefaultLayout()
{
    // While ids is empty these rows count for scrolling, but isListedRow refuses them, so they can
    // be neither drawn nor selected.
    rowCount = 128;
    rowHeight = 34;
    numberFontHeight = 14.0f;
    nameFontHeight = 15.0f;
    categoryFontHeight = 11.0f;
    // The number column and the name column, until the owner sets its own.
    columnWidths = { 50, 180 };
}

void WynGrid::setColumnWidths (const int* widths, int count)
{
    columnWidths.clearQuick();
    for (int i = 0; widths != nullptr && i < count; ++i)
        columnWidths.add (widths[i]);
    // Only the row is forgotten: selectedId keeps its number, and an event posted before the next
    // selection still carries it.
    selectedRow = -1;
    topRow = 0;
    scrollPosition = 0;
    lastScrollRequest = 0;
    repaint();
}

void WynGrid::setDefaultColours()
{
    // Zero is also a switch here: paintRows and paintScrollColumn leave out their row-colour fill
    // while it is set.
    rowColour = 0;
    selectedRowColour = 0x22606060;
    numberColour = 0xFFAAAAAA;
    nameColour = 0xFFCCCCCC;
    categoryColour = 0xFFBBBBBB;
    selectedNumberColour = 0xFFEEEEEE;
    selectedNameColour = 0xFFFFFFFF;
    selectedCategoryColour = 0xFFFFFFFF;
}

void WynGrid::setHomeBounds (int y, int width, int height)
{
    home = { 0, y, width, height };
    setBounds (home);
}

void WynGrid::moveFromHome (int dx, int dy)
{
    // The offset is taken from the home rectangle, not from the present position, so repeated
    // calls do not add up.
    setBounds (home.translated (dx, dy));
}

void WynGrid::setEventAddress (int newChannel, int newGroup)
{
    channel = newChannel;
    group = newGroup;
}

void WynGrid::setIdList (const juce::Array<int>& newIds)
{
    // From here on rowCount equals the length of ids, so a row number is also an index into it.
    ids = newIds;
    rowCount = ids.size();
    selectedRow = -1;
    topRow = 0;
    scrollPosition = 0;
    lastScrollRequest = 0;
    repaint();
}

void WynGrid::setFilter (int value, int mode)
{
    filterValue = value;
    filterMode = mode;
    // The list is a snapshot, taken with the arguments in the reverse order of this method's.
    // Names and categories, by contrast, are read from the bank at each paint.
    setIdList (bank.buildIdList (mode, value));
}

//==============================================================================
bool WynGrid::isListedRow (int row) const
{
    // Both limits are needed because rowCount can exceed ids.size() after setDefaultLayout; this
    // check is what makes the getUnchecked calls valid.
    return row >= 0 && row < rowCount && row < ids.size();
}

void WynGrid::post (int kind)
{
    // The number is read at the moment of posting, so callers must update selectedId first.
    postEvent (ControlEvents::makeGridEvent (kind, group, channel, selectedId));
}

// Leaves topRow and the scroll position alone, so a clicked row stays under the pointer, unlike
// selectRow, which moves the list. An unlisted row changes nothing and posts nothing.
void WynGrid::selectRowAndNotify (int row)
{
    if (! isListedRow (row))
        return;
    selectedRow = row;
    selectedId = ids.getUnchecked (row);
    repaint();
    post (steppedOrRowChosen);
}

// The row reaches the top only if enough rows follow it: with 100 rows and 10 visible, row 95
// gives topRow 90.
void WynGrid::selectRow (int row)
{
    if (! isListedRow (row))
        return;
    selectedRow = row;
    selectedId = ids.getUnchecked (row);
    // The thumb and the wheel go on from where the list now stands: a thumb left behind
    // would not say what the list shows, and the next wheel step would throw the list
    // back to it.
    topRow = clampedTopRow (row);
    scrollPosition = lastScrollRequest = topRow;
    repaint();
    post (rowSelectedWithoutSending);
}

void WynGrid::moveSelection (int delta)
{
    // Without a selected row a step would choose a stale number: "+" starts at the first
    // row, "-" does nothing; at either end the selected row is chosen again.
    selectRow (selectedRow + delta);
    // When the step was taken, selectRow has already posted its own event and this one follows it;
    // at an end of the list selectRow refuses and this is the only event.
    if (isListedRow (selectedRow))
        post (steppedOrRowChosen);
}

void WynGrid::selectById (int id, bool notify)
{
    // The loop goes on after a match, so with duplicate numbers the last matching row stays
    // selected. An unknown number leaves the selection as it was.
    for (int row = 0; row < ids.size(); ++row)
        if (ids.getUnchecked (row) == id && isListedRow (row))
        {
            selectRow (row);
            if (notify)
                post (steppedOrRowChosen);
        }
}

//==============================================================================
int WynGrid::visibleRows() const
{
    // Counts whole rows: heights of 544 and 550 both give 16 rows of 34.
    return rowHeight > 0 ? getHeight() / rowHeight : 0;
}

bool WynGrid::rowsOverflow() const
{
    // The product is made in 64 bits so that a long list cannot overflow it. Rows that fill the
    // height exactly do not count as overflowing.
    return (juce::int64) rowHeight * rowCount > getHeight();
}

int WynGrid::clampedTopRow (int wanted) const
{
    // With 128 rows and 16 visible, a wanted 120 becomes 112. A list shorter than the grid makes
    // the last term negative, hence the outer limit of 0; rowCount - 1 matters when no whole row
    // fits.
    return juce::jmax (0, juce::jmin (wanted, rowCount - 1, rowCount - visibleRows()));
}

void WynGrid::requestScrollPosition (int position)
{
    // The raw request is compared, not the clamped one. With a last position of 112, a second
    // request for 113 ends here without another repaint.
    if (position == lastScrollRequest)
        return;
    lastScrollRequest = position;
    scrollPosition = juce::jmax (0, juce::jmin (position, rowCount - visibleRows()));
    topRow = clampedTopRow (position);
    repaint();
}

int WynGrid::thumbY() const
{
    // Maps the hidden rows onto the free travel of the thumb: at height 544 with 128 rows, 16 of
    // them visible, position 56 gives 56 * 501 / 112 = 250, and position 112 gives 501, the
    // thumb's lowest place.
    const int hidden = rowCount - visibleRows();
    if (hidden <= 0)
        return 0;
    return (int) ((juce::int64) scrollPosition * (getHeight() - thumbHeight) / hidden);
}

int WynGrid::thumbDragPosition (int pointerY) const
{
    const int visible = visibleRows();
    const int range = visible * rowHeight - thumbHeight;
    if (range <= 0)
        return scrollPosition;
    // Puts the thumb's top 23 pixels above the pointer, wherever it was grabbed. With 16 visible
    // rows of 34 the range is 501, so y 273 gives p = 250 and, for 128 rows, position 250 * 112 /
    // 501 = 55. The cap of range + 1 can give a value past the last position in a long list;
    // requestScrollPosition clamps it.
    int p = juce::jmax (0, pointerY + 20 - thumbHeight);
    if (p > range)
        p = range + 1;
    return (int) ((juce::int64) p * (rowCount - visible) / range);
}

//==============================================================================
std::vector<WynGrid::MenuItem> WynGrid::categoryMenuItems()
{
    std::vector<MenuItem> items;
    for (int n = 1; n <= 20; ++n)
        items.push_back ({ n, programCategoryName (n) });
    return items;
}

std::vector<WynGrid::MenuItem> WynGrid::subCategoryMenuItems (int category)
{
    std::vector<MenuItem> items;
    for (int n = 1; n <= 20; ++n)
    {
        // An item keeps its own n when empty names are skipped: names at 1 and 3 give menu ids 1
        // and 3, so the result needs no translation.
        auto name = programSubCategoryName (category, n);
        if (name.isNotEmpty())
            items.push_back ({ n, std::move (name) });
    }
    return items;
}

int WynGrid::showCategoryMenu (juce::Component* target)
{
    // The shower may live on the stack because the call below returns only after the menu has
    // closed.
    ModalPopupMenuShower shower (target);
    return showCategoryMenu (shower);
}

int WynGrid::showCategoryMenu (PopupMenuShower& shower)
{
    return showMenu (categoryMenuItems(), shower);
}

int WynGrid::showSubCategoryMenu (int category, juce::Component* target)
{
    ModalPopupMenuShower shower (target);
    return showSubCategoryMenu (category, shower);
}

int WynGrid::showSubCategoryMenu (int category, PopupMenuShower& shower)
{
    return showMenu (subCategoryMenuItems (category), shower);
}

//==============================================================================
juce::String WynGrid::paddedNumber (int number)
{
    const juce::String digits (number);
    if (number < 10)
        return "000" + digits;
    if (number < 100)
        return "00" + digits;
    if (number < 1000)
        return "0" + digits;
    return digits;
}

// Both ends are exclusive: with widths 50 and 180, x 49 is in column 0, x 51 in column 1, and x 0
// or 50 in none.
int WynGrid::columnAt (const juce::Array<int>& widths, int x)
{
    int start = 0;
    for (int i = 0; i < widths.size(); ++i)
    {
        const int end = start + widths.getUnchecked (i);
        if (start < x && x < end)
            return i;
        start = end;
    }
    return -1;
}

// Spans can overlap and the first match wins. With widths 50 and 180, x 100 lies below 0 + 180 and
// gives 0, while x 200 matches nothing and gives the count, 2, which mouseDown treats as column 2.
int WynGrid::rightClickColumn (const juce::Array<int>& widths, int x)
{
    int start = 0;
    for (int i = 0; i < widths.size(); ++i)
    {
        // The span runs to the start plus the next column's width (0 beyond the last).
        const int next = i + 1 < widths.size() ? widths.getUnchecked (i + 1) : 0;
        if (start < x && x < start + next)
            return i;
        start += widths.getUnchecked (i);
    }
    return widths.size();
}

//==============================================================================
void WynGrid::resized()
{
    // Cleared before the size check, so an empty grid ends up without a valid cache and paint
    // draws nothing. The stretched panel stays if its size still fits, as when paint calls this
    // after releasePictures.
    cache = {};
    base = {};
    if (stretchedBackground.getBounds() != getLocalBounds())
        stretchedBackground = {};
    if (getWidth() <= 0 || getHeight() <= 0)
        return;
    // The panel stretched to the grid once per size, and what every paint starts from:
    // black under the panel at 0.9. All three are opaque and of one format, so the paint
    // copies and blends them row by row.
    cache = juce::Image (juce::Image::RGB, getWidth(), getHeight(), true, juce::SoftwareImageType());
    // The software type gives pixels in ordinary memory. Type and format must match across the
    // three images, because copyPixels and blendOver apply the target's pixel stride to the source
    // too.
    base = juce::Image (juce::Image::RGB, getWidth(), getHeight(), true, juce::SoftwareImageType());
    if (! stretchedBackground.isValid())
    {
        stretchedBackground = juce::Image (juce::Image::RGB, getWidth(), getHeight(), true, juce::SoftwareImageType());
        // The panel (246 x 360) is needed only here: the stretched copy is what stays.
        const auto background = loadSkinImage (VX9Resources::ListBackground_png, VX9Resources::ListBackground_pngSize);
        juce::Graphics s (stretchedBackground);
        s.fillAll (juce::Colours::black);
        s.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
        s.drawImage (background, 0, 0, getWidth(), getHeight(), 0, 0, background.getWidth(), background.getHeight());
    }
    juce::Graphics b (base);
    b.fillAll (juce::Colours::black);
    // The opacity applies to the image drawn next: a panel value of 200 over black ends near 180.
    b.setOpacity (0.9f);
    b.drawImageAt (stretchedBackground, 0, 0);
}

void WynGrid::paint (juce::Graphics& g)
{
    // Rebuilds the pictures when releasePictures has dropped them or the size no longer matches.
    if (! cache.isValid() || cache.getWidth() != getWidth() || cache.getHeight() != getHeight())
        resized();
    if (! cache.isValid())
        return;
    {
        // Copying the whole base also wipes out the rows of the previous paint.
        copyPixels (cache, base);
        // The enclosing block ends this drawing context before blendOver works on the same pixels
        // directly.
        juce::Graphics c (cache);
        paintRows (c);
        paintScrollColumn (c);
    }
    // Comes after the rows and the scroll column, so the panel tints them as well: white text over
    // a black spot of the panel drops from 255 to 204.
    blendOver (cache, stretchedBackground, 0.2f);
    g.drawImageAt (cache, 0, 0);
}

void WynGrid::paintRows (juce::Graphics& g)
{
    // Missing columns count as 0, so the default 50 and 180 give lines of 50 + 180 + 0 + 4 = 234
    // pixels.
    auto widthOf = [this] (int i) { return i < columnWidths.size() ? columnWidths.getUnchecked (i) : 0; };
    const int rowWidth = widthOf (0) + widthOf (1) + widthOf (2) + 4;
    const int rows = juce::jmin (visibleRows(), rowCount);
    const juce::Font categoryFont = kitFont (categoryFontHeight);
    for (int r = 0; r < rows; ++r)
    {
        const int index = topRow + r;
        if (! isListedRow (index))
            continue;
        const int number = ids.getUnchecked (index);
        const int y = r * rowHeight;
        const bool selected = index == selectedRow;

        g.setColour (juce::Colour (separatorColour));
        g.fillRect (0, y, rowWidth, 1);
        if (selected)
        {
            g.setColour (juce::Colour (selectedRowColour));
            // The highlight reaches 3 pixels into the next row, whose line and texts are drawn
            // later and so lie on top of it.
            g.fillRect (0, y, rowWidth, rowHeight + 3);
        }
        else if (rowColour != 0)
        {
            g.setColour (juce::Colour (rowColour));
            g.fillRect (0, y, rowWidth, rowHeight - 1);
        }
        const int style = selected ? juce::Font::bold : juce::Font::plain;

        g.setColour (juce::Colour (selected ? selectedNumberColour : numberColour));
        g.setFont (kitFont (numberFontHeight, style));
        g.drawSingleLineText (paddedNumber (number), 7, y + 17);

        // The name stops short of the category text, which shares its line on the right.
        const auto category = bank.getCategoryName (number);
        const juce::Rectangle<int> categoryArea (0, y + 11, listWidth - 8, 20);
        // Rounded up so that the name keeps clear of a fractional width. With listWidth 242 the
        // area ends at 234; a category 60 wide starts at 174, and a name starting at 56 gets 168 -
        // 56 = 112 pixels.
        const int categoryLeft = categoryArea.getRight() - (int) std::ceil (categoryFont.getStringWidthFloat (category));
        const int nameX = widthOf (0) + nameIndent;
        const juce::Font nameFont = kitFont (nameFontHeight, style);
        g.setColour (juce::Colour (selected ? selectedNameColour : nameColour));
        drawLineAtBaseline (g, bank.getEntryName (number), nameFont, nameX, y + 17, juce::jmax (categoryLeft - 6, categoryArea.getX()) - nameX);

        g.setColour (juce::Colour (selected ? selectedCategoryColour : categoryColour));
        g.setFont (categoryFont);
        g.drawText (category, categoryArea, juce::Justification::topRight, true);

        paintRowExtras (g, number, y);
    }
}

void WynGrid::paintScrollColumn (juce::Graphics& g)
{
    // Placed from listWidth, not from the grid's width: 242 puts the column at 245 to 269, so the
    // bounds must be wide enough to show it.
    const juce::Rectangle<float> column ((float) listWidth + 3.0f, 0.0f, 24.0f, (float) getHeight());
    g.setColour (juce::Colour (scrollColumnFill));
    g.fillRoundedRectangle (column, 3.0f);
    g.setColour (juce::Colour (scrollColumnOutline));
    g.drawRoundedRectangle (column, 3.0f, 2.1f);
    if (rowColour != 0)
    {
        g.setColour (juce::Colour (rowColour));
        g.fillRect (listWidth, 0, 34, visibleRows() * rowHeight);
    }
    if (rowsOverflow())
    {
        // Images take the current colour's opacity.
        g.setOpacity (1.0f);
        g.drawImage (thumb, listWidth + 2, thumbY(), ListSkin::thumbDrawnWidth, thumbHeight, 0, 0, thumb.getWidth(), thumb.getHeight());
    }
}

// Called for each listed row after its texts, so an override draws on top of them; the plain grid
// adds nothing.
void WynGrid::paintRowExtras (juce::Graphics&, int, int) {}

//==============================================================================
void WynGrid::mouseDown (const juce::MouseEvent& e)
{
    grabKeyboardFocus();
    pressedInList = false;
    pressedOnThumb = false;
    pressPosition = e.position;
    const int x = e.x, y = e.y;
    clickedColumn = columnAt (columnWidths, x);

    // With listWidth 242 the list takes x 1 to 211 and the scroll zone starts at 213; a press at
    // 212 does neither.
    if (0 < x && x < listWidth - 30)
    {
        pressedInList = true;
        if (rowCount <= 0 || rowHeight <= 0)
            return;
        // The check above keeps the division and the limits valid. With topRow 5 and rows of 34, y
        // 100 gives 2 + 5 = 7; a press below the last row takes the last row.
        const int row = juce::jlimit (0, rowCount - 1, y / rowHeight + topRow);
        if (! isListedRow (row))
            return;
        selectRowAndNotify (row);
        repaint();
        // Posted after the row event, so a receiver learns of the selection before the right-click
        // on it.
        if (e.mods.isRightButtonDown())
            post (rightClickColumn (columnWidths, x) == 2 ? listColumn2Clicked : otherListColumnClicked);
    }
    else if (x > listWidth - 30 && rowsOverflow())
    {
        const int top = thumbY();
        if (top < y && y < top + thumbHeight)
        {
            pressedOnThumb = true;
            return;
        }
        // A press beside the thumb moves one row at once, then one more every 200 ms until mouseUp
        // stops the timer. The direction is fixed here and not checked again during the repeat.
        repeatDirection = y <= top ? Repeat::up : Repeat::down;
        repeatStep();
        startTimer (200);
    }
}

void WynGrid::mouseDrag (const juce::MouseEvent& e)
{
    if (pressedOnThumb)
    {
        if (visibleRows() * rowHeight - thumbHeight > 0)
            requestScrollPosition (thumbDragPosition (e.y));
    }
    else if (pressedInList)
    {
        // Above or below the grid, each drag event moves the list by one row, and the selected row
        // stays the same.
        const int step = e.y >= getHeight() ? 1 : e.y < 0 ? -1 : 0;
        if (step != 0)
        {
            topRow = clampedTopRow (topRow + step);
            repaint();
        }
    }
}

void WynGrid::mouseUp (const juce::MouseEvent&)
{
    // Ends the repeat and does nothing if none is running. The pressed flags keep their values
    // until the next mouseDown resets them.
    stopTimer();
}

void WynGrid::mouseDoubleClick (const juce::MouseEvent&)
{
    rowDoubleClicked();
}

void WynGrid::rowDoubleClicked()
{
    // JUCE reports a double-click after its presses have been through mouseDown, so a row clicked
    // there is already in selectedId.
    post (rowActivated);
}

void WynGrid::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // Only the sign counts: one row per wheel event, however large the movement, and none for a
    // purely horizontal one.
    if (wheel.deltaY < 0.0f)
        requestScrollPosition (scrollPosition + 1);
    else if (wheel.deltaY > 0.0f)
        requestScrollPosition (scrollPosition - 1);
}

void WynGrid::timerCallback()
{
    repeatStep();
}

void WynGrid::repeatStep()
{
    // At either end the request repeats the previous one, so requestScrollPosition drops it while
    // the timer runs on.
    requestScrollPosition (scrollPosition + (repeatDirection == Repeat::up ? -1 : 1));
}
