#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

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

    /** Shows `menu` dressed in `look` and returns at once; `done` gets the chosen item id
        (0 dismissed) later, on the message thread. The shower keeps the look alive until
        the menu is gone. A shower that answers at once may call `done` before returning. */
    virtual void showAsync (juce::PopupMenu& menu, std::shared_ptr<juce::LookAndFeel> look, std::function<void (int)> done)
    {
        const int chosen = showAndWait (menu, *look);
        done (chosen);
    }
};
