#pragma once

#include "ObjBankHolder.h"

/** The bank of stored shift patterns (object type 163); filled at start-up. */
class ObjPatShiftClass : public ObjBankHolder
{
public:
    static constexpr int type = 163;
    ObjPatShiftClass() : ObjBankHolder (type) {}
};
