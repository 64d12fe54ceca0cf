/*
 * Binds the common object selector to the shift pattern bank under object type 163, using a
 * capture-free lambda as bank function.
 */
#pragma once

#include "ObjSelClass.h"
#include "link/MidiCntrState.h"

/** The selector of shift patterns (120). */
class PatShSelClass : public ObjSelClass
{
public:
    explicit PatShSelClass (MidiCntrState& state)
        : ObjSelClass (state, objectLayout (120, { 160, 44 }, { -3900, -3000, 50, 50 }, true), 163,
                       [] (const MidiCntrState& s) -> const ObjBank* { return &s.model.shiftPatternBank.bank; })
    {
    }
};
