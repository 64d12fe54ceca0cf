// The skin table row of the parameter table's glass.
#include "editors/program/VptSkin.h"
#include "kit/SkinTables.h"

namespace
{
const SkinSizeRegistrar vptGlassSizes {
    { "VptTableGlass_png", VptSkin::glassWidth, VptSkin::glassHeight },
};
} // namespace
