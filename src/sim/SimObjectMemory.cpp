/*
 * Keeps the simulator's stored objects in a map by type and number. The constructor indexes the
 * factory banks and notes only where each object lies, while `store` gives an object bytes of its
 * own that take precedence from then on. Readers get copies made under the lock, so a result stays
 * valid after a later store or remove.
 */
#include "SimObjectMemory.h"
#include "model/ObjBank.h"
#include "model/ObjBankFormat.h"
#include "model/VX7Class.h"

SimObjectMemory::SimObjectMemory()
{
    for (int type : VX7Class::loadOrder)
    {
        // The factory objects are read where the program keeps its factory banks, not copied.
        const auto factory = VX7Class::factoryBytes (type);
        ObjBank bank;
        bank.indexBankInPlace (type, factory.data, factory.size, ObjBankFormat::findType (type)->highestIndexed);
        // The bank leaves an FX chain's last 20 bytes (its control block) outside the entry;
        // the instrument's object is the whole chain.
        const int tail = type == 156 ? 20 : 0;
        auto& stored = objects[type];
        for (int n : bank.buildIdList (4, 0))
        {
            const int offset = bank.getEntryOffset (n);
            const size_t size = (size_t) (bank.getEntrySize (n) + tail);
            auto& entry = stored[n];
            // An entry without an offset, or one that would run past the bank's end, gets no
            // shared bytes; `getObject` then returns its empty `own` block.
            if (offset > 0 && (size_t) offset + size <= factory.size)
                entry.shared = { factory.data + offset, size };
        }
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
    if (o == t->second.end())
        return {};
    const auto& stored = o->second;
    return stored.shared.data != nullptr ? juce::MemoryBlock (stored.shared.data, stored.shared.size) : stored.own;
}

juce::String SimObjectMemory::getName (int type, int n) const
{
    const auto object = getObject (type, n);
    if (object.getSize() < 20)
        return {};
    juce::String name;
    // The signed test drops zero bytes and bytes from 0x80 up, so the name can be shorter than 20
    // characters; blanks are kept.
    for (size_t i = 0; i < 20; ++i)
        if ((juce::int8) object[i] > 0)
            name += (char) object[i];
    return name;
}

void SimObjectMemory::store (int type, int n, const juce::MemoryBlock& bytes)
{
    const juce::ScopedLock sl (lock);
    auto& stored = objects[type][n];
    copyBlock (stored.own, bytes);
    // Clearing `shared` is what makes `getObject` return the new bytes, since it prefers shared
    // ones.
    stored.shared = {};
}

void SimObjectMemory::remove (int type, int n)
{
    const juce::ScopedLock sl (lock);
    // Factory objects can be removed too; only the map entry goes, the factory bytes stay.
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
