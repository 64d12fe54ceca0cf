#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <optional>
#include <vector>

class ObjectNameSource;
class PopupMenuShower;

/** The menu of every value of a range, each under its value text, from which the user
    picks one value. */
class ValueMenu
{
public:
    struct Item
    {
        int itemId; // 1 for the minimum, counting up: the framework reserves 0 for "dismissed"
        int value;
        juce::String text;
    };

    /** A range wider than a 16-bit value offers only its first this many values. */
    static constexpr int maximumItems = 65536;

    /** One item per value from minimum to maximum, both included, ascending; none when
        the minimum is above the maximum. */
    static std::vector<Item> buildItems (int minimum, int code, int maximum, const ObjectNameSource* names);

    /** The value of an item id of that range; nothing for an id that names no item. */
    static std::optional<int> valueOfItem (int minimum, int maximum, int itemId);

    /** Shows the menu in the look of makePopupMenuLook and returns the value chosen, or
        nothing when the menu was dismissed (or the range is empty). */
    static std::optional<int> choose (int minimum, int code, int maximum, const ObjectNameSource* names,
                                      PopupMenuShower& shower);
};

/** A new look for pop-up menus: black background, white texts, grey highlight. The caller
    owns it and must keep it until its menu has closed. */
std::unique_ptr<juce::LookAndFeel> makePopupMenuLook();
