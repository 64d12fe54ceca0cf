// The skin table rows of the value controls' pictures and of the rectangles their painters take.
#include "SkinTables.h"
#include "kit/OrvCont.h"
#include "kit/WynCont.h"

namespace
{
// The numbers after each name are width, then height in pixels: the wide faces are 181 and 200
// across but just 22 rows tall.
const SkinSizeRegistrar valueControlSizes {
    { "LampOff_png", 19, 12 },           { "LampOn_png", 19, 12 },
    { "BarFaderThumb_png", 19, 41 },     { "BarFaderTrack_png", 29, 130 },    { "BarFaderMark_png", 6, 12 },
    { "IndicatorOff_png", 17, 11 },      { "IndicatorOn_png", 17, 11 },
    { "BarIndicatorOff_png", 17, 11 },   { "BarIndicatorOn_png", 17, 11 },
    { "ValueBox_png", 54, 13 },          { "StepperFace_png", 34, 11 },       { "StepperFacePressed_png", 34, 11 },
    { "BoxFaceMiddle_png", 10, 24 },     { "BoxFaceLeft_png", 10, 24 },       { "BoxFaceRight_png", 10, 24 },
    { "BoxWideFace_png", 181, 22 },      { "WideFieldFace_png", 200, 22 },      { "SliderThumb_png", 41, 19 },       { "BoxButtonFace_png", 34, 11 },
    { "ChooserScrollTop_png", 16, 16 },  { "ChooserScrollBottom_png", 16, 16 }, { "ChooserScrollKnob_png", 16, 42 },
};

// The rectangles are asked of the controls themselves, not copied here as numbers, so a change in
// a painter's geometry reaches these rows without an edit. The closing true goes with rows whose
// rectangle reaches past its picture; the others leave it out.
const SourceRectRegistrar painters ([] {
    std::vector<SourceRectRow> rows;
    const auto field = WynCont::fieldSources();
    rows.push_back ({ "FieldFace_png", "value field face", field.face });
    rows.push_back ({ "FieldEnd_png", "value field end", field.end });
    rows.push_back ({ "FieldPiece_png", "value field piece (a row past its picture)", field.piece, true });
    // Style 54 takes 24 rows of its 22-row face, the wide face too when it replaces it.
    rows.push_back ({ "WideFieldFace_png", "style 54 face", OrvCont::wideFieldSource(), true });
    rows.push_back ({ "BoxWideFace_png", "style 54 wide face", OrvCont::wideFieldSource(), true });
    // Both ends count, so 55 frames at two scales add 55 * 2 * 2 = 220 rows. The base is listed
    // again each time because its rectangle comes from the same placement call as the frame's.
    for (int frame = 0; frame <= 54; ++frame)
        for (float scale : { 1.0f, 1.5f })
        {
            const auto p = OrvCont::knobPlacement (80.0f, scale, frame);
            rows.push_back ({ "KnobStrip_png", "box knob frame " + juce::String (frame), p.frameSource });
            rows.push_back ({ "KnobBase_png", "box knob base", p.baseSource });
        }
    // The other pictures are drawn whole.
    rows.push_back ({ "StepperFace_png", "stepper face", WynCont::stepperSource() });
    // Both stepper faces are read through one rectangle, so the two pictures have to keep the same
    // size, 34 by 11 in the table above.
    rows.push_back ({ "StepperFacePressed_png", "stepper face, pressed", WynCont::stepperSource() });
    return rows;
});
} // namespace
