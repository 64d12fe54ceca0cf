#pragma once

#include "kit/ControlEvent.h"

/** Listener of the multi browser: every request it makes, as one ControlEvent. */
class StpSelListener
{
public:
    virtual ~StpSelListener() = default;
    virtual void multiSelectorEvent (ControlEvent event) = 0;
};
