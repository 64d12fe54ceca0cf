#include "kit/KeptPictures.h"
#include "kit/KitPaintCache.h"
#include "kit/PagePicture.h"
#include "support/PixelDifference.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
/** A square that shows one of two colours and repaints itself when it changes, as a control does. */
struct Lamp : juce::Component
{
    bool lit = false;
    void set (bool on)
    {
        lit = on;
        repaint();
    }
    void paint (juce::Graphics& g) override { g.fillAll (lit ? juce::Colours::orange : juce::Colours::darkblue); }
};

/** A page with a lamp on it: opaque over a gradient, or a see-through one that paints
    nothing of its own. */
struct Page : juce::Component
{
    explicit Page (bool opaque)
    {
        setOpaque (opaque);
        addAndMakeVisible (lamp);
        lamp.setBounds (10, 10, 20, 20);
        setSize (120, 80);
        PagePicture::keep (*this);
    }
    void paint (juce::Graphics& g) override
    {
        if (! isOpaque())
            return;
        g.setGradientFill (juce::ColourGradient (juce::Colours::grey, 0, 0, juce::Colours::black, 120, 80, false));
        g.fillAll();
    }
    PagePicture& picture() { return *dynamic_cast<PagePicture*> (getCachedComponentImage()); }
    Lamp lamp;
};

/** The window's part: the page's parent. */
struct Host : juce::Component
{
    explicit Host (juce::Component& page)
    {
        setSize (140, 100);
        addAndMakeVisible (page);
    }
    juce::Image painted (float scale = 1.0f)
    {
        juce::Image image (juce::Image::ARGB, (int) (140 * scale), (int) (100 * scale), true);
        juce::Graphics g (image);
        g.addTransform (juce::AffineTransform::scale (scale));
        paintEntireComponent (g, true);
        return image;
    }
    /** Painted through `clip` only, over a ground that shows where nothing was painted. */
    juce::Image paintedThrough (const juce::RectangleList<int>& clip)
    {
        juce::Image image (juce::Image::ARGB, 140, 100, false);
        juce::Graphics g (image);
        g.fillAll (juce::Colours::magenta);
        g.reduceClipRegion (clip);
        paintEntireComponent (g, true);
        return image;
    }
};

/** The same page in the same state painted with every cache off. */
juce::Image paintedInPlace (Page& page, Host& host)
{
    kitPaintCachesEnabled() = false;
    auto image = host.painted();
    kitPaintCachesEnabled() = true;
    page.picture().releaseResources();
    return image;
}

} // namespace

TEST (PagePicture, APageIsPaintedOnceAndThenOnlyWhatItsControlsRepaint)
{
    for (const bool opaque : { true, false })
    {
        SCOPED_TRACE (opaque ? "opaque" : "see-through");
        Page page (opaque);
        Host host (page);
        page.setTopLeftPosition (5, 5);
        const auto first = host.painted();
        host.painted();
        EXPECT_EQ (page.picture().getRenders(), 1);
        EXPECT_TRUE (page.picture().holdsPicture());

        page.lamp.set (true);
        const auto lit = host.painted();
        EXPECT_EQ (page.picture().getRenders(), 2);
        EXPECT_GT (largestPixelDifference (first, lit), 0);
        EXPECT_EQ (largestPixelDifference (lit, paintedInPlace (page, host)), 0);

        // Where the lamp was must look as the page without it: cleared, on a see-through page.
        page.lamp.setTopLeftPosition (70, 40);
        const auto moved = host.painted();
        EXPECT_EQ (largestPixelDifference (moved, paintedInPlace (page, host)), 0);
        if (! opaque)
        {
            EXPECT_EQ (moved.getPixelAt (20, 20).getAlpha(), 0);
        }

        page.setSize (100, 60);
        EXPECT_EQ (largestPixelDifference (host.painted(), paintedInPlace (page, host)), 0);
    }
}

// What the window repaints after one control changed lies wholly where the picture is out of
// date: it is painted once in place, and the picture catches up when a paint copies from it.
TEST (PagePicture, AControlsRepaintAloneIsPaintedInPlaceAndThePictureCatchesUpLater)
{
    for (const bool opaque : { true, false })
    {
        SCOPED_TRACE (opaque ? "opaque" : "see-through");
        Page page (opaque);
        Host host (page);
        page.setTopLeftPosition (5, 5);
        host.painted();
        ASSERT_EQ (page.picture().getRenders(), 1);

        page.lamp.set (true);
        const juce::Rectangle<int> lampArea { 15, 15, 20, 20 };
        const auto through = host.paintedThrough ({ lampArea });
        EXPECT_EQ (page.picture().getRenders(), 1) << "painted in place, not into the picture";
        const auto expected = paintedInPlace (page, host);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 140; ++x)
                ASSERT_EQ (through.getPixelAt (x, y), lampArea.contains (x, y) ? expected.getPixelAt (x, y) : juce::Colours::magenta) << x << ", " << y;

        // paintedInPlace let the picture go: paint it whole, light the lamp off, and a small
        // area that also shows the up-to-date picture brings it up to date first.
        host.painted();
        const int renders = page.picture().getRenders();
        page.lamp.set (false);
        host.paintedThrough ({ lampArea });
        EXPECT_EQ (page.picture().getRenders(), renders);
        const auto around = host.paintedThrough ({ lampArea.expanded (4) });
        EXPECT_EQ (page.picture().getRenders(), renders + 1);
        EXPECT_EQ (around.getPixelAt (20, 20), juce::Colours::darkblue);
        EXPECT_EQ (largestPixelDifference (host.painted(), paintedInPlace (page, host)), 0);
    }
}

