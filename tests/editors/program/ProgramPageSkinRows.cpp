// The skin table rows of the program page's two info backgrounds.
#include "editors/program/ProgramPageSkin.h"
#include "kit/SkinTables.h"

namespace
{
using namespace ProgramPageSkin;

// The sizes come from the ProgramPageSkin constants, so a changed constant reaches these rows and
// the rectangles below together.
const SkinSizeRegistrar programPageSizes {
    { "ProgramPageNormal_png", normalWidth, normalHeight },
    { "ProgramPageOrgan_png", organWidth, organHeight },
};

// Each rectangle is x, y, width and height inside the named image. Both band rows share bandHeight
// and both organ rows share organHeight, so the pieces drawn side by side stay equally tall.
const SourceRectRegistrar programPageSources ([] {
    return std::vector<SourceRectRow> {
        { "ProgramPageNormal_png", "the normal page's top band", { 0, 0, bandWidth, bandHeight } },
        { "ProgramPageNormal_png", "the column stretched to the page's right edge", { bandColumnX, 0, bandColumnWidth, bandHeight } },
        { "ProgramPageNormal_png", "the strip stretched below the band", { 0, stripY, stripWidth, stripHeight } },
        { "ProgramPageOrgan_png", "the organ page's left part", { 0, 0, organLeftWidth, organHeight } },
        { "ProgramPageOrgan_png", "the organ page's column past the skin", { organColumnX, 0, organColumnWidth, organHeight } },
    };
});
} // namespace
