// The skin table rows of the list grids' shared pictures.
#include "SkinTables.h"

namespace
{
const SkinSizeRegistrar sizes { { "ListBackground_png", 246, 360 }, { "ListThumb_png", 25, 43 } };
} // namespace
