// The painters of the skin holders: their geometry as tables, a panel composed from
// stand-in pieces, and the lazy loading of the frame sets.
#include "kit/BlackBackdrop.h"
#include "kit/FeelAndLook.h"
#include "kit/HeaderLabel.h"
#include "kit/KitPaintCache.h"
#include "kit/WynResor.h"
#include "link/MidiCntrState.h"

#include "VX9Resources.h"

#include "support/ComposedPanel.h"
#include "support/PixelDifference.h"

#include <gtest/gtest.h>

using R = juce::Rectangle<int>;
using Piece = FeelAndLook::Piece;

namespace
{
// Turns a plan into text for failure messages, piece by piece in plan order; an empty plan gives
// an empty string.
std::string describe (const std::vector<Piece>& pieces)
{
    std::string s;
    for (auto& p : pieces)
        s += "[" + p.source.toString().toStdString() + " -> " + p.destination.toString().toStdString() + "] ";
    return s;
}

// The image is made uncleared (the false) because the fill right after overwrites its pixels. The
// colour is 0xAARRGGBB, so a value without its top byte would be transparent.
juce::Image solid (int w, int h, juce::uint32 argb)
{
    juce::Image image (juce::Image::ARGB, w, h, false);
    image.clear (image.getBounds(), juce::Colour (argb));
    return image;
}

// ImageCache::getFromMemory files an image under the address of its data, so looking up that
// address tells whether it was decoded without decoding it. It works only with the same pointer
// the holder decodes from, not with a copy of the bytes.
bool isCached (const char* data)
{
    return juce::ImageCache::getFromHashCode ((juce::int64) (juce::pointer_sized_int) data).isValid();
}

/** Lets go of every decoded skin image that nothing holds, after the process's scaled
    pieces, which keep their sources, have let go of theirs: a test that painted a control
    before, in the same process, leaves nothing decoded. */
void releaseSkinImages()
{
    kitScaledPieces().clear();
    // Drops only images whose last reference is the cache's own. A holder still alive would keep
    // its images, so the tests call this before they build theirs.
    juce::ImageCache::releaseUnusedImages();
}
} // namespace

// The table fixes two rules. The base goes to ((x + 10) * scale, y * scale), the frame to (x *
// scale, (y - 14) * scale), both cut to integers. For x 3, y 15 at 1.5 the base lands at 19.5 and
// 22.5, so 19 and 22, and the frame at 4.5 and 1.5, so 4 and 1.
TEST (WynResor, KnobTakesItsFrameByIndexAndPlacesBaseAndFrameByScale)
{
    // Frames sit 47 pixels apart in the strip but are taken 46 wide: frame 54 starts at 54 * 47 =
    // 2538. Sizes are cut as well, so 47 * 1.5 = 70.5 gives 70.
    const struct
    {
        int x, y, frame;
        float scale;
        R baseDestination, frameSource, frameDestination;
    } rows[] = {
        { 0, 14, 0, 1.0f, { 10, 14, 47, 47 }, { 0, 0, 46, 46 }, { 0, 0, 46, 46 } },
        { 100, 30, 54, 1.0f, { 110, 30, 47, 47 }, { 2538, 0, 46, 46 }, { 100, 16, 46, 46 } },
        { 3, 15, 27, 1.5f, { 19, 22, 70, 70 }, { 1269, 0, 46, 46 }, { 4, 1, 69, 69 } },
        // Truncation toward zero: 1.5 - 21 = -19.5 becomes -19.
        { 1, 1, 1, 1.5f, { 16, 1, 70, 70 }, { 47, 0, 46, 46 }, { 1, -19, 69, 69 } },
        { 0, 0, 54, 1.5f, { 15, 0, 70, 70 }, { 2538, 0, 46, 46 }, { 0, -21, 69, 69 } },
    };
    for (const auto& r : rows)
    {
        const auto p = WynResor::knobPlacement (r.x, r.y, r.frame, r.scale);
        SCOPED_TRACE (std::to_string (r.frame) + " at " + std::to_string (r.scale));
        // The base source is the same whole picture for any row; neither the frame index nor the
        // scale may move it.
        EXPECT_EQ (p.baseSource, R (0, 0, 47, 47));
        EXPECT_EQ (p.baseDestination, r.baseDestination);
        EXPECT_EQ (p.frameSource, r.frameSource);
        EXPECT_EQ (p.frameDestination, r.frameDestination);
    }
}

