// Where the value controls put their pieces, and the colours the look fixes.
#include "ControlProbes.h"
#include "SyntheticMouse.h"
#include "kit/OrvCont.h"
#include "kit/WynCont.h"
#include "kit/i_Control.h"
#include "link/MidiCntrState.h"

#include <gtest/gtest.h>

namespace
{

// Compares the four channels separately, alpha included, with the tolerance inclusive: at 3, a
// grey of 0x7E (126) matches 123 to 129. The bytes widen to int before the subtraction, so abs
// sees a true negative difference.
bool closeTo (juce::Colour c, juce::uint32 argb, int tolerance = 3)
{
    const juce::Colour w (argb);
    return std::abs (c.getRed() - w.getRed()) <= tolerance && std::abs (c.getGreen() - w.getGreen()) <= tolerance
           && std::abs (c.getBlue() - w.getBlue()) <= tolerance && std::abs (c.getAlpha() - w.getAlpha()) <= tolerance;
}

int countCloseTo (const juce::Image& image, juce::uint32 argb, int tolerance = 3)
{
    int n = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            n += closeTo (image.getPixelAt (x, y), argb, tolerance) ? 1 : 0;
    return n;
}
} // namespace

TEST (ValueControlPaint, TheBoxKnobStaysCentredAtEveryScale)
{
    // Width 81 and scale 1.5 put the box's centre between pixels, at 81 * 1.5 / 2 = 60.75; the
    // checks below therefore allow one pixel of rounding.
    for (float width : { 60.0f, 80.0f, 81.0f, 120.0f })
        for (float scale : { 1.0f, 1.5f, 2.0f })
        {
            SCOPED_TRACE ("width " + std::to_string (width) + " scale " + std::to_string (scale));
            const auto p = OrvCont::knobPlacement (width, scale, 27);
            const float boxCentre = width * scale / 2.0f;
            EXPECT_LE (std::abs ((float) p.frameDestination.getX() + (float) p.frameDestination.getWidth() / 2.0f - boxCentre), 1.0f);
            EXPECT_LE (std::abs ((float) (p.baseDestination.getX() - p.frameDestination.getX()) - 10.0f * scale), 1.0f);
            EXPECT_LE (std::abs ((float) (p.baseDestination.getY() - p.frameDestination.getY()) - 14.0f * scale), 1.0f);
            EXPECT_EQ (p.frameDestination.getY(), (int) (16.0f * scale));
            // The source stays in picture pixels at any scale. Frames are 46 wide at a step of 47,
            // so frame 27 starts at x = 1269.
            EXPECT_EQ (p.frameSource, juce::Rectangle<int> (27 * 47, 0, 46, 46));
        }
    // At scale 1 the box draws its knob where the shared painter would.
    const auto box = OrvCont::knobPlacement (80.0f, 1.0f, 54);
    // At width 80 a centred 46-wide frame starts at (80 - 46) / 2 = 17, and 30 is the frame's top
    // of 16 plus the base's offset of 14.
    const auto shared = WynResor::knobPlacement (17, 30, 54, 1.0f);
    EXPECT_EQ (box.baseDestination, shared.baseDestination);
    EXPECT_EQ (box.frameDestination, shared.frameDestination);
}

TEST (ValueControlPaint, FaderPiecesFollowTheThumbOffset)
{
    const auto top = OrvCont::faderPlacement (60.0f, 1.0f, 1, false);
    EXPECT_EQ (top.thumb, juce::Rectangle<int> (12, 19, 36, 13));
    EXPECT_EQ (top.track, juce::Rectangle<float> (28.0f, 20.0f, 8.0f, 140.0f));
    EXPECT_EQ (top.shadow.getPosition(), juce::Point<float> (13.0f, 22.0f));
    const auto bottom = OrvCont::faderPlacement (60.0f, 1.0f, 134, true);
    // The thumb's top is 18 plus the offset at scale 1: 1 gives 19 and 134 gives 152.
    EXPECT_EQ (bottom.thumb.getY(), 152);
    EXPECT_EQ (bottom.shadow.getX(), 14.0f) << "the shadow moves 2 right while dragging";
    const auto scaled = OrvCont::faderPlacement (60.0f, 1.5f, 134, false);
    // The unscaled 12, 152, 36 and 13 times 1.5, with the height of 19.5 cut to 19. The bottom
    // edge is then 247, within 279.
    EXPECT_EQ (scaled.thumb, juce::Rectangle<int> (18, 228, 54, 19));
    EXPECT_LE (scaled.thumb.getBottom(), (int) (186 * 1.5f)) << "the lowest thumb stays in a 186-high box";
}

