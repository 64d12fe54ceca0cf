#pragma once

/** The numbers of the list pictures that the skin generator and the list painters share:
    the panel background and scroll thumb of the list grids and the value chooser's list,
    and the category icon sheet of the program list. Header-only, with no framework types,
    so that the generator (which does not link the kit) can include it. */
namespace ListSkin
{
constexpr int backgroundWidth = 246, backgroundHeight = 360;
/** The thumb is drawn wider than its picture: 36 x 43. */
constexpr int thumbWidth = 25, thumbHeight = 43;
constexpr int thumbDrawnWidth = 36;

/** The icon sheet: 21 columns by 5 rows of 50 x 25 cells; an icon is a cell's top-left
    49 x 24, so neighbouring icons never bleed into each other. */
constexpr int iconColumns = 21, iconRows = 5;
constexpr int iconCellWidth = 50, iconCellHeight = 25;
constexpr int iconWidth = 49, iconHeight = 24;
constexpr int iconSheetWidth = 1054, iconSheetHeight = 126;
} // namespace ListSkin
