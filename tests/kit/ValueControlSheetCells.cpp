// The contact sheet's cells of the value controls, the value boxes and the value chooser.
#include "KitSheet.h"
#include "SyntheticMouse.h"
#include "kit/OrvCont.h"
#include "kit/SkinImage.h"
#include "kit/WynCont.h"
#include "kit/i_Control.h"
#include "link/MidiCntrState.h"

#include "VX9Resources.h"

namespace
{
// One row of the WynCont table. The two flags come last with defaults, so a row may leave them
// out. The text is given ready-made, since the control is handed its wording along with the value.
struct ControlSpec
{
    const char* caption;
    int type, width, height, minimum, maximum, value;
    const char* label;
    const char* text;
    bool press = false;
    bool secondStrip = false;
};

// Builds a control ready to paint, in shared ownership so that a cell can hold it after the
// registrar's function has returned.
std::shared_ptr<WynCont> control (WynResor& resor, const ControlSpec& s)
{
    auto c = std::make_shared<WynCont> (resor);
    c->setup (1, s.label, 0, 0, s.width, s.height, s.minimum, s.maximum, s.type);
    c->useSecondStrip = s.secondStrip;
    c->setValue (s.value, s.text);
    // The press is not followed by a release, so the control is painted in its held state.
    if (s.press)
        c->mouseDown (syntheticMouseEvent (*c, { 6.0f, 12.0f }));
    return c;
}

// Adds the WynCont cells: the table first, then drawbars with a picture, then a dimmed field. The
// controls share the context's `resor`.
const KitSheetRegistrar controls ("WynCont", 30, [] (KitSheetContext& c, std::vector<KitSheetCell>& cells) {
    const ControlSpec specs[] = {
        { "0 value field", 0, 130, 34, 0, 127, 1, "Program", "1 Grand Piano" },
        { "1 lamp switch, off", 1, 52, 16, 0, 1, 0, "FX", "" },
        { "1 lamp switch, on", 1, 52, 16, 0, 1, 1, "FX", "" },
        { "3 knob with label", 3, 60, 80, 0, 127, 96, "Cutoff", "96" },
        { "3 knob", 3, 60, 62, -64, 63, -20, "", "-20" },
        { "3 knob, second strip", 3, 60, 80, -64, 63, 30, "Pan", "R30", false, true },
        { "4 fader with label", 4, 60, 184, 0, 127, 100, "Level", "100" },
        { "4 fader, held", 4, 60, 172, 0, 127, 30, "", "30", true },
        { "8 stepper field", 8, 130, 34, 0, 3, 2, "Mode", "Poly" },
        { "10 bar fader", 10, 44, 196, 0, 127, 80, "", "80" },
        { "13 latch, off", 13, 70, 40, 0, 127, 0, "HOLD", "" },
        { "13 latch, on", 13, 70, 40, 0, 127, 127, "HOLD", "" },
        { "77 drawbar (no picture)", 77, 40, 164, 0, 8, 5, "", "5" },
        { "101 lamp below, off", 101, 40, 28, 0, 1, 0, "ARP", "" },
        { "101 lamp below, on", 101, 40, 28, 0, 1, 1, "ARP", "" },
        { "200 off", 200, 17, 11, 0, 1, 0, "", "" },
        { "200 on", 200, 17, 11, 0, 1, 1, "", "" },
        { "201 off", 201, 17, 11, 0, 1, 0, "", "" },
        { "201 on", 201, 17, 11, 0, 1, 1, "", "" },
        { "202 value box", 202, 60, 30, -24, 24, 12, "Trans", "+12" },
        { "203 stepper", 203, 34, 11, 0, 3, 1, "", "" },
        { "203 stepper, pressed", 203, 34, 11, 0, 3, 1, "", "", true },
    };
    for (const auto& s : specs)
        cells.push_back (componentCell (s.caption, control (c.resor, s)));
    // Naming std::pair once fixes the element type for the braced entries after it, and its
    // deduction turns the literal into a plain pointer.
    for (const auto& [caption, value] : { std::pair { "77 drawbar at 0", 0 }, { "77 drawbar at 64", 64 }, { "77 drawbar at 127", 127 } })
    {
        auto bar = control (c.resor, { caption, 77, 35, 178, 0, 127, value, "", "" });
        bar->drawbarImage = loadSkinImage (VX9Resources::DrawbarBrown_png, VX9Resources::DrawbarBrown_pngSize);
        // Replaces the empty text from the build with the number, once the picture is in place.
        bar->setValue (value, juce::String (value));
        cells.push_back (componentCell (caption, bar));
    }
    auto dimmed = control (c.resor, specs[0]);
    dimmed->applyColours (80);
    cells.push_back (componentCell ("0 value field, dimmed", dimmed));
});

// One row of the OrvCont table. Unlike a ControlSpec it carries a display code instead of a text,
// and the box words the value itself. Colours of 0 leave the box's own colours alone.
struct BoxSpec
{
    const char* caption;
    int style;
    float width, height;
    int minimum, maximum, value, code;
    const char* label;
    int colours = 0;
    bool held = false;
};

/** A cell that paints the box at the sheet's scale through the box's own scale. */
KitSheetCell boxCell (const BoxSpec& s)
{
    // The box is given a plain pointer to the state, so the cell's function captures both and
    // keeps them alive for as long as it can be called.
    auto state = kitSheetState();
    auto box = std::make_shared<OrvCont> (state.get());
    box->setParameter (1, s.label, s.minimum, s.maximum, s.code);
    box->setStyle (s.style, 0, 0, s.width, s.height);
    if (s.colours != 0)
        box->applyColours (s.colours);
    // A row without a label also tells the box to hide it, as in "53 plain text".
    box->hideLabel = juce::String (s.label).isEmpty();
    box->setValue (s.value);
    // Comes after the value is set and has no release, so the box is still held when painted.
    if (s.held)
        box->mouseDown (syntheticMouseEvent (*box, { 10.0f, 100.0f }));
    box->setVisible (true);
    // The cell's size is unscaled. The scale arrives at each paint and goes into the box, so the
    // graphics context is not transformed here.
    return { s.caption, (int) s.width, (int) s.height, [box, state] (juce::Graphics& g, float scale) {
                box->setScale (scale);
                box->paintEntireComponent (g, true);
            } };
}

const KitSheetRegistrar boxes ("OrvCont", 31, [] (KitSheetContext&, std::vector<KitSheetCell>& cells) {
    const BoxSpec specs[] = {
        { "0 field", 0, 110, 40, 0, 127, 64, 0, "Cutoff" },
        { "0 field, wide face", 0, 110, 40, 0, 1, 1, 778, "Hold", 1 },
        { "50 drag field", 50, 110, 40, 0, 127, 99, 0, "Depth" },
        { "50 drag field, range 0-3", 50, 110, 40, 0, 3, 2, 0, "Step" },
        { "55 field", 55, 110, 40, 36, 96, 60, 777, "Low Key" },
        { "53 plain text", 53, 110, 22, -12, 12, -7, 780, "" },
        { "54 wide field", 54, 190, 40, 0, 1, 0, 778, "Arpeggiator" },
        { "8 face field", 8, 210, 40, 0, 127, 12, 0, "Velocity" },
        { "1 lamp", 1, 120, 24, 0, 1, 1, 0, "Key Trigger" },
        { "1 lamp, off", 1, 120, 24, 0, 1, 0, 0, "Key Trigger" },
        { "101 lamp centred", 101, 60, 34, 0, 1, 1, 0, "Mute" },
        { "3 knob", 3, 80, 84, 0, 127, 90, 0, "Resonance" },
        { "3 knob, no label", 3, 80, 84, -64, 63, 0, 0, "" },
        { "4 fader", 4, 60, 186, 0, 127, 100, 0, "Level" },
        { "4 fader, held", 4, 60, 186, 0, 127, 20, 0, "Send", 0, true },
        { "40 slider", 40, 260, 40, 0, 127, 80, 0, "Rate" },
        { "51 A", 51, 34, 11, 0, 1, 0, 0, "" },
        { "51 B", 51, 34, 11, 0, 1, 1, 0, "" },
        { "52 PRE", 52, 34, 11, 0, 1, 0, 0, "" },
        { "52 POST", 52, 34, 11, 0, 1, 1, 0, "" },
    };
    for (const auto& s : specs)
        cells.push_back (boxCell (s));
});

// Adds the chooser over one box, in list mode and in slider mode. The two panels share the box and
// the state, and the paint functions capture both although they do not use them, because the
// panels were given plain pointers to them.
const KitSheetRegistrar chooser ("Value chooser", 32, [] (KitSheetContext& c, std::vector<KitSheetCell>& cells) {
    auto state = kitSheetState();
    auto box = std::make_shared<OrvCont> (state.get());
    box->setParameter (1, "Low Key", 0, 127, 777);
    box->setStyle (OrvCont::field, 0, 0, 110, 40);
    box->setValue (60);
    auto panel = std::make_shared<i_Control> (state.get());
    panel->showForBox (1024, 768, box.get());
    cells.push_back ({ "open over a 128-value box", 1024, 768, [&look = c.look, box, panel, state] (juce::Graphics& g, float scale) {
                          // Drawn before the transform and so sized in scaled pixels; after it,
                          // the frame would be scaled twice.
                          look.drawFramedPanel (g, (int) (1024 * scale), (int) (768 * scale), juce::Colours::black);
                          g.addTransform (juce::AffineTransform::scale (scale));
                          panel->paintEntireComponent (g, true);
                      } });
    auto sliderMode = std::make_shared<i_Control> (state.get());
    // The mode is chosen before showing; it is kept when the chooser opens.
    sliderMode->toggleMode();
    sliderMode->showForBox (1024, 768, box.get());
    // Sets the entry without pressing keys. Nothing is looked up, so -12 can stand over a 0..127
    // box.
    sliderMode->getEntryLabel().setText ("-12", juce::dontSendNotification);
    cells.push_back ({ "slider mode, an entry typed", 1024, 768, [&look = c.look, box, sliderMode, state] (juce::Graphics& g, float scale) {
                          look.drawFramedPanel (g, (int) (1024 * scale), (int) (768 * scale), juce::Colours::black);
                          g.addTransform (juce::AffineTransform::scale (scale));
                          sliderMode->paintEntireComponent (g, true);
                      } });
});
} // namespace
