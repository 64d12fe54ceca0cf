#pragma once

#include "ObjBankHolder.h"

/** The bank of stored arpeggiator presets (object type 168); filled at start-up. */
class ObjArpClass : public ObjBankHolder
{
public:
    static constexpr int type = 168;
    ObjArpClass() : ObjBankHolder (type) {}
};
