// Arbitrary bytes as a setup that is then edited and sent parts by the instrument: stores,
// part messages, zone duplicates and deletes keep every read inside and the zone count
// where the edit puts it. (setup_bytes reads the setup as loaded.)
// Input: the setup bytes; byte 0 also gives the value stored, byte 1 the zone a part goes
// to, byte 2 the object whose parameters are read and written.
#include "SetupObjects.h"

namespace
{
void readZones (ObjMultiClass& multi)
{
    static juce::MemoryBlock out;
    for (int z = -1; z <= ObjMultiClass::maxZones; ++z)
    {
        multi.getZoneData (z, out);
        (void) multi.getReorderedFlag (z);
        if (auto* zone = multi.getZone (z))
        {
            zone->getArpBlock (out);
            (void) zone->getKeyZoneLow();
            (void) zone->getKeyZoneHigh();
            (void) zone->getProgramId();
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // Built once; each input loads its own setup into it.
    static juce::CriticalSection lock;
    static ObjMultiClass multi (lock);
    using SetupObjects::check;

    const juce::MemoryBlock bytes (data, size);
    const int id = SetupObjects::pickObject (data, size);
    multi.loadSetupBytes (bytes);
    const int value = size > 0 ? (int) (data[0] * 0x01010101u) : -1;
    for (int z : { 0, multi.getZoneCount() - 1, 15 })
        for (int p : { 0, 3, 5, 8, 19, 21, 26, 93, 100, 108, 119, 260, 276, 291, 3162, 3169, 3300, 3415 })
            multi.setParameter (z, p, id, value);
    SetupObjects::readParameters (multi, id);

    // The same bytes as setup parts sent by the instrument.
    multi.setNameMessage (bytes, juce::MemoryBlock (data, juce::jmin (size, (size_t) 45)));
    multi.setCommonMessage (bytes);
    multi.setZoneMessage (bytes, size > 1 ? data[1] % 18 : 0);

    // A duplicate adds one zone below 16; a delete takes one away from 5 zones on.
    const int count = multi.getZoneCount();
    multi.insertZone (0);
    const int added = multi.getZoneCount();
    check (added == (count >= 1 && count < ObjMultiClass::maxZones ? count + 1 : count));
    multi.deleteZone (1);
    check (multi.getZoneCount() == (added >= 5 ? added - 1 : added));

    readZones (multi);
    SetupObjects::readParameters (multi, id);
    SetupObjects::checkLayout (multi, size);
    return 0;
}
