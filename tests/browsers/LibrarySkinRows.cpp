// The skin table rows of the library button's pictures.
#include "browsers/LibButSkin.h"
#include "kit/SkinTables.h"

namespace library_skin_rows
{
const SkinSizeRegistrar libButSizes {
    { "LibButBody_png", LibButSkin::bodyWidth, LibButSkin::bodyHeight },
    { "LibButCap_png", LibButSkin::capWidth, LibButSkin::capHeight },
};

const SourceRectRegistrar libButSources ([] {
    return std::vector<SourceRectRow> {
        { "LibButBody_png", "library button body", { 0, 0, 200, 48 } },
        { "LibButCap_png", "library button end cap", { 0, 0, 10, 48 } },
    };
});
} // namespace library_skin_rows
