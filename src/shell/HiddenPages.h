#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** Watches the hub's pages: a moment after one hides, every page that is still hidden lets
    go of what it can make again (releasePicturesWithin), then `afterRelease` runs (the shared
    caches, the freed memory). A page shown again at once keeps its pictures. The timer runs
    only after a page hid, once. Message thread only. */
class HiddenPages : private juce::ComponentListener,
                    private juce::Timer
{
public:
    HiddenPages (juce::Component& hub, std::function<void()> afterRelease);
    ~HiddenPages() override;

    /** Watches every child of the hub (call when its children change). */
    void watchChildren();

    /** How long a hidden page keeps its pictures. */
    static constexpr int delayMilliseconds = 1000;

private:
    void componentVisibilityChanged (juce::Component& page) override;
    void timerCallback() override;

    juce::Component& hub;
    std::function<void()> afterRelease;
};
