/*
 * Adapts the list to programs by drawing a category icon between number and name and by sending
 * double-clicks straight to listeners. For each row, paintRowExtras looks up the category pair in
 * the bank, then joins iconSource, the place in the sheet, with iconDestination, the place in the
 * row.
 */
#include "WynGrid_Prg.h"
#include "SkinImage.h"

#include "ListSkin.h"
#include "categoryIconCell.h"
#include "model/ObjBank.h"

#include "VX9Resources.h"

WynGrid_Prg::WynGrid_Prg (const ObjBank& programBank)
    : WynGrid (programBank),
      categoryIcons (loadSkinImage (VX9Resources::CategoryIcons_png, VX9Resources::CategoryIcons_pngSize))
{
    // The icon sits between the number and the name.
    nameIndent = 66;
    group = programGroup;
}

void WynGrid_Prg::setEventChannel (int newChannel)
{
    // Use this rather than setEventAddress, which would let the group change.
    setEventAddress (newChannel, programGroup);
}

void WynGrid_Prg::setDefaultBounds()
{
    home = { 0, 0, 310, 544 };
    setBounds (home);
}

void WynGrid_Prg::moveToInset()
{
    moveFromHome (40, 24);
}

void WynGrid_Prg::addListener (PrGridListener* listener)
{
    listeners.add (listener);
}

juce::Rectangle<int> WynGrid_Prg::iconSource (int category, int subCategory)
{
    const int cell = categoryIconCell (category, subCategory);
    // Cell column 3, row 2 gives x 150, y 50. Cells are one pixel larger than the icon each way.
    return { categoryCellColumn (cell) * ListSkin::iconCellWidth, categoryCellRow (cell) * ListSkin::iconCellHeight,
             ListSkin::iconWidth, ListSkin::iconHeight };
}

juce::Rectangle<int> WynGrid_Prg::iconDestination (int y) const
{
    const int first = columnWidths.isEmpty() ? 0 : columnWidths.getFirst();
    // The icon ends 59 pixels after the first column, 7 short of the name's indent of 66.
    return { first + 10, y + 7, ListSkin::iconWidth, ListSkin::iconHeight };
}

void WynGrid_Prg::paintRowExtras (juce::Graphics& g, int objectNumber, int y)
{
    const auto source = iconSource (bank.getCategory (objectNumber), bank.getSubCategory (objectNumber));
    // A pair whose cell lies outside the sheet has no icon.
    if (! categoryIcons.getBounds().contains (source))
        return;
    const auto at = iconDestination (y);
    g.setOpacity (1.0f);
    g.drawImage (categoryIcons, at.getX(), at.getY(), at.getWidth(), at.getHeight(),
                 source.getX(), source.getY(), source.getWidth(), source.getHeight());
}

void WynGrid_Prg::rowDoubleClicked()
{
    // A listener may close the page that owns this grid, deleting it.
    juce::Component::SafePointer<WynGrid_Prg> self (this);
    // Copied before the first callback, so a listener that changes the selection does not alter
    // what later ones receive.
    const int number = selectedId;
    listeners.callWhile ([&self] { return self != nullptr; },
                         [this, number] (PrGridListener& l) { l.programGridEvent (this, editCode, number); });
}
