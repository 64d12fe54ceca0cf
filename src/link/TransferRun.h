#pragma once

#include <juce_core/juce_core.h>

class ProgBar;

/** One receive run: the numbers it goes through, the object it is receiving (its name, its
    size and the bytes joined so far) and the request it waits on.

    A run belongs to the panel that started it, or that a read-back was given to; no other
    panel continues it, and it ends with its panel, so nothing of it is left for a later one
    to finish. Message thread only. */
struct TransferRun
{
    const ProgBar* owner = nullptr;
    bool active = false;
    juce::int32 mode = 0;
    int objectType = 0;
    int firstNumber = 0, lastNumber = 0, currentNumber = 0;
    /** The object's total size from its information reply, then each data reply's chunk size. */
    int announcedSize = 0;
    int chunkOffset = 0;
    /** The bytes to receive for the current object, 0 while none is announced. */
    int total = 0;
    juce::MemoryBlock joinedBytes;
    /** Set when the information reply of the current object was taken: only then do its
        name and size stand for it, and only then are its chunks joined. */
    bool infoTaken = false;
    juce::String nameText;
    juce::MemoryBlock nameBlock;

    juce::MemoryBlock outstandingRequest;
    double lastRequestTime = 0.0;
    int resendsOfRequest = 0;

    /** A reply names the object the run is at. */
    bool isAt (int type, int number) const noexcept { return type == objectType && number == currentNumber; }
    /** The object is over (stored, passed over or refused): nothing of it stays. */
    void forgetObject()
    {
        total = 0;
        joinedBytes.reset();
        infoTaken = false;
        nameText.clear();
        nameBlock.reset();
    }
};
