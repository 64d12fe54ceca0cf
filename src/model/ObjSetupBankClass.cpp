#include "ObjSetupBankClass.h"
#include "ObjMultiClass.h"

bool ObjSetupBankClass::copySetupTo (int n, ObjMultiClass& multi) const
{
    const auto bytes = bank.copyEntry (n);
    if (bytes.isEmpty())
        return false;
    multi.loadSetupBytes (bytes);
    return true;
}

juce::String ObjSetupBankClass::getSetupName (int n) const
{
    juce::String name;
    for (int i = 0; i < 20; ++i)
        if (const auto c = (juce::int8) bank.getEntryByte (n, i); c > 0)
            name += juce::String::charToString ((juce::juce_wchar) c);
    return name;
}
