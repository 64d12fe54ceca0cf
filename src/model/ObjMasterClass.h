#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The instrument's global data as four raw blocks, each replaced whole when the
    instrument sends it. Block 3 carries the master tempo, block 4 one 8-byte record
    per MIDI channel. Written on the MIDI input thread under the link's lock; the
    getters copy or read under the same lock. */
class ObjMasterClass : public juce::Component,
                       public juce::ChangeBroadcaster
{
public:
    explicit ObjMasterClass (const juce::CriticalSection& lock);
    ~ObjMasterClass() override;

    static constexpr int initialBlockSize = 200;

    void setBlock1 (const juce::MemoryBlock& block) { setBlock (1, block); }
    void setBlock2 (const juce::MemoryBlock& block) { setBlock (2, block); }
    void setBlock3 (const juce::MemoryBlock& block) { setBlock (3, block); }
    void setBlock4 (const juce::MemoryBlock& block) { setBlock (4, block); }

    /** A copy of block 1-4; empty for other numbers. */
    juce::MemoryBlock getBlock (int number) const;
    /** The number (1-4) of the block replaced last; 0 before any. */
    int getLastChanged() const;

    /** Master tempo in whole beats per minute: block 3 bytes 23-24 (hundredths) / 100. */
    int getTempo() const;
    /** Block 4 bytes 8 × channel + 2 and + 3, big-endian; 0 outside the block. */
    int getChannelWord (int channel) const;

private:
    void setBlock (int number, const juce::MemoryBlock& block);
    int readWord (int number, int position) const;

    const juce::CriticalSection& lock;
    juce::MemoryBlock blocks[4];
    int lastChanged = 0;

    JUCE_DECLARE_NON_COPYABLE (ObjMasterClass)
};
