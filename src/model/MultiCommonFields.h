#pragma once

#include <juce_core/juce_core.h>

/** The common block of a setup as plain data: the first 462 bytes of the setup (name,
    setup information, zone count and the common parameters). Any thread.

    Every read whose bytes do not all lie inside the data gives 0; every store writes
    only bytes inside the data. Bytes read unsigned and store the value's low 8 bits;
    16-bit fields are big-endian and read signed. */
class MultiCommonFields
{
public:
    static constexpr int blockSize = 462;
    static constexpr int nameSize = 20;
    static constexpr int infoStart = 23;
    static constexpr int infoSize = 45;      // bytes 23-67, the zone count last
    static constexpr int zoneCountPosition = 67;
    static constexpr int parametersStart = 68;
    static constexpr int parametersSize = 394; // bytes 68-461
    static constexpr int maxZones = 16;

    /** 462 zero bytes until a setup is loaded, so that parts sent before take their places. */
    MultiCommonFields();
    ~MultiCommonFields();

    void setData (const juce::MemoryBlock& bytes);
    const juce::MemoryBlock& getData() const { return data; }

    /** The name as 20 bytes (padded with blanks or cut, NULs stored as blanks); the
        data block, when exactly 45 bytes, becomes bytes 23-67. */
    void setNameAndInfo (const juce::MemoryBlock& name, const juce::MemoryBlock& info);
    /** Exactly 394 bytes become bytes 68-461; any other size stores nothing. */
    void setCommonParameters (const juce::MemoryBlock& parameters);

    /** The 20 name bytes without their NULs (blanks kept). */
    juce::String getName() const;

    /** Byte 67, taken as at most 16 so that no zone table is indexed past its end. */
    int getZoneCount() const;
    void setZoneCount (int count);

    int getByte (int position) const;

    /** The fields by parameter number. */
    int getParameter (int parameterNumber) const;
    void setParameter (int parameterNumber, int value);

    /** The fields by common id (3000 + n .. 3400 + n, 3162 .. 3175). */
    int getById (int commonId) const;
    void setById (int commonId, int value);

    // The single fields of the common-id table.
    int getAux1Chain() const;           // word at 294
    void setAux1Chain (int value);
    int getAux2Chain() const;           // word at 296
    void setAux2Chain (int value);
    int getAux1Override() const;        // byte 301
    void setAux1Override (int value);
    int getAux2Override() const;        // byte 303
    void setAux2Override (int value);
    int getByte307() const;
    void setByte307 (int value);
    int getByte309() const;
    void setByte309 (int value);
    int getAux1Modulation() const;      // byte 312
    void setAux1Modulation (int value);
    int getAux2Modulation() const;      // byte 313
    void setAux2Modulation (int value);

private:
    int readU8 (int position) const;
    int readS16 (int position) const;
    void writeU8 (int position, int value);
    void writeS16 (int position, int value);

    juce::MemoryBlock data;

    JUCE_DECLARE_NON_COPYABLE (MultiCommonFields)
};
