// The skin table rows of the shared images, the frame pieces and the header caps.
#include "SkinTables.h"
#include "kit/FeelAndLook.h"
#include "kit/WynResor.h"

namespace
{
// Each row holds a resource name, then the width and height in pixels. Code that uses fixed source
// numbers relies on these sizes: the page plate cell reads 154 x 59, and the two lamp rectangles
// below split the 18 pixel width of ButtonLamp_png into halves. A picture exported at another size
// needs both its row and such numbers changed.
const SkinSizeRegistrar baseSkinSizes {
    { "WideBand_png", 1440, 78 },       { "FieldFace_png", 200, 22 },      { "FieldEnd_png", 14, 22 },
    { "FieldPiece_png", 113, 17 },      { "KnobStrip_png", 2584, 46 },     { "KnobStripCentre_png", 2584, 46 },
    { "KnobBase_png", 48, 48 },         { "FaderThumb_png", 36, 13 },      { "TallPieceLeft_png", 25, 152 },
    { "TallPieceRight_png", 25, 152 },  { "NarrowPieceLeft_png", 16, 100 }, { "NarrowPieceRight_png", 16, 100 },
    { "PagePlate_png", 154, 59 },       { "PanelBand_png", 1009, 114 },    { "PanelOverlay_png", 953, 253 },
    { "PanelEdgeTop_png", 50, 7 },      { "PanelEdgeBottom_png", 50, 7 },  { "PanelEdgeLeft_png", 7, 50 },
    { "PanelEdgeRight_png", 7, 50 },    { "PanelCornerTopLeft_png", 7, 7 }, { "PanelCornerTopRight_png", 7, 7 },
    { "PanelCornerBottomLeft_png", 7, 7 }, { "PanelCornerBottomRight_png", 7, 7 },
    { "PanelSunkenTopLeft_png", 7, 7 }, { "PanelSunkenTopRight_png", 7, 7 }, { "PanelSunkenBottomLeft_png", 7, 7 },
    { "PanelSunkenBottomRight_png", 7, 7 },
    { "ThinCornerTopLeft_png", 10, 10 }, { "ThinCornerTopRight_png", 10, 10 }, { "ThinCornerBottomRight_png", 10, 10 },
    { "ThinCornerBottomLeft_png", 10, 10 }, { "ThinEdgeTop_png", 267, 4 },  { "ThinEdgeBottom_png", 267, 4 },
    { "ThinEdgeLeft_png", 4, 425 },     { "ThinEdgeRight_png", 4, 425 },
    { "HeaderCapLeft_png", 12, 26 },    { "HeaderCapRight_png", 12, 26 },   { "ButtonLamp_png", 18, 9 },
};

// Knob rectangles are asked of WynResor::knobPlacement, so a change to that calculation reaches
// these rows by itself. The badge and lamp rectangles are typed in and must be kept in step with
// their painters by hand.
const SourceRectRegistrar knobAndBadgeRects ([] {
    std::vector<SourceRectRow> rows;
    // The upper bound is inclusive: 55 frames at two scales with three rows each give 330 rows.
    // The last frame matters most, as it lies nearest the strip's right end.
    for (int frame = 0; frame <= 54; ++frame)
        for (float scale : { 1.0f, 1.5f })
        {
            const auto p = WynResor::knobPlacement (0, 0, frame, scale);
            rows.push_back ({ "KnobStrip_png", "knob frame " + juce::String (frame), p.frameSource });
            // Both strips can share one source rectangle because they are listed with the same
            // size, 2584 x 46.
            rows.push_back ({ "KnobStripCentre_png", "centre knob frame " + juce::String (frame), p.frameSource });
            rows.push_back ({ "KnobBase_png", "knob base", p.baseSource });
        }
    rows.push_back ({ "FaderThumb_png", "badge thumb", { 0, 0, 36, 13 } });
    rows.push_back ({ "ButtonLamp_png", "button lamp, unlit", { 0, 0, 9, 9 } });
    // The lit lamp starts at x 9, right where the unlit one ends, and ends at 18, the picture's
    // full width.
    rows.push_back ({ "ButtonLamp_png", "button lamp, lit", { 9, 0, 9, 9 } });
    return rows;
});

const SourceRectRegistrar panelPieceRects ([] {
    std::vector<SourceRectRow> rows;
    // The order must match that of panelFramePieces, since piece i is paired with name i: four
    // edges, then four corners. The array has eight names and no bounds check, so a ninth piece
    // would read past its end.
    const char* frameImages[] = { "PanelEdgeTop_png", "PanelEdgeBottom_png", "PanelEdgeLeft_png", "PanelEdgeRight_png",
                                  "PanelCornerTopLeft_png", "PanelCornerTopRight_png", "PanelCornerBottomLeft_png",
                                  "PanelCornerBottomRight_png" };
    // The 12 x 12 panel is the tight case: two 7 pixel corners side by side need 14, more than it
    // has.
    for (auto [w, h] : { std::pair { 1024, 798 }, { 12, 12 }, { 1500, 1200 } })
    {
        const auto frame = FeelAndLook::panelFramePieces (w, h);
        for (size_t i = 0; i < frame.size(); ++i)
            rows.push_back ({ frameImages[i], "panel frame", frame[i].source });
    }
    // Thirty sizes in all. Heights 113 and 114 stand just below and exactly at the band picture's
    // 114 rows, and a width of 1500 exceeds its 1009 columns, so the plan is tried on both sides
    // of the picture's limits.
    for (int w : { 11, 300, 1019, 1020, 1500 })
        for (int h : { 11, 60, 113, 114, 200, 1200 })
            for (const auto& row : FeelAndLook::bandPlan (w, h))
                rows.push_back ({ "PanelBand_png", "band row of " + juce::String (w) + " x " + juce::String (h), row.source });
    rows.push_back ({ "PanelOverlay_png", "overlay", { 0, 0, 953, 253 } });

    // These corners run clockwise, with bottom right before bottom left, unlike the panel corners
    // above. The order has to follow plan.corners, which is matched by index.
    const char* thinCorners[] = { "ThinCornerTopLeft_png", "ThinCornerTopRight_png", "ThinCornerBottomRight_png", "ThinCornerBottomLeft_png" };
    const char* thinEdges[] = { "ThinEdgeTop_png", "ThinEdgeBottom_png", "ThinEdgeLeft_png", "ThinEdgeRight_png" };
    const auto plan = FeelAndLook::thinFramePlan (10, 10, 200, 100);
    for (size_t i = 0; i < plan.corners.size(); ++i)
        rows.push_back ({ thinCorners[i], "thin corner", plan.corners[i].source });
    // Each edge carries its own index into thinEdges, so the name does not depend on its place in
    // the list; the index must stay within 0 to 3.
    for (const auto& [which, piece] : plan.edges)
        rows.push_back ({ thinEdges[which], "thin edge", piece.source });
    return rows;
});
} // namespace
