#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Holds the second block of the embedded factory setup bank (it continues the first, without a head). Never shown. */
class Factory_Multi_B_VX9LT : public juce::Component
{
public:
    Factory_Multi_B_VX9LT();
    ~Factory_Multi_B_VX9LT() override;

    /** Need no holder, so that any thread can read the data without making a component. */
    static const void* getData();
    static size_t getSize();

    JUCE_DECLARE_NON_COPYABLE (Factory_Multi_B_VX9LT)
};
