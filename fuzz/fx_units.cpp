// Reads the effect units and control block of arbitrary FX chains: the unit count stays
// within the unit arrays, every unit record starts inside the data, and filing ends.
// Input: byte 0 even: the rest is one chain's payload; odd: the rest is a whole bank block.

#include "model/ObjBankFormat.h"
#include "model/ObjFXChainClass.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const auto& info = *ObjBankFormat::findType (156);
    static const std::string front = ObjBankFormat::bankHead (info) + ObjBankFormat::startTag (info, 1) + info.subTag;
    static const std::string back = std::string (info.closingSubTag) + ObjBankFormat::endTag (info, 1)
                                    + ObjBankFormat::entry (info, 2, {}) + ObjBankFormat::bankEnd (info);
    static std::string block;
    block.clear();
    if (data[0] % 2 == 0)
        block.append (front).append (reinterpret_cast<const char*> (data + 1), size - 1).append (back);
    else
        block.assign (reinterpret_cast<const char*> (data + 1), size - 1);

    // One holder serves every input: indexing replaces its bank, and the chains are filed anew.
    static ObjFXChainClass chains;
    chains.bank.indexBank (156, block.data(), block.size(), 8);
    chains.categorised = false;
    const auto dataSize = (juce::int64) chains.bank.getSize();
    for (int n = 0; n <= 9; ++n)
    {
        chains.parseUnits (n);
        if (chains.unitCount < 0 || chains.unitCount > ObjFXChainClass::maxUnits)
            __builtin_trap();
        for (int i = 0; i < chains.unitCount; ++i)
            if (chains.bank.offsetOf (n) + (juce::int64) chains.unitPositions[(size_t) i] >= dataSize)
                __builtin_trap();
        const int control = chains.getControlBlockSize (n);
        if (control < 4)
            __builtin_trap();
        (void) chains.bank.copyEntryRange (n, chains.endOfUnits, control);
        chains.readUnitIds (n);
        for (int i = 0; i < chains.unitCount; ++i)
            (void) ObjFXChainClass::unitIdText (chains.unitAlgorithms[(size_t) i]);
    }
    (void) chains.getChainsInCategory ("Reverb");
    return 0;
}
