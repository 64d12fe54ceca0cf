/*
 * Composes the framed panels and thin frames from small skin images. Static plan functions turn a
 * size into pairs of source and destination rectangles, and the painters draw images by the same
 * index, so the image arrays and the plans must keep one order. The draw functions for panels go
 * through the picture cache, while their paint twins write straight into the caller's Graphics;
 * both end in paintPanel, which lays the overlay over what paintPanelUnder draws. Image sets load
 * on first need, so each painter calls its loader before it touches them.
 */
#include "FeelAndLook.h"

#include "KitBaseSkin.h"
#include "KitPaintCache.h"
#include "StretchedOverlay.h"
#include "SkinImage.h"
#include "VX9Resources.h"

namespace
{
constexpr int panelEdge = KitBaseSkin::panelEdgeThickness;
constexpr int bandTileWidth = KitBaseSkin::panelBandWidth, bandTileHeight = KitBaseSkin::panelBandHeight;
constexpr int panelInset = KitBaseSkin::panelBandInset;
constexpr int panelMaxRows = 10;

// Stretches the source part over the destination; a piece with an empty side is skipped.
void drawPanelPiece (juce::Graphics& g, const juce::Image& image, const FeelAndLook::Piece& p)
{
    if (p.destination.isEmpty() || p.source.isEmpty())
        return;
    g.drawImage (image, p.destination.getX(), p.destination.getY(), p.destination.getWidth(), p.destination.getHeight(),
                 p.source.getX(), p.source.getY(), p.source.getWidth(), p.source.getHeight());
}
} // namespace

FeelAndLook::FeelAndLook()
    : pagePlate (loadSkinImage (VX9Resources::PagePlate_png, VX9Resources::PagePlate_pngSize))
{
}

void FeelAndLook::loadFramedPanelSet()
{
    if (framedPanelSetLoaded)
        return;
    using namespace VX9Resources;
    // The order is that of panelFramePieces (top, bottom, left, right, then the corners), because
    // paintPanelUnder pairs image i with piece i.
    panelPieces.frame = { loadSkinImage (PanelEdgeTop_png, PanelEdgeTop_pngSize),
                          loadSkinImage (PanelEdgeBottom_png, PanelEdgeBottom_pngSize),
                          loadSkinImage (PanelEdgeLeft_png, PanelEdgeLeft_pngSize),
                          loadSkinImage (PanelEdgeRight_png, PanelEdgeRight_pngSize),
                          loadSkinImage (PanelCornerTopLeft_png, PanelCornerTopLeft_pngSize),
                          loadSkinImage (PanelCornerTopRight_png, PanelCornerTopRight_pngSize),
                          loadSkinImage (PanelCornerBottomLeft_png, PanelCornerBottomLeft_pngSize),
                          loadSkinImage (PanelCornerBottomRight_png, PanelCornerBottomRight_pngSize) };
    sunkenCorners = { loadSkinImage (PanelSunkenTopLeft_png, PanelSunkenTopLeft_pngSize),
                      loadSkinImage (PanelSunkenTopRight_png, PanelSunkenTopRight_pngSize),
                      loadSkinImage (PanelSunkenBottomLeft_png, PanelSunkenBottomLeft_pngSize),
                      loadSkinImage (PanelSunkenBottomRight_png, PanelSunkenBottomRight_pngSize) };
    framedPanelSetLoaded = true;
}

// Callers run loadFramedPanelSet first: the frame is copied before getPanelBand could load it, and
// would otherwise be empty. Copying is cheap, as juce::Image shares its pixels. The member
// `panelPieces` itself never receives the band or the overlay, which suits the dark panels that
// use neither.
FeelAndLook::PanelPieces FeelAndLook::piecesWithBand()
{
    // Kept once decoded (the band as RGB, a third of the overlay's size): a page's panel is
    // composed again each time the page shows after it let its pictures go.
    auto pieces = panelPieces;
    pieces.band = getPanelBand();
    if (! heldOverlay.isValid())
        heldOverlay = loadSkinImage (VX9Resources::PanelOverlay_png, VX9Resources::PanelOverlay_pngSize);
    pieces.overlay = heldOverlay;
    return pieces;
}

