#pragma once

#include <juce_core/juce_core.h>

/** The instrument's object message, by which program, multi and master data travel:
    header, command, object number (high 7 bits, low 7 bits), p1 (channel, or 0x20 for
    a stored object), p2 (part), p3 (sub-part), operation, data, F7.

    The program hands these to the sender in their prepared form: four placeholder
    bytes followed by the wire message from the command on; the sender puts the five
    header bytes in place of the four placeholders. */
class ObjectMessage
{
public:
    enum Command
    {
        programCommand = 2,
        masterCommand = 4,
        multiCommand = 11,
        transferCommand = 0x5A,
        transferInfoCommand = 0x5B
    };

    enum Operation
    {
        requestOperation = 0,
        dataOperation = 1,
        writeOperation = 3,
        renameOperation = 0x11
    };

    /** p1 that addresses a stored object by its number instead of a channel's edit buffer. */
    static constexpr int storedObject = 0x20;

    /** Byte positions in a prepared message. */
    static constexpr size_t preparedCommandIndex = 4;
    static constexpr size_t preparedDataIndex = 11;

    static constexpr size_t nameFieldSize = 18;
    static constexpr int nameLength = 16;

    /** A prepared message: four placeholder bytes of 0, command, number div 128, number mod 128,
        p1, p2, p3, operation, the body as given, F7. */
    static juce::MemoryBlock prepare (int command, int number, int p1, int p2, int p3, int operation,
                                      const void* body = nullptr, size_t bodySize = 0);

    /** The same with the data packed 7 in 8. */
    static juce::MemoryBlock preparePacked (int command, int number, int p1, int p2, int p3, int operation,
                                            const void* data, size_t dataSize);

    /** The code that stands for one character in a name: its value when within 20-159, else 32. */
    static juce::uint8 mapNameCharacter (juce::juce_wchar c);

    /** The 18-byte name field: the codes of the first 16 characters, blank padded, then two 0 bytes;
        a code above 127 goes as a blank, as no data byte of a message may carry it. */
    static void encodeName16 (const juce::String& name, juce::uint8 (&out)[nameFieldSize]);
};
