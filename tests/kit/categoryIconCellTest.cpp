#include "kit/categoryIconCell.h"

#include <gtest/gtest.h>

#include <climits>

TEST (categoryIconCell, GivesTheCellOfEveryRule)
{
    struct Cell { int column, row; };
    // Rows: categories 0 to 11; columns of the table: sub-categories 0 to 4.
    const Cell expected[12][5] = {
        { { 0, 0 }, { 0, 0 }, { 0, 0 }, { 0, 0 }, { 0, 0 } },
        { { 1, 0 }, { 1, 0 }, { 1, 1 }, { 1, 2 }, { 1, 3 } },
        { { 2, 0 }, { 2, 1 }, { 2, 2 }, { 2, 3 }, { 2, 0 } },
        { { 3, 0 }, { 3, 0 }, { 3, 1 }, { 3, 0 }, { 3, 0 } },
        { { 4, 0 }, { 4, 0 }, { 4, 1 }, { 4, 2 }, { 4, 3 } },
        { { 9, 0 }, { 9, 0 }, { 6, 0 }, { 9, 0 }, { 9, 0 } },
        { { 10, 0 }, { 10, 0 }, { 11, 0 }, { 10, 0 }, { 10, 0 } },
        { { 7, 0 }, { 7, 0 }, { 5, 0 }, { 8, 0 }, { 7, 0 } },
        { { 13, 0 }, { 13, 1 }, { 14, 1 }, { 13, 0 }, { 13, 0 } },
        { { 15, 0 }, { 15, 0 }, { 16, 0 }, { 15, 0 }, { 15, 0 } },
        { { 20, 0 }, { 20, 0 }, { 20, 0 }, { 20, 0 }, { 20, 0 } },
        { { 11, 0 }, { 11, 1 }, { 11, 2 }, { 11, 3 }, { 11, 4 } },
    };
    for (int category = 0; category < 12; ++category)
        for (int sub = 0; sub < 5; ++sub)
        {
            const auto& e = expected[category][sub];
            const int cell = categoryIconCell (category, sub);
            EXPECT_EQ (cell, e.column * 128 + e.row) << category << "/" << sub;
            EXPECT_EQ (categoryCellColumn (cell), e.column);
            EXPECT_EQ (categoryCellRow (cell), e.row);
        }

    // The catch-all rule passes the pair through, also beyond the sheet's 21 columns.
    EXPECT_EQ (categoryIconCell (21, 3), 21 * 128 + 3);
    EXPECT_EQ (categoryIconCell (127, 127), 127 * 128 + 127);
    EXPECT_EQ (categoryIconCell (-1, 5), -128 + 5);
    // Sub-categories outside a named category's own rows fall back to its first cell.
    EXPECT_EQ (categoryIconCell (1, -7), 1 * 128);
    EXPECT_EQ (categoryIconCell (8, 1000), 13 * 128);
    // It never fails: the widest pairs saturate instead of overflowing.
    EXPECT_EQ (categoryIconCell (INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ (categoryIconCell (INT_MIN, INT_MIN), INT_MIN);
}
