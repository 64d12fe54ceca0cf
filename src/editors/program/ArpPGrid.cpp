/*
 * Keeps the bank's preset numbers in ids and shows a window of whole rows over them. The thumb,
 * the wheel and the repeat timer scroll through setScroll(), which clamps the position and sets
 * the first visible row from it. A press on a row goes through selectRow(), which stores the
 * preset number and then posts the event. Painting goes into a back buffer that resized() makes to
 * size. There are no rows until loadPresets() has run.
 */
#include "ArpPGrid.h"
#include "kit/KitFont.h"
#include "kit/ListSkin.h"
#include "kit/SkinImage.h"
#include "link/MidiCntrState.h"
#include "model/ObjBank.h"

#include "VX9Resources.h"

ArpPGrid::ArpPGrid (MidiCntrState* s)
    : state (s),
      background (loadSkinImage (VX9Resources::ListBackground_png, VX9Resources::ListBackground_pngSize)),
      thumb (loadSkinImage (VX9Resources::ListThumb_png, VX9Resources::ListThumb_pngSize))
{
    setOpaque (true);
    setComponentID ("Arp presets");
}

ArpPGrid::~ArpPGrid()
{
    stopTimer();
}

void ArpPGrid::loadPresets()
{
    clickedRow = -1;
    firstVisibleRow = 0;
    scrollPosition = 0;
    ids = state != nullptr ? state->model.arpBank.bank.buildIdList (4, 0) : juce::Array<int>();
    rowCount = ids.size();
    repaint();
}

juce::String ArpPGrid::numberText (int preset)
{
    return juce::String (preset).paddedLeft ('0', 4);
}

juce::String ArpPGrid::kindText (int preset) const
{
    return state != nullptr ? arpModeText (state->model.arpBank.bank, preset) : juce::String();
}

int ArpPGrid::visibleRows() const
{
    return rowHeight > 0 ? getHeight() / rowHeight : 0;
}

int ArpPGrid::thumbTop() const
{
    if (! drawsThumb())
        return 0;
    // With 100 rows, 16 of them visible, and a height of 544, the 84 scroll steps spread over 501
    // pixels, so position 42 puts the thumb at 250.
    const int v = juce::jmin (visibleRows(), rowCount);
    const float perPixel = (float) (rowCount - v) / (float) juce::jmax (1, getHeight() - thumbHeight);
    return perPixel > 0.0f ? (int) ((float) scrollPosition / perPixel) : 0;
}

void ArpPGrid::postEvent (int kind)
{
    // The event carries selectedId, so that must be set before the call. The base is named because
    // this method hides its postEvent.
    PendingControlEvents::postEvent (ControlEvents::make (kind, 0, 0, 0, selectedId));
}

void ArpPGrid::selectRow (int row)
{
    if (row < 0 || row >= rowCount)
        return;
    clickedRow = row;
    selectedId = ids[row];
    repaint();
    postEvent (steppedOrRowChosen);
}

void ArpPGrid::setScroll (int p)
{
    // The comparison is with the value asked for, not the clamped one, so a repeat that keeps
    // asking past the end of the list causes no more repaints.
    if (p == lastAskedScroll)
        return;
    lastAskedScroll = p;
    const int v = visibleRows();
    scrollPosition = rowCount <= v ? 0 : juce::jlimit (0, rowCount - v, p);
    firstVisibleRow = scrollPosition;
    repaint();
}

void ArpPGrid::dragThumb (int y)
{
    const int v = visibleRows();
    const int track = v * rowHeight - thumbHeight;
    if (track <= 0)
        return;
    const float perPixel = (float) (rowCount - v) / (float) track;
    int p = juce::jmax (0, y - thumbHeight);
    // One pixel past the track makes up for the truncation below, so the last row can be reached:
    // with 100 rows and 16 visible, 502 x 84 / 501 gives 84.
    if (p > track)
        p = track + 1;
    setScroll ((int) ((float) p * perPixel));
}

void ArpPGrid::moveFirstVisibleRow (int delta)
{
    const int v = visibleRows();
    firstVisibleRow = juce::jlimit (0, juce::jmax (0, rowCount - v), firstVisibleRow + delta);
    repaint();
}

void ArpPGrid::mouseDown (const juce::MouseEvent& e)
{
    rowPressed = thumbDragged = false;
    pressX = e.x;
    pressY = e.y;
    if (e.x > 0 && e.x < listWidth - 30)
    {
        rowPressed = true;
        // Below the last listed row there is nothing to choose.
        const int screenRow = e.y / rowHeight;
        // With 5 presets a press at y 200 is screen row 5, which is not below 5, so the selection
        // stays.
        if (screenRow < juce::jmin (visibleRows(), rowCount - firstVisibleRow))
            selectRow (juce::jlimit (0, rowCount - 1, screenRow + firstVisibleRow));
        repaint();
    }
    else if (e.x > listWidth - 30)
    {
        const int top = thumbTop();
        if (drawsThumb() && top < e.y && e.y < top + thumbHeight)
            thumbDragged = true;
        else
        {
            // Without a thumb top is 0, so a press counts as down and setScroll() keeps the list
            // at 0. The first step comes with the press, the next ones every 200 ms until
            // mouseUp().
            repeatDirection = e.y < top ? 1 : 0;
            timerCallback();
            startTimer (200);
        }
    }
}

