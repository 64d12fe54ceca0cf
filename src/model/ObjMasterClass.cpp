/*
 * Keeps the latest copy of each global block and decodes single words from it on demand. setBlock
 * broadcasts only after releasing the lock, so a listener reading back does not contend with it.
 */
#include "ObjMasterClass.h"
#include "ObjBank.h"

ObjMasterClass::ObjMasterClass (const juce::CriticalSection& l) : lock (l)
{
    // Zero-filled, so words read before anything arrives are 0.
    for (auto& b : blocks)
        b.setSize (initialBlockSize, true);
}

ObjMasterClass::~ObjMasterClass() = default;

// The number indexes the array unchecked and must be 1-4.
void ObjMasterClass::setBlock (int number, const juce::MemoryBlock& block)
{
    {
        const juce::ScopedLock sl (lock);
        copyBlock (blocks[number - 1], block);
        lastChanged = number;
    }
    sendChangeMessage();
}

juce::MemoryBlock ObjMasterClass::getBlock (int number) const
{
    const juce::ScopedLock sl (lock);
    return number >= 1 && number <= 4 ? blocks[number - 1] : juce::MemoryBlock();
}

int ObjMasterClass::getLastChanged() const
{
    const juce::ScopedLock sl (lock);
    return lastChanged;
}

int ObjMasterClass::readWord (int number, int position) const
{
    const juce::ScopedLock sl (lock);
    const auto& b = blocks[number - 1];
    if (position < 0 || (size_t) position + 1 >= b.getSize())
        return 0;
    return (juce::uint8) b[(size_t) position] * 256 + (juce::uint8) b[(size_t) position + 1];
}

int ObjMasterClass::getTempo() const
{
    // Bytes 2F 12 hex make 12050, which gives 120; the fraction is dropped.
    return readWord (3, 23) / 100;
}

int ObjMasterClass::getChannelWord (int channel) const
{
    if (channel < 0 || channel > 15)
        return 0;
    return readWord (4, 8 * channel + 2);
}
