#pragma once

#include "ControlEvent.h"

class WynCont;

/** Listener of WynCont: told of every value the user asks for, with the control and the
    event word. */
class WynContListener
{
public:
    virtual ~WynContListener() = default;
    virtual void controlChanged (WynCont* source, ControlEvent event) = 0;
};
