/*
 * Turns a range of integers into a pop-up menu and the user's pick back into a value. choose
 * builds one item per value, shows the menu through the shower and converts the returned item id
 * to a value. Building and converting share itemCount, so both agree on which ids exist. Nothing
 * is kept between calls.
 */
#include "ValueMenu.h"

#include "ParDes.h"
#include "PopupMenuShower.h"

namespace
{
int itemCount (int minimum, int maximum)
{
    // Widened to 64 bits first because the difference of two ints can overflow. A range of -64 to
    // 63 gives 128, and a minimum above the maximum clamps to 0.
    const auto count = (juce::int64) maximum - minimum + 1;
    return (int) juce::jlimit<juce::int64> (0, ValueMenu::maximumItems, count);
}
} // namespace

std::vector<ValueMenu::Item> ValueMenu::buildItems (int minimum, int code, int maximum, const ObjectNameSource* names)
{
    std::vector<Item> items;
    const auto count = itemCount (minimum, maximum);
    items.reserve ((size_t) count);
    for (int i = 0; i < count; ++i)
    {
        const auto value = minimum + i;
        items.push_back ({ i + 1, value, formatValueText (value, code, names) });
    }
    return items;
}

std::optional<int> ValueMenu::valueOfItem (int minimum, int maximum, int itemId)
{
    // Id 0, the dismissed menu, is rejected here. In the range -64 to 63, id 65 is value 0.
    if (itemId < 1 || itemId > itemCount (minimum, maximum))
        return std::nullopt;
    return minimum + (itemId - 1);
}

std::optional<int> ValueMenu::choose (int minimum, int code, int maximum, const ObjectNameSource* names,
                                      PopupMenuShower& shower)
{
    const auto items = buildItems (minimum, code, maximum, names);
    if (items.empty())
        return std::nullopt;

    juce::PopupMenu menu;
    for (const auto& item : items)
        menu.addItem (item.itemId, item.text, true, false);

    // The look is released when this returns; the shower returns only once the menu is gone.
    const auto look = makePopupMenuLook();
    const auto chosen = shower.showAndWait (menu, *look);
    return valueOfItem (minimum, maximum, chosen);
}

std::unique_ptr<juce::LookAndFeel> makePopupMenuLook()
{
    auto look = std::make_unique<juce::LookAndFeel_V4>();
    look->setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xFF000000));
    look->setColour (juce::PopupMenu::textColourId, juce::Colour (0xFFFFFFFF));
    look->setColour (juce::PopupMenu::headerTextColourId, juce::Colour (0xFFFFFFFF));
    look->setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xFF808080));
    look->setColour (juce::PopupMenu::highlightedTextColourId, juce::Colour (0xFFFFFFFF));
    return look;
}
