/*
 * Turns a program number into a bounded view of the bank's own bytes, without copying them.
 */
#include "ObjProgramBankClass.h"

ObjProgramBankClass::~ObjProgramBankClass() = default;

ProgramLayout ObjProgramBankClass::program (int n) const noexcept
{
    if (! bank.exists (n))
        return {};
    const int offset = bank.getEntryOffset (n);
    const int size = bank.getEntrySize (n);
    // Adding as size_t avoids int overflow.
    if (offset < 0 || (size_t) offset + (size_t) size > bank.getSize())
        return {};
    return ProgramLayout (reinterpret_cast<const juce::uint8*> (bank.getBytes()) + offset, size);
}
