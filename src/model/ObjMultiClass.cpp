#include "ObjMultiClass.h"
#include "ObjBank.h"

ObjMultiClass::ObjMultiClass (const juce::CriticalSection& l) : lock (l)
{
    commonBytes.setSize (commonSize, true);
}

ObjMultiClass::~ObjMultiClass() = default;

void ObjMultiClass::announce (int code)
{
    {
        const juce::ScopedLock sl (lock);
        changeCode = code;
    }
    sendChangeMessage();
}

void ObjMultiClass::storeCommon (int position, const juce::MemoryBlock& bytes, size_t count)
{
    count = juce::jmin (count, bytes.getSize());
    if ((size_t) position + count <= commonBytes.getSize())
        commonBytes.copyFrom (bytes.getData(), position, count);
}

void ObjMultiClass::setNameMessage (const juce::MemoryBlock& name, const juce::MemoryBlock& data)
{
    {
        const juce::ScopedLock sl (lock);
        storeCommon (0, name, 20);
        if (data.getSize() == 45)
            storeCommon (23, data, 45);
    }
    announce (changeName);
}

void ObjMultiClass::setCommonMessage (const juce::MemoryBlock& data)
{
    {
        const juce::ScopedLock sl (lock);
        if (data.getSize() == 394)
            storeCommon (68, data, 394);
    }
    announce (changeCommon);
}

void ObjMultiClass::setZoneMessage (const juce::MemoryBlock& data, int i)
{
    {
        const juce::ScopedLock sl (lock);
        if (i < 0 || i >= maxZones || i > getZoneCount() + 1)
            return;
        copyBlock (zoneBytes[i], data);
    }
    announce (i);
}

int ObjMultiClass::getChangeCode() const
{
    const juce::ScopedLock sl (lock);
    return changeCode;
}

int ObjMultiClass::getZoneCount() const
{
    const juce::ScopedLock sl (lock);
    return commonBytes.getSize() > (size_t) zoneCountByte ? (juce::uint8) commonBytes[zoneCountByte] : 0;
}

juce::MemoryBlock ObjMultiClass::getCommonBytes() const
{
    const juce::ScopedLock sl (lock);
    return commonBytes;
}

juce::MemoryBlock ObjMultiClass::getZoneBytes (int z) const
{
    const juce::ScopedLock sl (lock);
    return z >= 0 && z < maxZones ? zoneBytes[z] : juce::MemoryBlock();
}
