// The display faces and the list icons: every cell of both category sheets shows the
// emblem of the category pair that categoryIconCell sends there, on backlit dark glass.
#include "CategoryEmblems.h"
#include "Palette.h"
#include "SkinRegistry.h"
#include "kit/LcdSkin.h"
#include "kit/ListSkin.h"

namespace
{
using CategoryEmblems::Emblem;

juce::Image face (Emblem emblem)
{
    juce::Image cell (juce::Image::ARGB, LcdSkin::faceWidth, LcdSkin::faceHeight, true, juce::SoftwareImageType());
    const juce::Rectangle<float> box ((float) LcdSkin::emblemX, (float) LcdSkin::emblemY, (float) LcdSkin::emblemWidth,
                                      (float) LcdSkin::emblemHeight);
    {
        juce::Graphics g (cell);
        const CategoryEmblems::GlassLook look { 5.0f, { (float) LcdSkin::faceTextTop, (float) LcdSkin::faceTextBottom + 1.0f } };
        CategoryEmblems::drawGlass (g, cell.getBounds().toFloat().reduced (0.5f), look, box.getCentre());
    }
    CategoryEmblems::drawEmblem (cell, box, emblem, 2.0f, 3.0f);
    return cell;
}

juce::Image icon (Emblem emblem)
{
    juce::Image cell (juce::Image::ARGB, ListSkin::iconWidth, ListSkin::iconHeight, true, juce::SoftwareImageType());
    const juce::Rectangle<float> box (3.0f, 2.0f, (float) ListSkin::iconWidth - 6.0f, (float) ListSkin::iconHeight - 4.0f);
    {
        juce::Graphics g (cell);
        CategoryEmblems::drawGlass (g, cell.getBounds().toFloat().reduced (0.5f), { 3.0f, {} }, box.getCentre());
    }
    CategoryEmblems::drawEmblem (cell, box, emblem, 1.15f, 1.5f);
    return cell;
}
} // namespace

VX9_SKIN_IMAGE ("CategoryFaces.png", LcdSkin::faceSheetWidth, LcdSkin::faceSheetHeight)
{
    juce::Graphics g (image);
    for (int column = 0; column < LcdSkin::faceColumns; ++column)
        for (int row = 0; row < LcdSkin::faceRows; ++row)
            g.drawImageAt (face (CategoryEmblems::emblemOfCell (column, row)), column * LcdSkin::faceWidth, row * LcdSkin::faceHeight);
}

// The display decodes only the face it shows.
VX9_SKIN_CUT ("CategoryFaces.png", "CategoryFace", 21, 5, LcdSkin::faceWidth, LcdSkin::faceHeight, LcdSkin::faceWidth, LcdSkin::faceHeight);
static_assert (LcdSkin::faceColumns == 21 && LcdSkin::faceRows == 5, "the cut above names the sheet's grid");

VX9_SKIN_IMAGE ("CategoryIcons.png", ListSkin::iconSheetWidth, ListSkin::iconSheetHeight)
{
    juce::Graphics g (image);
    for (int column = 0; column < ListSkin::iconColumns; ++column)
        for (int row = 0; row < ListSkin::iconRows; ++row)
            g.drawImageAt (icon (CategoryEmblems::emblemOfCell (column, row)), column * ListSkin::iconCellWidth, row * ListSkin::iconCellHeight);
}

// The small face carries text on all its rows, over a component filled white: it is
// opaque everywhere, with a faint lit rule between its two text lines.
VX9_SKIN_IMAGE ("LcdSmallFace.png", LcdSkin::smallFaceWidth, LcdSkin::smallFaceHeight)
{
    juce::Graphics g (image);
    g.fillAll (Palette::recess);
    const auto area = image.getBounds().toFloat().reduced (0.5f);
    CategoryEmblems::drawGlass (g, area, { 3.0f, { 1.0f, (float) LcdSkin::smallFaceHeight - 1.0f } }, area.getCentre());
    juce::ColourGradient rule (Palette::accentBright.withAlpha (0.0f), 8.0f, 0.0f, Palette::accentBright.withAlpha (0.0f),
                               (float) LcdSkin::smallFaceWidth - 8.0f, 0.0f, false);
    rule.addColour (0.5, Palette::accentBright.withAlpha (0.4f));
    g.setGradientFill (rule);
    g.fillRect (8.0f, 23.5f, (float) LcdSkin::smallFaceWidth - 16.0f, 1.0f);
}
