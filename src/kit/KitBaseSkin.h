#pragma once

/** The numbers that the skin generator and the kit's base painters share: image sizes,
    knob frames and the knob face's proportions. Header-only, with no framework types, so
    that the generator (which does not link the kit) can include it. */
namespace KitBaseSkin
{
/** The palette's text colours (ARGB): the main one, and the secondary one for texts that
    stand beside a main one, readable on the dark surfaces. */
constexpr unsigned int primaryTextColour = 0xFFFFFFFFu;
constexpr unsigned int secondaryTextColour = 0xFFC8CDD4u;

// The shared images of WynResor.
constexpr int wideBandWidth = 1440, wideBandHeight = 78;
constexpr int fieldFaceWidth = 200, fieldFaceHeight = 22;
constexpr int fieldEndWidth = 14, fieldEndHeight = 22;
constexpr int fieldPieceWidth = 113, fieldPieceHeight = 17;
/** Rows of the field pictures that the value fields show; the rows below are the lip. */
constexpr int fieldShownRows = 18;

constexpr int knobFrameSize = 46;
constexpr int knobFramePitch = 47;
constexpr int knobFrameCount = 55;
constexpr int knobStripWidth = knobFramePitch * (knobFrameCount - 1) + knobFrameSize;
constexpr int knobStripHeight = knobFrameSize;
/** The pointer's sweep: frame i points at sweepStart + sweepRange * i / (frameCount - 1)
    degrees, clockwise from straight up. */
constexpr double knobSweepStartDegrees = -150.0;
constexpr double knobSweepRangeDegrees = 300.0;
/** The knob face within a frame, from the frame's centre. */
constexpr double knobCapRadius = 14.5;
constexpr double knobTrackInnerRadius = 17.0;
constexpr double knobTrackOuterRadius = 22.0;

constexpr int knobBaseSize = 48;
/** Where the knob sits over its base: the base is drawn this far right of the frame and
    the frame this far above the base. */
constexpr int knobBaseOffsetX = 10;
constexpr int knobFrameLift = 14;

constexpr int faderThumbWidth = 36, faderThumbHeight = 13;
constexpr int tallPieceWidth = 25, tallPieceHeight = 152;
constexpr int narrowPieceWidth = 16, narrowPieceHeight = 100;

// The pieces of FeelAndLook.
constexpr int pagePlateWidth = 154, pagePlateHeight = 59;
constexpr int panelBandWidth = 1009, panelBandHeight = 114;
constexpr int panelOverlayWidth = 953, panelOverlayHeight = 253;
constexpr int panelEdgeLength = 50, panelEdgeThickness = 7;
constexpr int panelCornerSize = 7;
/** The band's inset from the panel's sides. */
constexpr int panelBandInset = 5;
constexpr int thinCornerSize = 10;
constexpr int thinEdgeLength = 267, thinEdgeThickness = 4;
constexpr int thinEdgeTallLength = 425;
/** A thin frame's corner starts this far outside the framed rectangle's corner. */
constexpr int thinCornerOutset = 6;

// The header label's own end caps.
constexpr int headerCapWidth = 12, headerCapHeight = 26;
constexpr int headerBarHeight = 14;

// The push button's indicator lamp: two frames side by side, unlit then lit.
constexpr int buttonLampSize = 9;
constexpr int buttonLampStripWidth = buttonLampSize * 2;
/** The lamp's right edge stands this far inside the button's box. */
constexpr int buttonLampInset = 6;

inline double knobAngleDegrees (int frame)
{
    return knobSweepStartDegrees + knobSweepRangeDegrees * frame / (knobFrameCount - 1);
}
} // namespace KitBaseSkin
