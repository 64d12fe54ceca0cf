#pragma once

#include "ObjBankHolder.h"

/** The bank of stored setups (multis, object type 155). */
class ObjSetupBankClass : public ObjBankHolder
{
public:
    static constexpr int type = 155;
    ObjSetupBankClass() : ObjBankHolder (type) {}
};
