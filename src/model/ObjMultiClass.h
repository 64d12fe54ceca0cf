#pragma once

#include "subObjMltCommon.h"
#include "subObjZone.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

/** The multi edit buffer: one setup's bytes as loaded from the setup bank, split into the
    common block (bytes 0-461: name, information, zone count at 67, common parameters
    68-461) and 16 zone objects; the setup parts that the instrument sends, the parameters
    named by object id and zone, and zone duplicate and delete. The name, common and zone
    messages set a change code (16 name, 17 common, 0-15 that zone) and broadcast a change.

    Parts are written on the MIDI input thread while the link holds its lock; the buffer
    takes the same lock around every access and hands readers copies made under it.
    getCommon and getZone hand out the objects themselves: their callers hold getLock(). */
class ObjMultiClass : public juce::Component,
                      public juce::ChangeBroadcaster
{
public:
    static constexpr int maxZones = 16;
    static constexpr int commonSize = 462; // also where zone 0 starts
    static constexpr int zoneCountByte = 67;
    static constexpr int changeName = 16;
    static constexpr int changeCommon = 17;
    static constexpr int minimumLocatedSize = 1000;

    explicit ObjMultiClass (const juce::CriticalSection& lock);
    ~ObjMultiClass() override;

    /** Takes a whole setup: the common block and the zones within the zone count.
        Zone objects past the count keep what they held. Broadcasts nothing. */
    void loadSetupBytes (const juce::MemoryBlock& bytes);

    /** 462 for zone 0; for the other zones where the walk found them (0 outside 0-15, and
        for zones the walk could not place). */
    int getZoneOffset (int z);
    /** The zone's length as found by the walk; 0 outside 0-15 and for zones not placed. */
    int getZoneLength (int z);

    /** The first 462 bytes of the setup (all of it when shorter). */
    void copyCommonBytes (juce::MemoryBlock& destination) const;
    /** The loaded bytes of zone z (what lies past the end of the setup is left out). */
    void copyZoneBytes (int z, juce::MemoryBlock& destination);
    /** The current bytes of zone object z, edits included; empty outside 0-15. */
    void getZoneData (int z, juce::MemoryBlock& destination) const;

    /** Common byte 53, shown in the setup editor's title display. */
    int getCommonByte53() const;

    // Setup parts sent by the instrument --------------------------------------------------
    /** The name (20 bytes, blank padded) goes to common bytes 0-19; data of exactly 45
        bytes become common bytes 23-67. Change code 16 and a broadcast whatever the sizes. */
    void setNameMessage (const juce::MemoryBlock& name, const juce::MemoryBlock& data);
    /** Data of exactly 394 bytes become common bytes 68-461; change code 17 and a broadcast
        whatever the size. */
    void setCommonMessage (const juce::MemoryBlock& data);
    /** Zone i (at most the zone count + 1, below 16) takes the data; change code i.
        Any other index changes nothing and broadcasts nothing. */
    void setZoneMessage (const juce::MemoryBlock& data, int i);

    /** Zone z (below the zone count) takes a zone copied from another setup, bytes already
        in order, keeping its own MIDI channel (byte 3). Broadcasts nothing; false when refused. */
    bool storeZoneKeepingChannel (int z, const juce::MemoryBlock& data);

    // Parameters by object id -------------------------------------------------------------
    int getParameter (int zoneIndex, int parameterNumber, int objectId) const;
    void setParameter (int zoneIndex, int parameterNumber, int objectId, int value);
    /** The same for the common block's object ids (3, 13, 15, 17 ...; others read 0 and
        store nothing), on a common block of any setup: plain data, any thread. */
    static int getCommonField (const MultiCommonFields& common, int parameterNumber, int objectId);
    static void setCommonField (MultiCommonFields& common, int parameterNumber, int objectId, int value);

    // Zone duplicate and delete ----------------------------------------------------------
    /** Appends a copy of zone z as the last zone; refused at 16 zones and for a zone
        outside 0..count - 1. */
    void insertZone (int z);
    /** Removes zone z, moving the zones behind it down; refused below 5 zones and for a
        zone outside 0..count - 1. */
    void deleteZone (int z);

    // Reads -------------------------------------------------------------------------------
    int getChangeCode() const;
    /** The change codes of the parts that arrived since the last call, oldest first, and
        empties the list: several arrivals can reach a listener as one change message. The
        list keeps the newest maxArrivals codes. */
    juce::Array<int> takeArrivedParts();
    static constexpr int maxArrivals = 64;
    /** Byte 67, at most 16. */
    int getZoneCount() const;
    juce::MemoryBlock getCommonBytes() const;
    /** The current bytes of zone object z (as getZoneData). */
    juce::MemoryBlock getZoneBytes (int z) const;
    /** The setup as loaded (with any final blocks reordered by locating the zones). */
    juce::MemoryBlock getRawData() const;

    /** Set when locating the zones reordered that zone's final block. */
    bool getReorderedFlag (int z) const;
    void clearReorderedFlag (int z);

    // Direct access for the setup editor, under getLock() ----------------------------------
    subObjMltCommon& getCommon() { return *common; }
    const subObjMltCommon& getCommon() const { return *common; }
    /** Zone object z, or null outside 0-15. */
    subObjZone* getZone (int z);
    const subObjZone* getZone (int z) const;
    const juce::CriticalSection& getLock() const noexcept { return lock; }

protected:
    const juce::CriticalSection& lock;

private:
    void announce (int code);
    void locateZones();

    std::unique_ptr<subObjMltCommon> common;
    std::array<std::unique_ptr<subObjZone>, maxZones> zones;
    std::array<juce::uint8, maxZones> reorderedFlags {};
    int changeCode = 0;
    juce::Array<int> arrivals;
    juce::MemoryBlock raw;
    std::array<int, maxZones> zoneOffsets {};
    std::array<int, maxZones> zoneLengths {};
    // The walk (and with it the reordering of final blocks) runs once for each setup loaded.
    bool zonesLocated = false;

    JUCE_DECLARE_NON_COPYABLE (ObjMultiClass)
};
