#include "SimSetupCommon.h"
#include "model/MultiCommonFields.h"
#include "model/ObjMultiClass.h"

namespace
{
constexpr int commonKind = 4, fxKind = 6;

struct SingleAddress
{
    int kind, n, objectId;
};

// Address byte 3 of the single items and the model's object id for each (parameter 0).
constexpr SingleAddress singleAddresses[] = {
    { commonKind, 3, 3 },  { commonKind, 9, 3 }, { commonKind, 10, 3 }, { fxKind, 0, 272 }, { fxKind, 1, 312 },
    { fxKind, 2, 27 },     { fxKind, 3, 31 },    { fxKind, 6, 271 },    { fxKind, 7, 311 },
};

/** The common block's parameter numbers of the three common fields. */
int commonParameter (int n)
{
    switch (n)
    {
        case 3: return 16;
        case 9: return 22;
        case 10: return 24;
        default: return 0;
    }
}

} // namespace

SimSetupCommon::Field SimSetupCommon::fieldOf (const SimMultiBursts::Address& a)
{
    if (a[1] != 0)
        return {};
    if (a[0] == fxKind && a[2] == 1 && a[3] >= 0 && a[3] < ObjMultiClass::maxZones)
    {
        // The AUX 1 and AUX 2 rows; allocation and the two hidden rows are only recorded.
        if (a[4] == 2)
            return { 17, a[3] };
        if (a[4] == 3)
            return { 23, a[3] };
        return {};
    }
    if ((a[0] != commonKind && a[0] != fxKind) || a[2] != 0 || a[3] != 0)
        return {};
    for (const auto& s : singleAddresses)
        if (s.kind == a[0] && s.n == a[4])
            return { s.objectId, s.objectId == 3 ? commonParameter (s.n) : 0 };
    return {};
}

juce::StringArray SimSetupCommon::apply (juce::MemoryBlock& setup, const SimMultiBursts::Address& a, int value)
{
    const auto field = fieldOf (a);
    if (field.objectId == 0 || setup.getSize() < (size_t) ObjMultiClass::commonSize)
        return {};
    // As plain data: this is the simulator's thread, where no component may be made.
    MultiCommonFields common;
    common.setData (juce::MemoryBlock (setup.getData(), (size_t) ObjMultiClass::commonSize));
    ObjMultiClass::setCommonField (common, field.parameter, field.objectId, value);
    setup.copyFrom (common.getData().getData(), 0, (size_t) ObjMultiClass::commonSize);
    return { "setup-common " + juce::String (field.objectId) + " " + juce::String (field.parameter) + " "
             + juce::String (ObjMultiClass::getCommonField (common, field.parameter, field.objectId)) };
}
