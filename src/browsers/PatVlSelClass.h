/*
 * Sets up the common object selector for the velocity pattern bank with object type 164, adding no
 * behaviour of its own.
 */
#pragma once

#include "ObjSelClass.h"
#include "link/MidiCntrState.h"

/** The selector of velocity patterns (121). */
class PatVlSelClass : public ObjSelClass
{
public:
    explicit PatVlSelClass (MidiCntrState& state)
        : ObjSelClass (state, objectLayout (121, { 160, 44 }, { -3500, -3000, 50, 50 }, true), 164,
                       [] (const MidiCntrState& s) -> const ObjBank* { return &s.model.velocityPatternBank.bank; })
    {
    }
};
