#include "link/FavoritesFile.h"

// A favourites file of any content reads as a 96-byte block that starts with its bytes.
extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static const auto file = juce::File::createTempFile ("vx9lt-fuzz-favorites");
    file.replaceWithData (data, size);
    const auto block = FavoritesFile::loadFavoritesBlock (file);
    if (block.getSize() != 96)
        __builtin_trap();
    for (size_t i = 0; i < 96; ++i)
        if ((uint8_t) block[i] != (i < size ? data[i] : 0))
            __builtin_trap();
    return 0;
}
