/*
 * Supplies the common object selector with the intonation bank, object type 103 and a listed
 * layout; the behaviour is all inherited.
 */
#pragma once

#include "ObjSelClass.h"
#include "link/MidiCntrState.h"

/** The selector of intonation tables (119). */
class PatInSelClass : public ObjSelClass
{
public:
    explicit PatInSelClass (MidiCntrState& state)
        : ObjSelClass (state, objectLayout (119, { 160, 44 }, { -3400, -3000, 50, 50 }, true), 103,
                       [] (const MidiCntrState& s) -> const ObjBank* { return &s.model.intonationBank.bank; })
    {
    }
};
