/*
 * Holds one setup in two forms: the raw bytes as loaded, and parsed objects for the common part
 * and the zones. loadSetupBytes stores the raw form, and locateZones finds where each zone lies so
 * that the parts can be handed to the objects. Later messages and edits change only the parsed
 * objects, so the raw bytes do not follow them. Incoming messages end in announce, which queues a
 * code and notifies listeners. The shared lock is re-entrant, which lets these methods call one
 * another while holding it.
 */
#include "ObjMultiClass.h"
#include "BigEndian.h"
#include "ObjBank.h"
#include "ZoneLayout.h"

namespace
{
// Tests against the allocated zones, not the setup's current zone count; callers that need a zone
// in use must check getZoneCount as well.
bool isZoneIndex (int z) { return z >= 0 && z < ObjMultiClass::maxZones; }

/** base + p as a common id; ids that do not fit an int name no field. */
int commonId (int base, int p)
{
    // Added in 64 bits because the int sum could overflow: 3300 + 5 gives 3305, but 3300 +
    // 2147483647 gives 0.
    const auto id = (juce::int64) base + p;
    return id > std::numeric_limits<int>::max() || id < std::numeric_limits<int>::min() ? 0 : (int) id;
}
} // namespace

ObjMultiClass::ObjMultiClass (const juce::CriticalSection& l)
    : lock (l), common (std::make_unique<subObjMltCommon>())
{
    // Every zone object exists from the start and is refilled rather than replaced, so no slot is
    // ever null, even beyond the zone count.
    for (auto& z : zones)
        z = std::make_unique<subObjZone>();
}

ObjMultiClass::~ObjMultiClass() = default;

void ObjMultiClass::announce (int code)
{
    {
        const juce::ScopedLock sl (lock);
        changeCode = code;
        // Nobody may be taking them yet: the oldest go first.
        if (arrivals.size() >= maxArrivals)
            arrivals.remove (0);
        arrivals.add (code);
    }
    // Sent after the lock is released. JUCE may merge several change messages into one callback,
    // so a listener should drain the arrivals; changeCode keeps only the latest.
    sendChangeMessage();
}

void ObjMultiClass::loadSetupBytes (const juce::MemoryBlock& bytes)
{
    const juce::ScopedLock sl (lock);
    copyBlock (raw, bytes);
    // Must be cleared before the first copyZoneBytes below, which would otherwise cut the new
    // bytes at the previous setup's offsets.
    zonesLocated = false;
    // A block too short to contain the count byte has no zones, and a larger count is cut to
    // maxZones. Zone objects from the count upwards keep their former contents.
    const int count = raw.getSize() > (size_t) zoneCountByte ? juce::jmin ((int) (juce::uint8) raw[zoneCountByte], maxZones)
                                                             : 0;
    juce::MemoryBlock part;
    copyCommonBytes (part);
    common->setData (part);
    for (int z = 0; z < count; ++z)
    {
        copyZoneBytes (z, part);
        // The walk over the whole setup has reordered the final blocks already.
        zones[(size_t) z]->setData (part, subObjZone::Reorder::none);
    }
}

// The caller must hold the lock. Runs once per loaded setup, on the first request for an offset or
// length.
void ObjMultiClass::locateZones()
{
    if (zonesLocated)
        return;
    // Set before the size check, so a setup that is too short is not examined again; its offsets
    // and lengths all stay 0.
    zonesLocated = true;
    zoneOffsets.fill (0);
    zoneLengths.fill (0);
    reorderedFlags.fill (0);
    if (raw.getSize() < (size_t) minimumLocatedSize)
        return;

    auto* bytes = BigEndian::bytes (raw);
    const auto size = raw.getSize();
    const int count = juce::jmin ((int) bytes[zoneCountByte], maxZones);
    // Zones follow the common part without gaps and vary in length, so each start is known only
    // from the end of the zone before: if zone 0 takes 300 bytes, zone 1 starts at commonSize +
    // 300.
    size_t p = commonSize;
    for (int z = 0; z < count; ++z)
    {
        const auto layout = ZoneLayout::walk (bytes, size, p);
        // A zone that runs past the end of the setup, and every zone behind it, stays unplaced.
        if (! layout.complete || layout.end > (size_t) std::numeric_limits<int>::max())
            break;
        // Changes the raw bytes in place, so whatever is copied out of them afterwards has the new
        // order.
        if (layout.reorderFinalBlock (bytes, size))
            reorderedFlags[(size_t) z] = 1;
        zoneOffsets[(size_t) z] = (int) p;
        zoneLengths[(size_t) z] = (int) layout.length();
        p = layout.end;
    }
}

