/*
 * Checks LCD_Comp in three ways: the state its setters leave behind, the geometry its static
 * functions compute, and the pixels it paints. The geometry tests pin plain numbers, and the paint
 * test then asks faceSource, nameBar and largeFaceTexts where in the picture to look. Mouse tests
 * go through LcdCodes, which reads the display's result code while a change message is being
 * delivered, so they check the order of messages as well as the codes.
 */
#include "ControlProbes.h"
#include "SyntheticMouse.h"
#include "kit/LCD_Comp.h"
#include "kit/LcdSkin.h"

#include "VX9Resources.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace lcd_test
{
/** Reads the result code at every change message, as an owner does. */
struct LcdCodes : juce::ChangeListener
{
    LCD_Comp& display;
    std::vector<int> seen;
    // The display is held by reference and the destructor calls it again, so it has to outlive
    // this listener. The click tests declare the display first for that reason.
    explicit LcdCodes (LCD_Comp& d) : display (d) { display.addChangeListener (this); }
    ~LcdCodes() override { display.removeChangeListener (this); }
    void changeListenerCallback (juce::ChangeBroadcaster* source) override
    {
        EXPECT_EQ (source, &display);
        // The message carries no code of its own; the member is read at delivery. A code
        // overwritten before its message arrived would show up here as a missing or repeated
        // entry.
        seen.push_back (display.resultCode);
    }
};

} // namespace lcd_test
using namespace lcd_test;

TEST (LCD_Comp, NumberTextAndEditMode)
{
    LCD_Comp display (0, 212, 103);
    // Number 0 counts as no number and shows blank, and so does a negative one below. There is no
    // cut at three digits: 4097 shows whole.
    display.setContent (0, 1, 0, "Nothing", {}, {}, {});
    EXPECT_EQ (display.getShownNumberText(), "");
    display.setContent (7, 1, 0, "Seven", {}, {}, {});
    EXPECT_EQ (display.getShownNumberText(), "7");
    display.setNumber (-4);
    EXPECT_EQ (display.getShownNumberText(), "");
    display.setNumber (4097);
    EXPECT_EQ (display.getShownNumberText(), "4097");

    // The typed number shows until one of four operations; the sub-category leaves it.
    const std::pair<const char*, std::function<void (LCD_Comp&)>> enders[] = {
        { "setContent", [] (LCD_Comp& d) { d.setContent (9, 2, 1, "Nine", {}, {}, {}); } },
        { "setName", [] (LCD_Comp& d) { d.setName ("Renamed"); } },
        { "setNumber", [] (LCD_Comp& d) { d.setNumber (9); } },
        { "setCategoryLine", [] (LCD_Comp& d) { d.setCategoryLine (3, "line"); } },
    };
    for (const auto& [what, end] : enders)
    {
        SCOPED_TRACE (what);
        // Gives every row the same start. setName and setCategoryLine don't touch the number, and
        // the other two enders set 9 themselves, so the last check of the loop can expect "9" for
        // all four.
        display.setNumber (9);
        display.showEditNumber (12);
        EXPECT_TRUE (display.isInEditMode());
        EXPECT_EQ (display.getTypedNumber(), 12);
        EXPECT_EQ (display.getShownNumberText(), "12");
        display.setSubCategory (2);
        EXPECT_TRUE (display.isInEditMode());
        EXPECT_EQ (display.getShownNumberText(), "12");
        end (display);
        EXPECT_FALSE (display.isInEditMode());
        // Leaving edit mode also clears the typed number to 0, so a later edit can't start from
        // the old 12.
        EXPECT_EQ (display.getTypedNumber(), 0);
        EXPECT_EQ (display.getShownNumberText(), "9");
    }
}

TEST (LCD_Comp, CategoryTextsComeFromTheDisplaysOwnTables)
{
    // The two parts of a text are looked up separately. A category without a name shows its number
    // and can still get a sub-category name, as 14/2 gives "14: Electric", while 21/1 gives a bare
    // "21". Without a sub-category name the colon goes too: 1/4 is "PIANO".
    const struct { int category, subCategory; const char* text; } rows[] = {
        { 5, 0, "STRINGS" },          { 4, 2, "ORGAN: Farsifa" },    { 14, 0, "14" },          { -3, 0, "-3" },
        { 0, 0, "-----------" },      { 1, 3, "PIANO: Triple" },     { 2, 1, "E. PIANO: 77 Rhodes" },
        { 3, 2, "CLAV: Harpsichord" }, { 4, 4, "ORGAN: Pipe" },      { 1, 4, "PIANO" },        { 6, 1, "PAD" },
        { 8, 0, "BRASS / WIND" },     { 11, 2, "GUITAR / BASS" },    { 12, 1, "DRUM / PERC" }, { 13, 1, "MISC: Acoustic" },
        { 13, 2, "MISC: Electric" },  { 14, 2, "14: Electric" },     { 13, 3, "MISC" },        { 21, 1, "21" },
    };
    for (const auto& r : rows)
        EXPECT_EQ (LCD_Comp::categoryText (r.category, r.subCategory), r.text) << r.category << "/" << r.subCategory;
    // Sub-category 0, a sub-category past the end of its category and a category outside the table
    // all give an empty name.
    EXPECT_EQ (LCD_Comp::subCategoryName (2, 0), "");
    EXPECT_EQ (LCD_Comp::subCategoryName (4, 5), "");
    EXPECT_EQ (LCD_Comp::subCategoryName (25, 1), "");
}

