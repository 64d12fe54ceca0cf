#pragma once

#include <juce_core/juce_core.h>

/** The five bytes that open every system-exclusive message between the program and
    the instrument (F0 07 46 03 and the device byte), and bounded reads of messages. */
class SysExHeader
{
public:
    static constexpr juce::uint8 start = 0xF0;
    static constexpr juce::uint8 end = 0xF7;
    static constexpr juce::uint8 maker = 0x07;
    static constexpr juce::uint8 family = 0x46;
    static constexpr juce::uint8 model = 0x03;
    static constexpr size_t size = 5;

    /** A new block holding the five header bytes. */
    static juce::MemoryBlock make (juce::uint8 deviceByte = 0);
    /** Appends the five header bytes. */
    static void append (juce::MemoryBlock& out, juce::uint8 deviceByte = 0);

    /** Header + payload + F7. */
    static juce::MemoryBlock wrap (const void* payload, size_t payloadSize, juce::uint8 deviceByte = 0);

    /** Byte `index` of a message; 0 beyond its end. */
    static int byteAt (const juce::uint8* data, size_t size, size_t index)
    {
        return data != nullptr && index < size ? data[index] : 0;
    }
    static int byteAt (const juce::MemoryBlock& block, size_t index)
    {
        return byteAt (static_cast<const juce::uint8*> (block.getData()), block.getSize(), index);
    }

    /** A complete message (byte 0 is F0) of the instrument's own protocol: bytes 2 and 3 are 46 03. */
    static bool isInstrumentMessage (const juce::uint8* data, size_t size)
    {
        return byteAt (data, size, 2) == family && byteAt (data, size, 3) == model;
    }

    /** A universal identity message (byte 1 is 7E, byte 3 is 06): a reply, or a request echoed back. */
    static bool isIdentityMessage (const juce::uint8* data, size_t size)
    {
        return byteAt (data, size, 1) == 0x7E && byteAt (data, size, 3) == 0x06;
    }

    /** A new block with the bytes from `index` to the end; empty when index is at or past the end. */
    static juce::MemoryBlock copyBytesFrom (const juce::MemoryBlock& block, size_t index);

    /** The bytes from byte 4 to the end; empty for blocks of 4 bytes or fewer. */
    static juce::MemoryBlock payloadAfterHeader (const juce::MemoryBlock& block);
};
