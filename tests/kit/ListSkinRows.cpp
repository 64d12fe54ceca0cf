// The skin table rows of the list pictures, the category sheets and the small face.
#include "SkinTables.h"
#include "kit/LCD_Comp.h"
#include "kit/WynGrid_Prg.h"

namespace list_skin_rows
{
const SkinSizeRegistrar listSizes {
    { "ListBackground_png", 246, 360 },  { "ListThumb_png", 25, 43 },      { "CategoryIcons_png", 1054, 126 },
    { "CategoryFaces_png", 4453, 520 },  { "LcdSmallFace_png", 216, 48 },
};

const SourceRectRegistrar sources ([] {
    std::vector<SourceRectRow> rows;
    rows.push_back ({ "ListBackground_png", "grid panel", { 0, 0, 246, 360 } });
    rows.push_back ({ "ListThumb_png", "grid thumb", { 0, 0, 25, 43 } });
    rows.push_back ({ "LcdSmallFace_png", "small face", { 0, 0, 216, 48 } });
    // Every pair that lands in the sheets, and the catch-all rule's pair beyond the last
    // column, which the painters leave undrawn.
    for (int category = -1; category <= 21; ++category)
        for (int sub = 0; sub <= 4; ++sub)
        {
            const bool beyond = category < 0 || category > 20;
            const auto use = juce::String (category) + "/" + juce::String (sub);
            rows.push_back ({ "CategoryIcons_png", "icon of " + use, WynGrid_Prg::iconSource (category, sub), beyond });
            rows.push_back ({ "CategoryFaces_png", "face of " + use, LCD_Comp::faceSource (0, category, sub), beyond });
        }
    for (int style : { 1, 2 })
        rows.push_back ({ "CategoryFaces_png", "face of style " + juce::String (style), LCD_Comp::faceSource (style, 4, 2) });
    return rows;
});
} // namespace list_skin_rows
using namespace list_skin_rows;