TEST (LCD_Comp, SizesPositionsAndScale)
{
    // Style -1 has a fixed size: the width and height passed in are ignored, whether they are
    // zero, larger or smaller than 216 x 48.
    for (auto [w, h] : { std::pair { 0, 0 }, { 212, 103 }, { 500, 20 } })
    {
        LCD_Comp small (-1, w, h);
        EXPECT_EQ (small.getWidth(), 216);
        EXPECT_EQ (small.getHeight(), 48);
    }
    LCD_Comp large (0, 300, 150);
    EXPECT_EQ (large.getBounds(), juce::Rectangle<int> (0, 0, 300, 150));
    // The 212 x 103 face is centred: (300 - 212) / 2 = 44 and (150 - 103) / 2 = 23.5, cut to 23.
    EXPECT_EQ (large.getFaceOffset(), juce::Point<int> (44, 23));
    // A component smaller than the face gives -1 / 2 = 0 and -3 / 2 = -1. Rounding down instead
    // would give -1 and -2.
    LCD_Comp narrow (1, 211, 100);
    EXPECT_EQ (narrow.getFaceOffset(), juce::Point<int> (0, -1)); // integer division toward zero

    large.setPositionAndScale (5, 6, 1.5f);
    EXPECT_EQ (large.getBounds(), juce::Rectangle<int> (5, 6, 450, 225));
    // The scale applies to the size given at construction, not to the current one: 300 x 0.33 =
    // 99. Working from the 450 left by the call before would give 148.
    large.setPositionAndScale (5, 6, 0.33f);
    EXPECT_EQ (large.getBounds(), juce::Rectangle<int> (5, 6, 99, 49)); // 99.0 and 49.5, truncated
    // The offset is added to the home position, (5 + 10, 6 - 2), and home itself stays at (5, 6),
    // so repeated moves don't add up.
    large.moveFromHome (10, -2);
    EXPECT_EQ (large.getBounds(), juce::Rectangle<int> (15, 4, 99, 49));
    EXPECT_EQ (large.getHomePosition(), juce::Point<int> (5, 6));
    large.resetPosition();
    EXPECT_EQ (large.getBounds(), juce::Rectangle<int> (10, 10, 99, 49));
    // Moves the component behind the back of its home position. The next reset goes by the
    // remembered home and not by the actual bounds, so it leaves them alone.
    large.setBounds (0, 0, 20, 20);
    large.resetPosition(); // already home at (10, 10): nothing moves
    EXPECT_EQ (large.getBounds(), juce::Rectangle<int> (0, 0, 20, 20));
}

TEST (LCD_Comp, ClicksReportTheirAreaAndTheReleaseInOrder)
{
    // At scale 1.5 the number area ends at x 93 and y 48.
    const struct { float x, y; int code; } presses[] = {
        { 0, 40, 501 }, { 93, 40, 501 }, { 93.5f, 40, 503 }, { 300, 0, 503 }, { 10, 48, 501 }, { 10, 48.5f, 502 }, { 200, 49, 502 },
    };
    // Both edges belong to the number area: x 93 and y 48 still give 501. Below y 48 the code is
    // 502 whatever x is, as (200, 49) shows; 503 needs a point right of the number area and not
    // below it.
    for (const auto& p : presses)
        EXPECT_EQ (LCD_Comp::resultCodeAt (p.x, p.y, 1.5f), p.code) << p.x << "," << p.y;

    LCD_Comp display (0, 212, 103);
    // The presses below rely on this scale: x 40 lies inside the limit of 93, x 120 beyond it, and
    // y 49 just under the limit of 48.
    display.setPositionAndScale (0, 0, 1.5f);
    LcdCodes codes (display);
    display.mouseDown (mouseAt (display, 40, 40));
    EXPECT_TRUE (display.isPressed());
    display.mouseUp (mouseAt (display, 40, 40));
    EXPECT_FALSE (display.isPressed());
    display.mouseDown (mouseAt (display, 120, 40));
    display.mouseUp (mouseAt (display, 120, 40));
    display.mouseDown (mouseAt (display, 40, 49));
    display.mouseUp (mouseAt (display, 40, 49));
    // Every code reached the owner before the next one was set.
    EXPECT_EQ (codes.seen, (std::vector<int> { 501, 506, 503, 506, 502, 506 }));
}