// The badge starts one pixel right of x, or two when pressed, and that offset and x itself stay
// unscaled. Its y is (y + 1) * scale: 22 * 1.5 = 33. The thumb stays put when pressed.
TEST (WynResor, BadgeScalesYButNotX)
{
    const struct
    {
        int x, y;
        bool pressed;
        float scale;
        // The badge is a float rectangle and keeps its halves, such as the height 15 * 1.5 = 22.5,
        // while the thumb is cut to integers: 21 * 1.5 = 31.5 becomes 31 and 13 * 1.5 = 19.5
        // becomes 19.
        juce::Rectangle<float> badge;
        float corner;
        R thumb;
    } rows[] = {
        { 10, 20, false, 1.0f, { 11.0f, 21.0f, 38.0f, 15.0f }, 5.0f, { 10, 20, 36, 13 } },
        { 10, 20, true, 1.0f, { 12.0f, 21.0f, 38.0f, 15.0f }, 5.0f, { 10, 20, 36, 13 } },
        { 10, 21, false, 1.5f, { 11.0f, 33.0f, 57.0f, 22.5f }, 7.5f, { 10, 31, 54, 19 } },
    };
    for (const auto& r : rows)
    {
        const auto p = WynResor::badgePlacement (r.x, r.y, r.pressed, r.scale);
        EXPECT_EQ (p.badge, r.badge);
        EXPECT_FLOAT_EQ (p.corner, r.corner);
        EXPECT_EQ (p.thumbDestination, r.thumb);
    }
}

TEST (WynResor, DecodesEachOfItsTwelveImagesWhenFirstAskedAndKeepsIt)
{
    // The image cache is shared by the whole process, so without this an earlier test's images
    // would make the checks for "not yet decoded" fail.
    releaseSkinImages();
    WynResor resor;
    // Building the holder must decode nothing; these two stand for the rest.
    EXPECT_FALSE (isCached (VX9Resources::KnobStrip_png));
    EXPECT_FALSE (isCached (VX9Resources::WideBand_png));
    resor.knobStrip();
    EXPECT_TRUE (isCached (VX9Resources::KnobStrip_png));
    // The two strips are separate images, and asking for one must leave the other undecoded.
    EXPECT_FALSE (isCached (VX9Resources::KnobStripCentre_png));
    // Pointers to the getters let one loop call the twelve of them; a getter added to the holder
    // has to be added here by hand.
    for (auto image : { &WynResor::wideBand, &WynResor::fieldFace, &WynResor::fieldEnd, &WynResor::fieldPiece, &WynResor::knobStrip,
                        &WynResor::knobStripCentre, &WynResor::knobBase, &WynResor::faderThumb, &WynResor::tallPieceLeft,
                        &WynResor::tallPieceRight, &WynResor::narrowPieceLeft, &WynResor::narrowPieceRight })
    {
        EXPECT_TRUE ((resor.*image)().isValid());
        // Compares the addresses of the pixel data, not the pixels: a second call must hand out
        // the same decoded image.
        EXPECT_EQ ((resor.*image)().getPixelData(), (resor.*image)().getPixelData());
    }
    // The knob draws its frame over its base.
    juce::Image image (juce::Image::ARGB, 80, 70, true);
    {
        juce::Graphics g (image);
        // At scale 1 this puts the base at (20, 20), 47 square, and the frame at (10, 6), 46
        // square, so both fit into the 80 by 70 image.
        resor.drawKnob (g, 10, 20, 0, false, 1.0f);
    }
    // This is the middle of the frame, 10 + 23 and 6 + 23, and it also lies on the base.
    EXPECT_EQ (image.getPixelAt (33, 29).getAlpha(), 255); // the knob's centre
    EXPECT_EQ (image.getPixelAt (5, 60).getAlpha(), 0);    // left of the base, below the frame
}

// The area starts at x - (w - iw) / 2 and y - (h - ih) / 2. Division drops the remainder, so an
// odd surplus falls to the right and bottom: 9 over 4 leaves 2 pixels on the left and 3 on the
// right.
TEST (BlackBackdrop, CentresOnTheInnerRectangleWithIntegerHalving)
{
    const struct
    {
        int x, y, w, h, iw, ih;
        R area;
    } rows[] = {
        { 10, 20, 100, 50, 100, 50, { 10, 20, 100, 50 } }, // equal sizes: exactly the inner rectangle
        { 10, 20, 101, 51, 50, 20, { -15, 5, 101, 51 } },  // (101 - 50) / 2 = 25, (51 - 20) / 2 = 15
        { 0, 0, 9, 7, 4, 4, { -2, -1, 9, 7 } },
        { 5, 5, 10, 10, 13, 13, { 6, 6, 10, 10 } },        // smaller than the inner one: (10 - 13) / 2 = -1
    };
    for (const auto& r : rows)
        EXPECT_EQ (blackBackdropArea (r.x, r.y, r.w, r.h, r.iw, r.ih), r.area);

    juce::Image image (juce::Image::ARGB, 40, 40, true);
    {
        juce::Graphics g (image);
        drawBlackBackdrop (g, 10, 10, 20, 20, 20, 20);
    }
    // Rectangles end before x + w, so a 20-pixel square at 10 fills 10 to 29. The four checks look
    // at both sides of that border.
    EXPECT_EQ (image.getPixelAt (10, 10).getARGB(), 0xFF000000u);
    EXPECT_EQ (image.getPixelAt (29, 29).getARGB(), 0xFF000000u);
    EXPECT_EQ (image.getPixelAt (9, 10).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (30, 29).getAlpha(), 0);
}

