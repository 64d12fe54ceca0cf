#pragma once

#include "ObjBankHolder.h"

/** The bank of stored intonation tables (object type 103); filled at start-up. */
class ObjPatIntClass : public ObjBankHolder
{
public:
    static constexpr int type = 103;
    ObjPatIntClass() : ObjBankHolder (type) {}
};
