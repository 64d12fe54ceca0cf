// Arbitrary bytes as "Favorites.dat", read by a favourites popup: every slot holds the entry
// that the first 96 bytes give (missing bytes read 0), a program or multi slot shows its face
// exactly when its number is above 0, and labelling reads no bank outside its data.
#include "browsers/FavoriteCont.h"
#include "link/ProgramFolder.h"
#include "sim/HeadlessLink.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static HeadlessLink link ("vx9lt-fuzz-favourites-popup");
    static FavoriteCont programs (link.getState(), 0);
    const auto file = ProgramFolder::getFavoritesFile();
    if (! file.replaceWithData (data, size))
        __builtin_trap();
    programs.openPopup (1000, 600);
    auto byteAt = [&] (size_t i) { return i < size && i < 96 ? (int) data[i] : 0; };
    for (int s = 0; s < FavoriteCont::numSlots; ++s)
    {
        auto& slot = *programs.slots[s];
        const int kind = byteAt ((size_t) (3 * s)), number = byteAt ((size_t) (3 * s + 1)) * 256 + byteAt ((size_t) (3 * s + 2));
        if (slot.kind != kind || slot.number != number)
            __builtin_trap();
        if (kind <= 1 && slot.getFace().isVisible() != (number > 0))
            __builtin_trap();
    }
    return 0;
}