TEST (FeelAndLook, BandPlanTilesRowsOf114AndStopsAfterTen)
{
    // Builds the expected pieces with equal source and destination heights, because bands are cut
    // in height but never stretched. It needs a width above 10, so the rows without a band use an
    // empty plan instead.
    auto rowsOf = [] (int width, std::initializer_list<std::pair<int, int>> ys) {
        // (y, rows) pairs at the given width, as the plan should give them.
        std::vector<Piece> v;
        // The frame takes 5 pixels on either side. A narrower panel shows the left part of the
        // band unscaled (300 wide takes 290 source pixels), while a wider one stretches the full
        // 1009.
        const int source = std::min (width - 10, 1009);
        for (auto [y, h] : ys)
            v.push_back ({ { 0, 0, source, h }, { 5, y, width - 10, h } });
        return v;
    };
    std::vector<std::pair<int, int>> ten;
    // The ten rows start at 5, 119, 233 and so on up to 1031, and end at 1145. In the panel 1200
    // high the 50 rows from there to 1195 stay without a band.
    for (int i = 0; i < 10; ++i)
        ten.push_back ({ 5 + 114 * i, 114 });
    std::vector<Piece> tenRows;
    // A width of 1019 less the two insets is exactly 1009, so these rows are neither cropped nor
    // stretched.
    for (auto [y, h] : ten)
        tenRows.push_back ({ { 0, 0, 1009, h }, { 5, y, 1009, h } });

    const struct
    {
        int width, height;
        std::vector<Piece> plan;
    } rows[] = {
        { 1019, 6, {} },                       // lower than its frame: no band
        { 1019, 9, {} },
        { 1019, 10, {} },
        { 9, 200, {} },                        // narrower than its frame
        { 1019, 11, rowsOf (1019, { { 5, 1 } }) },
        { 1019, 60, rowsOf (1019, { { 5, 50 } }) },
        { 1019, 113, rowsOf (1019, { { 5, 103 } }) },
        { 1019, 114, rowsOf (1019, { { 5, 114 } }) },
        { 1019, 200, rowsOf (1019, { { 5, 114 }, { 119, 76 } }) },
        { 1019, 243, rowsOf (1019, { { 5, 114 }, { 119, 114 }, { 233, 5 } }) },
        // A rest of 118 rows: a whole band and four more of its top rows.
        { 1019, 242, rowsOf (1019, { { 5, 114 }, { 119, 114 }, { 233, 4 } }) },
        { 1019, 1200, tenRows },
        { 1020, 60, rowsOf (1020, { { 5, 50 } }) },  // 1009 source pixels stretched to 1010
        { 1500, 60, rowsOf (1500, { { 5, 50 } }) },
        { 300, 200, rowsOf (300, { { 5, 114 }, { 119, 76 } }) },
    };
    for (const auto& r : rows)
    {
        const auto plan = FeelAndLook::bandPlan (r.width, r.height);
        // The plan is written out with describe so that a failing row can be read.
        EXPECT_EQ (plan, r.plan) << r.width << " x " << r.height << ": " << describe (plan);
    }
    // Repeats the stretched case in plain numbers, so that it does not depend on the formula in
    // rowsOf.
    EXPECT_EQ (FeelAndLook::bandPlan (1500, 60)[0].source.getWidth(), 1009);
    EXPECT_EQ (FeelAndLook::bandPlan (1500, 60)[0].destination.getWidth(), 1490);
}

