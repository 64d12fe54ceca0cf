#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Where a kept page waits off-screen while it is hidden, and the bounds it comes back to.
    Hiding a page that is parked already keeps the bounds it had when it was last shown,
    so a restore never brings a page back at its parking place. */
class PageParking
{
public:
    explicit PageParking (juce::Rectangle<int> parkingPlace) : place (parkingPlace) {}

    /** Saves the page's bounds (unless it is parked), hides it and parks it. */
    void park (juce::Component& page);
    /** Puts the saved bounds back (the page stays as visible as it was). */
    void restore (juce::Component& page) const { page.setBounds (saved); }

    bool isParked (const juce::Component& page) const { return page.getBounds() == place; }
    juce::Rectangle<int> getSavedBounds() const { return saved; }
    juce::Rectangle<int> getParkingPlace() const { return place; }

private:
    juce::Rectangle<int> place, saved;
};

/** Keeps a page in front of its siblings: always-on-top switched off and on again, which
    also brings it to the front. */
inline void keepInFront (juce::Component& page)
{
    page.setAlwaysOnTop (false);
    page.setAlwaysOnTop (true);
}
