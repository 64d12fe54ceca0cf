// The generated display faces and list icons: text stays readable on them, and every
// category pair's cell shows something of its own.
#include "kit/categoryIconCell.h"
#include "kit/LCD_Comp.h"
#include "kit/LcdSkin.h"
#include "kit/ListSkin.h"

#include "VX9Resources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace category_skin_test
{
juce::Image decode (const char* data, int size)
{
    return juce::ImageCache::getFromMemory (data, size);
}

double channelLuminance (double c)
{
    return c <= 0.03928 ? c / 12.92 : std::pow ((c + 0.055) / 1.055, 2.4);
}

double luminance (double r, double g, double b)
{
    return 0.2126 * channelLuminance (r) + 0.7152 * channelLuminance (g) + 0.0722 * channelLuminance (b);
}

double contrast (juce::Colour text, double backgroundLuminance)
{
    const double t = luminance (text.getFloatRed(), text.getFloatGreen(), text.getFloatBlue());
    return (std::max (t, backgroundLuminance) + 0.05) / (std::min (t, backgroundLuminance) + 0.05);
}

/** The luminance of the mean colour of `area` of the image laid over `under`. */
double meanLuminance (const juce::Image& image, juce::Rectangle<int> area, juce::Colour under)
{
    area = area.getIntersection (image.getBounds());
    double r = 0, g = 0, b = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto c = under.overlaidWith (image.getPixelAt (x, y));
            r += c.getFloatRed();
            g += c.getFloatGreen();
            b += c.getFloatBlue();
        }
    const double n = juce::jmax (1, area.getWidth() * area.getHeight());
    return luminance (r / n, g / n, b / n);
}

int differingPixels (const juce::Image& image, juce::Rectangle<int> a, juce::Rectangle<int> b)
{
    int n = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto p = image.getPixelAt (a.getX() + x, a.getY() + y), q = image.getPixelAt (b.getX() + x, b.getY() + y);
            n += std::abs (p.getBrightness() - q.getBrightness()) > 0.08f ? 1 : 0;
        }
    return n;
}
} // namespace category_skin_test
using namespace category_skin_test;

TEST (CategorySkin, TextOnTheFacesContrastsAtLeast4point5To1)
{
    // The small face: all five texts, over the white the display fills first.
    const auto small = decode (VX9Resources::LcdSmallFace_png, VX9Resources::LcdSmallFace_pngSize);
    ASSERT_EQ (small.getWidth(), LcdSkin::smallFaceWidth);
    for (int lineThreeX : { 180, 140, 120 })
        for (const auto& text : LCD_Comp::smallFaceTexts (1.0f, lineThreeX, false))
        {
            const double ratio = contrast (juce::Colour (text.colour), meanLuminance (small, text.area, juce::Colours::white));
            EXPECT_GE (ratio, 4.5) << "small face text at " << text.area.toString();
        }

    // Every large face: the number and the name, where the display writes them.
    const auto sheet = decode (VX9Resources::CategoryFaces_png, VX9Resources::CategoryFaces_pngSize);
    ASSERT_EQ (sheet.getWidth(), LcdSkin::faceSheetWidth);
    const auto texts = LCD_Comp::largeFaceTexts (0, 0, 0, 1.0f);
    for (int column = 0; column < LcdSkin::faceColumns; ++column)
        for (int row = 0; row < LcdSkin::faceRows; ++row)
            for (int which : { (int) LCD_Comp::largeNumber, (int) LCD_Comp::largeName })
            {
                const auto& text = texts[(size_t) which];
                const juce::Rectangle<int> face (column * LcdSkin::faceWidth, row * LcdSkin::faceHeight, LcdSkin::faceWidth, LcdSkin::faceHeight);
                const auto area = text.area.translated (face.getX(), face.getY()).getIntersection (face);
                const double ratio = contrast (juce::Colour (text.colour), meanLuminance (sheet, area, juce::Colours::black));
                EXPECT_GE (ratio, 4.5) << "face " << column << "," << row << " under " << text.area.toString();
            }
}

TEST (CategorySkin, CellsOfDifferentCategoriesDiffer)
{
    const auto icons = decode (VX9Resources::CategoryIcons_png, VX9Resources::CategoryIcons_pngSize);
    const auto faces = decode (VX9Resources::CategoryFaces_png, VX9Resources::CategoryFaces_pngSize);
    ASSERT_TRUE (icons.isValid() && faces.isValid());

    // Every cell that a pair of the named categories reaches, with the empty face and the
    // face of multis and FX chains, and one cell only the catch-all rule reaches.
    std::map<int, juce::String> cells;
    for (int category = 0; category <= 11; ++category)
        for (int sub = 0; sub <= 4; ++sub)
            cells.emplace (categoryIconCell (category, sub), juce::String (category) + "/" + juce::String (sub));
    cells.emplace (0 * 128 + 1, "multis and FX chains");
    cells.emplace (12 * 128 + 3, "12/3");
    EXPECT_GE (cells.size(), 30u);

    auto iconArea = [] (int cell) {
        return juce::Rectangle<int> (categoryCellColumn (cell) * ListSkin::iconCellWidth, categoryCellRow (cell) * ListSkin::iconCellHeight,
                                     ListSkin::iconWidth, ListSkin::iconHeight);
    };
    auto faceArea = [] (int cell) {
        return juce::Rectangle<int> (categoryCellColumn (cell) * LcdSkin::faceWidth, categoryCellRow (cell) * LcdSkin::faceHeight,
                                     LcdSkin::faceWidth, LcdSkin::faceHeight);
    };
    // Cells that stand for the same thing may look alike: the catch-all cells of FM
    // (column 11, rows 1 to 4) and 12/3 all show the neutral emblem.
    std::set<int> neutral { 11 * 128 + 1, 11 * 128 + 2, 11 * 128 + 3, 11 * 128 + 4, 12 * 128 + 3 };
    for (auto a = cells.begin(); a != cells.end(); ++a)
        for (auto b = std::next (a); b != cells.end(); ++b)
        {
            if (neutral.count (a->first) != 0 && neutral.count (b->first) != 0)
            {
                EXPECT_LT (differingPixels (faces, faceArea (a->first), faceArea (b->first)), 40) << a->second << " vs " << b->second;
                continue;
            }
            EXPECT_GT (differingPixels (icons, iconArea (a->first), iconArea (b->first)), 25) << a->second << " vs " << b->second;
            EXPECT_GT (differingPixels (faces, faceArea (a->first), faceArea (b->first)), 150) << a->second << " vs " << b->second;
        }
}