void ArpPGrid::mouseDrag (const juce::MouseEvent& e)
{
    // dragThumb() takes the thumb's 43 pixels off y + 20, so the thumb's top is asked for 23
    // pixels above the pointer, which holds it near its middle.
    if (thumbDragged)
        dragThumb (e.y + 20);
    else if (rowPressed)
    {
        if (e.y > getHeight())
            moveFirstVisibleRow (1);
        else if (e.y < 0)
            moveFirstVisibleRow (-1);
    }
}

void ArpPGrid::mouseUp (const juce::MouseEvent&)
{
    stopTimer();
}

void ArpPGrid::mouseDoubleClick (const juce::MouseEvent&)
{
    postEvent (rowActivated);
}

void ArpPGrid::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // One row per wheel event, whatever the size of deltaY.
    if (wheel.deltaY > 0)
        setScroll (scrollPosition - 1);
    else if (wheel.deltaY < 0)
        setScroll (scrollPosition + 1);
}

void ArpPGrid::timerCallback()
{
    setScroll (repeatDirection == 0 ? scrollPosition + 1 : scrollPosition - 1);
}

void ArpPGrid::resized()
{
    // An empty component gets a null image, and paint() then draws nothing. The buffer needs no
    // clearing because paintRows() fills it first.
    backBuffer = getWidth() > 0 && getHeight() > 0 ? juce::Image (juce::Image::RGB, getWidth(), getHeight(), false) : juce::Image();
}

void ArpPGrid::paint (juce::Graphics& g)
{
    if (! backBuffer.isValid())
        return;
    {
        // The inner scope ends the drawing into the buffer before the buffer itself is drawn.
        juce::Graphics bg (backBuffer);
        paintRows (bg);
    }
    g.drawImageAt (backBuffer, 0, 0);
}

void ArpPGrid::paintRows (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    g.fillAll (juce::Colour (0xFF000000));
    g.setOpacity (0.9f);
    g.drawImage (background, 0, 0, w, h, 0, 0, background.getWidth(), background.getHeight());
    g.setOpacity (1.0f);

    const int shown = juce::jmin (visibleRows(), rowCount);
    const int rowWidth = columnWidths[0] + columnWidths[1] + 4 + columnWidths[2];
    for (int r = 0; r < shown && firstVisibleRow + r < rowCount; ++r)
    {
        const int row = firstVisibleRow + r;
        const int id = ids[row];
        const int y = r * rowHeight;
        g.setColour (juce::Colour (0xFF555555));
        g.fillRect (0, y, rowWidth, 1);
        const bool selected = row == clickedRow;
        if (selected)
        {
            g.setColour (juce::Colour (selectedRowFill));
            // The selected fill runs 3 pixels into the next row, whose separator is then drawn
            // over it.
            g.fillRect (0, y, rowWidth, rowHeight + 3);
        }
        else if (rowFill != 0)
        {
            g.setColour (juce::Colour (rowFill));
            g.fillRect (0, y, rowWidth, rowHeight);
        }
        const int style = selected ? juce::Font::bold : juce::Font::plain;
        const int baseline = y + 14 + 3;
        g.setColour (juce::Colour (selected ? selectedNumberColour : numberColour));
        drawLineAtBaseline (g, numberText (id), kitFont (numberSize, style), 7, baseline, columnWidths[0] + 4);
        g.setColour (juce::Colour (selected ? selectedNameColour : nameColour));
        const auto name = state != nullptr ? state->model.arpBank.bank.getEntryName (id) : juce::String();
        drawLineAtBaseline (g, name, kitFont (nameSize, style), columnWidths[0] + 6, baseline, columnWidths[1]);
        g.setColour (juce::Colour (selected ? selectedKindColour : kindColour));
        g.setFont (kitFont (kindSize, style));
        // Right-aligned to listWidth - 8, so the third column width counts only for the row's
        // fills and line.
        g.drawText (kindText (id), 0, baseline - 6, listWidth - 8, 20, juce::Justification::centredRight, true);
    }

    // The scroll bar is always drawn; the thumb only when the rows do not all fit.
    const auto bar = juce::Rectangle<float> ((float) listWidth + 3.0f, 0.0f, 24.0f, (float) h);
    g.setColour (juce::Colour (0x50323030));
    g.fillRoundedRectangle (bar, 3.0f);
    g.setColour (juce::Colour (0x5A4B4F57));
    g.drawRoundedRectangle (bar, 3.0f, 2.1f);
    rowsPerPixel = (float) (rowCount - shown) / (float) juce::jmax (1, h - thumbHeight);
    if (drawsThumb())
    {
        thumbY = thumbTop();
        g.drawImage (thumb, listWidth + 2, thumbY, ListSkin::thumbDrawnWidth, thumbHeight, 0, 0, thumb.getWidth(), thumb.getHeight());
    }

    // The background once more, faintly, over the rows and the scroll bar.
    g.setOpacity (0.2f);
    g.drawImage (background, 0, 0, w, h, 0, 0, background.getWidth(), background.getHeight());
    g.setOpacity (1.0f);
}
