#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The common part of a program edit buffer, as a sub-object of its own; it holds no data
    (the common bytes stay in the buffer's program bytes). */
class SubObjProgramCommClass : public juce::Component,
                               public juce::ChangeBroadcaster
{
public:
    SubObjProgramCommClass();
    ~SubObjProgramCommClass() override;

    JUCE_DECLARE_NON_COPYABLE (SubObjProgramCommClass)
};
