#pragma once

#include "ObjBankHolder.h"

/** The bank of stored songs (object type 112); never filled at start-up. */
class ObjSongClass : public ObjBankHolder
{
public:
    static constexpr int type = 112;
    ObjSongClass() : ObjBankHolder (type) {}
};
