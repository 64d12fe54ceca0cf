#pragma once

#include <juce_core/juce_core.h>

/** The instrument's object-transfer messages (command 'Z'): the two requests the program
    sends and bounded readers of the replies it gets.

    Readers take a reply as the reply buffer holds it, without its F0, so that byte k of
    the message on the wire is byte k - 1 here. Every field past the reply's end reads 0. */
namespace TransferMessage
{
    enum Status
    {
        chunkRequest = 0,
        objectData = 1,
        acknowledge = 2,
        refused = 3,
        objectInfo = 5,
        objectRequest = 0x20
    };

    constexpr int command = 0x5A;
    constexpr int infoCommand = 0x5B;
    constexpr int maxChunkSize = 2048;
    constexpr int objectRequestSize = 13;
    constexpr int chunkRequestSize = 19;
    /** Bytes before the packed data of a data reply, and after it (two unread ones and F7). */
    constexpr int dataStart = 18;
    constexpr int dataTrailer = 3;
    /** The name of an information reply: wire bytes 16 to 35. */
    constexpr int nameStart = 16;
    constexpr int nameLength = 20;
    /** The largest number a request carries: two 7-bit bytes. */
    constexpr int maxNumber = 16383;

    /** The whole single-object request for (type, n), F0 to F7, with the given device byte. */
    juce::MemoryBlock buildObjectRequest (int type, int n, juce::uint8 device = 0);
    /** The whole chunk request; size is cut to 0..2048. */
    juce::MemoryBlock buildChunkRequest (int type, int n, int offset, int size, juce::uint8 device = 0);

    /** Appends v as two 7-bit bytes, low first, or three for a 21-bit field. */
    void appendNumber14 (juce::MemoryBlock& out, int v);
    void appendNumber21 (juce::MemoryBlock& out, int v);

    // Readers of a reply as the buffer holds it (no F0) ---------------------------------
    int commandOf (const juce::MemoryBlock& reply);
    int statusOf (const juce::MemoryBlock& reply);
    /** A transfer reply: command 0x5A or 0x5B. */
    bool isTransferReply (const juce::MemoryBlock& reply);
    /** The reply carries a type and a number: wire bytes 8-11 stand before its end. */
    bool namesObject (const juce::MemoryBlock& reply);
    int typeOf (const juce::MemoryBlock& reply);
    int numberOf (const juce::MemoryBlock& reply);
    /** Wire bytes 12-14: the total size of an information reply, the offset of a data reply. */
    int sizeOrOffsetOf (const juce::MemoryBlock& reply);
    /** Wire bytes 15-17: the chunk size of a data reply. */
    int chunkSizeOf (const juce::MemoryBlock& reply);
    /** The raw bytes of wire bytes 16-35 that the reply holds (fewer when it is short). */
    juce::MemoryBlock rawNameOf (const juce::MemoryBlock& reply);
    /** The packed bytes of a data reply, decoded; none for a reply shorter than 21 wire bytes. */
    juce::MemoryBlock decodeDataOf (const juce::MemoryBlock& reply);

    /** The name as the panel shows and stores it: 20 characters, every code outside 20-127
        a blank, padded with blanks. */
    juce::String cleanName (const juce::MemoryBlock& rawName);
}