int ObjMultiClass::getZoneOffset (int z)
{
    // Zone 0 has a fixed start, returned even when no zone could be placed. A length of 0, not the
    // offset, tells that a zone is unplaced.
    if (z == 0)
        return commonSize;
    if (! isZoneIndex (z))
        return 0;
    const juce::ScopedLock sl (lock);
    locateZones();
    return zoneOffsets[(size_t) z];
}

int ObjMultiClass::getZoneLength (int z)
{
    if (! isZoneIndex (z))
        return 0;
    const juce::ScopedLock sl (lock);
    locateZones();
    return zoneLengths[(size_t) z];
}

void ObjMultiClass::copyCommonBytes (juce::MemoryBlock& destination) const
{
    const juce::ScopedLock sl (lock);
    // A setup shorter than the common part yields just the bytes it has.
    destination.replaceAll (raw.getData(), juce::jmin (raw.getSize(), (size_t) commonSize));
}

void ObjMultiClass::copyZoneBytes (int z, juce::MemoryBlock& destination)
{
    const juce::ScopedLock sl (lock);
    // Emptied first, so each early return below leaves an empty block rather than the previous
    // zone's bytes.
    destination.reset();
    if (raw.isEmpty())
        return;
    const auto offset = (size_t) getZoneOffset (z);
    const auto length = (size_t) getZoneLength (z);
    if (offset >= raw.getSize() || length == 0)
        return;
    destination.append (BigEndian::bytes (raw) + offset, juce::jmin (length, raw.getSize() - offset));
}

// Takes the bytes from the parsed zone, edits included, whereas copyZoneBytes cuts them from the
// setup as loaded.
void ObjMultiClass::getZoneData (int z, juce::MemoryBlock& destination) const
{
    const juce::ScopedLock sl (lock);
    if (const auto* zone = getZone (z))
        zone->getData (destination);
    else
        destination.reset();
}

int ObjMultiClass::getCommonByte53() const
{
    const juce::ScopedLock sl (lock);
    return common->getByte (53);
}

void ObjMultiClass::setNameMessage (const juce::MemoryBlock& name, const juce::MemoryBlock& data)
{
    {
        const juce::ScopedLock sl (lock);
        common->setNameAndInfo (name, data);
    }
    // Announced after the fields are stored, so a listener that reads them at once finds the new
    // name.
    announce (changeName);
}

void ObjMultiClass::setCommonMessage (const juce::MemoryBlock& data)
{
    {
        const juce::ScopedLock sl (lock);
        common->setCommonParameters (data);
    }
    announce (changeCommon);
}

void ObjMultiClass::setZoneMessage (const juce::MemoryBlock& data, int i)
{
    {
        const juce::ScopedLock sl (lock);
        // One past the count is taken too: the instrument may send a zone it has just added.
        if (! isZoneIndex (i) || i > getZoneCount() + 1)
            return;
        // These bytes come straight from a message and have not passed through locateZones, so
        // setData has to do the reordering here.
        zones[(size_t) i]->setData (data, subObjZone::Reorder::finalBlock);
    }
    // The zone index itself serves as the change code. A rejected message announces nothing.
    announce (i);
}