TEST (LCD_Comp, APassiveDisplayReports507And506AndIsNeverPressed)
{
    LCD_Comp display (0, 212, 103);
    display.passive = true;
    LcdCodes codes (display);
    // Two presses far apart give the same 507, so a passive display doesn't tell its areas apart.
    // The release still reports 506.
    display.mouseDown (mouseAt (display, 10, 10));
    EXPECT_FALSE (display.isPressed());
    display.mouseUp (mouseAt (display, 10, 10));
    display.mouseDown (mouseAt (display, 150, 80));
    EXPECT_FALSE (display.isPressed());
    display.mouseUp (mouseAt (display, 150, 80));
    EXPECT_EQ (codes.seen, (std::vector<int> { 507, 506, 507, 506 }));
}

TEST (LCD_Comp, FacesComeFromTheirCells)
{
    // Style 0 picks a 212 x 103 cell by column and row: 8/1 starts at 2756 = 13 x 212 and 103 = 1
    // x 103. The row for 21/3 lands in column 21, at 4452. In styles 1 and 2 both rows give the
    // cell at (0, 103) although their categories differ.
    const struct { int style, category, subCategory; juce::Rectangle<int> source; } rows[] = {
        { 0, 0, 0, { 0, 0, 212, 103 } },       { 0, 1, 2, { 212, 103, 212, 103 } },  { 0, 4, 4, { 848, 309, 212, 103 } },
        { 0, 8, 1, { 2756, 103, 212, 103 } },  { 0, 10, 0, { 4240, 0, 212, 103 } },  { 0, 21, 3, { 4452, 309, 212, 103 } },
        { 1, 4, 4, { 0, 103, 212, 103 } },     { 2, 9, 0, { 0, 103, 212, 103 } },
    };
    for (const auto& r : rows)
        EXPECT_EQ (LCD_Comp::faceSource (r.style, r.category, r.subCategory), r.source);
}

TEST (LCD_Comp, TextPlacementsAtScale)
{
    const auto small = LCD_Comp::smallFaceTexts (1.5f, 140, true);
    EXPECT_EQ (small[LCD_Comp::smallNumber].area, juce::Rectangle<int> (15, 4, 195, 21));
    EXPECT_TRUE (small[LCD_Comp::smallNumber].bold);
    EXPECT_FALSE (LCD_Comp::smallFaceTexts (1.0f, 180, false)[LCD_Comp::smallNumber].bold);
    EXPECT_EQ (small[LCD_Comp::smallLine3].area, juce::Rectangle<int> (210, 3, 195, 21));
    EXPECT_EQ (small[LCD_Comp::smallLine4].area, juce::Rectangle<int> (0, 45, 300, 21));
    EXPECT_EQ (small[LCD_Comp::smallName].area, juce::Rectangle<int> (15, 48, 300, 18));
    // The font is taller than the 18 pixels of the name's area, so the area's height is no measure
    // of the space the letters take.
    EXPECT_EQ (small[LCD_Comp::smallName].fontHeight, 25.5f);

    // The face offset (44, 23) is passed in as pixels and is not multiplied by the scale; the bar
    // below starts at x 44 and is 212 x 1.5 = 318 wide. Name and number share the row at y 82.
    const auto large = LCD_Comp::largeFaceTexts (0, 44, 23, 1.5f);
    EXPECT_EQ (large[LCD_Comp::largeCategory].area, juce::Rectangle<int> (72, 190, 162, 19));
    EXPECT_EQ (large[LCD_Comp::largeLine3].area, juce::Rectangle<int> (72, 13, 195, 21));
    EXPECT_EQ (large[LCD_Comp::largeLine4].area, juce::Rectangle<int> (66, 190, 306, 21));
    EXPECT_EQ (large[LCD_Comp::largeName].area, juce::Rectangle<int> (141, 82, 300, 18));
    EXPECT_EQ (large[LCD_Comp::largeNumber].area, juce::Rectangle<int> (72, 82, 195, 18));
    // Style 2 puts the name's left edge at fx + 10 + 40 s.
    EXPECT_EQ (LCD_Comp::largeFaceTexts (2, 44, 23, 1.5f)[LCD_Comp::largeName].area.getX(), 44 + 10 + 60);
    EXPECT_EQ (LCD_Comp::nameBar (44, 23, 1.5f), juce::Rectangle<int> (44, 66, 318, 36));
}

