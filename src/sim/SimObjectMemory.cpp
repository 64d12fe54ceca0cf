#include "SimObjectMemory.h"
#include "model/ObjBank.h"
#include "model/ObjBankFormat.h"
#include "model/VX7Class.h"

SimObjectMemory::SimObjectMemory()
{
    for (int type : VX7Class::loadOrder)
    {
        ObjBank bank;
        bank.indexBank (type, VX7Class::readFactoryBlock (type), ObjBankFormat::findType (type)->highestIndexed);
        // The bank leaves an FX chain's last 20 bytes (its control block) outside the entry;
        // the instrument's object is the whole chain.
        const int tail = type == 156 ? 20 : 0;
        auto& stored = objects[type];
        for (int n : bank.buildIdList (4, 0))
            stored[n] = bank.copyEntryRange (n, 0, bank.getEntrySize (n) + tail);
    }
}

bool SimObjectMemory::holds (int type, int n) const
{
    const juce::ScopedLock sl (lock);
    const auto t = objects.find (type);
    return t != objects.end() && t->second.count (n) != 0;
}

juce::MemoryBlock SimObjectMemory::getObject (int type, int n) const
{
    const juce::ScopedLock sl (lock);
    const auto t = objects.find (type);
    if (t == objects.end())
        return {};
    const auto o = t->second.find (n);
    return o == t->second.end() ? juce::MemoryBlock() : o->second;
}

juce::String SimObjectMemory::getName (int type, int n) const
{
    const auto object = getObject (type, n);
    if (object.getSize() < 20)
        return {};
    juce::String name;
    for (size_t i = 0; i < 20; ++i)
        if ((juce::int8) object[i] > 0)
            name += (char) object[i];
    return name;
}

void SimObjectMemory::store (int type, int n, const juce::MemoryBlock& bytes)
{
    const juce::ScopedLock sl (lock);
    copyBlock (objects[type][n], bytes);
}

void SimObjectMemory::remove (int type, int n)
{
    const juce::ScopedLock sl (lock);
    objects[type].erase (n);
}

juce::Array<int> SimObjectMemory::storedNumbers (int type) const
{
    const juce::ScopedLock sl (lock);
    juce::Array<int> numbers;
    const auto t = objects.find (type);
    if (t != objects.end())
        for (const auto& o : t->second)
            numbers.add (o.first);
    return numbers;
}