bool ObjMultiClass::storeZoneKeepingChannel (int z, const juce::MemoryBlock& data)
{
    const juce::ScopedLock sl (lock);
    if (data.isEmpty() || ! isZoneIndex (z) || z >= getZoneCount())
        return false;
    auto& zone = *zones[(size_t) z];
    // Has to be read before setData overwrites the zone with the incoming channel.
    const int channel = zone.getZoneField (3);
    zone.setData (data, subObjZone::Reorder::none);
    zone.setZoneChannel (channel);
    return true;
}

int ObjMultiClass::getParameter (int zoneIndex, int parameterNumber, int objectId) const
{
    // Checked for common fields too, so even a caller after a common value must pass a valid zone
    // index.
    if (! isZoneIndex (zoneIndex))
        return 0;
    const juce::ScopedLock sl (lock);
    const auto& zone = *zones[(size_t) zoneIndex];
    const int p = parameterNumber;
    switch (objectId)
    {
        // Answered by zone 0 whatever zone index was passed.
        case 4: return zones[0]->getFirstZoneField (p);
        case 43: case 7: case 37: case 70: case 441: case 39: case 41: case 111: case 35: case 470:
            return zone.getParameter (objectId, p);
        default: return getCommonField (*common, p, objectId);
    }
}

// Works on the common object it is given and takes no lock, so the caller must hold one if that
// object is shared. Five object ids add a base to the parameter number (17 with parameter 5 reads
// id 3305), three pass it on as the full id, and those from 27 down ignore it.
int ObjMultiClass::getCommonField (const MultiCommonFields& common, int parameterNumber, int objectId)
{
    const int p = parameterNumber;
    switch (objectId)
    {
        case 3: return common.getParameter (p);
        case 13: return common.getById (commonId (3000, p));
        case 19: return common.getById (commonId (3100, p));
        case 25: return common.getById (commonId (3200, p));
        case 17: return common.getById (commonId (3300, p));
        case 23: return common.getById (commonId (3400, p));
        case 15: case 21: case 46: return common.getById (p);
        case 27: return common.getAux1Override();
        case 29: return common.getByte307();
        case 31: return common.getAux2Override();
        case 33: return common.getByte309();
        case 271: return common.getAux1Modulation();
        case 272: return common.getAux1Chain();
        case 311: return common.getAux2Modulation();
        case 312: return common.getAux2Chain();
        default: return 0;
    }
}

// Changes the parsed object only and sends no change message. Ids 4 and 470, which getParameter
// can read, reach setCommonField here and change nothing.
void ObjMultiClass::setParameter (int zoneIndex, int parameterNumber, int objectId, int value)
{
    if (! isZoneIndex (zoneIndex))
        return;
    const juce::ScopedLock sl (lock);
    auto& zone = *zones[(size_t) zoneIndex];
    const int p = parameterNumber;
    switch (objectId)
    {
        case 43: zone.setZoneField (p, value); break;
        case 7: case 37: case 70: case 441: zone.setControllerField (p, value); break;
        case 39: case 41: case 111: zone.setSwitchField (p, value); break;
        case 35: zone.setRiffField (p, value); break;
        default: setCommonField (*common, p, objectId, value); break;
    }
}

void ObjMultiClass::setCommonField (MultiCommonFields& common, int parameterNumber, int objectId, int value)
{
    const int p = parameterNumber;
    switch (objectId)
    {
        case 3: common.setParameter (p, value); break;
        case 17: common.setById (commonId (3300, p), value); break;
        case 23: common.setById (commonId (3400, p), value); break;
        case 15: case 21: case 46: common.setById (p, value); break;
        case 27: common.setAux1Override (value); break;
        case 29: common.setByte307 (value); break;
        case 31: common.setAux2Override (value); break;
        case 33: common.setByte309 (value); break;
        case 271: common.setAux1Modulation (value); break;
        case 272: common.setAux1Chain (value); break;
        case 311: common.setAux2Modulation (value); break;
        case 312: common.setAux2Chain (value); break;
        default: break; // 4, 470, 13, 19, 25 and unknown ids are read only or name nothing
    }
}

