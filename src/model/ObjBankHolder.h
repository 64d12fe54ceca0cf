#pragma once

#include "ObjBank.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** What every typed bank of the data model is at heart: an invisible component and
    change broadcaster holding one ObjBank of its object type (empty until indexed). */
class ObjBankHolder : public juce::Component,
                      public juce::ChangeBroadcaster
{
public:
    explicit ObjBankHolder (int objectType) : objectType (objectType) {}
    ~ObjBankHolder() override;

    const int objectType;
    ObjBank bank;

    JUCE_DECLARE_NON_COPYABLE (ObjBankHolder)
};