// The edges run the full length of their side, under the corners, and the far ones start at 300 -
// 7 = 293 and 200 - 7 = 193.
TEST (FeelAndLook, PanelFrameStretchesItsEdgesAndPlacesItsCorners)
{
    const auto pieces = FeelAndLook::panelFramePieces (300, 200);
    // The order is top, bottom, left, right, then the corners top left, top right, bottom left,
    // bottom right. PanelPieces::frame is filled by the same index, so changing the order here
    // means changing it there.
    const std::array<Piece, 8> expected { Piece { { 0, 0, 50, 7 }, { 0, 0, 300, 7 } },   Piece { { 0, 0, 50, 7 }, { 0, 193, 300, 7 } },
                                          Piece { { 0, 0, 7, 50 }, { 0, 0, 7, 200 } },   Piece { { 0, 0, 7, 50 }, { 293, 0, 7, 200 } },
                                          Piece { { 0, 0, 7, 7 }, { 0, 0, 7, 7 } },      Piece { { 0, 0, 7, 7 }, { 293, 0, 7, 7 } },
                                          Piece { { 0, 0, 7, 7 }, { 0, 193, 7, 7 } },    Piece { { 0, 0, 7, 7 }, { 293, 193, 7, 7 } } };
    EXPECT_EQ (pieces, expected);
}

// Corners are 10 square and start 6 pixels outside the rectangle, so they reach 4 into it. Edges
// are 4 thick, lie just outside it and run from 4 pixels after one end to 4 before the other: 100
// - 8 = 92 and 50 - 8 = 42.
TEST (FeelAndLook, ThinFramePiecesHugTheRectangleAndSkipEdgesThatDoNotFit)
{
    const R corner (0, 0, 10, 10), horizontal (0, 0, 267, 4), vertical (0, 0, 4, 425);
    const auto plan = FeelAndLook::thinFramePlan (10, 20, 100, 50);
    // These corners go clockwise from the top left, so bottom right comes before bottom left,
    // unlike in the panel frame.
    const std::array<Piece, 4> corners { Piece { corner, { 4, 14, 10, 10 } }, Piece { corner, { 106, 14, 10, 10 } },
                                         Piece { corner, { 106, 66, 10, 10 } }, Piece { corner, { 4, 66, 10, 10 } } };
    EXPECT_EQ (plan.corners, corners);
    using E = std::pair<FeelAndLook::ThinEdge, Piece>;
    const std::vector<E> edges { { FeelAndLook::thinTop, { horizontal, { 14, 16, 92, 4 } } },
                                 { FeelAndLook::thinBottom, { horizontal, { 14, 70, 92, 4 } } },
                                 { FeelAndLook::thinLeft, { vertical, { 6, 24, 4, 42 } } },
                                 { FeelAndLook::thinRight, { vertical, { 110, 24, 4, 42 } } } };
    EXPECT_EQ (plan.edges, edges);

    // Under 8 pixels the corners meet: the edges of that direction are left out.
    EXPECT_TRUE (FeelAndLook::thinFramePlan (0, 0, 8, 8).edges.empty());
    // At exactly 8 the length left for an edge is 0, and below that it would be negative; both
    // cases must give no edges while the plan is still made.
    EXPECT_TRUE (FeelAndLook::thinFramePlan (0, 0, 3, 2).edges.empty());
    const auto wideFlat = FeelAndLook::thinFramePlan (0, 0, 9, 5);
    // ASSERT rather than EXPECT, because the lines after it index into the edges and must not run
    // on a shorter list.
    ASSERT_EQ (wideFlat.edges.size(), 2u);
    // 9 wide leaves a single pixel, 9 - 8 = 1, for the horizontal edges; 5 high leaves nothing for
    // the vertical ones.
    EXPECT_EQ (wideFlat.edges[0].second.destination, R (4, -4, 1, 4));
    EXPECT_EQ (wideFlat.edges[1].first, FeelAndLook::thinBottom);
    const auto tallNarrow = FeelAndLook::thinFramePlan (0, 0, 7, 30);
    ASSERT_EQ (tallNarrow.edges.size(), 2u);
    EXPECT_EQ (tallNarrow.edges[0].first, FeelAndLook::thinLeft);
}

