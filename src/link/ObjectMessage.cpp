/*
 * Builds the prepared object messages and the name field that goes into them. Both prepare methods
 * write the same eleven-byte head, then the data, then the end byte; they differ only in whether
 * the data is added as given or packed first. The functions keep no state, so calls may come in
 * any order.
 */
#include "ObjectMessage.h"
#include "SevenInEight.h"

namespace
{
void appendHead (juce::MemoryBlock& block, int command, int number, int p1, int p2, int p3, int operation)
{
    // Masking keeps each field to seven bits, so none can pass for a status byte; higher bits are
    // lost. Number 300 goes as 2 and 44 (2 * 128 + 44).
    const juce::uint8 head[] = { 0, 0, 0, 0,
                                 (juce::uint8) (command & 0x7F),
                                 (juce::uint8) ((number >> 7) & 0x7F),
                                 (juce::uint8) (number & 0x7F),
                                 (juce::uint8) (p1 & 0x7F),
                                 (juce::uint8) (p2 & 0x7F),
                                 (juce::uint8) (p3 & 0x7F),
                                 (juce::uint8) (operation & 0x7F) };
    block.append (head, sizeof (head));
}

const juce::uint8 endByte = 0xF7;
} // namespace

juce::MemoryBlock ObjectMessage::prepare (int command, int number, int p1, int p2, int p3, int operation,
                                          const void* body, size_t bodySize)
{
    juce::MemoryBlock block;
    appendHead (block, command, number, p1, p2, p3, operation);
    // The body goes in unpacked, so its bytes must already be below 0x80; preparePacked is for
    // other data.
    if (body != nullptr && bodySize > 0)
        block.append (body, bodySize);
    block.append (&endByte, 1);
    return block;
}

juce::MemoryBlock ObjectMessage::preparePacked (int command, int number, int p1, int p2, int p3, int operation,
                                                const void* data, size_t dataSize)
{
    juce::MemoryBlock block;
    appendHead (block, command, number, p1, p2, p3, operation);
    if (data != nullptr)
        SevenInEight::appendPacked (data, dataSize, block);
    block.append (&endByte, 1);
    return block;
}

juce::uint8 ObjectMessage::mapNameCharacter (juce::juce_wchar c)
{
    return c >= 20 && c <= 159 ? (juce::uint8) c : (juce::uint8) 32;
}

void ObjectMessage::encodeName16 (const juce::String& name, juce::uint8 (&out)[nameFieldSize])
{
    auto p = name.getCharPointer();
    for (int i = 0; i < nameLength; ++i)
    {
        // A code above 127 would be a status byte inside the message: it goes as a blank.
        const auto code = p.isEmpty() ? (juce::uint8) 32 : mapNameCharacter (p.getAndAdvance());
        out[i] = code > 127 ? (juce::uint8) 32 : code;
    }
    out[16] = 0;
    out[17] = 0;
}
