// Full repaints of the 1024 x 798 hub with the mixer, the mixer under the open keyboard
// drawer, and the controllers page, and the repaint of what 16 incoming note-ons dirty
// (the meters alone). Aims: a full repaint within one 60 Hz frame (16 ms) on one core; the
// meters within 1/20 of the mixer's full repaint.
// Then every page alone at the page area's 1016 x 760 against drawing one cached opaque
// image of that size, and what the parameter table repaints after one wheel step (the boxes
// whose texts changed) against the same image. Aim: each page within 3 times the cached image.
// Each page is painted as the window paints it, through its parent, so that its picture of
// itself serves; beside it stands what the page costs when all of it changed at once.
// Given a page's name (or its start), it only paints that page over and over for a profiler,
// all of it changed each time, or with --rebuilt after it let go of its pictures each time.

#include "BestTime.h"
#include "../tests/support/EveryPage.h"
#include "editors/program/VinfoPclass.h"
#include "editors/program/vptGrid.h"
#include "link/LinkEvents.h"
#include "shell/ChMixerComp.h"
#include "shell/KeyBrd.h"
#include "shell/MainComp.h"
#include "kit/KeptPictures.h"
#include "kit/PageId.h"
#include "kit/Vu_Meter.h"
#include "shell/kontrols.h"
#include "sim/HeadlessLink.h"

#include <cstdio>

namespace
{
double fullRepaintMs (MainComp& hub)
{
    juce::Image image (juce::Image::ARGB, hub.getWidth(), hub.getHeight(), true);
    return bestMs ([&] {
        juce::Graphics g (image);
        hub.paintEntireComponent (g, true);
    });
}

/** The hub painted through a clip of the given areas only, as the window repaints what
    its children dirtied, each time after `prepare` (untimed) dirtied them again. Best of 50:
    a paint of a twentieth of a millisecond varies by half between runs, and the best of 7
    is seldom one undisturbed. */
double clippedRepaintMs (MainComp& hub, const juce::RectangleList<int>& dirty, const std::function<void()>& prepare)
{
    juce::Image image (juce::Image::ARGB, hub.getWidth(), hub.getHeight(), true);
    return bestAfterMs (prepare, [&] {
        juce::Graphics g (image);
        g.reduceClipRegion (dirty);
        hub.paintEntireComponent (g, true);
    }, 50);
}

void pump()
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
}

constexpr int pageWidth = 1016, pageHeight = 760;

/** Tells `c` and everything in it that all of it changed, as though every control moved. */
void repaintAll (juce::Component& c)
{
    c.repaint();
    for (auto* child : c.getChildren())
        repaintAll (*child);
}

/** How much of a page must be painted again. */
enum class Changed
{
    nothing,    // the window repaints the page as it stands
    everything, // every part of it moved
    pictures    // it was hidden and let go of its pictures, as a hidden page does
};

void prepare (juce::Component& page, Changed changed)
{
    if (changed == Changed::pictures)
        releasePicturesWithin (page);
    if (changed != Changed::nothing)
        repaintAll (page);
}

/** One page's full repaint into an image of its size, as the window paints it, after what
    `changed` says of it. */
double pageRepaintMs (juce::Component& page, Changed changed = Changed::nothing)
{
    PageHost host (page);
    juce::Image image (juce::Image::ARGB, page.getWidth(), page.getHeight(), true);
    return bestMs ([&] {
        prepare (page, changed);
        juce::Graphics g (image);
        host.paintEntireComponent (g, true);
    }, 15);
}

void printPage (const char* name, double ms, double baseline)
{
    std::printf ("  %-30s %7.3f ms  %5.2f times (aim 3)\n", name, ms, ms / baseline);
}

/** What the page costs when every part of it changed at once, or when it comes back after
    letting its pictures go, for comparison. */
void printChanged (const char* what, double ms, double baseline)
{
    std::printf ("  %-30s %7.3f ms  %5.2f times\n", what, ms, ms / baseline);
}

/** Paints the named page over and over for a few seconds, for a profiler to watch; with
    `rebuilt`, each time after it let go of its pictures. */
void profilePage (PlugLTAudioProcessor& processor, const juce::String& name, bool rebuilt)
{
    for (const auto& maker : everyPage())
        if (juce::String (maker.name).startsWith (name))
        {
            auto page = maker.build (processor, pageWidth, pageHeight);
            PageHost host (*page);
            juce::Image image (juce::Image::ARGB, pageWidth, pageHeight, true);
            const auto end = juce::Time::getMillisecondCounter() + 4000;
            int paints = 0;
            while (juce::Time::getMillisecondCounter() < end)
            {
                prepare (*page, rebuilt ? Changed::pictures : Changed::everything);
                juce::Graphics g (image);
                host.paintEntireComponent (g, true);
                ++paints;
            }
            std::printf ("%s: %d paints in 4 s\n", maker.name, paints);
            return;
        }
    std::printf ("no page is named %s\n", name.toRawUTF8());
}

