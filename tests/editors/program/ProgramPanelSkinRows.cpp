// The skin table rows of the program editor's layer rows and drawbars.
#include "editors/program/ProgramPanelSkin.h"
#include "kit/SkinTables.h"

namespace
{
using namespace ProgramPanelSkin;

// Drawbars have size rows here but no source rectangles below.
const SkinSizeRegistrar programPanelSizes {
    { "LayerKeys_png", layerKeysWidth, layerKeysHeight }, { "LayerNamePlate_png", namePlateWidth, namePlateHeight },
    { "DrawbarBrown_png", drawbarWidth, drawbarHeight },  { "DrawbarWhite_png", drawbarWidth, drawbarHeight },
    { "DrawbarBlack_png", drawbarWidth, drawbarHeight },
};

// The plate's rectangle is written as 160 by 38, so unlike the key bar's it doesn't follow the
// size constants; a change there has to be repeated here.
const SourceRectRegistrar programPanelSources ([] {
    return std::vector<SourceRectRow> {
        { "LayerKeys_png", "the layer row's key range bar", { 0, 0, layerKeysWidth, layerKeysHeight } },
        { "LayerNamePlate_png", "the layer name's plate", { 0, 0, 160, 38 } },
    };
});
} // namespace
