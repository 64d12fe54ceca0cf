/*
 * Looks up which zone field an address sets; the zone number is only range-checked, as all 16
 * zones share one table.
 */
#include "SimMultiBursts.h"

namespace
{
struct ZoneAddress
{
    int block, n, field;
};

// The instrument's addresses of a zone's settings and the fields they set.
constexpr ZoneAddress zoneAddresses[] = {
    { 0, 0, 2 },   { 0, 1, 3 },   { 0, 2, 4 },   { 0, 3, 5 },   { 0, 8, 11 },  { 0, 9, 12 },  { 0, 10, 13 },
    { 0, 11, 14 }, { 0, 14, 93 }, { 0, 15, 17 }, { 0, 16, 18 }, { 0, 17, 19 }, { 0, 18, 21 }, { 0, 19, 22 },
    { 0, 23, 26 }, { 0, 25, 28 }, { 0, 34, 95 }, { 1, 0, 31 },  { 1, 1, 33 },  { 1, 2, 34 },  { 1, 3, 35 },
    { 1, 4, 36 },  { 1, 5, 37 },  { 1, 6, 38 },
};
} // namespace

int SimMultiBursts::zoneFieldOf (const Address& a)
{
    if (a[0] != setupKind || a[1] < 0 || a[1] > 15 || a[3] != 0)
        return 0;
    // Address (5, 3, 1, 0, 2) matches block 1, n 2 and gives field 34, whichever zone it names.
    for (const auto& z : zoneAddresses)
        if (z.block == a[2] && z.n == a[4])
            return z.field;
    return 0;
}
