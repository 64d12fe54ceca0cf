#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Holds the embedded factory banks of every type but setups (whose data come in two
    blocks, see Factory_Multi_A_VX9LT and Factory_Multi_B_VX9LT). Never shown; it owns
    nothing but its view of the read-only data. */
class Factory_Banks_VX9LT : public juce::Component
{
public:
    Factory_Banks_VX9LT();
    ~Factory_Banks_VX9LT() override;

    struct Block
    {
        const void* data = nullptr;
        size_t size = 0;
    };

    /** The factory block of an object type (138, 156, 133, 103, 163, 164, 168); empty for others.
        Needs no holder, so that a thread other than the message thread can read the data
        without making a component. */
    static Block getBlock (int type);

    JUCE_DECLARE_NON_COPYABLE (Factory_Banks_VX9LT)
};