const juce::Image& FeelAndLook::getPanelBand()
{
    loadFramedPanelSet();
    // The opaque decoder is tried first and the ordinary loader only if that gives no valid image.
    // If both fail, the next call tries again.
    if (! heldBand.isValid())
        heldBand = decodeOpaqueImage (VX9Resources::PanelBand_png, (size_t) VX9Resources::PanelBand_pngSize);
    if (! heldBand.isValid())
        heldBand = loadSkinImage (VX9Resources::PanelBand_png, VX9Resources::PanelBand_pngSize);
    return heldBand;
}

const juce::Image& FeelAndLook::getPanelTopEdge()
{
    loadFramedPanelSet();
    return panelPieces.frame[0];
}

void FeelAndLook::loadThinFrameSet()
{
    if (thinFrameSetLoaded)
        return;
    using namespace VX9Resources;
    // Clockwise from the top left, unlike the panel's corners, to match thinFramePlan. The edges
    // below follow the ThinEdge enum, whose values index them.
    thinCorners = { loadSkinImage (ThinCornerTopLeft_png, ThinCornerTopLeft_pngSize),
                    loadSkinImage (ThinCornerTopRight_png, ThinCornerTopRight_pngSize),
                    loadSkinImage (ThinCornerBottomRight_png, ThinCornerBottomRight_pngSize),
                    loadSkinImage (ThinCornerBottomLeft_png, ThinCornerBottomLeft_pngSize) };
    thinEdges = { loadSkinImage (ThinEdgeTop_png, ThinEdgeTop_pngSize),
                  loadSkinImage (ThinEdgeBottom_png, ThinEdgeBottom_pngSize),
                  loadSkinImage (ThinEdgeLeft_png, ThinEdgeLeft_pngSize),
                  loadSkinImage (ThinEdgeRight_png, ThinEdgeRight_pngSize) };
    thinFrameSetLoaded = true;
}

std::array<FeelAndLook::Piece, 8> FeelAndLook::panelFramePieces (int width, int height)
{
    const juce::Rectangle<int> horizontal (0, 0, 50, panelEdge), vertical (0, 0, panelEdge, 50), corner (0, 0, panelEdge, panelEdge);
    // Edges run the full width or height and the corners come last, so that they cover the ends of
    // the stretched edges.
    return { Piece { horizontal, { 0, 0, width, panelEdge } },
             Piece { horizontal, { 0, height - panelEdge, width, panelEdge } },
             Piece { vertical, { 0, 0, panelEdge, height } },
             Piece { vertical, { width - panelEdge, 0, panelEdge, height } },
             Piece { corner, { 0, 0, panelEdge, panelEdge } },
             Piece { corner, { width - panelEdge, 0, panelEdge, panelEdge } },
             Piece { corner, { 0, height - panelEdge, panelEdge, panelEdge } },
             Piece { corner, { width - panelEdge, height - panelEdge, panelEdge, panelEdge } } };
}

juce::Rectangle<int> FeelAndLook::bandArea (int width, int height)
{
    // A 300 x 200 panel gives (5, 5, 290, 190); a side under 10 pixels is held at 0 instead of
    // going negative.
    return { panelInset, panelInset, juce::jmax (0, width - 2 * panelInset), juce::jmax (0, height - 2 * panelInset) };
}

// Stacks full band rows from the top inset, then cuts the remainder to fit. For a height of 300,
// full rows start at 5 and 119, and a piece of 62 rows runs from 233 to 295, which leaves the
// 5-pixel inset free.
std::vector<FeelAndLook::Piece> FeelAndLook::bandPlan (int width, int height)
{
    std::vector<Piece> rows;
    const int drawnWidth = width - 2 * panelInset;
    // A panel inside its own frame has no room for a band.
    if (drawnWidth <= 0 || height - 2 * panelInset <= 0)
        return rows;
    // A narrow panel shows the left part of the band unscaled, a wide one stretches all of it:
    // width 500 takes 490 of 490 columns, width 1210 spreads 1009 columns over 1200.
    const int sourceWidth = juce::jmin (drawnWidth, bandTileWidth);

    // Too low for a full row: one piece from the band's top, 90 rows for a height of 100.
    if (height < bandTileHeight)
    {
        rows.push_back ({ { 0, 0, sourceWidth, height - 2 * panelInset }, { panelInset, panelInset, drawnWidth, height - 2 * panelInset } });
        return rows;
    }
    int y = panelInset;
    for (int row = 1;; ++row)
    {
        rows.push_back ({ { 0, 0, sourceWidth, bandTileHeight }, { panelInset, y, drawnWidth, bandTileHeight } });
        y += bandTileHeight;
        // The cap leaves before the remainder step: ten rows end at y 1145, and a panel of 1155 or
        // more shows its fill from there to the frame.
        if (row == panelMaxRows)
            break;
        // At height 240 the first row ends at 119 and another would leave 7, so the remaining 116
        // rows are split into 114 and 2. At height 118 the remainder is -6 and the loop adds
        // nothing.
        if (height - (y + bandTileHeight) < 10)
        {
            // The rest can be up to 118 rows; more than the band holds continue from its top
            // again, so no source reaches past the band and no gap is left above the edge.
            for (int rest = height - panelInset - y; rest > 0;)
            {
                const int piece = juce::jmin (rest, bandTileHeight);
                rows.push_back ({ { 0, 0, sourceWidth, piece }, { panelInset, y, drawnWidth, piece } });
                y += piece;
                rest -= piece;
            }
            break;
        }
    }
    return rows;
}

