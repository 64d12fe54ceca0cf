#include "link/PlugBank.h"

#include <cstring>

// The host's state chunks of any content: the bank reader takes whole records only, the
// arrangement reader all or nothing. One bank serves every input: it is set back to the
// default arrangements before each.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static PlugBank bank;
    static const juce::MemoryBlock defaults = [] {
        bank.loadDefaultBank();
        juce::MemoryBlock chunk;
        bank.writeBankState (chunk);
        return chunk;
    }();
    static const juce::MemoryBlock before = bank.getBankData();
    if (! bank.readBankState (defaults.getData(), defaults.getSize()) || bank.getBankData() != before)
        __builtin_trap();

    if (bank.readBankState (data, size))
    {
        const size_t records = std::min<size_t> ((size - 27) / 300, 64);
        const auto after = bank.getBankData();
        const auto* now = static_cast<const uint8_t*> (after.getData());
        if (records == 0 || std::memcmp (now, data + 27, records * 300) != 0
            || std::memcmp (now + records * 300, static_cast<const uint8_t*> (before.getData()) + records * 300, (64 - records) * 300) != 0)
            __builtin_trap();
    }
    else if (bank.getBankData() != before)
        __builtin_trap();

    const auto record = PlugBank::readArrangementState (data, size);
    if (record.getSize() != 0 && (record.getSize() != 300 || size < 329 || std::memcmp (record.getData(), data + 29, 300) != 0))
        __builtin_trap();
    return 0;
}
