#include "editors/setup/ZonesArray.h"
#include "model/ObjMultiClass.h"
#include "sim/HeadlessLink.h"

namespace
{
const int objectIds[] = { 3, 4, 43, 7, 37, 70, 441, 39, 41, 111, 35, 470, 13, 19, 25, 17, 23,
                          15, 21, 46, 27, 29, 31, 33, 271, 272, 311, 312, 0, -1 };

void readEverything (ObjMultiClass& multi)
{
    juce::MemoryBlock out;
    multi.copyCommonBytes (out);
    for (int z = -1; z <= ObjMultiClass::maxZones; ++z)
    {
        multi.getZoneOffset (z);
        multi.getZoneLength (z);
        multi.copyZoneBytes (z, out);
        multi.getZoneData (z, out);
        multi.getReorderedFlag (z);
        if (auto* zone = multi.getZone (z))
        {
            zone->getArpBlock (out);
            zone->getKeyZoneLow();
            zone->getKeyZoneHigh();
            zone->getProgramId();
        }
    }
    multi.getCommonByte53();
    multi.getCommon().getName();
    for (int z : { 0, multi.getZoneCount() - 1, 15, 16 })
    {
        for (int id : objectIds)
            for (int p : { -1, 0, 3, 9, 17, 21, 26, 93, 100, 102, 119, 260, 276, 292, 3162, 3169, 3300 })
                multi.getParameter (z, p, id);
        for (int p = 0; p < 40; ++p)
        {
            multi.getParameter (z, p, 3);
            multi.getParameter (z, p, 43);
            multi.getParameter (z, p, 470);
            multi.getParameter (z, 250 + p, 35);
        }
        for (int k : { 0, 1, 2, 7, 1000000 })
            for (int f = 0; f < 20; ++f)
            {
                multi.getParameter (z, 10 * k + f % 10, 7);
                multi.getParameter (z, 100 * k + f, 39);
            }
    }
}

/** The zone overview reads the first five zones of whatever the multi holds: it shows as
    many rows as the zone count allows, and never a curtain on a row it does not show. */
void showInOverview (ObjMultiClass& multi)
{
    static HeadlessLink link ("vx9lt-fuzz-setup-bytes");
    static ZonesArray overview (&link.getState(), false);
    overview.loadSetup (&multi);
    for (int r = 0; r < ZonesArray::rowCount; ++r)
    {
        const bool shown = r < multi.getZoneCount();
        if (overview.getLowBox (r).isVisible() != shown || overview.getKeyStrip (r).getLowKey() != overview.getLowBox (r).getValue()
            || (! shown && overview.getCourtain (r).getBounds() != ZonesArray::parkedCurtainBounds()))
            __builtin_trap();
    }
}

void storeSome (ObjMultiClass& multi, int value)
{
    for (int z : { 0, multi.getZoneCount() - 1, 15 })
        for (int id : objectIds)
            for (int p : { 0, 3, 5, 8, 19, 21, 26, 93, 100, 108, 119, 260, 276, 291, 3162, 3169, 3300, 3415 })
                multi.setParameter (z, p, id, value);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const juce::MemoryBlock bytes (data, size);
    juce::CriticalSection lock;
    ObjMultiClass multi (lock);
    multi.loadSetupBytes (bytes);
    readEverything (multi);
    showInOverview (multi);
    storeSome (multi, size > 0 ? (int) (data[0] * 0x01010101u) : -1);
    readEverything (multi);

    // The same bytes as setup parts sent by the instrument.
    multi.setNameMessage (bytes, juce::MemoryBlock (data, juce::jmin (size, (size_t) 45)));
    multi.setCommonMessage (bytes);
    multi.setZoneMessage (bytes, size > 1 ? data[1] % 18 : 0);
    multi.insertZone (0);
    multi.deleteZone (1);
    readEverything (multi);

    // A second load must not see positions of the first.
    multi.loadSetupBytes (juce::MemoryBlock (data, size / 2));
    readEverything (multi);
    showInOverview (multi);
    return 0;
}