TEST (PagePicture, AHiddenPageLetsItsPictureGoAndPaintsAnewWhenShown)
{
    Page page (true);
    Host host (page);
    host.painted();
    ASSERT_TRUE (page.picture().holdsPicture());
    page.setVisible (false);
    EXPECT_FALSE (page.picture().holdsPicture());
    page.lamp.lit = true; // changed while hidden, without a repaint of its own
    page.setVisible (true);
    const auto shown = host.painted();
    EXPECT_EQ (page.picture().getRenders(), 2);
    EXPECT_EQ (largestPixelDifference (shown, paintedInPlace (page, host)), 0);

    // Painted ahead while hidden, the page keeps its picture; what changes before it shows
    // (a control's repaint stops at the hidden page) still shows.
    page.setVisible (false);
    PagePicture::paintAhead (page);
    EXPECT_TRUE (page.picture().holdsPicture());
    EXPECT_EQ (page.picture().getRenders(), 3);
    page.lamp.set (false);
    page.setVisible (true);
    const auto shownAfterChange = host.painted();
    EXPECT_EQ (shownAfterChange.getPixelAt (20, 20), juce::Colours::darkblue);
    EXPECT_EQ (largestPixelDifference (shownAfterChange, paintedInPlace (page, host)), 0);
}

/** A lamp that keeps a face of itself, made when it paints without one, and notes the order
    in which it and its parent were told to let it go. */
struct FacedLamp : Lamp, KeepsPictures
{
    juce::Image face;
    std::vector<juce::String>* order = nullptr;
    void releasePictures() override
    {
        face = {};
        if (order != nullptr)
            order->push_back ("lamp");
    }
    void paint (juce::Graphics& g) override
    {
        if (! face.isValid())
        {
            face = juce::Image (juce::Image::RGB, getWidth(), getHeight(), true);
            juce::Graphics fg (face);
            Lamp::paint (fg);
        }
        g.drawImageAt (face, 0, 0);
    }
};

struct FacedPage : Page, KeepsPictures
{
    FacedPage() : Page (true)
    {
        addAndMakeVisible (faced);
        faced.setBounds (50, 10, 20, 20);
        faced.order = &order;
    }
    void releasePictures() override { order.push_back ("page"); }
    FacedLamp faced;
    std::vector<juce::String> order;
};

TEST (PagePicture, ALetGoPageHoldsNoPictureAndPaintsTheSameAgain)
{
    FacedPage page;
    Host host (page);
    const auto before = host.painted();
    ASSERT_TRUE (page.picture().holdsPicture());
    ASSERT_TRUE (page.faced.face.isValid());

    releasePicturesWithin (page);
    EXPECT_FALSE (page.picture().holdsPicture());
    EXPECT_FALSE (page.faced.face.isValid());
    EXPECT_EQ (page.order, (std::vector<juce::String> { "page", "lamp" })) << "parents before their children";

    const auto after = host.painted();
    EXPECT_TRUE (page.faced.face.isValid());
    EXPECT_EQ (largestPixelDifference (after, before), 0);
    EXPECT_EQ (page.picture().getRenders(), 2);
}

TEST (PagePicture, WithTheCachesOffOrOffTheUnitScaleThePagePaintsInPlace)
{
    Page page (true);
    Host host (page);
    kitPaintCachesEnabled() = false;
    host.painted();
    kitPaintCachesEnabled() = true;
    EXPECT_FALSE (page.picture().holdsPicture());
    EXPECT_EQ (page.picture().getRenders(), 0);

    const auto doubled = host.painted (2.0f);
    EXPECT_FALSE (page.picture().holdsPicture());
    // At twice the size the lamp's edge falls on whole pixels: 2 * 10 from the page's corner.
    EXPECT_EQ (doubled.getPixelAt (2 * 10 + 1, 2 * 10 + 1), juce::Colours::darkblue);
}

// A few small areas (a row of meters) are filled from the picture, most of a page drawn as
// an image: both show the same pixels, and nothing outside the areas.
TEST (PagePicture, APagePaintedThroughAFewSmallAreasShowsWhatItsWholePaintShows)
{
    for (const bool opaque : { true, false })
    {
        SCOPED_TRACE (opaque ? "opaque" : "see-through");
        Page page (opaque);
        Host host (page);
        page.setTopLeftPosition (5, 5);
        page.lamp.set (true);
        juce::RectangleList<int> few;
        for (int k = 0; k < 6; ++k)
            few.add ({ 8 + 19 * k, 12, 4, 30 });
        const auto whole = host.paintedThrough ({ host.getLocalBounds() });
        const auto fewAreas = host.paintedThrough (few);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 140; ++x)
            {
                const auto expected = few.containsPoint ({ x, y }) ? whole.getPixelAt (x, y) : juce::Colours::magenta;
                ASSERT_EQ (fewAreas.getPixelAt (x, y), expected) << x << ", " << y;
            }
    }
}
