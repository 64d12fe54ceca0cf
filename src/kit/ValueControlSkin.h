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
// control shows as much of the shaft as the drawbar is pulled out, down from its top
// edge, and the handle below that; a drag holds the handle at its middle.
constexpr int drawbarWidth = 32, drawbarHeight = 151;
constexpr int drawbarShaftX = 9, drawbarShaftWidth = 14, drawbarShaftLength = 101;
constexpr int drawbarHandleLength = drawbarHeight - drawbarShaftLength;
/** The shaft shown when the drawbar is pulled all the way out. */
constexpr int drawbarTravel = 100;
/** Scale marks 1 to 8 on the shaft; mark k leaves the top edge when the drawbar is pulled
    out k eighths of its travel, so it lies that far above the shaft's end. */
constexpr int drawbarMarks = 8;
constexpr int drawbarMarkRise (int k) { return drawbarTravel * k / drawbarMarks; }

/** The shaft shown at value v of minimum ... maximum (v taken within the range). */
constexpr int drawbarPull (int v, int minimum, int maximum)
{
    if (maximum <= minimum)
        return 0;
    const int c = v < minimum ? minimum : (v > maximum ? maximum : v);
    return drawbarTravel * (c - minimum) / (maximum - minimum);
}

/** The value a drag asks for with the pointer at height y: the handle's middle there,
    to the nearest step (outside the range below and above its ends). */
constexpr int drawbarValueAt (int y, int minimum, int maximum)
{
    const int pulled = y - drawbarHandleLength / 2, range = maximum - minimum;
    const int scaled = pulled * range;
    return minimum + (scaled >= 0 ? (scaled + drawbarTravel / 2) / drawbarTravel : (scaled - drawbarTravel / 2) / drawbarTravel);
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
