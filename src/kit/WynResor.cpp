/*
 * Serves the skin pictures that several controls share and paints knobs and fader thumbs from
 * them. The constructor only records where each embedded picture lies; an accessor decodes its
 * picture on first use and returns the same stored image afterwards. drawKnob and drawBadge get
 * their rectangles from static functions that touch no state, then paint through one cache of
 * scaled pieces. The slots and that cache change behind const methods, so const here does not mean
 * that two threads may call in at once.
 */
#include "WynResor.h"

#include "SkinImage.h"
#include "VX9Resources.h"

WynResor::WynResor()
    : wideBandSlot { VX9Resources::WideBand_png, VX9Resources::WideBand_pngSize, {} },
      fieldFaceSlot { VX9Resources::FieldFace_png, VX9Resources::FieldFace_pngSize, {} },
      fieldEndSlot { VX9Resources::FieldEnd_png, VX9Resources::FieldEnd_pngSize, {} },
      fieldPieceSlot { VX9Resources::FieldPiece_png, VX9Resources::FieldPiece_pngSize, {} },
      knobStripSlot { VX9Resources::KnobStrip_png, VX9Resources::KnobStrip_pngSize, {} },
      knobStripCentreSlot { VX9Resources::KnobStripCentre_png, VX9Resources::KnobStripCentre_pngSize, {} },
      knobBaseSlot { VX9Resources::KnobBase_png, VX9Resources::KnobBase_pngSize, {} },
      faderThumbSlot { VX9Resources::FaderThumb_png, VX9Resources::FaderThumb_pngSize, {} },
      tallPieceLeftSlot { VX9Resources::TallPieceLeft_png, VX9Resources::TallPieceLeft_pngSize, {} },
      tallPieceRightSlot { VX9Resources::TallPieceRight_png, VX9Resources::TallPieceRight_pngSize, {} },
      narrowPieceLeftSlot { VX9Resources::NarrowPieceLeft_png, VX9Resources::NarrowPieceLeft_pngSize, {} },
      narrowPieceRightSlot { VX9Resources::NarrowPieceRight_png, VX9Resources::NarrowPieceRight_pngSize, {} }
{
}

const juce::Image& WynResor::decoded (Slot& slot) const
{
    // The reference points into the slot, so it holds only as long as this object. A slot whose
    // image is still invalid after loading is tried again at the next request.
    if (! slot.image.isValid())
        slot.image = loadSkinImage (slot.data, slot.size);
    return slot.image;
}

const juce::Image& WynResor::wideBand() const { return decoded (wideBandSlot); }
const juce::Image& WynResor::fieldFace() const { return decoded (fieldFaceSlot); }
const juce::Image& WynResor::fieldEnd() const { return decoded (fieldEndSlot); }
const juce::Image& WynResor::fieldPiece() const { return decoded (fieldPieceSlot); }
const juce::Image& WynResor::knobStrip() const { return decoded (knobStripSlot); }
const juce::Image& WynResor::knobStripCentre() const { return decoded (knobStripCentreSlot); }
const juce::Image& WynResor::knobBase() const { return decoded (knobBaseSlot); }
const juce::Image& WynResor::faderThumb() const { return decoded (faderThumbSlot); }
const juce::Image& WynResor::tallPieceLeft() const { return decoded (tallPieceLeftSlot); }
const juce::Image& WynResor::tallPieceRight() const { return decoded (tallPieceRightSlot); }
const juce::Image& WynResor::narrowPieceLeft() const { return decoded (narrowPieceLeftSlot); }
const juce::Image& WynResor::narrowPieceRight() const { return decoded (narrowPieceRightSlot); }

// The frame starts 10 pixels left of the base and 14 above it, before scaling. For x 20, y 30 and
// scale 1.5 the base goes to (45, 45) at 70 x 70, cut from 70.5, and the frame to (30, 24) at 69 x
// 69.
WynResor::KnobPlacement WynResor::knobPlacement (int x, int y, int frame, float scale)
{
    KnobPlacement p;
    p.baseSource = { 0, 0, 47, 47 };
    p.baseDestination = { (int) ((float) (x + 10) * scale), (int) ((float) y * scale), (int) (47.0f * scale), (int) (47.0f * scale) };
    // The pitch is 47 but only 46 columns are taken, so the column between two frames never shows.
    // Frame 54 covers 2538 up to 2584, the strip's full width.
    p.frameSource = { frame * 47, 0, 46, 46 };
    p.frameDestination = { (int) ((float) x * scale), (int) ((float) y * scale - 14.0f * scale), (int) (46.0f * scale), (int) (46.0f * scale) };
    return p;
}

WynResor::BadgePlacement WynResor::badgePlacement (int x, int y, bool pressed, float scale)
{
    BadgePlacement p;
    // A press moves only the badge, one unscaled pixel to the right; the thumb stays. For x 10, y
    // 20 and scale 2 the badge starts at (11, 42), or (12, 42) when pressed, and the thumb at (10,
    // 40).
    p.badge = { (float) (x + 1 + (pressed ? 1 : 0)), (float) y * scale + scale, 38.0f * scale, 15.0f * scale };
    p.corner = 5.0f * scale;
    p.thumbDestination = { x, (int) ((float) y * scale), (int) (36.0f * scale), (int) (13.0f * scale) };
    return p;
}

void WynResor::drawKnob (juce::Graphics& g, int x, int y, int frame, bool secondStrip, float scale) const
{
    const auto p = knobPlacement (x, y, frame, scale);
    // The base goes first because the frame is painted over it. The last two arguments differ for
    // each piece: 0 for the base, 1 or 2 with the frame number for the strips, 3 for the thumb.
    scaled.drawPiece (g, knobBase(), p.baseSource, p.baseDestination, 0, 0);
    scaled.drawPiece (g, secondStrip ? knobStripCentre() : knobStrip(), p.frameSource, p.frameDestination, secondStrip ? 2 : 1, frame);
}

void WynResor::drawBadge (juce::Graphics& g, int x, int y, bool pressed, float scale) const
{
    const auto p = badgePlacement (x, y, pressed, scale);
    g.setColour (juce::Colour (badgeColour));
    g.fillRoundedRectangle (p.badge, p.corner);
    const auto& thumb = faderThumb();
    scaled.drawPiece (g, thumb, thumb.getBounds(), p.thumbDestination, 3, 0);
}
