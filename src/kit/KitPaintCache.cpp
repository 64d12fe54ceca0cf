#include "KitPaintCache.h"

KitPaintCache& kitScaledPieces()
{
    // Enough for every stretched piece of the busiest page; a page switch reuses most of them.
    static KitPaintCache pieces (512);
    return pieces;
}
