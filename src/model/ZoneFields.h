#pragma once

#include <juce_core/juce_core.h>

/** One zone of a setup as plain data: the zone's bytes and the positions that the layout
    walk found in them, with the zone's parameters by group. Any thread (the simulator edits
    its zones with it on its own).

    Every read whose bytes do not all lie inside the data gives 0, and every store writes
    only bytes inside the data. Fields behind the zone header need the walk's positions:
    while the zone is not located (fewer than 1000 bytes, or a layout that runs past the
    end of the data) they read 0 and store nothing. */
class ZoneFields
{
public:
    static constexpr int minimumLocatedSize = 1000;

    enum class Reorder
    {
        finalBlock, // bytes as the instrument sends them: rotate the final block when it asks
        none        // bytes that have been through that already
    };

    ZoneFields() = default;
    ~ZoneFields();

    /** The data becomes a copy of the bytes; then the layout walk runs. */
    void setData (const juce::MemoryBlock& bytes, Reorder reorder = Reorder::finalBlock);
    void getData (juce::MemoryBlock& destination) const;
    const juce::MemoryBlock& getDataBlock() const { return data; }

    /** Bytes a - 3 through e + 4 (a the arpeggiator block, e the riff block); empty while
        the zone is not located. */
    void getArpBlock (juce::MemoryBlock& destination) const;

    bool isLocated() const { return located; }

    /** The zone-level dispatch: 43 zone fields, 7/37/70/441 controller fields,
        39/41/111 switch and key-trigger fields, 35 riff fields, 470 arpeggiator fields. */
    int getParameter (int objectId, int parameterNumber) const;

    int getZoneField (int parameterNumber) const;
    void setZoneField (int parameterNumber, int value);
    /** Whether setZoneField writes the field (some are only read). */
    static bool storesZoneField (int parameterNumber);
    /** Parameter 10 k + f: field f of list A item k. */
    int getControllerField (int parameterNumber) const;
    void setControllerField (int parameterNumber, int value);
    /** Parameter 100 k + f: field f of list B item k. */
    int getSwitchField (int parameterNumber) const;
    void setSwitchField (int parameterNumber, int value);
    int getRiffField (int parameterNumber) const;
    void setRiffField (int parameterNumber, int value);
    int getArpField (int parameterNumber) const;
    /** Tempo (100), clock source (101) and fraction (102), from the arpeggiator tempo. */
    int getFirstZoneField (int parameterNumber) const;

    int getKeyZoneLow() const { return getZoneField (17); }
    int getKeyZoneHigh() const { return getZoneField (18); }
    int getProgramId() const { return getZoneField (93); }
    void setZoneChannel (int channel) { setZoneField (3, channel); }

    // Positions found by the walk (all 0 while not located).
    int getArpBase() const { return arpBase; }
    int getRiffStart() const { return riffStart; }
    int getProgramBase() const { return programBase; }
    int getListBFirstItem() const { return listBFirstItem; }
    int getListAHeader() const { return listAHeader; }
    int getListACount() const { return listACount; }
    int getListBCount() const { return listBCount; }

    enum class Base { zone, arp, riff, program, listAItem, listBItem };
    enum class Type { s8, u8, s16, u16, u32 };
    struct Field
    {
        int number;
        Base base;
        int offset;
        Type type;
        bool stored;
    };

private:
    juce::int64 basePosition (Base base, int item) const;
    juce::int64 listItemPosition (int item, bool listB) const;
    int readField (const Field* field, int item) const;
    void writeField (const Field* field, int item, int value);

    void locate (Reorder reorder);
    void clearPositions();

    juce::MemoryBlock data;
    int arpBase = 0, riffStart = 0, programBase = 0, listBFirstItem = 0;
    int listAHeader = 0, listACount = 0, listBCount = 0;
    bool located = false;

    JUCE_DECLARE_NON_COPYABLE (ZoneFields)
};
