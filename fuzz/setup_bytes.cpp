// Arbitrary bytes as a setup: every zone the walk places lies inside the setup, the
// parameter reads stay inside, and a load places its zones the same whatever loads and
// edits came before it (setup_edits edits what is loaded).
// Input: the setup bytes; byte 2 also picks the object whose parameters are read.
#include "SetupObjects.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // Built once: `multi` takes every load and edit, `plain` only the second loads.
    static juce::CriticalSection lock;
    static ObjMultiClass multi (lock), plain (lock);
    using SetupObjects::check;

    const juce::MemoryBlock bytes (data, size);
    multi.loadSetupBytes (bytes);
    SetupObjects::checkLayout (multi, size);
    SetupObjects::readParameters (multi, SetupObjects::pickObject (data, size));
    (void) multi.getCommon().getName();
    (void) multi.getCommonByte53();

    // Edits, then a second load: it must not see positions of the first, nor the edits.
    multi.insertZone (0);
    multi.setParameter (0, 3, 43, size > 0 ? data[0] : 0);
    const juce::MemoryBlock half (data, size / 2);
    multi.loadSetupBytes (half);
    plain.loadSetupBytes (half);
    SetupObjects::checkLayout (multi, half.getSize());
    for (int z = 0; z < ObjMultiClass::maxZones; ++z)
        check (multi.getZoneOffset (z) == plain.getZoneOffset (z) && multi.getZoneLength (z) == plain.getZoneLength (z));
    return 0;
}
