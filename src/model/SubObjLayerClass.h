#pragma once

#include "ProgramLayout.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** One layer of a program edit buffer: the 318 bytes of the layer as the program holds
    them. Its reads take the lock of the buffer it belongs to; a received layer is kept
    whatever its length, and reads past its end give 0. */
class SubObjLayerClass : public juce::Component,
                         public juce::ChangeBroadcaster
{
public:
    static constexpr int layerSize = 318;

    explicit SubObjLayerClass (const juce::CriticalSection& bufferLock);
    ~SubObjLayerClass() override;

    juce::MemoryBlock data; // written by the edit buffer under its lock

    juce::MemoryBlock getLayerData() const;
    juce::String getName() const;
    int getKeyMap1() const     { return read ([] (const ProgramLayout& l) { return l.signedWordAt (138); }); }
    int getKeyMap2() const     { return read ([] (const ProgramLayout& l) { return l.signedWordAt (142); }); }
    int getKeyZoneLow() const  { return read ([] (const ProgramLayout& l) { return l.byteAt (2); }); }
    int getKeyZoneHigh() const { return read ([] (const ProgramLayout& l) { return l.byteAt (3); }); }
    int getLevel() const       { return read ([] (const ProgramLayout& l) { return l.byteAt (208); }); }
    int getByte7Bit5() const   { return read ([] (const ProgramLayout& l) { return (l.unsignedByteAt (7) >> 5) & 1; }); }

private:
    template <typename Read>
    auto read (Read&& r) const -> decltype (r (std::declval<const ProgramLayout&>()))
    {
        const juce::ScopedLock sl (lock);
        return r (ProgramLayout (data));
    }

    const juce::CriticalSection& lock;

    JUCE_DECLARE_NON_COPYABLE (SubObjLayerClass)
};