void ObjMultiClass::insertZone (int z)
{
    const juce::ScopedLock sl (lock);
    const int count = getZoneCount();
    // With all zones in use, or a source outside the current count, nothing changes.
    if (count >= maxZones || z < 0 || z >= count)
        return;
    common->setZoneCount (count + 1);
    juce::MemoryBlock bytes;
    zones[(size_t) z]->getData (bytes);
    // The copy goes to the end, not next to its source: with 4 zones, inserting from zone 1 fills
    // index 4 and gives it channel 5.
    auto& added = *zones[(size_t) count];
    added.setData (bytes, subObjZone::Reorder::none);
    // Zone i plays on MIDI channel i + 1, as in the factory setups.
    added.setZoneChannel (count + 1);
}

void ObjMultiClass::deleteZone (int z)
{
    const juce::ScopedLock sl (lock);
    const int count = getZoneCount();
    // At least four zones remain: a setup with four or fewer is left as it is.
    if (count < 5 || z < 0 || z >= count)
        return;
    common->setZoneCount (count - 1);
    juce::MemoryBlock bytes;
    // Moves the later zones down in ascending order, so each is read before it is overwritten.
    // Deleting zone 2 of 6 copies 3, 4 and 5 to 2, 3 and 4 and gives them channels 3, 4 and 5. For
    // the last zone the loop does not run and only the count drops.
    for (int i = z; i <= count - 2; ++i)
    {
        zones[(size_t) i + 1]->getData (bytes);
        zones[(size_t) i]->setData (bytes, subObjZone::Reorder::none);
        zones[(size_t) i]->setZoneChannel (i + 1);
    }
}

// The pointer stays valid as long as this object, since inserting and deleting move contents, not
// zone objects. The lock is not taken here, so the caller should hold it while using the zone.
subObjZone* ObjMultiClass::getZone (int z)
{
    return isZoneIndex (z) ? zones[(size_t) z].get() : nullptr;
}

const subObjZone* ObjMultiClass::getZone (int z) const
{
    return isZoneIndex (z) ? zones[(size_t) z].get() : nullptr;
}

int ObjMultiClass::getChangeCode() const
{
    const juce::ScopedLock sl (lock);
    return changeCode;
}

juce::Array<int> ObjMultiClass::takeArrivedParts()
{
    const juce::ScopedLock sl (lock);
    juce::Array<int> taken;
    // Swapping under the lock empties the queue in one step, so each code is handed out once,
    // oldest first, and one arriving meanwhile waits for the next call.
    taken.swapWith (arrivals);
    return taken;
}

int ObjMultiClass::getZoneCount() const
{
    const juce::ScopedLock sl (lock);
    return common->getZoneCount();
}

juce::MemoryBlock ObjMultiClass::getCommonBytes() const
{
    const juce::ScopedLock sl (lock);
    return common->getData();
}

juce::MemoryBlock ObjMultiClass::getZoneBytes (int z) const
{
    juce::MemoryBlock bytes;
    getZoneData (z, bytes);
    return bytes;
}

// Copies the setup as last loaded, with any final blocks reordered by locateZones but without
// later edits; getCommonBytes and getZoneBytes give the edited state.
juce::MemoryBlock ObjMultiClass::getRawData() const
{
    const juce::ScopedLock sl (lock);
    return raw;
}

bool ObjMultiClass::getReorderedFlag (int z) const
{
    const juce::ScopedLock sl (lock);
    // Reports what the last locateZones run recorded and does not start one itself.
    return isZoneIndex (z) && reorderedFlags[(size_t) z] != 0;
}

void ObjMultiClass::clearReorderedFlag (int z)
{
    const juce::ScopedLock sl (lock);
    if (isZoneIndex (z))
        reorderedFlags[(size_t) z] = 0;
}
