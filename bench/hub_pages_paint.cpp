// Full repaints of the 1024 x 798 hub with the mixer, the mixer under the open keyboard
// drawer, and the controllers page, and the repaint of what 16 incoming note-ons dirty
// (the meters alone). Aims: a full repaint within one 60 Hz frame (16 ms) on one core; the
// meters within 1/20 of the mixer's full repaint.

#include "BestTime.h"
#include "link/LinkEvents.h"
#include "shell/ChMixerComp.h"
#include "shell/KeyBrd.h"
#include "shell/MainComp.h"
#include "kit/PageId.h"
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
    its children dirty. */
double clippedRepaintMs (MainComp& hub, const juce::RectangleList<int>& dirty)
{
    juce::Image image (juce::Image::ARGB, hub.getWidth(), hub.getHeight(), true);
    return bestMs ([&] {
        juce::Graphics g (image);
        g.reduceClipRegion (dirty);
        hub.paintEntireComponent (g, true);
    });
}

void pump()
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
}
} // namespace

int main()
{
    const HeadlessLink::Folder folder ("vx9lt-bench-hub-pages-paint");
    juce::ScopedJuceInitialiser_GUI framework;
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

        juce::RectangleList<int> meters;
        for (int c = 0; c < 16; ++c)
        {
            processor.getState().postDeviceEvent (makeDeviceEventWord (LinkEvents::noteOn, (juce::uint32) c, 60, 100));
            meters.add (hub.getLocalArea (hub.mixer->getMeter (c), hub.mixer->getMeter (c)->getLocalBounds()));
        }
        hub.handleUpdateNowIfNeeded();
        const double lit = clippedRepaintMs (hub, meters);
        std::printf ("16 note-ons, the meters:      %7.3f ms (%.1f %% of the mixer's full repaint; aim 5 %%)\n", lit,
                     100.0 * lit / mixer);

        hub.showPage (controllersPageId, true);
        pump();
        std::printf ("controllers page open:        %7.2f ms per full repaint (aim 16)\n", fullRepaintMs (hub));
    }
    return 0;
}
