#include "SetupWriter.h"
#include "ArpWriter.h"
#include "Payload.h"

#include <algorithm>
#include <cstdlib>

namespace
{
    bool isZoneStatus (int status)
    {
        return status == 1 || status == 2 || status == 5 || status == 6;
    }

    constexpr size_t headerSize = 35, listHeaderSize = 8;
    constexpr size_t longControllerItem = 53, shortControllerItem = 3;
    constexpr size_t longSwitchItem = 157, shortSwitchItem = 4;
    constexpr size_t riffBlockSize = 44, programBlockSize = 8;

    /** The arpeggiator preset a zone carries: the step-sequence mode in every fourth zone
        (counting on through the setups), the classic mode otherwise. */
    std::string zoneArpPreset (Sequence& seq, bool stepMode)
    {
        ArpWriter::Spec arp;
        arp.name = "Zone";
        arp.stepMode = stepMode;
        arp.direction = seq.next (0, 5);
        arp.octaves = seq.next (1, 4);
        arp.rate = seq.next (0, 5);
        arp.gate = seq.next (20, 90);
        if (stepMode)
            for (int i = 0, n = seq.next (4, 16); i < n; ++i)
                arp.steps.push_back (seq.next (0, 4) * 3 - 6);
        return ArpWriter::makePreset (arp);
    }

    /** One zone with the given number of list B items (the caller adds items until the
        zone has the size the instrument's zones have). */
    /** The final block's bytes after its count that the older layout keeps in another order,
        and where its mark lies among them once reordered (it reads as the block's byte 3). */
    constexpr size_t reorderedBytes = 12, olderLayoutMark = 9;

