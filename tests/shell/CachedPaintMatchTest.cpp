#include "support/Artefacts.h"
#include "support/EveryPage.h"
#include "support/MessageLoop.h"

#include "kit/KitPaintCache.h"
#include "kit/WynCont.h"
#include "shell/ChMixerComp.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
/** How far a cached paint may stray from the paint from scratch: blending a composed
    picture rounds differently from blending its layers one by one, by a step or two. */
constexpr int maxChannelStep = 2;
/** The share of pixels that may stray further (edges of text laid out on a picture). */
constexpr double maxStrayShare = 0.001;

struct Difference
{
    int largestStep = 0;
    int strayPixels = 0;
    int pixels = 0;
};

Difference compare (const juce::Image& a, const juce::Image& b)
{
    Difference d;
    const juce::Image::BitmapData pa (a, juce::Image::BitmapData::readOnly), pb (b, juce::Image::BitmapData::readOnly);
    d.pixels = a.getWidth() * a.getHeight();
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto ca = pa.getPixelColour (x, y), cb = pb.getPixelColour (x, y);
            const int step = juce::jmax (std::abs (ca.getRed() - cb.getRed()), std::abs (ca.getGreen() - cb.getGreen()),
                                         std::abs (ca.getBlue() - cb.getBlue()), std::abs (ca.getAlpha() - cb.getAlpha()));
            d.largestStep = juce::jmax (d.largestStep, step);
            if (step > maxChannelStep)
                ++d.strayPixels;
        }
    return d;
}

struct CachesOff
{
    CachesOff() { kitPaintCachesEnabled() = false; }
    ~CachesOff() { kitPaintCachesEnabled() = true; }
};

class CachedPaint : public ::testing::Test
{
protected:
    void TearDown() override { runMessageLoopFor (5); }

    /** `name` built with the caches off and with them on; each painted after `change`,
        the cached one also before it, so that what it shows comes from pictures made for
        the page as it was. */
    void expectMatch (const PageToPaint& page, const juce::String& what, const std::function<void (juce::Component&)>& change)
    {
        juce::Image plain, cached;
        {
            CachesOff off;
            auto built = page.build (processor, 1016, 760);
            change (*built);
            plain = PageHost (*built).paintPage();
        }
        {
            // Painted as the window paints it, through its parent, so that the page's picture
            // of itself serves: what the change repainted must reach that picture.
            auto built = page.build (processor, 1016, 760);
            PageHost host (*built);
            host.paintPage();
            change (*built);
            host.paintPage();
            cached = host.paintPage();
        }
        const auto d = compare (plain, cached);
        const auto name = juce::String (page.name) + what;
        EXPECT_LE ((double) d.strayPixels, maxStrayShare * d.pixels)
            << name << ": " << d.strayPixels << " of " << d.pixels << " pixels differ by more than " << maxChannelStep
            << " (largest " << d.largestStep << ")";
        if (d.strayPixels > maxStrayShare * d.pixels)
        {
            const auto file = name.retainCharacters ("abcdefghijklmnopqrstuvwxyz0123456789").substring (0, 40);
            saveArtefactPicture (plain, "cached-paint-" + file + "-plain.png");
            saveArtefactPicture (cached, "cached-paint-" + file + "-cached.png");
        }
    }

    PlugLTAudioProcessor processor;
};
} // namespace

TEST_F (CachedPaint, EveryPageLooksAsItsPaintFromScratch)
{
    for (const auto& page : everyPage())
        expectMatch (page, "", [] (juce::Component&) {});
}

// What the pictures depend on changes after they were made: the cached paint must follow.
TEST_F (CachedPaint, PagesChangedAfterTheirPicturesWereMadeStillMatch)
{
    for (const auto& page : everyPage())
    {
        if (juce::String (page.name).startsWith ("parameter table"))
        {
            expectMatch (page, ", scrolled", [] (juce::Component& c) {
                auto& grid = *dynamic_cast<VinfoPclass&> (c).grid;
                for (int i = 0; i < 3; ++i)
                    turnWheel (grid, -0.5f);
            });
            // A row's controller stored in the edit buffer, and the grid told to repaint, as the
            // page does after it stores one: the grid reads it at its next paint.
            expectMatch (page, ", a controller stored", [] (juce::Component& c) {
                auto& table = dynamic_cast<VinfoPclass&> (c);
                auto& buffer = *table.state.model.programEdit[0];
                buffer.setVptRowByte3 (2, 99);
                buffer.rereadProgramVirtualParameters();
                table.grid->repaint();
            });
            expectMatch (page, ", a row chosen", [] (juce::Component& c) {
                auto& grid = *dynamic_cast<VinfoPclass&> (c).grid;
                grid.mouseDown (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), { 100.0f, 60.0f }, {}, 0.0f, 0.0f,
                                                  0.0f, 0.0f, 0.0f, &grid, &grid, juce::Time(), { 100.0f, 60.0f }, juce::Time(), 1, false));
            });
        }
        else if (juce::String (page.name).startsWith ("program editor"))
            expectMatch (page, ", other values", [] (juce::Component& c) {
                auto& editor = dynamic_cast<ProgramEdit&> (c);
                editor.commonPanel->box (ProgComm_CommonCont::outGain).setValue (-40);
                editor.showForChannel (0, 0, 0, 1016, 760);
            });
        else if (juce::String (page.name).startsWith ("mixer") || juce::String (page.name).startsWith ("organ"))
            expectMatch (page, ", values moved", [] (juce::Component& c) {
                // Every value control of the page a step on, as incoming values would move them.
                int n = 0;
                std::function<void (juce::Component&)> move = [&] (juce::Component& parent) {
                    for (auto* child : parent.getChildren())
                    {
                        if (auto* control = dynamic_cast<WynCont*> (child))
                        {
                            control->setValue (control->getValue() + 1 + n % 7, juce::String (n));
                            ++n;
                        }
                        move (*child);
                    }
                };
                move (c);
            });
        if (juce::String (page.name).startsWith ("mixer"))
            expectMatch (page, ", other programs", [] (juce::Component& c) {
                // Channel buttons and category slots relabelled, one button held down.
                auto& mixer = dynamic_cast<ChMixerComp&> (c);
                for (int k = 0; k < 16; ++k)
                {
                    mixer.channelRow->slots[(size_t) k]->setNumberAndName (ChMixerComp::programNumberText (100 + k),
                                                                           "Warm Pad " + juce::String (k) + "        ");
                    mixer.strips[(size_t) k]->categorySlot->setCaption (k % 2 == 0 ? "Organ" : "Strings");
                }
                mixer.channelRow->slots[5]->pressed = true;
            });
        if (juce::String (page.name).startsWith ("program browser"))
            expectMatch (page, ", narrower", [] (juce::Component& c) { c.setSize (900, 700); });
    }
}
