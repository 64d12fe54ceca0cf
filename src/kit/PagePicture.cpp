#include "PagePicture.h"

#include "KitPaintCache.h"

void PagePicture::keep (juce::Component& page)
{
    page.setCachedComponentImage (new PagePicture (page));
}

void PagePicture::paintAhead (juce::Component& page)
{
    auto* own = dynamic_cast<PagePicture*> (page.getCachedComponentImage());
    if (own != nullptr && kitPaintCachesEnabled() && ! page.getLocalBounds().isEmpty())
        own->render();
}

PagePicture::PagePicture (juce::Component& page) : owner (page)
{
    owner.addComponentListener (this);
}

PagePicture::~PagePicture()
{
    if (listening)
        owner.removeComponentListener (this);
}

void PagePicture::paint (juce::Graphics& g)
{
    const auto bounds = owner.getLocalBounds();
    if (! kitPaintCachesEnabled() || ! paintsAtUnitScale (g) || bounds.isEmpty())
    {
        releaseResources();
        owner.paintEntireComponent (g, false);
        return;
    }
    // A small area where the picture is out of date, and nothing else (what one control
    // repainted): painted once in place rather than into the picture and then copied. The
    // picture is brought up to date at the next paint that copies from it.
    const auto area = g.getClipBounds().getIntersection (bounds);
    if (isSmallPartOf (area, bounds) && ! validArea.intersectsRectangle (area))
    {
        owner.paintEntireComponent (g, false);
        return;
    }
    render();
    drawKeptPicture (g, picture, owner.getAlpha());
}

void PagePicture::render()
{
    const auto bounds = owner.getLocalBounds();
    const bool opaque = owner.isOpaque();
    if (! picture.isValid() || picture.getBounds() != bounds || (picture.getFormat() == juce::Image::RGB) != opaque)
    {
        // An opaque page is kept as RGB, so that showing it is a plain copy.
        picture = juce::Image (opaque ? juce::Image::RGB : juce::Image::ARGB, bounds.getWidth(), bounds.getHeight(), ! opaque);
        validArea.clear();
    }
    if (! validArea.containsRectangle (bounds))
    {
        juce::Graphics pg (picture);
        for (const auto& r : validArea)
            pg.excludeClipRegion (r);
        if (! opaque)
        {
            pg.getInternalContext().setFill (juce::Colours::transparentBlack);
            pg.getInternalContext().fillRect (bounds, true);
            pg.getInternalContext().setFill (juce::Colours::black);
        }
        owner.paintEntireComponent (pg, true);
        validArea = bounds;
        ++renders;
    }
}

bool PagePicture::invalidateAll()
{
    validArea.clear();
    return true;
}

bool PagePicture::invalidate (const juce::Rectangle<int>& area)
{
    validArea.subtract (area);
    return true;
}

void PagePicture::releaseResources()
{
    picture = {};
    validArea.clear();
}

void PagePicture::componentVisibilityChanged (juce::Component& component)
{
    if (! component.isVisible())
        releaseResources();
}

void PagePicture::componentBeingDeleted (juce::Component& component)
{
    component.removeComponentListener (this);
    listening = false;
}
