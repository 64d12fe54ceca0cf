// Arbitrary bytes as a setup: every zone the walk places lies inside the setup, the
// parameter reads stay inside, and a load places its zones the same whatever loads and
// edits came before it (setup_edits edits what is loaded); the zone overview shows as many
// rows as the zone count allows, each strip as its boxes, and no curtain on a row it hides.
// Input: the setup bytes; byte 2 also picks the object whose parameters are read.
#include "SetupObjects.h"

#include "editors/setup/ZonesArray.h"
#include "sim/HeadlessLink.h"

namespace
{
void showInZoneOverview (ObjMultiClass& multi)
{
    static HeadlessLink link ("vx9lt-fuzz-setup-bytes");
    static ZonesArray overview (&link.getState(), false);
    overview.loadSetup (&multi);
    for (int r = 0; r < ZonesArray::rowCount; ++r)
    {
        const bool shown = r < multi.getZoneCount();
        SetupObjects::check (overview.getLowBox (r).isVisible() == shown);
        SetupObjects::check (! shown || (overview.getKeyStrip (r).getLowKey() == overview.getLowBox (r).getValue()
                                         && overview.getKeyStrip (r).getHighKey() == overview.getHighBox (r).getValue()));
        SetupObjects::check (shown || overview.getCourtain (r).getBounds() == ZonesArray::parkedCurtainBounds());
    }
}
} // namespace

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
    showInZoneOverview (multi);

    // Edits, then a second load: it must not see positions of the first, nor the edits.
    multi.insertZone (0);
    multi.setParameter (0, 3, 43, size > 0 ? data[0] : 0);
    const juce::MemoryBlock half (data, size / 2);
    multi.loadSetupBytes (half);
    plain.loadSetupBytes (half);
    SetupObjects::checkLayout (multi, half.getSize());
    showInZoneOverview (multi);
    for (int z = 0; z < ObjMultiClass::maxZones; ++z)
        check (multi.getZoneOffset (z) == plain.getZoneOffset (z) && multi.getZoneLength (z) == plain.getZoneLength (z));
    return 0;
}
