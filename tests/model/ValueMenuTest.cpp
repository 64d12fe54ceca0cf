/*
 * Checks that an inclusive range of values becomes menu items numbered from 1, and that the number
 * picked turns back into its value or into nothing. buildItems() and valueOfItem() are checked
 * directly, then choose() is run from end to end with a ScriptedShower answering in the user's
 * place. The shower answers with an item id, not a value, and keeps what it saw of the menu so
 * that a test can ask about it after choose() has returned.
 */
#include "model/FakeObjectNames.h"
#include "model/PopupMenuShower.h"
#include "model/ValueMenu.h"

#include <gtest/gtest.h>

namespace
{
/** Answers in the user's place and notes what it was shown. */
class ScriptedShower : public PopupMenuShower
{
public:
    explicit ScriptedShower (int answer) : answer (answer) {}

    int showAndWait (juce::PopupMenu& menu, juce::LookAndFeel& look) override
    {
        ++shown;
        itemsShown = menu.getNumItems();
        lookShown = &look;
        // Read while the menu is up, since the look is expected to be gone once choose() has
        // returned.
        backgroundShown = look.findColour (juce::PopupMenu::backgroundColourId);
        return answer;
    }

    int answer;
    int shown = 0;
    int itemsShown = 0;
    // Goes null when the look is deleted, so a test can ask whether it is gone without touching a
    // dangling pointer.
    juce::WeakReference<juce::LookAndFeel> lookShown;
    juce::Colour backgroundShown;
};
} // namespace

TEST (ValueMenu, ItemsOfASmallRange)
{
    const auto items = ValueMenu::buildItems (0, 778, 3, nullptr);
    ASSERT_EQ (items.size(), 4u);
    const char* texts[] = { "OFF", "ON", "ON", "ON" };
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ (items[(size_t) i].itemId, i + 1);
        EXPECT_EQ (items[(size_t) i].value, i);
        EXPECT_EQ (items[(size_t) i].text, texts[i]);
    }
}

TEST (ValueMenu, ItemIdsStayPositiveForNegativeRanges)
{
    // With ids of value + 1000 the value -1000 would have had the framework's "dismissed" id.
    const auto items = ValueMenu::buildItems (-1005, 0, 1000, nullptr);
    // Both ends count: 1000 - (-1005) + 1 = 2006. The value -1000 sits at index 5 and so gets id
    // 6.
    ASSERT_EQ (items.size(), 2006u);
    for (size_t i = 0; i < items.size(); ++i)
    {
        ASSERT_EQ (items[i].itemId, (int) i + 1);
        ASSERT_EQ (items[i].value, -1005 + (int) i);
        ASSERT_EQ (ValueMenu::valueOfItem (-1005, 1000, items[i].itemId), items[i].value);
    }
    EXPECT_EQ (items[5].value, -1000);
    EXPECT_EQ (items[5].text, "-1000");
}

TEST (ValueMenu, ItemTextsCarryObjectNames)
{
    FakeObjectNames names;
    names.add (156, 2, "Hall");
    const auto items = ValueMenu::buildItems (0, 2200, 2, &names);
    ASSERT_EQ (items.size(), 3u);
    // Zero reads NONE, and 1 has no name on file, so its number and the space stand alone.
    EXPECT_EQ (items[0].text, "NONE");
    EXPECT_EQ (items[1].text, "1 ");
    EXPECT_EQ (items[2].text, "2 Hall");
}

TEST (ValueMenu, EmptyAndOversizedRanges)
{
    EXPECT_TRUE (ValueMenu::buildItems (5, 0, 4, nullptr).empty());

    const auto lowest = std::numeric_limits<int>::min();
    // The full int range has 2^32 values, so its size does not fit an int. The list stops at
    // maximumItems, counted up from the lowest value.
    const auto items = ValueMenu::buildItems (lowest, 0, std::numeric_limits<int>::max(), nullptr);
    ASSERT_EQ ((int) items.size(), ValueMenu::maximumItems);
    EXPECT_EQ (items.front().value, lowest);
    EXPECT_EQ (items.back().value, lowest + ValueMenu::maximumItems - 1);
    EXPECT_EQ (items.back().itemId, ValueMenu::maximumItems);
}

TEST (ValueMenu, ItemIdsOutsideTheRangeNameNoValue)
{
    // The range 0 to 3 owns the ids 1 to 4: id 4 gives 0 + 4 - 1 = 3, and id 5 is one too many.
    EXPECT_EQ (ValueMenu::valueOfItem (0, 3, 0), std::nullopt);
    EXPECT_EQ (ValueMenu::valueOfItem (0, 3, -1), std::nullopt);
    EXPECT_EQ (ValueMenu::valueOfItem (0, 3, 5), std::nullopt);
    EXPECT_EQ (ValueMenu::valueOfItem (0, 3, 4), 3);
    EXPECT_EQ (ValueMenu::valueOfItem (5, 4, 1), std::nullopt);
}

TEST (ValueMenu, ChoosingTheThirdItemGivesItsValue)
{
    ScriptedShower shower (3);
    EXPECT_EQ (ValueMenu::choose (0, 778, 3, nullptr, shower), 2);
    EXPECT_EQ (shower.shown, 1);
    EXPECT_EQ (shower.itemsShown, 4);
}

TEST (ValueMenu, ADismissalIsNotAValue)
{
    // -1000 is a value like any other here, and a dismissal is told apart by having none.
    ScriptedShower first (1);
    EXPECT_EQ (ValueMenu::choose (-1000, 0, 0, nullptr, first), -1000);

    ScriptedShower dismissed (0);
    EXPECT_EQ (ValueMenu::choose (-1000, 0, 0, nullptr, dismissed), std::nullopt);
    EXPECT_EQ (dismissed.shown, 1);

    ScriptedShower confused (9999);
    EXPECT_EQ (ValueMenu::choose (0, 0, 3, nullptr, confused), std::nullopt);
}

TEST (ValueMenu, AnEmptyRangeShowsNothing)
{
    // Id 1 would name no value in this range anyway, so it is the count of showings that proves
    // the menu was never opened.
    ScriptedShower shower (1);
    EXPECT_EQ (ValueMenu::choose (3, 0, 2, nullptr, shower), std::nullopt);
    EXPECT_EQ (shower.shown, 0);
}

TEST (ValueMenu, TheMenuWearsItsLookUntilItIsGone)
{
    ScriptedShower shower (1);
    ValueMenu::choose (0, 0, 3, nullptr, shower);
    // A default Colour is transparent black, so opaque black also proves that the shower was
    // called.
    EXPECT_EQ (shower.backgroundShown, juce::Colour (0xFF000000));
    // Released once the shower has returned.
    EXPECT_EQ (shower.lookShown.get(), nullptr);
}

TEST (ValueMenu, PopupMenuLookColours)
{
    const auto look = makePopupMenuLook();
    ASSERT_NE (look, nullptr);
    EXPECT_EQ (look->findColour (juce::PopupMenu::backgroundColourId), juce::Colour (0xFF000000));
    EXPECT_EQ (look->findColour (juce::PopupMenu::textColourId), juce::Colour (0xFFFFFFFF));
    EXPECT_EQ (look->findColour (juce::PopupMenu::headerTextColourId), juce::Colour (0xFFFFFFFF));
    EXPECT_EQ (look->findColour (juce::PopupMenu::highlightedBackgroundColourId), juce::Colour (0xFF808080));
    EXPECT_EQ (look->findColour (juce::PopupMenu::highlightedTextColourId), juce::Colour (0xFFFFFFFF));
}
