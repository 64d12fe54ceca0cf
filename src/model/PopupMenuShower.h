#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Shows a pop-up menu and waits for the user: the one place where a value menu meets
    the screen, so that tests can answer in its place. */
class PopupMenuShower
{
public:
    virtual ~PopupMenuShower() = default;

    /** Shows `menu` dressed in `look` and waits; returns the chosen item id, or 0 when
        the menu was dismissed. Returns only once the menu is gone from the screen, so
        the caller may release the look afterwards. */
    virtual int showAndWait (juce::PopupMenu& menu, juce::LookAndFeel& look) = 0;
};
