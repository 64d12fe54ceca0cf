/*
 * Shows a scrolling list of numbered texts and posts an event when a row is chosen. setItems
 * replaces the content; selected and firstRow then hold the chosen row and the top visible one,
 * and scrolling changes only the latter. selectIndex, selectValue and step move the selection and
 * scroll to it, while a press selects the row under the pointer in place. postEvent packs the
 * selected row's value with a kind for the listener to collect. A press on the scroll track
 * repeats by timer until the mouse is released.
 */
#include "i_Grid.h"
#include "SkinImage.h"

#include "KitFont.h"

#include "VX9Resources.h"

i_Grid::i_Grid()
{
    setWantsKeyboardFocus (true);
    using namespace VX9Resources;
    background = loadSkinImage (ListBackground_png, ListBackground_pngSize);
    thumb = loadSkinImage (ListThumb_png, ListThumb_pngSize);
}

void i_Grid::setItems (const juce::StringArray& newTexts, const juce::Array<int>& newValues, int current)
{
    // The old indexes mean nothing for the new rows, so they are reset first. If the current value
    // is not in the list, nothing is selected and the list starts at the top.
    selected = -1;
    firstRow = 0;
    texts = newTexts;
    values = newValues;
    count = values.size();
    const int row = values.indexOf (current);
    if (row >= 0)
        selectIndex (row, false);
    repaint();
}

bool i_Grid::isItemRow (int row) const
{
    return row >= 0 && row < count && row < values.size();
}

int i_Grid::valueOfRow (int row) const
{
    // The 0 for a row that does not exist looks like a real value, so callers that care ask
    // isItemRow first.
    return isItemRow (row) ? values.getUnchecked (row) : 0;
}

int i_Grid::visibleRows() const
{
    return rowHeight > 0 ? getHeight() / rowHeight : 0;
}

int i_Grid::hiddenRows() const
{
    // This is also the highest firstRow allowed: 128 items with 16 visible rows give 112.
    return juce::jmax (0, count - visibleRows());
}

void i_Grid::selectIndex (int row, bool post)
{
    if (! isItemRow (row))
        return;
    selected = row;
    const int hidden = hiddenRows();
    // A row on the first page scrolls to the top of the list; a later one becomes the top row as
    // far as the end allows. With 128 items and 16 visible, row 10 gives 0, row 50 gives 50 and
    // row 120 gives 112.
    firstRow = hidden == 0 || row < visibleRows() ? 0 : row;
    firstRow = juce::jlimit (0, hidden, firstRow);
    repaint();
    if (post)
        postEvent (6);
}

bool i_Grid::selectValue (int value)
{
    const int row = values.indexOf (value);
    if (! isItemRow (row))
        return false;
    // Posts even when the row was selected already. With equal values the first one is taken.
    selectIndex (row, true);
    return true;
}

void i_Grid::step (int delta)
{
    // Stops at both ends without wrapping or posting. From no selection, -1, a step of 1 selects
    // row 0 and a step of -1 does nothing.
    if (isItemRow (selected + delta))
        selectIndex (selected + delta, true);
}

void i_Grid::setFirstRow (int row)
{
    firstRow = juce::jlimit (0, hiddenRows(), row);
    repaint();
}

void i_Grid::setPlacement (int x, int width)
{
    setBounds (x, 60, width, 480);
}

void i_Grid::setMetrics (int rows, int numberFont, int textFont)
{
    // mouseDown divides by the row height, so it must not be 0.
    rowHeight = rows;
    numberFontHeight = numberFont;
    textFontHeight = textFont;
    repaint();
}

void i_Grid::setColours (const Colours& c)
{
    colours = c;
    repaint();
}

void i_Grid::postEvent (int kind)
{
    selectedValue = valueOfRow (selected);
    // Kind and value only: the value fills the low 32 bits, sign-extended no further, so a
    // negative value never reaches the kind.
    PendingControlEvents::postEvent (ControlEvents::make (kind, 0, 0, 0, 0) | (juce::int64) (juce::uint32) selectedValue);
}

int i_Grid::thumbY() const
{
    const int hidden = hiddenRows();
    if (hidden == 0)
        return 0;
    // The share of hidden rows scrolled past, applied to the thumb's free travel: firstRow 56 of
    // 112 puts the thumb halfway.
    return (int) ((float) (getHeight() - thumbHeight) / (float) hidden * (float) firstRow);
}

