// Indexes arbitrary blocks as banks of every type and reads and edits them: no read may
// leave the data, and a store must give its bytes back while every other entry keeps its own.
// Input: byte 0 picks the type, byte 1 the highest number, byte 2 the entry to store into,
// the rest is the block.

#include "model/ObjBank.h"

#include <cstring>
#include <vector>

namespace
{
    bool same (const juce::MemoryBlock& a, const juce::MemoryBlock& b)
    {
        return a.getSize() == b.getSize() && (a.isEmpty() || std::memcmp (a.getData(), b.getData(), a.getSize()) == 0);
    }

    const int types[] = { 138, 155, 156, 133, 103, 163, 164, 168, 112, 149, 158, 151 };
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const int type = types[data[0] % (sizeof (types) / sizeof (types[0]))];
    const int highest = 1 + data[1] % 48;
    const int target = data[2] % (highest + 3) - 1;

    ObjBank bank;
    bank.indexBank (type, data + 3, size - 3, highest);

    std::vector<juce::MemoryBlock> before;
    before.reserve ((size_t) highest + 4);
    for (int n = -1; n <= highest + 2; ++n)
    {
        const int entrySize = bank.getEntrySize (n);
        if (entrySize < 0 || (bank.exists (n) && (size_t) (bank.offsetOf (n) + entrySize) > bank.getSize()))
            __builtin_trap();
        (void) bank.getEntryName (n);
        (void) bank.getCategory (n);
        (void) bank.getSubCategoryByte (n);
        (void) bank.getEntryWord (n, entrySize);
        (void) bank.getEntryByte (n, 61);
        (void) bank.copyEntryRange (n, entrySize, 20);
        (void) arpModeText (bank, n);
        before.push_back (bank.copyEntry (n));
    }
    for (int mode : { 0, 1, 2, 4 })
        (void) bank.buildIdList (mode, mode == 1 ? 100 : 0);

    // Store a recognisable object into the target entry.
    juce::MemoryBlock object (40 + (size % 50));
    for (size_t i = 0; i < object.getSize(); ++i)
        object[i] = (char) (i * 7 + 1);
    if (bank.replaceEntry (target, object))
    {
        if (! same (bank.copyEntry (target), object))
            __builtin_trap();
        for (int n = -1; n <= highest + 2; ++n)
            if (n != target && ! same (bank.copyEntry (n), before[(size_t) (n + 1)]))
                __builtin_trap();
        bank.removeEntryData (target);
        if (bank.exists (target))
            __builtin_trap();
    }
    return 0;
}