TEST (ValueControlPaint, BackgroundSnapshotIsDrawnFirst)
{
    MidiCntrState state;
    juce::Image page (juce::Image::ARGB, 300, 300, true);
    page.clear (page.getBounds(), juce::Colour (0xFF804020));
    // The second colour starts at (100, 100), so a control's pixel shows which part of the page it
    // took.
    page.clear ({ 100, 100, 200, 200 }, juce::Colour (0xFF205080));

    OrvCont box (&state);
    box.setParameter (1, "x", 0, 1, 0);
    box.setStyle (OrvCont::abButton, 100, 100, 60, 30);
    box.setBackgroundFrom (page);
    EXPECT_TRUE (box.isOpaque());
    // Local (50, 25) is page (150, 125), inside the second colour; the same point counted from the
    // page's corner would show the first.
    EXPECT_TRUE (closeTo (paintedImage (box).getPixelAt (50, 25), 0xFF205080)) << "the page under the box, not beside it";

    WynCont control (state.imageHolder);
    control.setup (1, "", 90, 90, 40, 40, 0, 1, WynCont::indicator);
    control.setBackgroundFrom (page);
    EXPECT_TRUE (control.isOpaque());
    const auto painted = paintedImage (control);
    // The control straddles the colour edge: from its corner at (90, 90), local (2, 30) is page
    // (92, 120) and (30, 30) is page (120, 120).
    EXPECT_TRUE (closeTo (painted.getPixelAt (2, 30), 0xFF804020));
    EXPECT_TRUE (closeTo (painted.getPixelAt (30, 30), 0xFF205080));
    state.saveStateAndClosePorts();
}

TEST (ValueControlPaint, FixedColoursShowWhereTheLookPutsThem)
{
    MidiCntrState state;
    // The latch button's border: grey while off, the kit's blue while on.
    WynCont latch (state.imageHolder);
    latch.setup (1, "", 0, 0, 60, 30, 0, 127, WynCont::latchButton);
    latch.setValue (0, "");
    EXPECT_GT (countCloseTo (paintedImage (latch), 0xFF7E7E7E), 40);
    latch.setValue (127, "");
    const auto on = paintedImage (latch);
    EXPECT_GT (countCloseTo (on, 0xFF0063E8), 40);
    EXPECT_EQ (countCloseTo (on, 0xFF7E7E7E), 0);
    // Its second on-colour variant lights pink instead, and stays grey while off.
    latch.useSecondOnColour = true;
    const auto pink = paintedImage (latch);
    EXPECT_GT (countCloseTo (pink, 0xFFFF80C0), 40);
    EXPECT_EQ (countCloseTo (pink, 0xFF0063E8), 0);
    latch.setValue (0, "");
    EXPECT_GT (countCloseTo (paintedImage (latch), 0xFF7E7E7E), 40);
    EXPECT_EQ (countCloseTo (paintedImage (latch), 0xFFFF80C0), 0);

    // A lamp box draws its lamp at 0.4 for 0 and 0.9 otherwise.
    OrvCont lamp (&state);
    lamp.setParameter (1, "", 0, 1, 0);
    lamp.setStyle (OrvCont::lamp, 0, 0, 40, 24);
    // The lamp's label is empty, so the strongest alpha in the picture is the lamp's own opacity:
    // 102 for 0.4 and about 229 for 0.9.
    auto maxAlpha = [] (const juce::Image& image) {
        int a = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                a = juce::jmax (a, (int) image.getPixelAt (x, y).getAlpha());
        return a;
    };
    EXPECT_NEAR (maxAlpha (paintedImage (lamp)), 0.4 * 255, 3);
    lamp.setValue (1);
    EXPECT_NEAR (maxAlpha (paintedImage (lamp)), 0.9 * 255, 3);

    // The chooser: a veil over the page and an outlined panel, only while shown.
    OrvCont box (&state);
    box.setParameter (1, "Cutoff", 0, 127, 0);
    i_Control chooser (&state);
    chooser.showForBox (1024, 768, &box);
    const auto shown = paintedImage (chooser);
    // (5, 5) is left of the panel, so it shows the veil alone: black at alpha 0x66, which is 102
    // or 0.4.
    EXPECT_EQ (shown.getPixelAt (5, 5).getARGB(), 0x66000000u);
    // The outline lies over the panel's fill.
    const auto outline = juce::Colour (0xFF222222).overlaidWith (juce::Colour (0xDD457089));
    EXPECT_TRUE (closeTo (shown.getPixelAt (744, 400), outline.getARGB(), 4));
    EXPECT_TRUE (closeTo (shown.getPixelAt (744 + 5, 400), 0xFF222222));
    chooser.hideChooser();
    // Hiding moves the chooser to a 50 by 50 spot off the window, so its bounds are put back to
    // show that the hidden state, not the size, keeps the picture blank.
    chooser.setBounds (0, 0, 1024, 768);
    EXPECT_EQ (paintedImage (chooser).getPixelAt (5, 5).getARGB(), 0u) << "nothing while hidden";
    state.saveStateAndClosePorts();
}
