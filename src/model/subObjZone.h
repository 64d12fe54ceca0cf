#pragma once

#include "ZoneFields.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** One zone of the setup in the multi edit buffer (its fields are ZoneFields'). A
    component, so made and destroyed on the message thread only; a thread of its own edits
    zones as ZoneFields. */
class subObjZone : public juce::Component,
                   public ZoneFields
{
public:
    subObjZone() = default;
    ~subObjZone() override;

    JUCE_DECLARE_NON_COPYABLE (subObjZone)
};
