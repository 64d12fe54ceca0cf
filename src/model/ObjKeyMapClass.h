#pragma once

#include "ObjBankHolder.h"

/** The bank of stored key maps (object type 133); filled at start-up. */
class ObjKeyMapClass : public ObjBankHolder
{
public:
    static constexpr int type = 133;
    ObjKeyMapClass() : ObjBankHolder (type) {}
};