TEST (FeelAndLook, ComposesEdgesCornersBandAndOverlayFromItsPieces)
{
    FeelAndLook::PanelPieces pieces;
    // Eight different colours, so that one pixel tells which piece was painted there.
    const juce::uint32 colours[] = { 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0xFF00FFFF, 0xFFFF00FF, 0xFF808080, 0xFF404040 };
    // The sizes equal the source rectangles of panelFramePieces in the same order; a smaller image
    // would be read past its border.
    const std::array<std::pair<int, int>, 8> sizes { { { 50, 7 }, { 50, 7 }, { 7, 50 }, { 7, 50 }, { 7, 7 }, { 7, 7 }, { 7, 7 }, { 7, 7 } } };
    for (size_t i = 0; i < 8; ++i)
        pieces.frame[i] = solid (sizes[i].first, sizes[i].second, colours[i]);
    pieces.band = solid (1009, 114, 0xFFFF8000);
    pieces.overlay = solid (953, 253, 0xFFFFFFFF);

    // Opacity 0 keeps the overlay out, so the checks below see the pieces' pure colours.
    const auto plain = composedPanel (pieces, 300, 200, juce::Colours::black, true, 0.0f);
    EXPECT_EQ (plain.getPixelAt (150, 1).getARGB(), 0xFFFF0000u);   // top edge
    EXPECT_EQ (plain.getPixelAt (150, 198).getARGB(), 0xFF00FF00u); // bottom edge
    EXPECT_EQ (plain.getPixelAt (1, 100).getARGB(), 0xFF0000FFu);   // left edge
    EXPECT_EQ (plain.getPixelAt (298, 100).getARGB(), 0xFFFFFF00u); // right edge
    EXPECT_EQ (plain.getPixelAt (2, 2).getARGB(), 0xFF00FFFFu);     // corners
    EXPECT_EQ (plain.getPixelAt (297, 2).getARGB(), 0xFFFF00FFu);
    EXPECT_EQ (plain.getPixelAt (2, 197).getARGB(), 0xFF808080u);
    EXPECT_EQ (plain.getPixelAt (297, 197).getARGB(), 0xFF404040u);
    // This pixel also belongs to the 7-pixel corner, so it shows that the band is painted over the
    // frame and leaves only the frame's outer 5 pixels to be seen.
    EXPECT_EQ (plain.getPixelAt (5, 5).getARGB(), 0xFFFF8000u);     // band, inside the 5-pixel inset
    EXPECT_EQ (plain.getPixelAt (150, 194).getARGB(), 0xFFFF8000u);
    EXPECT_EQ (plain.getPixelAt (150, 195).getARGB(), 0xFF00FF00u); // the band stops 5 above the bottom

    // The overlay at the given opacity over everything.
    const auto overlaid = composedPanel (pieces, 300, 200, juce::Colours::black, true, 0.5f);
    // Half white over the band's 0xFF8000 keeps red at 255, lifts green from 128 to about 191 and
    // blue from 0 to about 128. The tolerances allow for rounding.
    const auto band = overlaid.getPixelAt (150, 100);
    EXPECT_NEAR (band.getRed(), 255, 1);
    EXPECT_NEAR (band.getGreen(), (0x80 + 0xFF) / 2, 2);
    EXPECT_NEAR (band.getBlue(), 0x80, 2);
    // The same blend on the red top edge lifts its green from 0 to about 128, so the overlay
    // covers the frame as well as the band.
    const auto edge = overlaid.getPixelAt (150, 1);
    EXPECT_NEAR (edge.getGreen(), 0x80, 2);

    // A panel a little taller than one row: the first row does not cover the bottom edge.
    const auto justOverOneRow = composedPanel (pieces, 300, 118, juce::Colours::black, true, 0.0f);
    // At 118 high the bottom edge fills rows 111 to 117 and the inset ends at 113, so row 114 is
    // the second one in which the edge must show.
    EXPECT_EQ (justOverOneRow.getPixelAt (150, 114).getARGB(), 0xFF00FF00u);

    // The dark panel: the frame over 0xFF161616, no band.
    const auto dark = composedPanel (pieces, 300, 200, juce::Colour (0xFF161616), false, 0.0f);
    EXPECT_EQ (dark.getPixelAt (150, 100).getARGB(), 0xFF161616u);
    EXPECT_EQ (dark.getPixelAt (150, 1).getARGB(), 0xFFFF0000u);
    // Too small for a band or even a frame: no negative sizes, an image all the same.
    for (auto [w, h] : { std::pair { 9, 9 }, { 1, 1 }, { 5, 300 } })
        EXPECT_TRUE (composedPanel (pieces, w, h, juce::Colours::black, true, 1.0f).isValid());
}

