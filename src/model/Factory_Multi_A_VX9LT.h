#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Holds the first block of the embedded factory setup bank (it begins with the bank head).
    The second block follows it where both are embedded. Never shown. */
class Factory_Multi_A_VX9LT : public juce::Component
{
public:
    Factory_Multi_A_VX9LT();
    ~Factory_Multi_A_VX9LT() override;

    /** Need no holder, so that any thread can read the data without making a component.
        The size is where the second block begins. */
    static const void* getData();
    static size_t getSize();

    JUCE_DECLARE_NON_COPYABLE (Factory_Multi_A_VX9LT)
};
