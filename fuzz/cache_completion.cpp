// A cache file cut short or otherwise damaged, made whole from a small factory bank: what is
// not a bank comes back unchanged, the result keeps the cache's head, is a whole bank that a
// second completion leaves as it is, and indexes without any entry leaving its data.
// Input: byte 0 picks the type, the rest is the cache.

#include "model/ObjBankFormat.h"
#include "model/VX7Class.h"

#include <cstring>
#include <map>

namespace
{
    const int types[] = { 138, 155, 156, 133, 103, 163, 164, 168 };

    juce::MemoryBlock factoryOf (int type)
    {
        const auto& info = *ObjBankFormat::findType (type);
        std::string b = ObjBankFormat::bankHead (info);
        for (int n = 1; n <= 6; ++n)
            b += ObjBankFormat::entry (info, n, n % 2 == 0 ? std::string() : std::string (40, (char) ('A' + n)));
        b += ObjBankFormat::bankEnd (info);
        return juce::MemoryBlock (b.data(), b.size());
    }
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int type = types[data[0] % (sizeof (types) / sizeof (types[0]))];
    static std::map<int, juce::MemoryBlock> factories;
    auto& factory = factories[type];
    if (factory.isEmpty())
        factory = factoryOf (type);

    const juce::MemoryBlock cache (data + 1, size - 1);
    const auto whole = VX7Class::completeCutBank (type, cache, factory);
    if (! VX7Class::isUsableBank (type, cache))
    {
        if (whole != cache)
            __builtin_trap();
        return 0;
    }
    // Whole, unless the cache's only tags stood past its last whole entry (start-up then
    // takes the factory bank); the head is the cache's own; completing it again changes nothing.
    const auto head = ObjBankFormat::bankHead (*ObjBankFormat::findType (type));
    if (std::memcmp (whole.getData(), cache.getData(), head.size()) != 0)
        __builtin_trap();
    if (! VX7Class::isUsableBank (type, whole))
        return 0;
    if (! VX7Class::isWholeBank (type, whole) || VX7Class::completeCutBank (type, whole, factory) != whole)
        __builtin_trap();

    ObjBank bank;
    bank.indexBank (type, whole, 8);
    for (int n = 0; n <= 9; ++n)
        if (bank.exists (n) && (size_t) (bank.offsetOf (n) + bank.getEntrySize (n)) > bank.getSize())
            __builtin_trap();
    return 0;
}
