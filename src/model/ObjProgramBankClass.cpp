#include "ObjProgramBankClass.h"

ObjProgramBankClass::~ObjProgramBankClass() = default;

ProgramLayout ObjProgramBankClass::program (int n) const noexcept
{
    if (! bank.exists (n))
        return {};
    const auto& data = bank.getData();
    const int offset = bank.getEntryOffset (n);
    const int size = bank.getEntrySize (n);
    if (offset < 0 || (size_t) offset + (size_t) size > data.getSize())
        return {};
    return ProgramLayout (static_cast<const juce::uint8*> (data.getData()) + offset, size);
}
