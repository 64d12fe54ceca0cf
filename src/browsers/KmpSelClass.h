/*
 * Sets up the shared object selector for the key map bank, which a small function looks up in the
 * state.
 */
#pragma once

#include "ObjSelClass.h"
#include "link/MidiCntrState.h"

/** The selector of key maps (118). */
class KmpSelClass : public ObjSelClass
{
public:
    explicit KmpSelClass (MidiCntrState& state)
        : ObjSelClass (state, objectLayout (118, { 160, 44 }, { -3300, -3000, 50, 50 }, true), 133,
                       [] (const MidiCntrState& s) -> const ObjBank* { return &s.model.keyMapBank.bank; })
    {
    }
};
