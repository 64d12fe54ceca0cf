/*
 * Builds a column of rows once, in the constructor, and then relays between their boxes and the
 * frame. The boxes and the scroller, where there is one, broadcast to the page; otherBroadcast
 * finds the source and either moves the rows or hands the row and box numbers to rowBoxBroadcast.
 * A chooser request leaves those numbers in requestingRow and requestingBox, from which
 * getChooserBox later finds the box again. Rows get their size in placeOnFrame and their values in
 * refreshValues.
 */
#include "ControllerPage.h"
#include "Multi_Key.h"
#include "Multi_Ribbon.h"
#include "Multi_Slider.h"
#include "Multi_Switch.h"

namespace
{
constexpr int controllerPagePressKind = 18;

ControllerRow* makeControllerRow (ControllerPage::RowClass c, MidiCntrState* state, const juce::String& title, int index)
{
    switch (c)
    {
        case ControllerPage::RowClass::slider: return new Multi_Slider (state, title, index);
        case ControllerPage::RowClass::switcher: return new Multi_Switch (state, title, index);
        case ControllerPage::RowClass::key: return new Multi_Key (state, title, index);
        case ControllerPage::RowClass::ribbon: return new Multi_Ribbon (state, title, index);
    }
    return nullptr;
}
} // namespace

// Rows are added in the order of `specs`, and that order is the row number used for stacking, for
// boxAt and for requestingRow; the spec's own index goes only to the row.
ControllerPage::ControllerPage (MidiCntrState* s, RowClass rowClass, const RowSpec* specs, int count, ScrollSpec scroll)
    : SetupPage (s, 0.0f, 0.0f)
{
    for (int i = 0; i < count; ++i)
        addRow (makeControllerRow (rowClass, s, specs[i].title, specs[i].index));
    buildScroller (scroll);
    updateBackground();
}

ControllerPage::ControllerPage (MidiCntrState* s, int firstKeyTrigger, int count, ScrollSpec scroll)
    : SetupPage (s, 0.0f, 0.0f)
{
    for (int i = 0; i < count; ++i)
        addRow (new Multi_Key (s, "Key " + juce::String (i + 1), firstKeyTrigger + i));
    buildScroller (scroll);
    updateBackground();
}

// The boxes belong to the rows and the rows to this page, so they are still alive in this body and
// can be detached before the members are destroyed.
ControllerPage::~ControllerPage()
{
    for (auto* row : rows)
        for (auto* box : row->boxes)
            box->removeChangeListener (this);
    if (scroller != nullptr)
        scroller->removeChangeListener (this);
}

// Takes ownership of the row. The page listens only to boxes the row holds at this moment, so a
// row must have built its boxes in its own constructor.
void ControllerPage::addRow (ControllerRow* row)
{
    rows.add (row);
    rowCount = rows.size();
    addAndMakeVisible (row);
    for (auto* box : row->boxes)
        box->addChangeListener (this);
}

void ControllerPage::buildScroller (ScrollSpec scroll)
{
    // Without a maximum, `scroller` stays null; the other methods take that as the sign of a page
    // that does not scroll.
    if (scroll.maximum <= 0)
        return;
    scroller = std::make_unique<LscrollClass>();
    const auto area = scrollerArea();
    scroller->setStyleAndBounds (LscrollClass::vertical, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                                 LscrollClass::dragSurface);
    scroller->maximum = scroll.maximum;
    scroller->wheelStep = scroll.wheelStep;
    positionFactor = scroll.factor;
    scroller->addChangeListener (this);
    addAndMakeVisible (*scroller);
}

void ControllerPage::placeOnFrame()
{
    setBounds (110, 160, pageWidth, pageHeight);
    // The narrower width ends at 780 and so leaves the scroller's column, which starts at 795,
    // uncovered.
    const int width = scroller != nullptr ? scrolledWidth : fullWidth;
    for (int i = 0; i < rows.size(); ++i)
        rows[i]->setRowBounds (rowPitch * i, width);
    showRowsInView();
}

void ControllerPage::refreshValues (int zone)
{
    currentZone = zone;
    for (auto* row : rows)
        row->refreshValues (zone);
}

int ControllerPage::snappedOffset (int raw)
{
    // Adding 37 before the whole-number division makes a remainder of 38 round down and 39 round
    // up: 38 gives 0, 39 gives 76, and 190 (two and a half rows) gives 152.
    return (raw + rowPitch / 2 - 1) / rowPitch * rowPitch;
}

// Positions are worked out from the row number and not from where a row stands now, so repeated
// calls do not add up. With an offset of 152, row 2 stands at 0 and row 0 at -152.
void ControllerPage::scrollEditors (int offset)
{
    scrollOffset = offset;
    for (int i = 0; i < rows.size(); ++i)
        rows[i]->setTopLeftPosition (0, rowPitch * i - offset);
    showRowsInView();
}

void ControllerPage::showRowsInView()
{
    // The page clips its rows; one scrolled wholly past its area is hidden, so that it no
    // longer stands below the page (and the window, on a short one) where nobody sees it.
    if (scroller == nullptr)
        return;
    const juce::Rectangle<int> area (0, 0, pageWidth, pageHeight);
    // Touching edges do not count as an intersection: a row at -76 ends at 0 and is hidden, one at
    // -75 still shows a pixel line and stays visible.
    for (auto* row : rows)
        row->setVisible (row->getBounds().intersects (area));
}

OrvCont* ControllerPage::boxAt (int row, int box) const
{
    // JUCE's owned arrays give null for an index out of range, so the initial -1 of requestingRow
    // and requestingBox ends in null as well.
    if (auto* r = rows[row])
        return r->boxes[box];
    return nullptr;
}

OrvCont* ControllerPage::getChooserBox() const
{
    return boxAt (requestingRow, requestingBox);
}

void ControllerPage::rowBoxBroadcast (int r, int b)
{
    auto& box = *rows[r]->boxes[b];
    // The outer loop runs over the kinds, so a chooser request wins over a press even if the press
    // was queued first. Only one record is passed on; the rest are dropped with the list.
    for (int wanted : { (int) ControlEventKind::valueChooserRequested, controllerPagePressKind })
        for (auto record : box.pending)
            if (ControlEvents::kindOf (record) == wanted)
            {
                // A press leaves the requesting pair as it was; only a chooser request moves it,
                // and it does so before the event is posted so that a receiver can ask for the
                // box.
                if (wanted == ControlEventKind::valueChooserRequested)
                {
                    requestingRow = r;
                    requestingBox = b;
                }
                // `record` is a copy, so it outlives the emptied list. The return must follow at
                // once, because the loop was walking that list.
                box.pending.clearQuick();
                postEvent (record);
                return;
            }
    box.pending.clearQuick();
    // With no request pending the broadcast counts as an edit, and only a Mode box changes what
    // its row shows.
    if (box.getDisplayCode() == ControllerRow::modeCode)
        rows[r]->updateControlStates (box.getValue(), true);
}

void ControllerPage::otherBroadcast (juce::ChangeBroadcaster* source)
{
    if (scroller != nullptr && source == scroller.get())
    {
        const int raw = positionFactor * scroller->position;
        // While the scroller is active the rows follow it pixel by pixel; with any other result
        // code they settle on a whole row.
        scrollEditors (scroller->resultCode == LscrollClass::active ? raw : snappedOffset (raw));
        return;
    }
    for (int r = 0; r < rows.size(); ++r)
        for (int b = 0; b < rows[r]->boxes.size(); ++b)
            if (rows[r]->boxes[b] == source)
            {
                rowBoxBroadcast (r, b);
                return;
            }
}
