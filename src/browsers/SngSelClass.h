/*
 * Adapts ObjSelClass to songs; it adds no behaviour, just a layout, constants and a function that
 * finds the song bank.
 */
#pragma once

#include "ObjSelClass.h"
#include "link/MidiCntrState.h"

/** The selector of songs (124). */
class SngSelClass : public ObjSelClass
{
public:
    explicit SngSelClass (MidiCntrState& state)
        : ObjSelClass (state, objectLayout (124, { 116, 30 }, { -3700, -3000, 50, 50 }, true), 112,
                       [] (const MidiCntrState& s) -> const ObjBank* { return &s.model.songBank.bank; })
    {
    }
};
