#pragma once

/** The numbers that the skin generator and the painters of the big dial, the wheel, the
    level meter and the channel controller strip share. Header-only, with no framework
    types, so that the generator (which does not link the kit) can include it. */
namespace KnobWheelSkin
{
// The big dial: 36 frames of 200 x 200 at a 201-pixel pitch, drawn at half size.
constexpr int dialFrameSize = 200;
constexpr int dialFramePitch = 201;
constexpr int dialFrameCount = 36;
constexpr int dialStripWidth = dialFramePitch * (dialFrameCount - 1) + dialFrameSize;
constexpr int dialStripHeight = dialFrameSize;
/** The dial's steps: a value of 0-35 turns the pointer a full circle, 35 standing on 0. */
constexpr int dialMaximum = 35;
/** The dial's face within a frame, from the frame's centre. */
constexpr double dialRimRadius = 97.0;
constexpr double dialScaleInnerRadius = 80.0;
constexpr double dialCapRadius = 64.0;

/** The value whose pointer strip frame `n` shows: frames 19-35 carry 0-16, frames 1-18
    carry 17-34; frame 0 is never shown and carries 0, as frame 19 does. */
constexpr int dialValueOfStripFrame (int n)
{
    return n >= 19 ? n - 19 : (n >= 1 ? n + 16 : 0);
}

/** The pointer of a value, in degrees clockwise from straight down. */
constexpr double dialPointerDegrees (int value)
{
    return value * 360.0 / dialMaximum;
}

// The wheel: 35 frames of 65 x 260 at a 68-pixel pitch from x 1; frame 0 lowest.
constexpr int wheelFrameWidth = 65;
constexpr int wheelFrameHeight = 260;
constexpr int wheelFramePitch = 68;
constexpr int wheelFirstFrameX = 1;
constexpr int wheelFrameCount = 35;
constexpr int wheelStripWidth = wheelFirstFrameX + wheelFramePitch * (wheelFrameCount - 1) + wheelFrameWidth;
constexpr int wheelStripHeight = wheelFrameHeight;
/** The frame that a centred pitch wheel (value 64) shows; its centre mark stands mid-window. */
constexpr int wheelRestFrame = 17;
/** How far the wheel turns from one frame to the next, in degrees of its circumference. */
constexpr double wheelDegreesPerFrame = 3.8;

// The level meter's column.
constexpr int meterWidth = 3, meterHeight = 107;

// The channel controller strip: its pictures and, in the background's pixels, where the
// strip's painter puts the handles, level columns and wheel markers at its usual scale.
constexpr int channelWidth = 230, channelHeight = 80;
constexpr int barHandleWidth = 6, barHandleHeight = 15;
constexpr int levelColumnWidth = 3, levelColumnCount = 11, levelColumnHeight = 42;
constexpr int levelStripWidth = levelColumnWidth * levelColumnCount;
/** A lit column holds up to ten segments from the bottom. */
constexpr int levelSegmentCount = 10;
constexpr int levelSegmentPitch = 4;
constexpr int wheelMarkerWidth = 13, wheelMarkerHeight = 17;

/** The x of the five visible bars (the first four bars lie outside the strip). */
constexpr int visibleBarX[] = { 74, 88, 102, 116, 130 };
/** The level column's place beside its bar. */
constexpr int levelColumnOffsetX = 7, levelColumnY = 18;
/** The strip is laid out at twice its usual size and drawn at s, half the page's scale. */
constexpr float usualDrawingScale = 0.5f;
constexpr int pitchMarkerX = 31, modulationMarkerX = 60;

/** The top of a bar's handle for the signed value v: 127 at the top of its travel. */
inline int barHandleY (int v, float s)
{
    return (int) (102.0f * s - 68.0f * s * (float) v / 127.0f);
}

/** The top of a wheel's marker for v: 127 at the top of its track. */
inline int wheelMarkerY (int v, float s)
{
    return (int) (121.0f * s - 60.0f * s * (float) v / 127.0f);
}
} // namespace KnobWheelSkin
