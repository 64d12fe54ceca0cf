#pragma once

#include "ObjBankHolder.h"

class ObjMultiClass;

/** The bank of stored setups (multis, object type 155), and the step that loads one of
    them into a multi edit buffer. */
class ObjSetupBankClass : public ObjBankHolder
{
public:
    static constexpr int type = 155;
    ObjSetupBankClass() : ObjBankHolder (type) {}

    /** Loads setup n into the multi; false, with the multi left as it was, when the bank
        holds no setup n. */
    bool copySetupTo (int n, ObjMultiClass& multi) const;

    /** The 20 name bytes of setup n, keeping those above 0 as signed bytes. */
    juce::String getSetupName (int n) const;
};
