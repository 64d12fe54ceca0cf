#pragma once

#include "ObjBankHolder.h"

/** The bank of stored algorithms (object type 149); never filled at start-up. */
class ObjAlgClass : public ObjBankHolder
{
public:
    static constexpr int type = 149;
    ObjAlgClass() : ObjBankHolder (type) {}
};
