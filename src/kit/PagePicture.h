#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A page's picture of itself while it shows (or a mixer strip's: any opaque part of a page
    that stands for itself). The window paints the page by copying the picture; what a
    control repaints alone is painted once in place, and into the picture when the window
    next copies from around it, so that only what changed is ever drawn again. Hidden, the
    page lets its picture go. With the kit's caches off, or off the unit scale, the page
    paints in place. Message thread only. */
class PagePicture : public juce::CachedComponentImage,
                    private juce::ComponentListener
{
public:
    /** Gives `page` a picture of its own; the page owns it from then on. */
    static void keep (juce::Component& page);

    /** Paints `page` into its picture once while it is still hidden: its controls make their
        own pictures and glyphs, and the picture's memory is there when the page first shows
        (showing repaints a page whole, so the picture is painted again then, with what the
        page shows by that time). Nothing for a page without a picture, or with the caches off. */
    static void paintAhead (juce::Component& page);

    ~PagePicture() override;

    void paint (juce::Graphics& g) override;
    bool invalidateAll() override;
    bool invalidate (const juce::Rectangle<int>& area) override;
    void releaseResources() override;

    /** How often some part of the picture was painted again: tests and the benchmark read it. */
    int getRenders() const { return renders; }
    bool holdsPicture() const { return picture.isValid(); }

private:
    explicit PagePicture (juce::Component& page);

    /** Brings the picture up to date with the page, at the page's size. */
    void render();

    void componentVisibilityChanged (juce::Component& component) override;
    void componentBeingDeleted (juce::Component& component) override;

    juce::Component& owner;
    juce::Image picture;
    juce::RectangleList<int> validArea;
    int renders = 0;
    bool listening = true;
};
