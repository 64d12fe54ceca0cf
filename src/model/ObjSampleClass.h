#pragma once

#include "ObjBankHolder.h"

/** The bank of stored samples (object type 158); never filled at start-up. */
class ObjSampleClass : public ObjBankHolder
{
public:
    static constexpr int type = 158;
    ObjSampleClass() : ObjBankHolder (type) {}
};
