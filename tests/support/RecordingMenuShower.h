#pragma once

#include "model/PopupMenuShower.h"

#include <utility>
#include <vector>

/** Answers pop-up menus in the user's place: keeps the items (id, text), the ids of the
    ticked items and the highlight colour of each menu shown and returns `answer` (0
    dismisses). */
struct RecordingMenuShower : PopupMenuShower
{
    int answer = 0;
    std::vector<std::vector<std::pair<int, juce::String>>> shown;
    std::vector<std::vector<int>> ticked;
    juce::Colour highlight;

    int showAndWait (juce::PopupMenu& menu, juce::LookAndFeel& look) override
    {
        auto& items = shown.emplace_back();
        auto& marked = ticked.emplace_back();
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        {
            items.push_back ({ it.getItem().itemID, it.getItem().text });
            if (it.getItem().isTicked)
                marked.push_back (it.getItem().itemID);
        }
        highlight = look.findColour (juce::PopupMenu::highlightedBackgroundColourId);
        return answer;
    }
};
