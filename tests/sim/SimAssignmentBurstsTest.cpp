/*
 * Checks how a five-number burst address is sorted into controller, switcher, riff or common
 * fields, and which parameter number it gives. The cases form a table run through targetOf, with
 * Kind::none for addresses that belong elsewhere. Riff tempo words are checked on their own.
 */
#include "sim/SimAssignmentBursts.h"

#include <gtest/gtest.h>

TEST (SimAssignmentBursts, AddressesNameTheFieldsTheyStore)
{
    using K = SimAssignmentBursts::Kind;
    struct Case
    {
        SimMultiBursts::Address address;
        K kind;
        int parameter;
    };
    // The fourth number picks the row and the last one a field in it, through a mapping that isn't
    // linear. Controllers count ten per row: 5 and 14 give 5 * 10 + 7 = 57. Switchers count a
    // hundred: 18 and 19 give 1808.
    const Case cases[] = {
        { { 5, 0, 2, 5, 14 }, K::controller, 57 },  { { 5, 15, 2, 23, 6 }, K::controller, 235 },
        { { 5, 2, 2, 13, 2 }, K::controller, 133 }, { { 5, 2, 2, 4, 3 }, K::none, 0 },
        { { 5, 1, 3, 4, 0 }, K::switcher, 400 },    { { 5, 1, 3, 4, 1 }, K::switcher, 400 },
        { { 5, 1, 3, 18, 19 }, K::switcher, 1808 }, { { 5, 1, 3, 29, 28 }, K::switcher, 2917 },
        { { 5, 1, 3, 30, 0 }, K::none, 0 },         { { 5, 3, 6, 0, 14 }, K::riff, 276 },
        { { 5, 3, 6, 0, 24 }, K::riff, 274 },       { { 5, 3, 6, 1, 0 }, K::none, 0 },
        { { 5, 3, 6, 0, 15 }, K::none, 0 },         { { 4, 0, 0, 0, 2 }, K::common, 15 },
        { { 4, 0, 1, 2, 2 }, K::common, 36 },       { { 4, 1, 1, 0, 0 }, K::none, 0 },
        { { 4, 0, 1, 3, 0 }, K::none, 0 },          { { 5, 16, 2, 0, 0 }, K::none, 0 },
        { { 5, 0, 0, 0, 23 }, K::none, 0 },
    };
    for (const auto& c : cases)
    {
        const auto t = SimAssignmentBursts::targetOf (c.address);
        EXPECT_EQ (t.kind, c.kind) << c.address[0] << c.address[1] << c.address[2] << c.address[3] << c.address[4];
        if (c.kind != K::none)
        {
            EXPECT_EQ (t.parameter, c.parameter);
        }
    }
    // Small and negative values pass unchanged, while a real tempo is turned into hundredths.
    EXPECT_EQ (SimAssignmentBursts::riffTempoWord (1), 1);
    EXPECT_EQ (SimAssignmentBursts::riffTempoWord (-2), -2);
    EXPECT_EQ (SimAssignmentBursts::riffTempoWord (120), 12000);
}
