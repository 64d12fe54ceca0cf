/*
 * Hands out a layer's bytes and name, read under the owning buffer's lock.
 */
#include "SubObjLayerClass.h"
#include "ProgramLayout.h"

SubObjLayerClass::SubObjLayerClass (const juce::CriticalSection& bufferLock) : lock (bufferLock) {}
SubObjLayerClass::~SubObjLayerClass() = default;

juce::MemoryBlock SubObjLayerClass::getLayerData() const
{
    // Held until the copy is made, so the caller's block is independent.
    const juce::ScopedLock sl (lock);
    return data;
}

juce::String SubObjLayerClass::getName() const
{
    return read ([] (const ProgramLayout& l) { return l.textAt (ProgramLayout::layerNameStart, ProgramLayout::nameLength); });
}
