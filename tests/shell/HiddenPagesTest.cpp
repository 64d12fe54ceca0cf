#include "shell/HiddenPages.h"
#include "kit/KeptPictures.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

namespace
{
/** A page that counts how often it was told to let its pictures go. */
struct ReleaseCountingPage : juce::Component, KeepsPictures
{
    int released = 0;
    void releasePictures() override { ++released; }
};

struct PagesHub : juce::Component
{
    PagesHub()
    {
        for (auto* page : { &a, &b })
            addAndMakeVisible (*page);
    }
    ReleaseCountingPage a, b, late;
};
} // namespace

// A moment after a page hides, every page still hidden lets go, once; a page shown again
// before then keeps its pictures, and a page added later is watched as well.
TEST (HiddenPages, OnlyPagesStillHiddenAMomentAfterAPageHidLetTheirPicturesGo)
{
    PagesHub hub;
    int afterwards = 0;
    HiddenPages watch (hub, [&] { ++afterwards; });

    hub.a.setVisible (false);
    hub.b.setVisible (false);
    hub.b.setVisible (true);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return afterwards == 1; }, 20 * HiddenPages::delayMilliseconds));
    EXPECT_EQ (hub.a.released, 1);
    EXPECT_EQ (hub.b.released, 0);

    // Nothing hides: nothing more happens.
    runMessageLoopFor (2 * HiddenPages::delayMilliseconds);
    EXPECT_EQ (afterwards, 1);
    EXPECT_EQ (hub.a.released, 1);

    hub.addChildComponent (hub.late);
    watch.watchChildren();
    hub.late.setVisible (true);
    hub.late.setVisible (false);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return afterwards == 2; }, 20 * HiddenPages::delayMilliseconds));
    EXPECT_EQ (hub.late.released, 1);
    EXPECT_EQ (hub.a.released, 2) << "still hidden";
    EXPECT_EQ (hub.b.released, 0);
}
