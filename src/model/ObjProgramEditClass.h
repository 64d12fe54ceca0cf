#pragma once

#include "SubObjLayerClass.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The program one MIDI channel plays: the program's bytes, a copy of each layer, and the
    arpeggiator block received from the instrument. Parts received from the instrument
    replace layers and the arpeggiator block; each replacement sets a change code and
    broadcasts a change.

    Received parts are written on the MIDI input thread while the link holds its lock;
    this buffer takes the same lock around every write and hands readers copies made
    under it, so no reader sees a half-written buffer. */
class ObjProgramEditClass : public juce::Component,
                            public juce::ChangeBroadcaster
{
public:
    static constexpr int numLayers = 32;

    // Change codes (0-31: that layer was replaced).
    static constexpr int changePart4 = 33;
    static constexpr int changePart2 = 35;
    static constexpr int changeArp = 36;

    explicit ObjProgramEditClass (const juce::CriticalSection& lock);
    ~ObjProgramEditClass() override;

    /** The bytes become layer l (0-31; other numbers name no layer); change code l. */
    void setLayerData (int l, const juce::MemoryBlock& block);
    /** The bytes replace the arpeggiator block; change code 36. */
    void setArpData (const juce::MemoryBlock& block);
    /** Part 4 (change code 33) or part 2 (35) arrived; nothing is stored. */
    void signalPart4();
    void signalPart2();

    int getChangeCode() const;
    /** Copies of layer l's bytes (empty outside 0-31), of the arpeggiator block and of the program bytes. */
    juce::MemoryBlock getLayerData (int l) const;
    juce::MemoryBlock getArpData() const;
    juce::MemoryBlock getProgramData() const;

protected:
    const juce::CriticalSection& lock;

    // (virtual parameter table and common sub-object: added with the program layout)
    juce::OwnedArray<SubObjLayerClass> layers;
    juce::MemoryBlock arpData;
    int changeCode = 0;
    juce::MemoryBlock programData;

private:
    void announce (int code);

    JUCE_DECLARE_NON_COPYABLE (ObjProgramEditClass)
};
