/*
 * Each hide restarts one shared timer, so pages hidden in quick succession are released in a
 * single pass.
 */
#include "HiddenPages.h"

#include "kit/KeptPictures.h"

HiddenPages::HiddenPages (juce::Component& h, std::function<void()> after) : hub (h), afterRelease (std::move (after))
{
    watchChildren();
}

HiddenPages::~HiddenPages()
{
    // Pages that outlive this object would otherwise keep a dangling listener pointer.
    for (auto* page : hub.getChildren())
        page->removeComponentListener (this);
}

void HiddenPages::watchChildren()
{
    // The framework adds a listener once however often it is asked.
    for (auto* page : hub.getChildren())
        page->addComponentListener (this);
}

void HiddenPages::componentVisibilityChanged (juce::Component& page)
{
    if (! page.isVisible())
        startTimer (delayMilliseconds);
}

void HiddenPages::timerCallback()
{
    // A JUCE timer repeats until stopped; the next hide starts it again.
    stopTimer();
    for (auto* page : hub.getChildren())
        if (! page->isVisible())
            releasePicturesWithin (*page);
    if (afterRelease)
        afterRelease();
}
