// The category faces and the big dial's frames are embedded cut, one image per cell, so that
// a control decodes only what it shows. The cells must be the sheets' pixels exactly, and the
// controls painted from them must look as they did painted from the whole sheets.
#include "ControlProbes.h"
#include "SkinTables.h"
#include "kit/BigKnob.h"
#include "kit/KitFont.h"
#include "kit/KnobWheelSkin.h"
#include "kit/LCD_Comp.h"
#include "kit/LcdSkin.h"
#include "kit/SkinImage.h"

#include "support/PixelDifference.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <string>

namespace
{
struct Cut
{
    const char* sheet;
    const char* prefix;
    int columns, rows, xPitch, yPitch, width, height;
};

const Cut cuts[] = {
    { "CategoryFaces_png", "CategoryFace", LcdSkin::faceColumns, LcdSkin::faceRows, LcdSkin::faceWidth, LcdSkin::faceHeight,
      LcdSkin::faceWidth, LcdSkin::faceHeight },
    { "BigKnobStrip_png", "BigKnobFrame", KnobWheelSkin::dialFrameCount, 1, KnobWheelSkin::dialFramePitch, 0,
      KnobWheelSkin::dialFrameSize, KnobWheelSkin::dialFrameSize },
};

// Every cell is an embedded image of its own, with the literal size the skin tests check.
[[maybe_unused]] const bool cellSizesListed = [] {
    static std::deque<std::string> names;
    for (const auto& cut : cuts)
        for (int column = 0; column < cut.columns; ++column)
            for (int row = 0; row < cut.rows; ++row)
            {
                names.push_back (std::string (cut.prefix) + "_" + std::to_string (column) + "_" + std::to_string (row) + "_png");
                skinSizeRows().push_back ({ names.back().c_str(), cut.width, cut.height });
            }
    return true;
}();
} // namespace

TEST (SkinCells, EveryCellIsItsSheetsAreaExactly)
{
    // Tolerance 0: a cell is a copy of the sheet's pixels, both stored losslessly.
    for (const auto& cut : cuts)
    {
        const auto sheet = decodeSkinResource (cut.sheet);
        ASSERT_TRUE (sheet.isValid()) << cut.sheet;
        for (int column = 0; column < cut.columns; ++column)
            for (int row = 0; row < cut.rows; ++row)
            {
                SCOPED_TRACE (juce::String (cut.prefix) + " " + juce::String (column) + ", " + juce::String (row));
                const auto cell = loadSkinCell (cut.prefix, column, row);
                ASSERT_TRUE (cell.isValid());
                const auto crop = sheet.getClippedImage ({ column * cut.xPitch, row * cut.yPitch, cut.width, cut.height });
                EXPECT_EQ (largestPixelDifference (cell, crop), 0);
            }
        // Past the grid there is no cell.
        EXPECT_FALSE (loadSkinCell (cut.prefix, cut.columns, 0).isValid());
        EXPECT_FALSE (loadSkinCell (cut.prefix, 0, cut.rows).isValid());
        EXPECT_FALSE (loadSkinCell (cut.prefix, -1, 0).isValid());
    }
}

TEST (SkinCells, TheDisplayPaintsItsFaceAsFromTheSheet)
{
    // The display's paint without texts against the same paint from the whole sheet, as it
    // was drawn before the cut: at most 1 of 255 in any channel of any pixel.
    const auto sheet = decodeSkinResource ("CategoryFaces_png");
    ASSERT_TRUE (sheet.isValid());
    const struct
    {
        int style, category, subCategory;
        float scale;
    } rows[] = { { 0, 4, 2, 1.0f }, { 0, 1, 3, 1.0f }, { 0, 10, 0, 1.5f }, { 0, 0, 0, 0.75f }, { 1, 7, 2, 1.0f },
                 { 2, 9, 2, 1.25f }, { 0, 19, 9, 1.0f }, { 0, 60, 0, 1.0f } };
    for (const auto& r : rows)
    {
        SCOPED_TRACE ("style " + juce::String (r.style) + ", pair " + juce::String (r.category) + "/" + juce::String (r.subCategory)
                      + ", scale " + juce::String (r.scale));
        LCD_Comp display (r.style, 240, 160);
        display.setContent (0, r.category, r.subCategory, {}, {}, {}, {});
        display.setPositionAndScale (0, 0, r.scale);
        const auto painted = paintedImage (display);

        juce::Image expected (juce::Image::ARGB, painted.getWidth(), painted.getHeight(), true);
        {
            juce::Graphics g (expected);
            if (r.style != 2)
                g.fillAll (juce::Colours::black);
            const auto source = LCD_Comp::faceSource (r.style, r.category, r.subCategory);
            const auto at = display.getFaceOffset();
            g.setOpacity (1.0f);
            if (sheet.getBounds().contains (source))
                g.drawImage (sheet, at.x, at.y, (int) (LcdSkin::faceWidth * r.scale), (int) (LcdSkin::faceHeight * r.scale),
                             source.getX(), source.getY(), source.getWidth(), source.getHeight());
            const auto bar = LCD_Comp::nameBar (at.x, at.y, r.scale);
            g.setColour (juce::Colour (LCD_Comp::nameBarColour));
            g.fillRect (bar);
            g.setColour (juce::Colour (LCD_Comp::nameBarOutlineColour));
            g.drawRect (bar.withY (bar.getY() - 1).withHeight (bar.getHeight() + 2), 1);
            if (r.style == 0)
            {
                // The category line is the one text a style-0 face always shows.
                const auto texts = LCD_Comp::largeFaceTexts (0, at.x, at.y, r.scale);
                const auto& p = texts[LCD_Comp::largeCategory];
                g.setColour (juce::Colour (p.colour));
                g.setFont (kitFont (p.fontHeight));
                g.drawText (LCD_Comp::categoryText (r.category, r.subCategory), p.area, p.justification, true);
            }
        }
        EXPECT_LE (largestPixelDifference (painted, expected), 1);
    }
}

TEST (SkinCells, TheDialPaintsEachValueAsFromTheStrip)
{
    // Every value of the dial against its frame drawn from the whole strip as before the
    // cut: at most 1 of 255 in any channel of any pixel.
    const auto strip = decodeSkinResource ("BigKnobStrip_png");
    ASSERT_TRUE (strip.isValid());
    BigKnob knob;
    for (int v = 0; v <= KnobWheelSkin::dialMaximum; ++v)
    {
        SCOPED_TRACE ("value " + juce::String (v));
        knob.setValue (v);
        const auto painted = paintedImage (knob);

        const auto source = BigKnob::stripSource (BigKnob::stripFrameFor (v, KnobWheelSkin::dialMaximum));
        juce::Image frame (juce::Image::ARGB, 100, 100, true);
        {
            juce::Graphics fg (frame);
            fg.drawImage (strip, 0, 0, 100, 100, source.getX(), source.getY(), source.getWidth(), source.getHeight());
        }
        juce::Image expected (juce::Image::ARGB, painted.getWidth(), painted.getHeight(), true);
        {
            juce::Graphics g (expected);
            g.setColour (juce::Colour (BigKnob::shadowColour));
            g.fillEllipse (3.0f, 3.0f, 102.0f, 102.0f);
            g.setOpacity (1.0f);
            g.drawImageAt (frame, 0, 0);
        }
        EXPECT_LE (largestPixelDifference (painted, expected), 1);
    }
}
