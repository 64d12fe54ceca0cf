#include "WynResor.h"

#include "SkinImage.h"
#include "VX9Resources.h"

WynResor::WynResor()
    : wideBand (loadSkinImage (VX9Resources::WideBand_png, VX9Resources::WideBand_pngSize)),
      fieldFace (loadSkinImage (VX9Resources::FieldFace_png, VX9Resources::FieldFace_pngSize)),
      fieldEnd (loadSkinImage (VX9Resources::FieldEnd_png, VX9Resources::FieldEnd_pngSize)),
      fieldPiece (loadSkinImage (VX9Resources::FieldPiece_png, VX9Resources::FieldPiece_pngSize)),
      knobStrip (loadSkinImage (VX9Resources::KnobStrip_png, VX9Resources::KnobStrip_pngSize)),
      knobStripCentre (loadSkinImage (VX9Resources::KnobStripCentre_png, VX9Resources::KnobStripCentre_pngSize)),
      knobBase (loadSkinImage (VX9Resources::KnobBase_png, VX9Resources::KnobBase_pngSize)),
      faderThumb (loadSkinImage (VX9Resources::FaderThumb_png, VX9Resources::FaderThumb_pngSize)),
      tallPieceLeft (loadSkinImage (VX9Resources::TallPieceLeft_png, VX9Resources::TallPieceLeft_pngSize)),
      tallPieceRight (loadSkinImage (VX9Resources::TallPieceRight_png, VX9Resources::TallPieceRight_pngSize)),
      narrowPieceLeft (loadSkinImage (VX9Resources::NarrowPieceLeft_png, VX9Resources::NarrowPieceLeft_pngSize)),
      narrowPieceRight (loadSkinImage (VX9Resources::NarrowPieceRight_png, VX9Resources::NarrowPieceRight_pngSize))
{
}

WynResor::KnobPlacement WynResor::knobPlacement (int x, int y, int frame, float scale)
{
    KnobPlacement p;
    p.baseSource = { 0, 0, 47, 47 };
    p.baseDestination = { (int) ((float) (x + 10) * scale), (int) ((float) y * scale), (int) (47.0f * scale), (int) (47.0f * scale) };
    p.frameSource = { frame * 47, 0, 46, 46 };
    p.frameDestination = { (int) ((float) x * scale), (int) ((float) y * scale - 14.0f * scale), (int) (46.0f * scale), (int) (46.0f * scale) };
    return p;
}

WynResor::BadgePlacement WynResor::badgePlacement (int x, int y, bool pressed, float scale)
{
    BadgePlacement p;
    p.badge = { (float) (x + 1 + (pressed ? 1 : 0)), (float) y * scale + scale, 38.0f * scale, 15.0f * scale };
    p.corner = 5.0f * scale;
    p.thumbDestination = { x, (int) ((float) y * scale), (int) (36.0f * scale), (int) (13.0f * scale) };
    return p;
}

void WynResor::drawKnob (juce::Graphics& g, int x, int y, int frame, bool secondStrip, float scale) const
{
    const auto p = knobPlacement (x, y, frame, scale);
    scaled.drawPiece (g, knobBase, p.baseSource, p.baseDestination, 0, 0);
    scaled.drawPiece (g, secondStrip ? knobStripCentre : knobStrip, p.frameSource, p.frameDestination, secondStrip ? 2 : 1, frame);
}

void WynResor::drawBadge (juce::Graphics& g, int x, int y, bool pressed, float scale) const
{
    const auto p = badgePlacement (x, y, pressed, scale);
    g.setColour (juce::Colour (badgeColour));
    g.fillRoundedRectangle (p.badge, p.corner);
    scaled.drawPiece (g, faderThumb, faderThumb.getBounds(), p.thumbDestination, 3, 0);
}