void i_Grid::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    {
        // The saved state keeps the opacity from carrying over to the rows.
        juce::Graphics::ScopedSaveState save (g);
        g.setOpacity (0.9f);
        g.drawImage (background, getLocalBounds().toFloat());
    }

    const int rows = juce::jmin (visibleRows(), count);
    for (int i = 0; i < rows; ++i)
    {
        const int item = firstRow + i;
        if (! isItemRow (item))
            break;
        const int top = rowHeight * i;
        g.setColour (colours.separator);
        g.fillRect (0, top, listWidth, 1);
        const bool isSelected = item == selected;
        if (isSelected)
        {
            g.setColour (colours.selectedFill);
            // The fill is 33 high whatever the row height; with rows of 30 it reaches into the
            // next row, which is drawn afterwards and so lies over it.
            g.fillRect (0, top, listWidth, 33);
        }
        const int style = isSelected ? juce::Font::bold : juce::Font::plain;
        g.setFont (kitFont ((float) numberFontHeight, style));
        g.setColour (isSelected ? colours.selectedNumber : colours.number);
        g.drawSingleLineText (juce::String (values.getUnchecked (item)), 7, top + 10);
        g.setFont (kitFont ((float) textFontHeight, style));
        g.setColour (isSelected ? colours.selectedText : colours.text);
        g.drawSingleLineText (texts[item], 38, top + 20);
    }

    if (hiddenRows() > 0)
    {
        const juce::Rectangle<float> track (215.0f, 0.0f, 24.0f, (float) getHeight());
        g.setColour (juce::Colour (trackFill));
        g.fillRoundedRectangle (track, 3.0f);
        g.setColour (juce::Colour (trackOutline));
        g.drawRoundedRectangle (track, 3.0f, 2.1f);
        g.drawImage (thumb, 214, thumbY(), thumbWidth, thumbHeight, 0, 0, thumb.getWidth(), thumb.getHeight());
    }

    juce::Graphics::ScopedSaveState save (g);
    g.setOpacity (0.25f);
    // The background goes over the finished rows once more, faintly, so its texture also shows on
    // the text and the selection.
    g.drawImage (background, getLocalBounds().toFloat());
}

void i_Grid::mouseDown (const juce::MouseEvent& e)
{
    if (isShowing())
        grabKeyboardFocus();
    rowDrag = thumbDrag = false;
    dragStartY = e.y;
    firstRowAtDragStart = firstRow;
    if (e.x > 0 && e.x < listWidth)
    {
        if (count < 1 || values.isEmpty())
            return;
        rowDrag = true;
        // Set directly, because selectIndex could scroll the pressed row away from the pointer.
        // With rows of 30 and firstRow 50, y 95 gives 3 + 50 = 53; a press below the last item
        // selects that item.
        selected = juce::jlimit (0, juce::jmin (count, values.size()) - 1, e.y / rowHeight + firstRow);
        postEvent (6);
        repaint();
        return;
    }
    if (e.x <= listWidth || hiddenRows() == 0)
        return;
    const int top = thumbY();
    if (e.y > top && e.y < top + thumbHeight)
    {
        thumbDrag = true;
    }
    else if (e.y < top || e.y > top + thumbHeight)
    {
        // The direction is fixed at the press, and the timer keeps to it until mouseUp.
        repeatUpwards = e.y < top;
        scrollBy (repeatUpwards ? -1 : 1);
        startTimer (repeatMilliseconds);
    }
}

void i_Grid::mouseDrag (const juce::MouseEvent& e)
{
    if (thumbDrag)
    {
        const int hidden = hiddenRows();
        if (hidden > 0)
        {
            const double pixelsPerRow = (double) (getHeight() - thumbHeight) / hidden;
            // Measured from the press and the row shown then, so rounding does not build up;
            // setFirstRow clamps what goes too far.
            setFirstRow ((int) ((e.y - dragStartY) / pixelsPerRow + firstRowAtDragStart));
        }
    }
    else if (rowDrag)
    {
        // Dragging from a row scrolls only while the pointer is above or below the list, one row
        // for each drag event, and leaves the selection alone.
        if (e.y > getHeight())
            scrollBy (1);
        else if (e.y < 0)
            scrollBy (-1);
    }
}

void i_Grid::mouseUp (const juce::MouseEvent&)
{
    stopTimer();
}

void i_Grid::timerCallback()
{
    scrollBy (repeatUpwards ? -1 : 1);
}

void i_Grid::mouseDoubleClick (const juce::MouseEvent& e)
{
    // The presses of the double click have already selected the row and posted kind 6, so this
    // event comes on top of theirs.
    if (e.x > 0 && e.x < listWidth && isItemRow (selected))
        postEvent (13);
}

void i_Grid::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // Only the sign counts: each wheel event moves one row, however large its delta.
    if (wheel.deltaY > 0.0f)
        scrollBy (-1);
    else if (wheel.deltaY < 0.0f)
        scrollBy (1);
}
