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
