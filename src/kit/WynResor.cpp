#include "WynResor.h"

#include "VX9Resources.h"

namespace
{
juce::Image load (const char* data, int size)
{
    return juce::ImageCache::getFromMemory (data, size);
}
} // namespace

WynResor::WynResor()
    : wideBand (load (VX9Resources::WideBand_png, VX9Resources::WideBand_pngSize)),
      fieldFace (load (VX9Resources::FieldFace_png, VX9Resources::FieldFace_pngSize)),
      fieldEnd (load (VX9Resources::FieldEnd_png, VX9Resources::FieldEnd_pngSize)),
      fieldPiece (load (VX9Resources::FieldPiece_png, VX9Resources::FieldPiece_pngSize)),
      knobStrip (load (VX9Resources::KnobStrip_png, VX9Resources::KnobStrip_pngSize)),
      knobStripCentre (load (VX9Resources::KnobStripCentre_png, VX9Resources::KnobStripCentre_pngSize)),
      knobBase (load (VX9Resources::KnobBase_png, VX9Resources::KnobBase_pngSize)),
      faderThumb (load (VX9Resources::FaderThumb_png, VX9Resources::FaderThumb_pngSize)),
      tallPieceLeft (load (VX9Resources::TallPieceLeft_png, VX9Resources::TallPieceLeft_pngSize)),
      tallPieceRight (load (VX9Resources::TallPieceRight_png, VX9Resources::TallPieceRight_pngSize)),
      narrowPieceLeft (load (VX9Resources::NarrowPieceLeft_png, VX9Resources::NarrowPieceLeft_pngSize)),
      narrowPieceRight (load (VX9Resources::NarrowPieceRight_png, VX9Resources::NarrowPieceRight_pngSize))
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
    const auto& strip = secondStrip ? knobStripCentre : knobStrip;
    g.drawImage (knobBase, p.baseDestination.getX(), p.baseDestination.getY(), p.baseDestination.getWidth(), p.baseDestination.getHeight(),
                 p.baseSource.getX(), p.baseSource.getY(), p.baseSource.getWidth(), p.baseSource.getHeight());
    g.drawImage (strip, p.frameDestination.getX(), p.frameDestination.getY(), p.frameDestination.getWidth(), p.frameDestination.getHeight(),
                 p.frameSource.getX(), p.frameSource.getY(), p.frameSource.getWidth(), p.frameSource.getHeight());
}

void WynResor::drawBadge (juce::Graphics& g, int x, int y, bool pressed, float scale) const
{
    const auto p = badgePlacement (x, y, pressed, scale);
    g.setColour (juce::Colour (badgeColour));
    g.fillRoundedRectangle (p.badge, p.corner);
    g.drawImage (faderThumb, p.thumbDestination.getX(), p.thumbDestination.getY(), p.thumbDestination.getWidth(), p.thumbDestination.getHeight(),
                 0, 0, faderThumb.getWidth(), faderThumb.getHeight());
}
