/*
 * Copies one stored setup from the bank into a multi, and reads setup names straight from the
 * bank.
 */
#include "ObjSetupBankClass.h"
#include "ObjMultiClass.h"
#include "ByteText.h"

bool ObjSetupBankClass::copySetupTo (int n, ObjMultiClass& multi) const
{
    const auto bytes = bank.copyEntry (n);
    // Returning here leaves the multi untouched.
    if (bytes.isEmpty())
        return false;
    multi.loadSetupBytes (bytes);
    return true;
}

juce::String ObjSetupBankClass::getSetupName (int n) const
{
    juce::uint8 bytes[20];
    for (int i = 0; i < 20; ++i)
        bytes[i] = bank.getEntryByte (n, i);
    return ByteText::fromBytes (bytes, sizeof (bytes), true);
}
