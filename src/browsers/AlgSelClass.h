#pragma once

#include "ObjSelClass.h"
#include "link/MidiCntrState.h"

/** The selector of algorithms; it builds no list (116). */
class AlgSelClass : public ObjSelClass
{
public:
    explicit AlgSelClass (MidiCntrState& state)
        : ObjSelClass (state, objectLayout (116, { 160, 44 }, { -3100, -3000, 50, 50 }, false), 787,
                       nullptr)
    {
    }

    /** Writes the object type, in place of a list. */
    void setObjectType() { objectType = memberType; }
};
