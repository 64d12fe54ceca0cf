#pragma once

#include "kit/ControlEvent.h"

/** Listener of the program page: every request it makes, as one ControlEvent. */
class PrgSelListener
{
public:
    virtual ~PrgSelListener() = default;
    virtual void programPageEvent (ControlEvent event) = 0;
};
