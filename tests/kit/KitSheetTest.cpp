// The contact sheet of every registered control and the atlas of every skin image.
#include "KitSheet.h"
#include "kit/KitFont.h"
#include "TestPaths.h"

#include "VX9Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace
{
juce::File artefactFolder()
{
    return juce::File (VX9_ARTEFACT_DIR);
}

// The image is encoded in memory first, so a failed encoding leaves an existing file untouched. A
// failed ASSERT returns from this function only: the test is marked as failed, but its caller goes
// on.
void writePng (const juce::Image& image, const juce::String& name)
{
    auto folder = artefactFolder();
    ASSERT_TRUE (folder.createDirectory());
    juce::MemoryOutputStream png;
    ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (image, png));
    ASSERT_TRUE (folder.getChildFile (name).replaceWithData (png.getData(), png.getDataSize()));
}

// Counting stops at the 17th colour to save time on large images, so the result lies between 0 and
// 17 and a caller can ask for "more than 16" at most. The area is clipped to the image first; one
// wholly outside it gives 0.
int distinctColours (const juce::Image& image, juce::Rectangle<int> area)
{
    std::set<juce::uint32> colours;
    area = area.getIntersection (image.getBounds());
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (colours.insert (image.getPixelAt (x, y).getARGB()).second && colours.size() > 16)
                return (int) colours.size();
    return (int) colours.size();
}

constexpr int sheetWidth = 1800;
constexpr int gap = 12;
// Holds the 2 pixel space and the 12 pixel text line drawn below each cell, with 2 pixels to
// spare.
constexpr int captionHeight = 16;
const juce::Colour sheetBackground (0xFF191919);

// The cell is kept as a copy, so the components its lambda owns outlive the per-section list they
// came from. The area is in sheet pixels, already scaled, and leaves out the caption.
struct PlacedCell
{
    KitSheetCell cell;
    float scale;
    juce::Rectangle<int> area;
};
} // namespace

TEST (KitSheet, PaintsEveryRegisteredControlAtBothScales)
{
    WynResor resor;
    FeelAndLook look;
    // Cells may hold references to this context, so it is made outside the scale loop and outlives
    // their painting.
    KitSheetContext context { resor, look };

    // A copy, so that sorting leaves the registry alone. Registration order across source files is
    // not fixed by the language, and sorting by order and title keeps the layout the same from
    // build to build.
    auto sections = kitSheetSections();
    ASSERT_FALSE (sections.empty());
    std::sort (sections.begin(), sections.end(), [] (const KitSheetEntry& a, const KitSheetEntry& b) {
        return a.order != b.order ? a.order < b.order : a.title < b.title;
    });

    // One sheet per scale, so that each stays small enough for an image viewer.
    for (float scale : { 1.0f, 1.5f })
    {
        // Lay out: per section a title line and the cells in rows.
        std::vector<PlacedCell> placed;
        std::vector<std::pair<juce::String, juce::Point<int>>> titles;
        int y = gap;
        for (auto& section : sections)
        {
            std::vector<KitSheetCell> cells;
            section.build (context, cells);
            EXPECT_FALSE (cells.empty()) << section.title;
            titles.push_back ({ section.title + juce::String (scale == 1.0f ? "  (scale 1.0)" : "  (scale 1.5)"), { gap, y } });
            y += 20;
            int x = gap, rowHeight = 0;
            for (auto& cell : cells)
            {
                // A narrow cell still takes 80 pixels across so that its caption has room: a meter
                // 5 wide advances x by 80 plus the gap, a 96 wide button at 1.5 by 144 plus the
                // gap.
                const int w = juce::jmax ((int) (cell.width * scale), 80), h = (int) (cell.height * scale) + captionHeight;
                // The second condition keeps the first cell of a row from wrapping; without it, a
                // cell wider than the sheet would add a needless row break.
                if (x + w > sheetWidth - gap && x > gap)
                {
                    x = gap;
                    y += rowHeight + gap;
                    rowHeight = 0;
                }
                placed.push_back ({ cell, scale, { x, y, (int) (cell.width * scale), (int) (cell.height * scale) } });
                x += w + gap;
                rowHeight = juce::jmax (rowHeight, h);
            }
            y += rowHeight + gap * 2;
        }

        // By now y is past the last row and its spacing, so it serves as the sheet's height. This
        // is why layout has to finish before painting starts.
        juce::Image sheet (juce::Image::ARGB, sheetWidth, y, true);
        {
            juce::Graphics g (sheet);
            g.fillAll (sheetBackground);
            g.setColour (juce::Colour (0xFFC8C8C8));
            g.setFont (kitFont (14.0f, juce::Font::bold));
            for (auto& [title, at] : titles)
                g.drawText (title, at.x, at.y, sheetWidth, 18, juce::Justification::centredLeft, false);
            for (auto& p : placed)
            {
                {
                    juce::Graphics::ScopedSaveState save (g);
                    // The clip comes before the origin moves, because the area is in sheet
                    // coordinates and would otherwise be offset twice. It keeps a painter off its
                    // neighbours. The saved state then undoes clip, origin and the cell's own
                    // transform, so the caption below is drawn unscaled.
                    g.reduceClipRegion (p.area);
                    g.setOrigin (p.area.getPosition());
                    p.cell.paint (g, p.scale);
                }
                g.setColour (juce::Colour (0xFF8A8F96));
                g.setFont (kitFont (11.0f));
                g.drawText (p.cell.caption, p.area.getX(), p.area.getBottom() + 2, juce::jmax (p.area.getWidth(), 80), 12,
                            juce::Justification::centredLeft, true);
            }
        }

        // Every cell painted something of its own over the sheet's background.
        for (auto& p : placed)
            EXPECT_GT (distinctColours (sheet, p.area), 1) << p.cell.caption.toStdString() << " at scale " << p.scale;
        EXPECT_GT (distinctColours (sheet, sheet.getBounds()), 16);
        writePng (sheet, scale == 1.0f ? "kit-sheet.png" : "kit-sheet-scale-1.5.png");
    }
}

