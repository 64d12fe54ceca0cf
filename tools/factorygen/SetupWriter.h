#pragma once

#include "BankWriter.h"
#include "Catalogue.h"

#include <vector>

/** Writes the factory setups (multis).

    Catalogue (setups.txt): number | name | the program of each zone, in zone order
    (4-16 zones; zone i plays on MIDI channel i + 1), each optionally followed by "/" and
    the zone's status (1 muted, 2 active, 5 solo and muted, 6 solo; 2 when not given) |
    optionally the zones (indices) whose final block is kept in the older layout.

    A setup: the 462-byte common block (name, "VX7", setup information, the zone count at
    67, the common parameters), the zones one behind the other from 462, then further
    bytes that nothing reads. A zone: a 35-byte header; list A (controller assignments:
    an 8-byte header with the item count at 5-8, items of 53 bytes, or 3 when their byte 3
    is 0xFF); list B (switch and key-trigger assignments: items of 157 bytes, or 4 when
    their byte 4 is 0xFF); eight typed blocks (type at 3-6; 6 bytes plus 4, 6, 15, 33 or 3
    for types 0-4); 4 bytes; the arpeggiator block (byte 0, then an arpeggiator preset
    from its byte 20 on, laid out by its mode); the 44-byte riff block; the 8-byte program
    block; the final block (a count n at 0-1, 4 n + 4 bytes). In the older layout the final
    block's first 12 bytes after the count stand with their last 4 first, which makes its
    byte 3 read 1; loading such a setup reorders them. The details of each zone follow
    from the setup number and the zone index, the same on every run. */
class SetupWriter
{
public:
    struct Spec
    {
        int number = 0;
        std::string name;
        std::vector<int> zonePrograms;
        std::vector<int> zoneStatuses; // one per zone; zones past its end are active
        std::vector<int> olderLayoutZones;
    };

    static bool write (const Catalogue& catalogue, BankWriter& bank);
    static std::string makeSetup (const Spec& spec);
    static std::string makeZone (int setupNumber, int zone, int program, int status = activeStatus, bool olderLayout = false);

    static constexpr int activeStatus = 2;
    static constexpr int commonSize = 462;
    static constexpr int minimumZoneSize = 1000;
};
