#include "Setp_FX.h"

#include "kit/KitFont.h"
#include "link/MidiCntrState.h"

namespace
{
constexpr int fxKind = 6;

struct RowSpec
{
    int objectId, minimum, maximum, displayCode, address3, style;
    float x, y, width, height;
    const char* name;
};

// Column k stands at x + 98 k; the hidden rows are never seen.
const RowSpec rowSpecs[] = {
    { 13, 0, 2, 315, 0, 0, 50, 50, 50, 40, "Allocation" },
    { 17, -1, 100, 364, 2, 3, 46, 164, 59, 80, "AUX 1" },
    { 19, 0, 2, 375, 4, 0, 50, -222, 50, 40, "Third" },
    {},
    { 23, -1, 100, 364, 3, 3, 46, 334, 59, 80, "AUX 2" },
    { 25, 0, 2, 375, 5, 0, 50, -392, 50, 40, "Fifth" },
    {},
};

// Override, Chain and Modulation of AUX 1, then of AUX 2.
const SetupBoxSpec blockSpecs[2][Setp_FX::blockSize] = {
    { { "Override", 0, 0, 1, 318, 0, 0, 2, 0, 130, 108, 50, 40, true, false, 27, fxKind },
      { "Chain", 0, 0, Setp_FX::maximumChain, 2200, 0, 0, 0, 54, 216, 108, 170, 40, true, true, 272, fxKind },
      { "Modulation", 0, 0, 255, 381, 0, 0, 6, 0, 410, 108, 170, 40, true, false, 271, fxKind } },
    { { "Override", 0, 0, 1, 318, 0, 0, 3, 0, 130, 278, 50, 40, true, false, 31, fxKind },
      { "Chain", 0, 0, Setp_FX::maximumChain, 2200, 0, 0, 1, 54, 216, 278, 170, 40, true, true, 312, fxKind },
      { "Modulation", 0, 0, 255, 381, 0, 0, 7, 0, 410, 278, 170, 40, true, false, 311, fxKind } },
};

int zoneCountOf (MidiCntrState* state)
{
    return state != nullptr && state->model.multiEdit != nullptr ? state->model.multiEdit->getZoneCount() : 0;
}
} // namespace

const int Setp_FX::rowStart[rowCount] = { 0, 16, 32, 48, 51, 67, 83 };

// The table's places are the page's own, so the builder's origin is (0, 0).
Setp_FX::Setp_FX (MidiCntrState* s) : SetupPage (s, 0.0f, 0.0f)
{
    for (int r = 0; r < rowCount; ++r)
    {
        const auto row = (Row) r;
        if (! isColumnRow (row))
        {
            const int block = row == aux1Block ? 0 : 1;
            for (const auto& spec : blockSpecs[block])
                addBox (spec, 0, juce::String (block == 0 ? "AUX 1 " : "AUX 2 ") + spec.caption);
            continue;
        }
        const auto& rs = rowSpecs[r];
        for (int k = 0; k < columns; ++k)
        {
            // Column k is captioned k + 1, but for the rows that are never seen.
            const bool captioned = row != thirdRow && row != fifthRow;
            const juce::String caption = captioned ? juce::String (k + 1) : juce::String();
            const SetupBoxSpec spec { caption.toRawUTF8(), k, rs.minimum, rs.maximum, rs.displayCode, 1, k, rs.address3, rs.style,
                                      rs.x + (float) (columnPitch * k), rs.y, rs.width, rs.height, true, false, rs.objectId, fxKind };
            addBox (spec, 0, juce::String (rs.name) + " " + juce::String (k + 1));
        }
    }

    columnBar = std::make_unique<LscrollClass>();
    columnBar->setStyleAndBounds (LscrollClass::horizontal, 60, 448, 700, 30, LscrollClass::dragSurface);
    columnBar->clickMode = 2;
    columnBar->maximum = 1;
    columnBar->addChangeListener (this);
    addAndMakeVisible (*columnBar);

    shownColumns = zoneCountOf (state);
    showHalf (false);
    for (auto row : { allocation, aux1Row, aux2Row })
        for (int k = 0; k < columns; ++k)
            boxAt (row, k).setVisible (k < shownColumns);
    columnBar->setVisible (shownColumns >= columnsShown);
    updateBackground();
}

Setp_FX::~Setp_FX()
{
    columnBar->removeChangeListener (this);
}

float Setp_FX::slotX (Row row, int j)
{
    return rowSpecs[row].x + (float) (columnPitch * j);
}

void Setp_FX::refresh()
{
    for (int i = rowStart[aux1Block]; i < rowStart[aux1Block] + blockSize; ++i)
        boxes[i]->loadFromSetup (0);
    for (int i = rowStart[aux2Block]; i < rowStart[aux2Block] + blockSize; ++i)
        boxes[i]->loadFromSetup (0);
    const int count = juce::jmin (zoneCountOf (state), (int) columns);
    for (int k = 0; k < count; ++k)
        for (int r = 0; r < rowCount; ++r)
            if (isColumnRow ((Row) r))
                boxAt ((Row) r, k).loadFromSetup (k);
    repaint();
}

void Setp_FX::showHalf (bool second)
{
    secondHalf = second;
    const int first = second ? columnsShown : 0;
    for (int r = 0; r < rowCount; ++r)
    {
        if (! isColumnRow ((Row) r))
            continue;
        for (int k = 0; k < columns; ++k)
        {
            const int j = k - first;
            boxAt ((Row) r, k).setX (j >= 0 && j < columnsShown ? slotX ((Row) r, j) : (float) hiddenX);
        }
    }
    updateBackground();
}

void Setp_FX::otherBroadcast (juce::ChangeBroadcaster* source)
{
    // The half follows the bar's position, however many broadcasts one gesture makes.
    if (source == columnBar.get() && (columnBar->position == 1) != secondHalf)
        showHalf (columnBar->position == 1);
}

juce::Rectangle<int> Setp_FX::groupFrame (int i)
{
    static const juce::Rectangle<int> frames[] = { { 30, 28, 780, 70 }, { 30, 102, 780, 150 }, { 30, 272, 780, 150 } };
    return frames[juce::jlimit (0, 2, i)];
}

void Setp_FX::paintPanel (juce::Graphics& g)
{
    drawPanel (g, panelHeight);
    for (int i = 0; i < 3; ++i)
        drawGroupFrame (g, groupFrame (i));
    drawTitle (g, "Multi FX", { 44, 10, 200, 14 }, juce::Justification::centredLeft);
    drawTitle (g, "AUX 1", { 36, 129, 90, 14 }, juce::Justification::centredLeft);
    drawTitle (g, "AUX 2", { 36, 299, 90, 14 }, juce::Justification::centredLeft);
    g.setColour (juce::Colour (titleColour));
    g.setFont (kitFont (12.0f * scale));
    g.drawText ("Allocate FX per Channel:", juce::Rectangle<int> (50, 33, 300, 12), juce::Justification::centredLeft, false);
}
