#pragma once

/** The numbers that the skin generator and the value controls share: the sizes of the
    value controls' own pictures and of the value chooser's slider. Header-only, with no
    framework types, so that the generator (which does not link the kit) can include it. */
namespace ValueControlSkin
{
// Lamps, shared by the lamp switches of WynCont and the lamp styles of OrvCont.
constexpr int lampWidth = 19, lampHeight = 12;
/** How strongly a lamp picture is laid over its control, out and lit. */
constexpr float lampOffOpacity = 0.4f, lampOnOpacity = 0.9f;

// WynCont's own pictures.
constexpr int barThumbWidth = 19, barThumbHeight = 41;
constexpr int barTrackWidth = 29, barTrackHeight = 130;
constexpr int barMarkWidth = 6, barMarkHeight = 12;
constexpr int indicatorWidth = 17, indicatorHeight = 11;
constexpr int valueBoxWidth = 54, valueBoxHeight = 13;
constexpr int stepperWidth = 34, stepperHeight = 11;
/** The stepper's arrow, up and pressed. */
constexpr unsigned int stepperGlyphColour = 0xFF555555;
constexpr unsigned int stepperGlyphPressedColour = 0xFF6E6E6E;

// The organ drawbar (WynCont type 77). Its picture is the shaft, in the finish of its
// registration with the scale marks on it, and the handle at the shaft's lower end. The
// control draws the picture raised by its value: the higher the value, the higher the
// handle stands, and a drag raises the value as the handle moves up. The shaft rises from
// the handle's right half, so that its shadow, cast as the handle's is, falls 26 pixels
// right of the picture's edge, 8 wide.
constexpr int drawbarWidth = 32, drawbarHeight = 151;
constexpr int drawbarShaftX = 21, drawbarShaftWidth = 8, drawbarShaftLength = 101;
constexpr int drawbarHandleLength = drawbarHeight - drawbarShaftLength;
/** A drag runs the whole range over this many pixels; the pointer holds the handle's
    upper part, this far below the handle's top. */
constexpr int drawbarTrackSteps = 109;
constexpr int drawbarGrip = 20;
/** Scale marks 1 to 8 on the shaft, one eighth of its length apart up from its end. */
constexpr int drawbarMarks = 8;
constexpr int drawbarMarkRise (int k) { return 100 * k / drawbarMarks; }
/** The shadows fall this far right of the shaft and the handle. */
constexpr int drawbarShadowShift = 5;

/** Where the picture's top stands at value v: a step of its own for each of the nine
    values of a range up to 8, else -(0.72 v + 3) truncated. */
constexpr int drawbarOffset (int v, int maximum)
{
    constexpr int steps[] = { -3, -14, -25, -36, -46, -55, -67, -78, -91 };
    if (maximum == 8)
        return steps[v < 0 ? 0 : (v > 8 ? 8 : v)];
    return -(int) (0.72 * v + 3.0);
}

// OrvCont's own pictures.
constexpr int faceSliceWidth = 10, faceSliceHeight = 24;
constexpr int wideFaceWidth = 181, wideFaceHeight = 22;
/** Style 54's face: the box shows its left 180 columns, so its field ends there. */
constexpr int wideFieldFaceWidth = 200, wideFieldFaceHeight = 22, wideFieldShownWidth = 180;
constexpr int sliderThumbWidth = 41, sliderThumbHeight = 19;
constexpr int buttonFaceWidth = 34, buttonFaceHeight = 11;

// The value chooser's slider.
constexpr int scrollCapSize = 16;
constexpr int scrollKnobWidth = 16, scrollKnobHeight = 42;
} // namespace ValueControlSkin