    std::string buildZone (int setupNumber, int zone, int program, int status, int extraSwitches, bool olderLayout)
    {
        Sequence seq ((uint32_t) (setupNumber * 16 + zone));
        Payload z (headerSize);

        // Header.
        z.put8 (2, status);                              // status
        z.put8 (3, zone + 1);                            // MIDI channel
        z.put8 (5, 1);                                   // destination, 1-3
        z.put8 (6, 2);                                   // pitch bend up
        z.put16 (11, 0);                                 // MIDI bank
        z.put8 (13, (program - 1) & 0x7F);               // MIDI program
        z.put8 (14, 1);                                  // entry program change
        const bool split = zone > 0 && seq.next (0, 1) == 1;
        z.put8 (18, split ? 60 : 0);                     // key zone low
        z.put8 (19, 127);                                // key zone high
        z.put16 (21, split ? -12 : 0);                   // transpose
        const bool stepMode = (setupNumber + zone) % 4 == 3;
        z.put8 (23, stepMode ? 1 : 0);                   // arpeggiator on
        z.put16 (27, 100);                               // scale
        z.put16 (29, 0);                                 // offset
        z.put8 (31, 1);                                  // velocity low
        z.put8 (32, 127);                                // velocity high
        z.put8 (33, 1);                                  // velocity curve, 1-9

        // List A, controller assignments; list B, switch and key-trigger assignments.
        // An item's short form is marked by 0xFF in its byte 3 (list A) or 4 (list B), the
        // first byte of what follows it; a list's count ends in its first item's byte 0.
        std::vector<std::pair<size_t, int>> markers;
        auto writeList = [&] (int items, bool switches) {
            const size_t header = z.size();
            z.ensure (header + listHeaderSize);
            for (int k = 0; k < items; ++k)
            {
                const size_t at = z.size();
                const bool unused = k == items - 1 && seq.next (0, 2) == 0;
                z.ensure (at + (switches ? (unused ? shortSwitchItem : longSwitchItem)
                                         : (unused ? shortControllerItem : longControllerItem)));
                if (unused)
                {
                    markers.push_back ({ at + (switches ? 4 : 3), 0xFF });
                    continue;
                }
                if (switches)
                {
                    z.put8 (at + 3, seq.next (0, 1));           // type
                    z.put8 (at + 4, seq.next (0, 1));           // mode
                    z.put16 (at + 5, seq.next (1, 120));        // destination
                    z.put16 (at + 25, 127);                     // ON value
                    z.put16 (at + 27, 0);                       // OFF value
                    z.put8 (at + 45, 100);                      // velocity
                    for (int key = 0; key < 8; ++key)
                        z.put8 (at + 46 + (size_t) key, 36 + key);
                    z.put8 (at + 54, 36 + k);                   // key
                }
                else
                {
                    z.put8 (at + 3, seq.next (0, 0));           // mode, the slider page shows -1-0
                    z.put16 (at + 4, seq.next (1, 120));        // destination
                    z.put16 (at + 14, seq.next (50, 127));      // scale
                    z.put8 (at + 18, seq.next (1, 5));          // curve, 1-9
                    z.put8 (at + 21, seq.next (0, 1));          // entry position
                }
            }
            markers.push_back ({ header + 5, -items });
        };
        writeList (seq.next (1, 4), false);
        writeList (seq.next (4, 5) + extraSwitches, true);

        // Eight typed blocks: every kind, 0-4 and a plain one, in an order of the zone's own.
        static const size_t extra[] = { 4, 6, 15, 33, 3 };
        const int start = seq.next (0, 5);
        std::vector<std::pair<size_t, int>> types;
        for (int b = 0; b < 8; ++b)
        {
            const int kind = (start + b) % 6;
            const int type = kind < 5 ? kind : 7;
            types.push_back ({ z.size(), type });
            z.ensure (z.size() + 6 + (type < 5 ? extra[type] : 0));
        }
        z.ensure (z.size() + 4);

        // The arpeggiator block: byte 0, then the preset from its byte 20 on. A step chain
        // reaches 8 bytes into the riff block behind it.
        const size_t a = z.size();
        auto preset = zoneArpPreset (seq, stepMode);
        z.put8 (a, 0);
        z.putText (a + 1, preset.substr (20));
        z.put8 (a + 5, 0);                               // key zone low
        z.put8 (a + 6, 127);                             // key zone high
        z.put16 (a + 17, 12000);                         // tempo in hundredths
        z.put8 (a + 19, 100);                            // velocity
        const size_t e = a + preset.size() - 19 - (stepMode ? 8 : 0);

        // The riff block (a riff that is switched off), the program block, the final block.
        z.ensure (e + riffBlockSize);
        if (! stepMode)
        {
            // A step chain's tail holds these bytes otherwise.
            z.put32 (e + 3, 1);                          // song, 1-8191
            z.put8 (e + 7, 1);                           // loop, 1-2
        }
        z.put8 (e + 10, 60);                             // root note
        z.put8 (e + 12, 127);                            // trigger high
        z.put8 (e + 14, 127);                            // release high
        z.put16 (e + 19, 12000);                         // tempo source
        z.put16 (e + 34, 96);                            // duration
        const size_t g = e + riffBlockSize;
        z.ensure (g + programBlockSize);
        z.put16 (g + 1, program);                        // program assign
        z.put8 (g + 3, 2);                               // pitch bend down
        const size_t f = g + programBlockSize;
        // The older layout needs three entries at least to hold its 12 bytes.
        const int finalCount = std::max (seq.next (2, 5), olderLayout ? 3 : 0);
        z.ensure (f + 4 * (size_t) finalCount + 4);
        z.put16 (f, finalCount);
        if (olderLayout)
            z.put8 (f + 2 + olderLayoutMark, 1);
        z.put8 (g + 12, 100);                            // volume
        z.put8 (g + 16, 64);                             // pan

        // The structure last, over whatever filled those bytes.
        for (auto [position, type] : types)
            z.put32 (position + 3, type);
        for (auto [position, value] : markers)
        {
            if (value < 0)
                z.put32 (position, -value);
            else
                z.put8 (position, value);
        }
        // The volume and pan among them go with the rest.
        if (olderLayout)
            z.rotateRight (f + 2, reorderedBytes, 4);
        return z.str();
    }
}

std::string SetupWriter::makeZone (int setupNumber, int zone, int program, int status, bool olderLayout)
{
    for (int extra = 0;; ++extra)
        if (auto z = buildZone (setupNumber, zone, program, status, extra, olderLayout); z.size() >= (size_t) minimumZoneSize)
            return z;
}