TEST (LCD_Comp, PaintsTheFixedColoursOfBothFaces)
{
    // The small face fills the component white before its face: where the face does not
    // reach, the component is white.
    LCD_Comp small (-1, 0, 0);
    // Makes the component larger than its 216 x 48 face, so that (230, 10) lies to the right of
    // the face and (10, 55) below it.
    small.setBounds (0, 0, 240, 60);
    const auto smallImage = paintedImage (small);
    EXPECT_EQ (smallImage.getPixelAt (230, 10).getARGB(), 0xFFFFFFFFu);
    EXPECT_EQ (smallImage.getPixelAt (10, 55).getARGB(), 0xFFFFFFFFu);

    const auto sheet = juce::ImageCache::getFromMemory (VX9Resources::CategoryFaces_png, VX9Resources::CategoryFaces_pngSize);
    ASSERT_TRUE (sheet.isValid());
    // Allows 2 steps per channel, since blending translucent colours rounds. Alpha is not
    // compared.
    auto near = [] (juce::Colour a, juce::Colour b) {
        return std::abs (a.getRed() - b.getRed()) <= 2 && std::abs (a.getGreen() - b.getGreen()) <= 2 && std::abs (a.getBlue() - b.getBlue()) <= 2;
    };
    // Counts the pixels within 24 steps of a colour on each channel. Smoothed glyph edges blend
    // into the background and mostly drop out, so callers compare with a low threshold instead of
    // an exact number.
    auto countNear = [] (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour) {
        int n = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
            {
                const auto c = image.getPixelAt (x, y);
                n += std::abs (c.getRed() - colour.getRed()) < 24 && std::abs (c.getGreen() - colour.getGreen()) < 24
                             && std::abs (c.getBlue() - colour.getBlue()) < 24 ? 1 : 0;
            }
        return n;
    };
    for (int style : { 0, 1, 2 })
    {
        SCOPED_TRACE (style);
        LCD_Comp display (style, 240, 160);
        display.setContent (12, 4, 2, "WWWWWW", {}, "LINE THREE", "LINE FOUR");
        const auto image = paintedImage (display);
        const auto offset = display.getFaceOffset();
        ASSERT_EQ (offset, juce::Point<int> (14, 28));
        // Styles 0 and 1 fill black; style 2 leaves what is behind it.
        EXPECT_EQ (image.getPixelAt (2, 2).getARGB(), style == 2 ? 0u : 0xFF000000u);

        // The name bar over the face, with its outline one row above.
        const auto source = LCD_Comp::faceSource (style, 4, 2);
        const auto bar = LCD_Comp::nameBar (offset.x, offset.y, 1.0f);
        // Maps a display point back into the sheet by taking off the face offset and adding the
        // cell's corner. Styles 0 and 1 paint over black, so the sheet's pixel is blended onto
        // black first; style 2 keeps its alpha.
        auto faceAt = [&] (int x, int y) {
            const auto f = sheet.getPixelAt (source.getX() + x - offset.x, source.getY() + y - offset.y);
            return (style == 2 ? f : juce::Colours::black.overlaidWith (f));
        };
        // This probe, 4 pixels in from the bar's right end, has to stay clear of the name's
        // letters: the expected colour is only the face under the bar.
        const int bx = bar.getRight() - 4, by = bar.getY() + 2;
        EXPECT_TRUE (near (image.getPixelAt (bx, by), faceAt (bx, by).overlaidWith (juce::Colour (LCD_Comp::nameBarColour))));
        EXPECT_TRUE (near (image.getPixelAt (120, bar.getY() - 1),
                           faceAt (120, bar.getY() - 1).overlaidWith (juce::Colour (LCD_Comp::nameBarOutlineColour))));

        // The name in near-white; the category and the outer lines in amber on style 0 only.
        const auto texts = LCD_Comp::largeFaceTexts (style, offset.x, offset.y, 1.0f);
        EXPECT_GT (countNear (image, texts[LCD_Comp::largeName].area.withHeight (17), juce::Colour (LCD_Comp::nameColour)), 20);
        // The two areas are added up, so the threshold holds for them together. For styles 1 and 2
        // the zero is strict: face artwork close to amber inside these areas would fail it as
        // well.
        const int amber = countNear (image, texts[LCD_Comp::largeCategory].area, juce::Colour (LCD_Comp::categoryColour))
                          + countNear (image, texts[LCD_Comp::largeLine3].area, juce::Colour (LCD_Comp::categoryColour));
        if (style == 0)
        {
            EXPECT_GT (amber, 20);
        }
        else
        {
            EXPECT_EQ (amber, 0);
        }
    }
}
