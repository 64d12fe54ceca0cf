#include "ObjProgramEditClass.h"

ObjProgramEditClass::ObjProgramEditClass (const juce::CriticalSection& l) : lock (l)
{
    for (int i = 0; i < numLayers; ++i)
        layers.add (new SubObjLayerClass());
}

ObjProgramEditClass::~ObjProgramEditClass() = default;

void ObjProgramEditClass::announce (int code)
{
    {
        const juce::ScopedLock sl (lock);
        changeCode = code;
    }
    sendChangeMessage();
}

void ObjProgramEditClass::setLayerData (int l, const juce::MemoryBlock& block)
{
    if (l < 0 || l >= numLayers)
        return;
    {
        const juce::ScopedLock sl (lock);
        layers[l]->data = block;
    }
    announce (l);
}

void ObjProgramEditClass::setArpData (const juce::MemoryBlock& block)
{
    {
        const juce::ScopedLock sl (lock);
        arpData = block;
    }
    announce (changeArp);
}

void ObjProgramEditClass::signalPart4() { announce (changePart4); }
void ObjProgramEditClass::signalPart2() { announce (changePart2); }

int ObjProgramEditClass::getChangeCode() const
{
    const juce::ScopedLock sl (lock);
    return changeCode;
}

juce::MemoryBlock ObjProgramEditClass::getLayerData (int l) const
{
    const juce::ScopedLock sl (lock);
    return l >= 0 && l < numLayers ? layers[l]->data : juce::MemoryBlock();
}

juce::MemoryBlock ObjProgramEditClass::getArpData() const
{
    const juce::ScopedLock sl (lock);
    return arpData;
}

juce::MemoryBlock ObjProgramEditClass::getProgramData() const
{
    const juce::ScopedLock sl (lock);
    return programData;
}
