#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The multi edit buffer: the setup the instrument plays in multi mode, as its common
    block (bytes 0-461 of a setup: name, information, zone count at 67, common
    parameters 68-461) and the bytes of its zones. The instrument's name, common and
    zone messages replace those parts; each sets a change code (16 name, 17 common,
    0-15 that zone) and broadcasts a change.

    Parts are written on the MIDI input thread while the link holds its lock; the
    buffer takes the same lock around every write and hands readers copies made under it. */
class ObjMultiClass : public juce::Component,
                      public juce::ChangeBroadcaster
{
public:
    static constexpr int maxZones = 16;
    static constexpr int commonSize = 462;
    static constexpr int zoneCountByte = 67;
    static constexpr int changeName = 16;
    static constexpr int changeCommon = 17;

    explicit ObjMultiClass (const juce::CriticalSection& lock);
    ~ObjMultiClass() override;

    /** The name (20 bytes) goes to common bytes 0-19; data of exactly 45 bytes become
        common bytes 23-67. Change code 16 and a broadcast whatever the sizes. */
    void setNameMessage (const juce::MemoryBlock& name, const juce::MemoryBlock& data);
    /** Data of exactly 394 bytes become common bytes 68-461; change code 17 and a broadcast
        whatever the size. */
    void setCommonMessage (const juce::MemoryBlock& data);
    /** Zone i (at most the zone count + 1, below 16) takes the data; change code i.
        Any other index changes nothing and broadcasts nothing. */
    void setZoneMessage (const juce::MemoryBlock& data, int i);

    int getChangeCode() const;
    int getZoneCount() const;
    juce::MemoryBlock getCommonBytes() const;
    juce::MemoryBlock getZoneBytes (int z) const;

protected:
    const juce::CriticalSection& lock;

    juce::MemoryBlock commonBytes;
    juce::MemoryBlock zoneBytes[maxZones];
    int changeCode = 0;

private:
    void announce (int code);
    void storeCommon (int position, const juce::MemoryBlock& bytes, size_t count);

    JUCE_DECLARE_NON_COPYABLE (ObjMultiClass)
};