// Edges lie wholly outside the rectangle, while corners reach 6 pixels out and 4 in. For (20, 30,
// 100, 50) the top corners start at x 14 and 116, and the top edge fills 24 to 116 between them
// without overlap.
FeelAndLook::ThinFramePlan FeelAndLook::thinFramePlan (int x, int y, int width, int height)
{
    ThinFramePlan plan;
    const juce::Rectangle<int> corner (0, 0, 10, 10), horizontal (0, 0, 267, 4), vertical (0, 0, 4, 425);
    plan.corners = { Piece { corner, { x - 6, y - 6, 10, 10 } },
                     Piece { corner, { x + width - 4, y - 6, 10, 10 } },
                     Piece { corner, { x + width - 4, y + height - 4, 10, 10 } },
                     Piece { corner, { x - 6, y + height - 4, 10, 10 } } };
    // Around a rectangle under 8 pixels the corners meet and no edge fits between them.
    if (width - 8 > 0)
    {
        plan.edges.push_back ({ thinTop, { horizontal, { x + 4, y - 4, width - 8, 4 } } });
        plan.edges.push_back ({ thinBottom, { horizontal, { x + 4, y + height, width - 8, 4 } } });
    }
    if (height - 8 > 0)
    {
        plan.edges.push_back ({ thinLeft, { vertical, { x - 4, y + 4, 4, height - 8 } } });
        plan.edges.push_back ({ thinRight, { vertical, { x + width, y + 4, 4, height - 8 } } });
    }
    return plan;
}

void FeelAndLook::paintPanel (juce::Graphics& g, const PanelPieces& pieces, int width, int height, juce::Colour fill,
                              bool withBand, float overlayOpacity)
{
    const bool overlaid = overlayOpacity > 0.0f && pieces.overlay.isValid();
    // The strip method below works pixel for pixel, so any other scale, or a panel without an
    // overlay, is drawn directly.
    if (! overlaid || ! paintsAtUnitScale (g))
    {
        paintPanelUnder (g, pieces, width, height, fill, withBand);
        if (overlaid)
        {
            g.setOpacity (overlayOpacity);
            g.drawImage (pieces.overlay, 0, 0, width, height, 0, 0, pieces.overlay.getWidth(), pieces.overlay.getHeight());
        }
        return;
    }
    // A strip of rows at a time: the frame and the band painted into it, the overlay blended
    // onto it in place, then copied out; only what the clip shows is made.
    const auto area = g.getClipBounds().getIntersection ({ 0, 0, width, height });
    if (area.isEmpty())
        return;
    StretchedOverlay overlay (pieces.overlay, width, height, area, overlayOpacity);
    constexpr int stripRows = 32;
    // Created uncleared and reused for each strip, so every pass relies on an opaque `fill` to
    // overwrite what the last one left.
    juce::Image strip (juce::Image::RGB, area.getWidth(), juce::jmin (stripRows, area.getHeight()), false, juce::SoftwareImageType());
    for (int top = 0; top < area.getHeight(); top += stripRows)
    {
        // An area 70 rows high is done as 32, 32 and 6; the last pass copies out only its 6 rows.
        const int count = juce::jmin (stripRows, area.getHeight() - top);
        {
            juce::Graphics sg (strip);
            // Shifts panel coordinates into the strip: with the area at y 40 and `top` at 32,
            // panel row 72 lands on strip row 0. This Graphics goes out of scope before blendOnto
            // changes the pixels.
            sg.setOrigin ({ -area.getX(), -(area.getY() + top) });
            paintPanelUnder (sg, pieces, width, height, fill, withBand);
        }
        overlay.blendOnto (strip, top, count);
        g.drawImageAt (count == strip.getHeight() ? strip : strip.getClippedImage ({ 0, 0, area.getWidth(), count }), area.getX(),
                       area.getY() + top);
    }
}

