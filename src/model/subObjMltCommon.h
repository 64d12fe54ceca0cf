#pragma once

#include "MultiCommonFields.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The common block of the setup in the multi edit buffer (its fields are
    MultiCommonFields'). A component, so made and destroyed on the message thread only; a
    thread of its own edits a common block as MultiCommonFields. */
class subObjMltCommon : public juce::Component,
                        public MultiCommonFields
{
public:
    subObjMltCommon() = default;
    ~subObjMltCommon() override;

    // The setup's name, not the component's.
    using MultiCommonFields::getName;

    JUCE_DECLARE_NON_COPYABLE (subObjMltCommon)
};