/** Every page at the page area's size, each figure beside the cached opaque image's. */
void measurePages (PlugLTAudioProcessor& processor)
{
    juce::Image opaque (juce::Image::RGB, pageWidth, pageHeight, false);
    {
        juce::Graphics g (opaque);
        g.setGradientFill (juce::ColourGradient (juce::Colours::darkgrey, 0, 0, juce::Colours::black, pageWidth, pageHeight, false));
        g.fillAll();
    }
    juce::Image target (juce::Image::ARGB, pageWidth, pageHeight, true);
    const double cachedImage = bestMs ([&] {
        juce::Graphics g (target);
        g.drawImageAt (opaque, 0, 0);
    }, 31);
    std::printf ("pages at %d x %d; one cached opaque image: %.3f ms\n", pageWidth, pageHeight, cachedImage);

    for (const auto& maker : everyPage())
    {
        auto page = maker.build (processor, pageWidth, pageHeight);
        printPage (maker.name, pageRepaintMs (*page), cachedImage);
        printChanged ("  all of it changed", pageRepaintMs (*page, Changed::everything), cachedImage);
        printChanged ("  after its pictures went", pageRepaintMs (*page, Changed::pictures), cachedImage);
        if (auto* table = dynamic_cast<VinfoPclass*> (page.get()))
        {
            // One wheel notch down, then back up, each followed by the paint of what the step
            // repaints: the first step, untimed, tells that area.
            auto& grid = *table->grid;
            const int first = grid.getFirstRow();
            turnWheel (grid, -0.5f);
            juce::RectangleList<int> area;
            for (const auto& r : grid.areaChangedSince (first, grid.getSelectedRow()))
                area.add (table->getLocalArea (&grid, r));
            turnWheel (grid, 0.5f);
            juce::Image image (juce::Image::ARGB, pageWidth, pageHeight, true);
            pageRepaintMs (*table);
            PageHost host (*table);
            int step = 0;
            const double wheelMs = bestMs ([&] {
                turnWheel (grid, step++ % 2 == 0 ? -0.5f : 0.5f);
                juce::Graphics g (image);
                g.reduceClipRegion (area);
                host.paintEntireComponent (g, true);
            }, 31);
            long pixels = 0;
            for (const auto& r : area)
                pixels += (long) r.getWidth() * r.getHeight();
            std::printf ("  parameter table, wheel step: repaints %d boxes, %ld pixels (%.0f %% of the grid's %d)\n", area.getNumRectangles(),
                         pixels, 100.0 * (double) pixels / (grid.getWidth() * grid.getHeight()), grid.getWidth() * grid.getHeight());
            printPage ("parameter table, wheel step", wheelMs, cachedImage);
        }
    }
}
} // namespace

int main (int argc, char** argv)
{
    const HeadlessLink::Folder folder ("vx9lt-bench-hub-pages-paint");
    juce::ScopedJuceInitialiser_GUI framework;
    if (argc > 1)
    {
        PlugLTAudioProcessor processor;
        profilePage (processor, argv[1], argc > 2 && juce::String (argv[2]) == "--rebuilt");
        return 0;
    }
    {
        PlugLTAudioProcessor processor;
        MainComp hub (processor);
        hub.showPage (aboutPageId, false);
        pump();

        hub.showPage (mixerPageId, true);
        pump();
        const double mixer = fullRepaintMs (hub);
        std::printf ("mixer open:                   %7.2f ms per full repaint (aim 16)\n", mixer);

        hub.showPage (keyboardDrawerPageId, true);
        pump();
        std::printf ("mixer under the drawer:       %7.2f ms per full repaint (aim 16)\n", fullRepaintMs (hub));
        hub.showPage (keyboardDrawerPageId, false);
        pump();

        // 16 note-ons heard while the meters were out: each meter lights the rows of its
        // level, and the window repaints only those.
        constexpr int velocity = 100;
        juce::RectangleList<int> lit;
        for (int c = 0; c < 16; ++c)
        {
            const auto* meter = hub.mixer->getMeter (c);
            lit.add (hub.getLocalArea (meter, Vu_Meter::changedRows (0, velocity, 1.0f, meter->getWidth())));
        }
        const double noteOns = clippedRepaintMs (hub, lit, [&] {
            for (int c = 0; c < 16; ++c)
            {
                auto* meter = hub.mixer->getMeter (c);
                while (meter->getLevel() > 0)
                    meter->timerCallback();
                processor.getState().postDeviceEvent (makeDeviceEventWord (LinkEvents::noteOn, (juce::uint32) c, 60, velocity));
            }
            hub.handleUpdateNowIfNeeded();
        });
        for (int c = 0; c < 16; ++c)
            if (hub.mixer->getMeter (c)->getLevel() != velocity)
            {
                std::printf ("the note-on on channel %d did not reach its meter\n", c + 1);
                return 1;
            }
        std::printf ("16 note-ons, the meters:      %7.3f ms (%.1f %% of the mixer's full repaint; aim 5 %%)\n", noteOns,
                     100.0 * noteOns / mixer);

        hub.showPage (controllersPageId, true);
        pump();
        std::printf ("controllers page open:        %7.2f ms per full repaint (aim 16)\n", fullRepaintMs (hub));
        hub.showPage (controllersPageId, false);
        pump();

        measurePages (processor);
    }
    return 0;
}
