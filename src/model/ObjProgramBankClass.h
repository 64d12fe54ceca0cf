#pragma once

#include "ObjBankHolder.h"

/** The bank of stored programs (object type 138). */
class ObjProgramBankClass : public ObjBankHolder
{
public:
    static constexpr int type = 138;
    ObjProgramBankClass() : ObjBankHolder (type) {}
};
