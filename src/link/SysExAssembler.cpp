#include "SysExAssembler.h"

void SysExAssembler::reset()
{
    bytes.clear();
    assembling = false;
}

void SysExAssembler::appendData (const juce::uint8* data, size_t n)
{
    if (bytes.size() + n > maxMessageSize)
    {
        // An endless message: give it up rather than grow without bound.
        reset();
        return;
    }
    bytes.insert (bytes.end(), data, data + n);
}
