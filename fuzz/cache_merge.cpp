// A bank's cache written over a file of any content that another copy may have left: this
// copy's changes (stores and removals in a small bank) go over the file's bank. When the
// merge is made, each changed entry holds this copy's bytes, the result is a whole bank of
// the file's head, and no entry of a program or setup in it is damaged; the damage mend of
// start-up leaves no damaged entry either.
// Input: byte 0 picks the type, byte 1 which of the numbers 1-6 this copy changed (bits
// 0-5) and how (bit 6: removed instead of stored), the rest is the file.

#include "model/ByteHash.h"
#include "model/CacheMerge.h"
#include "model/ObjBankFormat.h"
#include "model/VX7Class.h"

#include <map>

namespace
{
    const int types[] = { 138, 155, 156, 133 };

    juce::MemoryBlock smallBankOf (int type)
    {
        const auto& info = *ObjBankFormat::findType (type);
        std::string b = ObjBankFormat::bankHead (info);
        for (int n = 1; n <= 7; ++n)
            b += ObjBankFormat::entry (info, n, std::string (500, (char) ('A' + n)));
        b += ObjBankFormat::bankEnd (info);
        return juce::MemoryBlock (b.data(), b.size());
    }

    void check (bool holds)
    {
        if (! holds)
            __builtin_trap();
    }
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const int type = types[data[0] % (sizeof (types) / sizeof (types[0]))];
    const juce::MemoryBlock file (data + 2, size - 2);
    if (! VX7Class::isWholeBank (type, file))
        return 0;

    static std::map<int, juce::MemoryBlock> banks;
    auto& small = banks[type];
    if (small.isEmpty())
        small = smallBankOf (type);
    ObjBank ours;
    ours.indexBank (type, small, 8);
    const std::string stored (520, 'z');
    for (int n = 1; n <= 6; ++n)
        if ((data[1] >> (n - 1)) & 1)
        {
            if ((data[1] & 0x40) != 0)
                ours.removeEntryData (n);
            else
                check (ours.setStoredBytes (n, stored.data(), stored.size()));
        }

    if (const auto result = CacheMerge::merge (ours, file))
    {
        check (VX7Class::isWholeBank (type, result->block));
        ObjBank merged;
        merged.indexBank (type, result->block, 8);
        for (const auto& entry : ours.getChangedEntries())
        {
            const auto expected = ours.copyStoredBytes (entry.first), got = merged.copyStoredBytes (entry.first);
            check (sameBytes (expected, got));
        }
        for (int n = 1; n <= 8; ++n)
            check (ours.getChangedEntries().count (n) > 0 || ! VX7Class::isDamagedEntry (merged, n));
    }

    ObjBank theirs;
    theirs.indexBank (type, file, 8);
    VX7Class::replaceDamagedEntries (theirs);
    for (int n = 1; n <= 8; ++n)
        check (! VX7Class::isDamagedEntry (theirs, n));
    return 0;
}
