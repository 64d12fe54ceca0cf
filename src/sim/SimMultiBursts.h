#pragma once

#include <array>

/** Which field of a zone an address burst of the setup editor sets, as the instrument
    reads its addresses: (5, zone, block, 0, n), block 0 the zone's own settings and 1 its
    velocity settings. */
namespace SimMultiBursts
{
/** The five address bytes: send kind, part, then address bytes 1-3. */
using Address = std::array<int, 5>;

static constexpr int setupKind = 5;

/** The zone field's parameter number (as subObjZone numbers them); 0 for an address this
    map does not know. */
int zoneFieldOf (const Address& address);
} // namespace SimMultiBursts
