#pragma once

#include "SyntheticMouse.h"
#include "kit/WynBut.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <vector>

/** Counts the change messages of a broadcaster. Change messages are asynchronous and
    merge; count() delivers the pending one first, so a test that calls it after each
    step sees one per step that broadcast. */
class ChangeCounter : private juce::ChangeListener
{
public:
    explicit ChangeCounter (juce::ChangeBroadcaster& b) : source (b) { source.addChangeListener (this); }
    ~ChangeCounter() override { source.removeChangeListener (this); }

    int count()
    {
        source.dispatchPendingMessages();
        return changes;
    }

    /** Called on every delivered change, before it is counted. */
    std::function<void()> onChange;

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override
    {
        if (onChange)
            onChange();
        ++changes;
    }

    juce::ChangeBroadcaster& source;
    int changes = 0;
};

/** Records the areas a component asks the framework to repaint, in its own space. The
    component is made visible, as only a visible component repaints. */
class RepaintWatch
{
public:
    explicit RepaintWatch (juce::Component& c) : component (c)
    {
        component.setVisible (true);
        component.setCachedComponentImage (new Recorder (*this));
        areas.clear(); // installing the recorder repaints once
    }
    ~RepaintWatch() { component.setCachedComponentImage (nullptr); }

    std::vector<juce::Rectangle<int>> areas;

private:
    struct Recorder : juce::CachedComponentImage
    {
        explicit Recorder (RepaintWatch& w) : watch (w) {}
        void paint (juce::Graphics&) override {}
        bool invalidateAll() override
        {
            watch.areas.push_back (watch.component.getLocalBounds());
            return true;
        }
        bool invalidate (const juce::Rectangle<int>& area) override
        {
            watch.areas.push_back (area);
            return true;
        }
        void releaseResources() override {}
        RepaintWatch& watch;
    };

    juce::Component& component;
};

/** The component painted whole into a transparent image of its size. */
inline juce::Image paintedImage (juce::Component& c)
{
    juce::Image image (juce::Image::ARGB, juce::jmax (1, c.getWidth()), juce::jmax (1, c.getHeight()), true);
    juce::Graphics g (image);
    c.paintEntireComponent (g, true);
    return image;
}

/** The smallest rectangle that holds every pixel where two images of one size differ;
    empty when they are the same. */
inline juce::Rectangle<int> differingArea (const juce::Image& a, const juce::Image& b)
{
    juce::Rectangle<int> area;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                area = area.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : area.getUnion ({ x, y, 1, 1 });
    return area;
}

/** One notch of the mouse wheel over the component's centre: up for a positive delta. */
inline void turnMouseWheel (juce::Component& c, float deltaY)
{
    juce::MouseWheelDetails wheel {};
    wheel.deltaY = deltaY;
    c.mouseWheelMove (syntheticMouseEventAtCentre (c), wheel);
}

/** The page's child button with this caption, or null. */
inline WynBut* childButton (juce::Component& page, const juce::String& caption)
{
    for (auto* child : page.getChildren())
        if (auto* button = dynamic_cast<WynBut*> (child); button != nullptr && button->text == caption)
            return button;
    return nullptr;
}

/** Presses the page's child button with this caption, as a click would; false when the
    page has none. */
inline bool pressChildButton (juce::Component& page, const juce::String& caption)
{
    auto* button = childButton (page, caption);
    if (button != nullptr)
        button->notifyButtonListeners();
    return button != nullptr;
}
