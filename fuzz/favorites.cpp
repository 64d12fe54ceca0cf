#include "link/FavoritesFile.h"

// Favourites bytes of any length read as a 96-byte block that starts with them (the file
// reader takes the same path once it has the bytes).
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const auto block = FavoritesFile::toBlock (data, size);
    if (block.getSize() != 96)
        __builtin_trap();
    for (size_t i = 0; i < 96; ++i)
        if ((uint8_t) block[i] != (i < size ? data[i] : 0))
            __builtin_trap();
    return 0;
}
