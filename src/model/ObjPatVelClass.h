#pragma once

#include "ObjBankHolder.h"

/** The bank of stored velocity patterns (object type 164); filled at start-up. */
class ObjPatVelClass : public ObjBankHolder
{
public:
    static constexpr int type = 164;
    ObjPatVelClass() : ObjBankHolder (type) {}
};
