#pragma once

#include "ControllerPage.h"

/** The twelve key triggers of the zone being edited ("Key 1" to "Key 12", the switch
    entries 18 to 29), with a scroller; no tab opens it. */
class Setp_KeyTrig : public ControllerPage
{
public:
    static constexpr int firstKeyTrigger = 18, keyTriggers = 12;
    static constexpr ScrollSpec scroll { 440, 1, 2 };

    explicit Setp_KeyTrig (MidiCntrState* state) : ControllerPage (state, firstKeyTrigger, keyTriggers, scroll) {}

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Setp_KeyTrig)
};
