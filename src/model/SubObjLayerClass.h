#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** One layer of a program edit buffer: the 318 bytes of the layer as the program holds them. */
class SubObjLayerClass : public juce::Component,
                         public juce::ChangeBroadcaster
{
public:
    static constexpr int layerSize = 318;

    SubObjLayerClass();
    ~SubObjLayerClass() override;

    juce::MemoryBlock data;

    juce::MemoryBlock getLayerData() const { return data; }

    JUCE_DECLARE_NON_COPYABLE (SubObjLayerClass)
};