std::string SetupWriter::makeSetup (const Spec& spec)
{
    Sequence seq ((uint32_t) spec.number);
    const int zones = (int) spec.zonePrograms.size();
    Payload p (commonSize);
    p.setName (spec.name);
    p.putText (20, "VX7");
    // Setup information.
    for (int s = 0; s < 3; ++s)
    {
        p.put8 (26 + 4 * (size_t) s, seq.next (0, 1));   // ribbon section configuration
        p.put8 (27 + 4 * (size_t) s, seq.next (0, 1));   // spring
        p.put8 (28 + 4 * (size_t) s, 64);                // centre
    }
    p.put8 (38, 1);                                      // three ribbon sections (0 is one)
    p.put8 (46, 0);                                      // AUX FX channel
    p.put8 (48, 0);                                      // organ-mode channel
    p.put8 (53, 1);
    p.put8 (67, zones);
    // Common parameters: the zones' AUX sends and the two AUX chains.
    for (int n = 0; n < 16; ++n)
    {
        p.put8 (70 + (size_t) n, n < zones ? 1 : 0);
        p.put8 (86 + (size_t) n, n < zones ? n % 2 : 0);   // FX allocation 1 or 2 with byte 70 + n
        p.put16 (102 + 2 * (size_t) n, n < zones ? seq.next (0, 100) : 0);
        p.put16 (134 + 2 * (size_t) n, n < zones ? seq.next (0, 100) : 0);
        p.put8 (199 + 2 * (size_t) n, n < zones ? 1 : 0);
        p.put8 (231 + 2 * (size_t) n, n < zones ? 1 : 0);
    }
    p.put16 (294, seq.next (1, 20));                     // AUX 1 chain
    p.put16 (296, seq.next (21, 40));                    // AUX 2 chain
    p.put8 (312, 64);                                    // AUX 1 modulation
    p.put8 (313, 64);                                    // AUX 2 modulation

    for (int z = 0; z < zones; ++z)
        p.append (makeZone (spec.number, z, spec.zonePrograms[(size_t) z],
                            (size_t) z < spec.zoneStatuses.size() ? spec.zoneStatuses[(size_t) z] : activeStatus,
                            std::find (spec.olderLayoutZones.begin(), spec.olderLayoutZones.end(), z) != spec.olderLayoutZones.end()));

    // The instrument keeps 4-5 KB more behind the zones; nothing reads them.
    std::string trailer ((size_t) seq.next (4096, 5120), '\0');
    for (size_t i = 0; i < trailer.size(); ++i)
        trailer[i] = (char) ((i * 3) & 0x7F);
    p.append (trailer);
    return p.str();
}

bool SetupWriter::write (const Catalogue& catalogue, BankWriter& bank)
{
    for (const auto& r : catalogue.records())
    {
        Spec spec;
        spec.number = r.number (0);
        spec.name = r.text (1);
        bool statusesKnown = true;
        for (const auto& w : r.words (2))
        {
            const auto slash = w.find ('/');
            spec.zonePrograms.push_back (std::atoi (w.substr (0, slash).c_str()));
            const int status = slash == std::string::npos ? activeStatus : std::atoi (w.c_str() + slash + 1);
            statusesKnown = statusesKnown && isZoneStatus (status);
            spec.zoneStatuses.push_back (status);
        }
        bool olderZonesKnown = true;
        for (const auto& w : r.words (3))
        {
            spec.olderLayoutZones.push_back (std::atoi (w.c_str()));
            olderZonesKnown = olderZonesKnown && spec.olderLayoutZones.back() >= 0
                              && spec.olderLayoutZones.back() < (int) spec.zonePrograms.size();
        }
        if (spec.name.empty() || spec.name.size() > 20 || spec.zonePrograms.size() < 4 || spec.zonePrograms.size() > 16)
            catalogue.fail (r, "a setup needs a name of 1-20 characters and 4-16 zones");
        else if (! statusesKnown)
            catalogue.fail (r, "a zone status is 1 (muted), 2 (active), 5 (solo and muted) or 6 (solo)");
        else if (! olderZonesKnown)
            catalogue.fail (r, "an older-layout zone is the index of one of the setup's zones");
        else if (! bank.add (spec.number, makeSetup (spec)))
            catalogue.fail (r, "setup number outside the bank or used twice");
    }
    return ! catalogue.failed();
}