TEST (FeelAndLook, DecodesEachFrameSetOnTheFirstCallOfItsPainter)
{
    releaseSkinImages();
    FeelAndLook look;
    // The page plate is there as soon as the look is built, whereas the frame sets wait for their
    // painters.
    EXPECT_TRUE (look.pagePlate.isValid());
    EXPECT_FALSE (look.isFramedPanelSetLoaded());
    EXPECT_FALSE (look.isThinFrameSetLoaded());
    EXPECT_FALSE (isCached (VX9Resources::PanelBand_png));
    EXPECT_FALSE (isCached (VX9Resources::PanelOverlay_png));
    EXPECT_FALSE (isCached (VX9Resources::ThinEdgeTop_png));

    juce::Image image (juce::Image::ARGB, 400, 300, true);
    juce::Graphics g (image);
    look.drawDarkFramedPanel (g, 0, 0, 200, 100);
    // The flag speaks for the frame pieces alone: it turns true here although the band is still
    // undecoded.
    EXPECT_TRUE (look.isFramedPanelSetLoaded());
    EXPECT_FALSE (isCached (VX9Resources::PanelBand_png)) << "the dark panel has no band";
    EXPECT_FALSE (look.isThinFrameSetLoaded());
    EXPECT_FALSE (isCached (VX9Resources::ThinEdgeTop_png));

    // The thin frame has a set of its own, loaded by its own painter whatever the framed panel has
    // loaded.
    look.drawThinFrame (g, 20, 20, 100, 60);
    EXPECT_TRUE (look.isThinFrameSetLoaded());
    EXPECT_TRUE (isCached (VX9Resources::ThinEdgeTop_png));
}

// Painted straight into a face, the dark panel looks as its kept picture drawn there does,
// at an offset and under a clip that cuts it.
TEST (FeelAndLook, TheDarkPanelPaintedInPlaceLooksAsItsKeptPicture)
{
    FeelAndLook look;
    juce::Image kept (juce::Image::RGB, 400, 300, true), inPlace (juce::Image::RGB, 400, 300, true);
    for (auto* image : { &kept, &inPlace })
    {
        juce::Graphics g (*image);
        // A ground unlike the panel's colours makes untouched pixels recognisable in the last two
        // checks.
        g.fillAll (juce::Colour (0xFF3050A0));
        g.reduceClipRegion (0, 0, 300, 250);
        if (image == &kept)
            look.drawDarkFramedPanel (g, 20, 30, 320, 200);
        else
            look.paintDarkFramedPanel (g, 20, 30, 320, 200);
    }
    // Where the clip cuts a stretched edge, its resampling starts there and rounds a step or
    // two apart; a face composes the panel whole.
    EXPECT_LE (largestPixelDifference (kept, inPlace), 2);
    EXPECT_EQ (inPlace.getPixelAt (100, 100).getARGB(), FeelAndLook::darkPanelColour);
    EXPECT_EQ (inPlace.getPixelAt (10, 100).getARGB(), 0xFF3050A0u) << "nothing outside the panel";
    // x = 320 lies inside the panel, which spans 20 to 339, but beyond the clip, which ends at
    // 300.
    EXPECT_EQ (inPlace.getPixelAt (320, 100).getARGB(), 0xFF3050A0u) << "nothing outside the clip";
}

// Pages let their panels go when they hide, so the look keeps the band and the overlay once
// decoded: a page-sized panel composed again decodes nothing and looks the same; a panel
// the size of the hub's bar is kept.
TEST (FeelAndLook, KeepsTheBandAndOverlaySoThatAPanelLetGoIsComposedAgainTheSame)
{
    releaseSkinImages();
    FeelAndLook look;
    juce::Image image (juce::Image::RGB, 600, 400, true);
    juce::Graphics g (image);
    look.drawFramedPanel (g, 600, 400, juce::Colour (0x80000000));
    // A juce::Image copied by value shares its pixels, so the clear and the second drawing would
    // change it too; createCopy gives the first result pixels of its own.
    const auto composed = image.createCopy();
    EXPECT_TRUE (look.getPanelBand().isValid());

    // With the unused images gone, whatever is still cached must be held by someone, which the
    // next check relies on.
    juce::ImageCache::releaseUnusedImages();
    EXPECT_TRUE (isCached (VX9Resources::PanelOverlay_png)) << "held by the look";
    // Drops the composed panel, so that the next call has to build it from the band and the
    // overlay instead of drawing a kept picture.
    look.releasePagePanels();
    // Wiping the image first makes sure that the comparison sees the second drawing and not what
    // remains of the first.
    image.clear (image.getBounds());
    look.drawFramedPanel (g, 600, 400, juce::Colour (0x80000000));
    int differing = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 600; ++x)
            differing += image.getPixelAt (x, y) != composed.getPixelAt (x, y) ? 1 : 0;
    EXPECT_EQ (differing, 0);
}

