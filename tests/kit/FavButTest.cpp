/*
 * Checks a favourite button that wraps a face component: its placement, its slot contents and the
 * codes it reports for short and held presses. The mouse events go to the passive face, and the
 * button turns them into its own result codes, which a listener collects as they are broadcast.
 * The hold is tested by calling the timer callback directly, so no test has to wait for it.
 */
#include "support/MessageLoop.h"
#include "SyntheticMouse.h"
#include "kit/FavBut.h"

#include <gtest/gtest.h>

#include <vector>

namespace favbut_test
{
// Collects the button's result code at the moment each change is delivered. It must be declared
// after the button, because its destructor still uses it to stop listening.
struct Codes : juce::ChangeListener
{
    FavBut& button;
    std::vector<int> seen;
    explicit Codes (FavBut& b) : button (b) { button.addChangeListener (this); }
    ~Codes() override { button.removeChangeListener (this); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override { seen.push_back (button.resultCode); }
};
} // namespace favbut_test
using namespace favbut_test;

TEST (FavBut, IsA214By105ButtonAroundAPassiveStyle0Face)
{
    FavBut button;
    EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (0, 0, 214, 105));
    auto& face = button.getFace();
    EXPECT_EQ (face.getParentComponent(), &button);
    EXPECT_TRUE (face.isVisible());
    EXPECT_TRUE (face.passive);
    EXPECT_EQ (face.getStyle(), 0);
    // The face is inset by one pixel on each side: 214 - 2 = 212 and 105 - 2 = 103.
    EXPECT_EQ (face.getBounds(), juce::Rectangle<int> (1, 1, 212, 103));
}

TEST (FavBut, AShortPressReports501Once)
{
    FavBut button;
    Codes codes (button);
    // Through the face, as the mouse reaches it, before any message is delivered.
    auto& face = button.getFace();
    face.mouseDown (syntheticMouseEventAtCentre (face));
    face.mouseUp (syntheticMouseEventAtCentre (face));
    // Gives any change message still waiting a chance to arrive, so a second report of the same
    // press would show up here.
    runMessageLoopFor (30);
    EXPECT_EQ (codes.seen, (std::vector<int> { 501 }));
    EXPECT_FALSE (button.isHoldTimerRunning());
    EXPECT_FALSE (button.isTimerRunning());

    // On its own border the button reacts the same way.
    button.mouseDown (syntheticMouseEvent (button, { 0.0f, 50.0f }));
    // The point at x 0 lies on the border, since the face begins at x 1.
    button.mouseUp (syntheticMouseEvent (button, { 0.0f, 50.0f }));
    runMessageLoopFor (30);
    EXPECT_EQ (codes.seen, (std::vector<int> { 501, 501 }));
}

TEST (FavBut, APressHeldThroughTheTimerReports501ThenOnce504)
{
    FavBut button;
    Codes codes (button);
    auto& face = button.getFace();
    face.mouseDown (syntheticMouseEventAtCentre (face));
    // The code is already there although no message loop has run, so the press is reported
    // synchronously.
    EXPECT_EQ (codes.seen, (std::vector<int> { 501 }));
    EXPECT_TRUE (button.isHoldTimerRunning());
    EXPECT_EQ (button.getTimerInterval(), 1000);
    // Stands in for the timer's tick after 1000 milliseconds.
    button.timerCallback();
    EXPECT_EQ (codes.seen, (std::vector<int> { 501, 504 }));
    EXPECT_FALSE (button.isTimerRunning());
    button.timerCallback(); // a second tick does nothing
    // Releasing after the hold has been reported must add no further code.
    face.mouseUp (syntheticMouseEventAtCentre (face));
    runMessageLoopFor (30);
    EXPECT_EQ (codes.seen, (std::vector<int> { 501, 504 }));

    // Codes of the face other than 507 and 506 are not heard: an active face's 501.
    face.passive = false;
    face.mouseDown (syntheticMouseEvent (face, { 5.0f, 5.0f }));
    // The face's own code shows that it did handle the press, so the unchanged count below means
    // the button ignored it.
    EXPECT_EQ (face.resultCode, 501);
    EXPECT_EQ (codes.seen.size(), 2u);
    EXPECT_FALSE (button.isHoldTimerRunning());
}

TEST (FavBut, SetSlotHidesAnEmptySlotAndSwitchesTheFaceStyle)
{
    FavBut button;
    auto& face = button.getFace();
    // A slot number of 0 marks an empty slot and hides the face, whatever the other arguments say.
    button.setSlot (0, 1, "Gone", {}, 0, {});
    EXPECT_FALSE (face.isVisible());
    button.setSlot (3, 1, "Triple Grand", "Ch. 2", 1, "PIANO");
    EXPECT_TRUE (face.isVisible());
    EXPECT_EQ (face.getStyle(), 1);
    EXPECT_EQ (face.getNumber(), 3);
    EXPECT_EQ (face.getCategory(), 1);
    EXPECT_EQ (face.getSubCategory(), 0);
    EXPECT_EQ (face.getName(), "Triple Grand");
    // Only the styles that share the category sheet.
    const std::pair<int, int> styles[] = { { 2, 2 }, { 7, 2 }, { -1, 0 }, { 0, 0 } };
    // Requests beyond either end land on the nearest kept style: 7 becomes 2 and -1 becomes 0.
    for (auto [asked, kept] : styles)
    {
        button.setSlot (3, 1, "Triple Grand", {}, asked, {});
        EXPECT_EQ (face.getStyle(), kept) << asked;
    }
}

TEST (FavBut, PlacementUsesItsScaleAndItsBase)
{
    FavBut button;
    button.setScale (1.5f);
    // Sizes are cut to whole pixels: 105 * 1.5 = 157.5 becomes 157.
    EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (0, 0, 321, 157));
    button.setVerticalOffset (20);
    EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (0, 20, 321, 157));
    button.baseX = 240;
    button.baseY = 144;
    button.restoreHomePosition();
    // Going home uses the base position and the unscaled size, leaving out both the scale of 1.5
    // and the offset of 20.
    EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (240, 144, 214, 105));
    button.setVerticalOffset (-10);
    // The scale was kept and applies again, and the new offset replaces the old one: 144 - 10 =
    // 134.
    EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (240, 134, 321, 157));
    // The face keeps its unscaled bounds within the button even while the button is enlarged.
    EXPECT_EQ (button.getFace().getBounds(), juce::Rectangle<int> (1, 1, 212, 103));
}
