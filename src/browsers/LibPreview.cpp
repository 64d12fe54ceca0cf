/*
 * Shows what an arrangement holds by keeping ready-made text and category numbers per channel, so
 * that painting needs no bank. A page passes its program numbers, taken from a state or a bare
 * record by the static readers, to setChannel one channel at a time, and then calls setTitle to
 * reveal the result. Until that call, or after a hiding one, only the background is drawn.
 */
#include "LibPreview.h"

#include "kit/categoryIconCell.h"
#include "kit/KitFont.h"
#include "kit/ListSkin.h"
#include "kit/SkinImage.h"
#include "link/PlugBank.h"
#include "model/ObjProgramBankClass.h"

#include <VX9Resources.h>

LibPreview::LibPreview()
    : iconSheet (loadSkinImage (VX9Resources::CategoryIcons_png, VX9Resources::CategoryIcons_pngSize))
{
    // An opaque component must cover its whole area, which is why paint fills the background even
    // while hidden.
    setOpaque (true);
    for (int i = 0; i < numChannels; ++i)
        channelLabels[(size_t) i] = juce::String (i + 1) + ".";
}

juce::String LibPreview::programNumberText (int program)
{
    // Only 0 to 999 is padded: 42 becomes "0042", while -1 stays "-1" instead of turning into
    // "00-1".
    if (program >= 0 && program < 1000)
        return juce::String (program).paddedLeft ('0', 4);
    return juce::String (program);
}

void LibPreview::setChannel (int channel, int program, const ObjProgramBankClass& bank)
{
    // An index outside 0 to 15 is dropped, since it would reach past the arrays.
    if (channel < 0 || channel >= numChannels)
        return;
    const auto c = (size_t) channel;
    numbers[c] = programNumberText (program);
    names[c] = bank.getName (program);
    categories[c] = (juce::uint8) bank.getCategory (program);
    subCategories[c] = (juce::uint8) bank.getSubCategory (program);
    repaint();
}

void LibPreview::setTitle (const juce::String& newTitle, bool hide)
{
    // Set before the visibility changes, because paint reads it. Hiding leaves the old title in
    // place.
    hidden = hide;
    if (hide)
    {
        setVisible (false);
        return;
    }
    title = newTitle;
    // Making a visible component visible again does nothing, so a new title then needs its own
    // repaint.
    if (isVisible())
        repaint();
    else
        setVisible (true);
}

juce::Array<int> LibPreview::readArrangementPrograms (const juce::MemoryBlock& state)
{
    return readRecordPrograms (PlugBank::readArrangementState (state.getData(), state.getSize()));
}

juce::Array<int> LibPreview::readRecordPrograms (const juce::MemoryBlock& record)
{
    juce::Array<int> programs;
    // The length check keeps the reads below inside the block; the last one is at offset 55.
    if (record.getSize() < (size_t) PlugBank::recordSize)
        return programs;
    const auto* r = static_cast<const juce::uint8*> (record.getData());
    // Two bytes per channel from offset 24, high byte first: channel 1 is at 24 and 25, and bytes
    // 0x01 0x2C give 256 + 44 = 300.
    for (int k = 0; k < numChannels; ++k)
        programs.add ((int) r[24 + 2 * k] << 8 | (int) r[25 + 2 * k]);
    return programs;
}

void LibPreview::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (backgroundColour));
    if (hidden)
        return;
    const int w = getWidth();
    g.setFont (kitFont (16.0f));
    g.setColour (juce::Colours::white);
    g.drawText (title, 12, 2, w, 30, juce::Justification::centredLeft, false);
    for (int i = 0; i < numChannels; ++i)
    {
        const auto c = (size_t) i;
        // Rows are 30 apart. For channel 1 the box spans 32 to 58 and the text area 30 to 60, so
        // both are centred on 45.
        const int boxY = 32 + 30 * i;
        g.setColour (juce::Colour (rowOutline));
        g.drawRect (0, boxY, w, 26, 1);
        const int cell = categoryIconCell (categories[c], subCategories[c]);
        const int sx = categoryCellColumn (cell) * ListSkin::iconCellWidth, sy = categoryCellRow (cell) * ListSkin::iconCellHeight;
        // A cell outside the sheet draws nothing.
        if (sx + ListSkin::iconWidth <= iconSheet.getWidth() && sy + ListSkin::iconHeight <= iconSheet.getHeight())
            g.drawImage (iconSheet, 36, boxY + 1, ListSkin::iconWidth, ListSkin::iconHeight, sx, sy, ListSkin::iconWidth, ListSkin::iconHeight);

        const int y = 30 + 30 * i;
        g.setColour (juce::Colour (0xffeeeeee));
        g.drawText (channelLabels[c], 6, y, 20, 30, juce::Justification::centredRight, false);
        g.setColour (juce::Colour (0xddeeeeee));
        g.drawText (numbers[c], 96, y, 240, 30, juce::Justification::centredLeft, false);
        g.setColour (juce::Colour (0xffeeeeee));
        g.drawText (names[c], 138, y, 300, 30, juce::Justification::centredLeft, false);
    }
}
