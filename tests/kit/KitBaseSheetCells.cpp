// The contact sheet's cells of the push button and the skin painters.
#include "KitSheet.h"
#include "SyntheticMouse.h"
#include "kit/BlackBackdrop.h"
#include "kit/HeaderLabel.h"
#include "kit/WynBut.h"

namespace
{
// The cell and the caller share ownership: componentCell captures the pointer in its paint lambda,
// so the button lives for as long as the cell does.
std::shared_ptr<WynBut> button (const juce::String& caption, bool toggled, bool pressed, bool noPressedLook = false)
{
    // The three values after the caption are the same for each button made here except
    // noPressedLook; a cell that needs others builds its own WynBut, as the lamp cells below do.
    auto b = std::make_shared<WynBut> (caption, 0, noPressedLook, 12.0f, 20);
    b->setHomeBounds (0, 0, 96, 24);
    b->setToggleState (toggled);
    // The press has no matching release, so the button is still held when the sheet paints it
    // later. Bounds are set before this, because the event is derived from the button and would
    // otherwise refer to one without a size.
    if (pressed)
        b->mouseDown (syntheticMouseEventAtCentre (*b));
    return b;
}

// The registrar's constructor stores this lambda during static initialisation, before main. The
// sheet test runs it later, once per scale, so each scale gets fresh buttons and no state carries
// over. Order 10 puts the section ahead of the skin painters, which use 20.
const KitSheetRegistrar wynButCells ("WynBut", 10, [] (KitSheetContext&, std::vector<KitSheetCell>& cells) {
    cells.push_back (componentCell ("plain", button ("INFO", false, false)));
    cells.push_back (componentCell ("toggled", button ("ARP", true, false)));
    cells.push_back (componentCell ("pressed", button ("WRITE", false, true)));
    cells.push_back (componentCell ("toggled + pressed", button ("ARP", true, true)));
    cells.push_back (componentCell ("no caption", button ({}, false, false)));
    cells.push_back (componentCell ("no caption, toggled", button ({}, true, false)));
    cells.push_back (componentCell ("no pressed look, held", button ("CLOSE", false, true, true)));
    for (bool toggled : { false, true })
    {
        // Built by hand since button() fixes a height of 24, while these are 44 high.
        auto tab = std::make_shared<WynBut> ("PROGRAM", 301, true, 13.0f, 20);
        tab->setHomeBounds (0, 0, 96, 44);
        tab->setTextColour (juce::Colour (0xFFEEEEEE));
        tab->setShowsToggleLamp (true);
        tab->setToggleState (toggled);
        cells.push_back (componentCell (toggled ? "lamp lit" : "lamp, text colour", tab));
    }
    // componentCell would size the cell to the button and leave no space for a shadow. Here a 96 x
    // 24 button at (6, 4) in a 110 x 34 cell leaves 8 units free on the right and 6 below.
    cells.push_back ({ "drop shadow (0, 0, 2, 3)", 110, 34, [] (juce::Graphics& g, float scale) {
                          g.addTransform (juce::AffineTransform::scale (scale));
                          WynBut b ("CANCEL", 1113, false, 12.0f, 20);
                          b.setHomeBounds (6, 4, 96, 24);
                          b.setVisible (true);
                          // The shadow goes first so that the button is painted over it. Only then
                          // does the origin move to (6, 4), because paintEntireComponent draws
                          // from the component's own top left corner and ignores its position.
                          b.drawDropShadow (g, 0, 0, 2.0f, 3.0f);
                          g.setOrigin (b.getPosition());
                          b.paintEntireComponent (g, true);
                      } });
});

const KitSheetRegistrar skinPainterCells ("Skin painters", 20, [] (KitSheetContext& c, std::vector<KitSheetCell>& cells) {
    // Both ends, the middle and two points between are enough to see the sweep; the source
    // rectangle rows cover each frame from 0 to 54. The lambdas hold a reference to the context,
    // so they must be painted while it still exists.
    for (int frame : { 0, 13, 27, 41, 54 })
        cells.push_back ({ "knob, frame " + juce::String (frame), 60, 50, [&c, frame] (juce::Graphics& g, float scale) {
                              // The scale is passed as an argument, so no transform is added here,
                              // unlike in the header label cells.
                              c.resor.drawKnob (g, 2, 16, frame, false, scale);
                          } });
    for (int frame : { 0, 13, 27, 41, 54 })
        cells.push_back ({ "centre-zero " + juce::String (frame), 60, 50, [&c, frame] (juce::Graphics& g, float scale) {
                              c.resor.drawKnob (g, 2, 16, frame, true, scale);
                          } });
    for (bool pressed : { false, true })
        cells.push_back ({ pressed ? "badge, pressed" : "badge", 44, 20, [&c, pressed] (juce::Graphics& g, float scale) {
                              // fillAll stays inside this cell because the sheet test reduces the
                              // clip region to the cell's area before it calls paint.
                              g.fillAll (juce::Colour (0xFF2A2D31));
                              c.resor.drawBadge (g, 2, 2, pressed, scale);
                          } });
    cells.push_back ({ "header label", 220, 40, [] (juce::Graphics& g, float scale) {
                          g.addTransform (juce::AffineTransform::scale (scale));
                          drawHeaderLabel (g, 4, 4, 212, "PROGRAM BROWSER");
                      } });
    // The bar is the cell's 120 less 4 on either side, too narrow for this caption, so the cell
    // shows what the label does with overflowing text.
    cells.push_back ({ "header label, long text", 120, 40, [] (juce::Graphics& g, float scale) {
                          g.addTransform (juce::AffineTransform::scale (scale));
                          drawHeaderLabel (g, 4, 4, 112, "A CAPTION FAR TOO LONG FOR ITS BAR");
                      } });
    cells.push_back ({ "framed panel", 320, 260, [&c] (juce::Graphics& g, float scale) {
                          // This painter receives a finished pixel size, so the cell multiplies it
                          // out: at 1.5, 320 x 260 becomes 480 x 390.
                          c.look.drawFramedPanel (g, (int) (320 * scale), (int) (260 * scale), juce::Colours::black);
                      } });
    cells.push_back ({ "dark framed panel", 200, 120, [&c] (juce::Graphics& g, float scale) {
                          c.look.drawDarkFramedPanel (g, 0, 0, (int) (200 * scale), (int) (120 * scale));
                      } });
    cells.push_back ({ "thin frame", 160, 90, [&c] (juce::Graphics& g, float scale) {
                          g.fillAll (juce::Colour (0xFF1F2124));
                          c.look.drawThinFrame (g, 10, 10, (int) (140 * scale), (int) (70 * scale));
                      } });
    cells.push_back ({ "black backdrop", 120, 80, [] (juce::Graphics& g, float scale) {
                          g.fillAll (juce::Colour (0xFF2A2D31));
                          g.addTransform (juce::AffineTransform::scale (scale));
                          drawBlackBackdrop (g, 30, 20, 100, 60, 60, 40);
                      } });
    cells.push_back ({ "page plate", 154, 59, [&c] (juce::Graphics& g, float scale) {
                          // The source is the whole picture, 154 x 59 as in the skin size table.
                          // It must stay in source pixels; only the destination follows the scale.
                          g.drawImage (c.look.pagePlate, 0, 0, (int) (154 * scale), (int) (59 * scale), 0, 0, 154, 59);
                      } });
    cells.push_back ({ "wide band", 480, 78, [&c] (juce::Graphics& g, float scale) {
                          // Source and cell are both 480 x 78 at scale 1.0, so the pixels map one
                          // to one there and are stretched by half at 1.5.
                          g.drawImage (c.resor.wideBand(), 0, 0, (int) (480 * scale), (int) (78 * scale), 0, 0, 480, 78);
                      } });
});
} // namespace
