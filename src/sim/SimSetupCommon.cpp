#include "SimSetupCommon.h"
#include "SimArpBlocks.h"
#include "model/BigEndian.h"
#include "model/ObjMultiClass.h"
#include "model/ZoneLayout.h"

namespace
{
constexpr int commonKind = 4, fxKind = 6;
constexpr int arpTempo = 24, arpFraction = 25;
// The model's number of the tempo word among a zone's arpeggiator fields.
constexpr int arpTempoWord = 17;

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

bool isZone0ArpTempo (const SimMultiBursts::Address& a)
{
    return a[0] == SimMultiBursts::setupKind && a[1] == 0 && a[2] == 5 && a[3] == 0 && (a[4] == arpTempo || a[4] == arpFraction);
}

/** Zone 0's tempo word through its arpeggiator block; nothing while zone 0 cannot be placed. */
juce::StringArray applyTempo (juce::MemoryBlock& setup, int n, int value)
{
    const auto start = (size_t) ObjMultiClass::commonSize;
    if (setup.getSize() <= start)
        return {};
    const auto layout = ZoneLayout::walk (BigEndian::bytes (setup), setup.getSize(), start);
    if (layout.length() == 0)
        return {};
    subObjZone zone;
    zone.setData (juce::MemoryBlock (BigEndian::bytes (setup) + start, layout.length()), subObjZone::Reorder::none);
    juce::MemoryBlock block;
    zone.getArpBlock (block);
    const auto size = block.getSize();
    SimArpBlocks::apply (block, 0, 0, n, value);
    // The block starts 4 bytes before the arpeggiator data, which starts at the arp base.
    const auto at = start + (size_t) zone.getArpBase() - (size_t) SimArpBlocks::leadingBytes;
    if (size == 0 || block.getSize() != size || at + size > setup.getSize())
        return {};
    setup.copyFrom (block.getData(), (int) at, size);
    zone.setData (juce::MemoryBlock (BigEndian::bytes (setup) + start, layout.length()), subObjZone::Reorder::none);
    return { "setup-tempo " + juce::String (zone.getArpField (arpTempoWord)) };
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
    if (isZone0ArpTempo (a))
        return applyTempo (setup, a[4], value);
    const auto field = fieldOf (a);
    if (field.objectId == 0 || setup.getSize() < (size_t) ObjMultiClass::commonSize)
        return {};
    const juce::CriticalSection lock;
    ObjMultiClass multi (lock);
    multi.loadSetupBytes (setup);
    multi.setParameter (0, field.parameter, field.objectId, value);
    const auto common = multi.getCommonBytes();
    setup.copyFrom (common.getData(), 0, juce::jmin (common.getSize(), (size_t) ObjMultiClass::commonSize));
    return { "setup-common " + juce::String (field.objectId) + " " + juce::String (field.parameter) + " "
             + juce::String (multi.getParameter (0, field.parameter, field.objectId)) };
}