// Both holders must be usable through the link state right after it is built, with nothing more
// decoded than was asked for.
TEST (FeelAndLook, TheLinkStateHoldsBothHoldersWithTheFrameSetsStillUnloaded)
{
    releaseSkinImages();
    MidiCntrState state;
    // Building the link state decodes none of the shared control images.
    EXPECT_FALSE (isCached (VX9Resources::KnobStrip_png));
    EXPECT_FALSE (isCached (VX9Resources::FieldFace_png));
    EXPECT_TRUE (state.imageHolder.knobStrip().isValid());
    EXPECT_TRUE (state.frameLook.pagePlate.isValid());
    // Neither building the state nor reading the two images above may load a frame set.
    EXPECT_FALSE (state.frameLook.isFramedPanelSetLoaded());
    EXPECT_FALSE (state.frameLook.isThinFrameSetLoaded());
    state.saveStateAndClosePorts();
}

TEST (FeelAndLook, FramedPanelDrawsTheOverlayAtTheColoursOpacityAndRepeatsItsPixels)
{
    FeelAndLook look;
    auto paint = [&look] (juce::Colour colour) {
        juce::Image image (juce::Image::ARGB, 400, 300, true);
        juce::Graphics g (image);
        look.drawFramedPanel (g, 400, 300, colour);
        return image;
    };
    const auto opaque = paint (juce::Colours::black), again = paint (juce::Colours::black);
    // Alpha 0 leaves the overlay out, which gives the picture to compare the opaque one with.
    const auto none = paint (juce::Colours::transparentBlack);
    int differing = 0;
    // Every third pixel both ways gives 100 * 134 = 13400 samples, so the bound of 100 further
    // down asks for less than one percent to differ.
    for (int y = 0; y < 300; y += 3)
        for (int x = 0; x < 400; x += 3)
        {
            // ASSERT ends the test at the first mismatch instead of reporting thousands of pixels.
            ASSERT_EQ (opaque.getPixelAt (x, y), again.getPixelAt (x, y));
            differing += opaque.getPixelAt (x, y) != none.getPixelAt (x, y) ? 1 : 0;
        }
    EXPECT_GT (differing, 100); // the overlay's shading shows at full opacity only
    // The image began transparent, so full alpha in the middle shows that the panel itself covers
    // it.
    EXPECT_EQ (opaque.getPixelAt (200, 150).getAlpha(), 255);
}

// The caps are 12 wide and hang 12 pixels below the bar, which fills the gap between them: 200 -
// 24 = 176. The text area spans the whole width, caps included.
TEST (HeaderLabel, PlacesCapsBarOutlineAndText)
{
    const auto g = headerLabelGeometry (20, 30, 200);
    EXPECT_EQ (g.leftCap, R (20, 30, 12, 26));
    EXPECT_EQ (g.rightCap, R (208, 30, 12, 26));
    EXPECT_EQ (g.bar, R (32, 30, 176, 14));
    // The outline starts at the label's own corner and is 210 high, far below the bar, so the
    // 60-pixel image further down shows only its upper part.
    EXPECT_EQ (g.outline, juce::Rectangle<float> (20.0f, 30.0f, 200.0f, 210.0f));
    EXPECT_EQ (g.textArea, R (20, 30, 200, 14));
    // 20 - 24 is below zero, and the bar must then count as empty rather than be drawn backwards.
    EXPECT_TRUE (headerLabelGeometry (0, 0, 20).bar.isEmpty()); // narrower than its caps

    juce::Image image (juce::Image::ARGB, 240, 60, true);
    {
        juce::Graphics gr (image);
        drawHeaderLabel (gr, 20, 10, 200, {});
    }
    EXPECT_EQ (image.getPixelAt (120, 16).getARGB(), 0xFFA8A8A8u); // the bar
    EXPECT_EQ (image.getPixelAt (25, 16).getARGB(), 0xFFA8A8A8u);  // the left cap continues it
    EXPECT_EQ (image.getPixelAt (214, 16).getARGB(), 0xFFA8A8A8u); // and the right one
    // The stroke reaches from 19.05 to 20.95 and so covers 95 percent of column 20. An opaque
    // colour then gives an alpha of about 242, above the 0xE0 asked for.
    const auto side = image.getPixelAt (20, 50); // the outline's side, 1.9 wide across x = 20
    EXPECT_NEAR (side.getRed(), 0xB1, 2);
    EXPECT_NEAR (side.getBlue(), 0xB1, 2);
    EXPECT_GT (side.getAlpha(), 0xE0);
}

namespace
{
// An opaque ground turns differences in the pieces' half-transparent borders into differences of
// colour, as on a real face.
juce::Image backdrop (int w, int h)
{
    juce::Image image (juce::Image::ARGB, w, h, false);
    image.clear (image.getBounds(), juce::Colour (0xFF2A2D31));
    return image;
}
} // namespace