TEST (KitSheet, AtlasLaysOutEveryEmbeddedImageOnACheckerboard)
{
    std::vector<std::pair<juce::String, juce::Image>> images;
    for (int i = 0; i < VX9Resources::namedResourceListSize; ++i)
    {
        const juce::String name (VX9Resources::namedResourceList[i]);
        if (! name.endsWith ("_png"))
            continue;
        int size = 0;
        const auto* data = VX9Resources::getNamedResource (VX9Resources::namedResourceList[i], size);
        auto image = juce::ImageCache::getFromMemory (data, size);
        // A picture that cannot be decoded fails the test but is left out of the list, so the
        // atlas is still made from the rest.
        EXPECT_TRUE (image.isValid()) << name;
        if (image.isValid())
            images.push_back ({ name, image });
    }
    ASSERT_FALSE (images.empty());
    // Tallest first puts pictures of similar height in the same row and wastes less space; the
    // name settles ties, so the atlas keeps a stable order.
    std::sort (images.begin(), images.end(), [] (auto& a, auto& b) {
        return a.second.getHeight() != b.second.getHeight() ? a.second.getHeight() > b.second.getHeight() : a.first < b.first;
    });

    // Leaves room for the 2584 pixel knob strips with a gap on either side, 2608 in all. A wider
    // picture gets a row to itself and is drawn up to the right edge.
    constexpr int width = 2620;
    std::vector<juce::Rectangle<int>> areas;
    int x = gap, y = gap, rowHeight = 0;
    for (auto& [name, image] : images)
    {
        const int w = juce::jmax (image.getWidth(), 110);
        if (x + w > width - gap && x > gap)
        {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        areas.push_back ({ x, y, image.getWidth(), image.getHeight() });
        x += w + gap;
        rowHeight = juce::jmax (rowHeight, image.getHeight() + captionHeight);
    }
    juce::Image atlas (juce::Image::ARGB, width, y + rowHeight + gap, true);
    {
        juce::Graphics g (atlas);
        g.fillAll (juce::Colour (0xFF808080));
        g.setColour (juce::Colour (0xFF9A9A9A));
        for (int cy = 0; cy < atlas.getHeight(); cy += 8)
            for (int cx = (cy / 8) % 2 * 8; cx < atlas.getWidth(); cx += 16)
                g.fillRect (cx, cy, 8, 8);
        for (size_t i = 0; i < images.size(); ++i)
        {
            g.drawImageAt (images[i].second, areas[i].getX(), areas[i].getY());
            g.setColour (juce::Colours::black);
            g.setFont (kitFont (11.0f));
            g.drawText (images[i].first + " " + juce::String (images[i].second.getWidth()) + "x" + juce::String (images[i].second.getHeight()),
                        areas[i].getX(), areas[i].getBottom() + 2, juce::jmax (areas[i].getWidth(), 110), 12, juce::Justification::centredLeft, true);
        }
    }
    // The checkerboard alone already gives two colours, so a picture has to add at least a third
    // to pass.
    for (size_t i = 0; i < images.size(); ++i)
        EXPECT_GT (distinctColours (atlas, areas[i]), 2) << images[i].first;
    writePng (atlas, "skin-atlas.png");
}
