#pragma once

#include <cstdint>

/** The cell of the category face sheet (and of the icon sheet, which has the same grid)
    that shows a program's main category and sub-category: column * 128 + row. Every pair
    gives some cell; categories without a column of their own name their column and row
    directly, which may lie outside the sheet (callers then draw nothing).

    Header-only and without framework types: the kit, the pages and the skin generator
    all use it. */
inline int categoryIconCell (int category, int subCategory)
{
    int column = category, row = subCategory;
    switch (category)
    {
        case 0:  column = 0; row = 0; break;
        case 1:  column = 1; row = (subCategory >= 2 && subCategory <= 4) ? subCategory - 1 : 0; break;
        case 2:  column = 2; row = (subCategory >= 1 && subCategory <= 3) ? subCategory : 0; break;
        case 3:  column = 3; row = subCategory == 2 ? 1 : 0; break;
        case 4:  column = 4; row = (subCategory >= 2 && subCategory <= 4) ? subCategory - 1 : 0; break;
        case 5:  column = subCategory == 2 ? 6 : 9; row = 0; break;
        case 6:  column = subCategory == 2 ? 11 : 10; row = 0; break;
        case 7:  column = subCategory == 2 ? 5 : subCategory == 3 ? 8 : 7; row = 0; break;
        case 8:
            column = subCategory == 2 ? 14 : 13;
            row = (subCategory == 1 || subCategory == 2) ? 1 : 0;
            break;
        case 9:  column = subCategory == 2 ? 16 : 15; row = 0; break;
        case 10: column = 20; row = 0; break;
        default: break;
    }
    // Wide arithmetic, saturated: no pair of ints overflows on the way to its cell.
    const std::int64_t cell = (std::int64_t) column * 128 + row;
    if (cell > INT32_MAX)
        return INT32_MAX;
    if (cell < INT32_MIN)
        return INT32_MIN;
    return (int) cell;
}

/** The column and row of a cell, as the painters take them (integer division). */
inline int categoryCellColumn (int cell) { return cell / 128; }
inline int categoryCellRow (int cell) { return cell % 128; }