TEST (WynResor, ScaledPiecesLookAsIfDrawnInPlace)
{
    WynResor resor;
    auto viaPainter = backdrop (200, 120), inPlace = backdrop (200, 120), scratch = backdrop (200, 120);
    for (int pass = 0; pass < 2; ++pass) // the first pass makes the scaled pictures, the second only draws them
    {
        // The first pass goes to a scratch image that is never compared; the compared one is
        // painted from the pictures that pass left behind.
        auto& target = pass == 0 ? scratch : viaPainter;
        juce::Graphics g (target);
        resor.drawKnob (g, 3, 15, 27, false, 1.5f);
        resor.drawKnob (g, 60, 15, 54, true, 1.5f);
        resor.drawBadge (g, 20, 55, true, 1.5f);
    }
    {
        juce::Graphics g (inPlace);
        // Reference drawing: the source rectangle is scaled by the framework straight into its
        // place, with no scaled picture in between.
        auto direct = [&g] (const juce::Image& image, R from, R to) {
            g.drawImage (image, to.getX(), to.getY(), to.getWidth(), to.getHeight(), from.getX(), from.getY(), from.getWidth(), from.getHeight());
        };
        for (auto [x, frame, second] : { std::tuple { 3, 27, false }, { 60, 54, true } })
        {
            // Takes the placement from the same function the first test checks, so a difference
            // found here comes from the scaling and not from the geometry.
            const auto p = WynResor::knobPlacement (x, 15, frame, 1.5f);
            direct (resor.knobBase(), p.baseSource, p.baseDestination);
            // The true passed to drawKnob above selects the centre strip; this choice has to
            // mirror it.
            direct (second ? resor.knobStripCentre() : resor.knobStrip(), p.frameSource, p.frameDestination);
        }
        const auto b = WynResor::badgePlacement (20, 55, true, 1.5f);
        g.setColour (juce::Colour (WynResor::badgeColour));
        // The badge goes down before the thumb, which is drawn over it; the other order would hide
        // part of the thumb.
        g.fillRoundedRectangle (b.badge, b.corner);
        direct (resor.faderThumb(), { 0, 0, 36, 13 }, b.thumbDestination);
    }
    EXPECT_LE (largestPixelDifference (viaPainter, inPlace), 2);
}

TEST (FeelAndLook, ThinFrameLooksAsIfItsPiecesWereDrawnInPlace)
{
    FeelAndLook look;
    auto viaPainter = backdrop (300, 200), inPlace = backdrop (300, 200), scratch = backdrop (300, 200);
    for (int pass = 0; pass < 2; ++pass) // the first pass makes the stretched edges, the second only draws them
    {
        juce::Graphics g (pass == 0 ? scratch : viaPainter);
        look.drawThinFrame (g, 20, 30, 231, 117);
        // 5 pixels wide is under the limit of 8, so this frame has only its left and right edges,
        // and its corners overlap (264 to 273 and 271 to 280).
        look.drawThinFrame (g, 270, 20, 5, 150);
    }
    // Read by the index of plan.corners, so the names must stay in the plan's clockwise order.
    const char* corners[] = { "ThinCornerTopLeft_png", "ThinCornerTopRight_png", "ThinCornerBottomRight_png", "ThinCornerBottomLeft_png" };
    // Indexed by the ThinEdge value itself, so this order has to follow the enum: top, bottom,
    // left, right.
    const char* edges[] = { "ThinEdgeTop_png", "ThinEdgeBottom_png", "ThinEdgeLeft_png", "ThinEdgeRight_png" };
    auto image = [] (const char* name) {
        int size = 0;
        const auto* data = VX9Resources::getNamedResource (name, size);
        return juce::ImageCache::getFromMemory (data, size);
    };
    {
        juce::Graphics g (inPlace);
        auto direct = [&g] (const juce::Image& i, const Piece& p) {
            g.drawImage (i, p.destination.getX(), p.destination.getY(), p.destination.getWidth(), p.destination.getHeight(),
                         p.source.getX(), p.source.getY(), p.source.getWidth(), p.source.getHeight());
        };
        for (auto [x, y, w, h] : { std::tuple { 20, 30, 231, 117 }, { 270, 20, 5, 150 } })
        {
            const auto plan = FeelAndLook::thinFramePlan (x, y, w, h);
            // Corners first, in plan order, then the edges. Where the corners of the narrow frame
            // overlap, the order decides which pixel stays on top.
            for (size_t i = 0; i < 4; ++i)
                direct (image (corners[i]), plan.corners[i]);
            for (const auto& [which, piece] : plan.edges)
                direct (image (edges[which]), piece);
        }
    }
    EXPECT_LE (largestPixelDifference (viaPainter, inPlace), 2);
}
