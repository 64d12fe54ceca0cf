#pragma once

#include "kit/ControlEvent.h"

/** Listener of the program browser: every request it makes, as one ControlEvent. */
class iPrgSelListener
{
public:
    virtual ~iPrgSelListener() = default;
    virtual void programSelectorEvent (ControlEvent event) = 0;
};