void FeelAndLook::paintPanelUnder (juce::Graphics& g, const PanelPieces& pieces, int width, int height, juce::Colour fill,
                                   bool withBand)
{
    // Fills the clip, which callers keep within the panel.
    g.fillAll (fill);
    const auto frame = panelFramePieces (width, height);
    for (size_t i = 0; i < frame.size(); ++i)
        drawPanelPiece (g, pieces.frame[i], frame[i]);
    if (withBand)
    {
        // A first full row of a panel just taller than one row would reach over the bottom edge.
        juce::Graphics::ScopedSaveState save (g);
        g.reduceClipRegion (bandArea (width, height));
        for (const auto& row : bandPlan (width, height))
            drawPanelPiece (g, pieces.band, row);
    }
}

void FeelAndLook::drawFramedPanel (juce::Graphics& g, int width, int height, juce::Colour colour)
{
    loadFramedPanelSet();
    if (width <= 0 || height <= 0)
        return;
    const int opacity = colour.getAlpha();
    // Painted straight into the kept picture: no second picture of the panel's size to copy.
    g.drawImageAt (panels.get ({ 0, opacity, 0, width, height }, juce::Image::RGB, [&] (juce::Graphics& pg) {
        paintPanel (pg, piecesWithBand(), width, height, juce::Colours::black, true, (float) opacity / 255.0f);
    }), 0, 0);
}

void FeelAndLook::paintFramedPanel (juce::Graphics& g, int width, int height, juce::Colour colour)
{
    loadFramedPanelSet();
    if (width <= 0 || height <= 0)
        return;
    juce::Graphics::ScopedSaveState save (g);
    // Needed because paintPanelUnder fills the whole clip; without it the black would spread over
    // the rest of `g`.
    g.reduceClipRegion (0, 0, width, height);
    paintPanel (g, piecesWithBand(), width, height, juce::Colours::black, true, (float) colour.getAlpha() / 255.0f);
}

void FeelAndLook::drawDarkFramedPanel (juce::Graphics& g, int x, int y, int width, int height)
{
    loadFramedPanelSet();
    if (width <= 0 || height <= 0)
        return;
    // The position is no part of the key, so equal panels at different places share one picture.
    g.drawImageAt (panels.get ({ 1, 0, 0, width, height }, juce::Image::RGB, [&] (juce::Graphics& pg) {
        paintPanel (pg, panelPieces, width, height, juce::Colour (darkPanelColour), false, 0.0f);
    }), x, y);
}

void FeelAndLook::paintDarkFramedPanel (juce::Graphics& g, int x, int y, int width, int height)
{
    loadFramedPanelSet();
    if (width <= 0 || height <= 0)
        return;
    juce::Graphics::ScopedSaveState save (g);
    // The origin moves first because the clip below is given in panel coordinates; in the reverse
    // order it would cut at the wrong place.
    g.setOrigin ({ x, y });
    g.reduceClipRegion (0, 0, width, height);
    paintPanel (g, panelPieces, width, height, juce::Colour (darkPanelColour), false, 0.0f);
}

void FeelAndLook::drawThinFrame (juce::Graphics& g, int x, int y, int width, int height)
{
    loadThinFrameSet();
    const auto plan = thinFramePlan (x, y, width, height);
    for (size_t i = 0; i < plan.corners.size(); ++i)
        drawPanelPiece (g, thinCorners[i], plan.corners[i]);
    // Corners keep their size and are drawn directly; edges are stretched, so they go through the
    // picture cache, with the edge's enum value telling the four apart.
    for (const auto& [which, piece] : plan.edges)
        thinEdgePictures.drawPiece (g, thinEdges[(size_t) which], piece.source, piece.destination, 0, (int) which);
}
