#pragma once

#include "browsers/iPrgSelClass.h"
#include "kit/SyntheticMouse.h"
#include "link/MidiCntrState.h"
#include "link/ProgramFolder.h"
#include "model/BankBuilder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

/** One event as the browser posts it. */
struct BrowserEvent
{
    int kind, id, group, channel, value;
    bool operator== (const BrowserEvent& o) const
    {
        return kind == o.kind && id == o.id && group == o.group && channel == o.channel && value == o.value;
    }
};

inline std::ostream& operator<< (std::ostream& os, const BrowserEvent& e)
{
    return os << "{" << e.kind << ", " << e.id << ", " << e.group << ", " << e.channel << ", " << e.value << "}";
}

using BrowserEvents = std::vector<BrowserEvent>;

inline BrowserEvent browserEventOf (ControlEvent e)
{
    return { ControlEvents::kindOf (e), ControlEvents::idOf (e), ControlEvents::groupOf (e), ControlEvents::channelOf (e),
             ControlEvents::valueOf (e) };
}

/** Stands in for the hub: keeps what the browser posts. */
struct RecordingSelListener : iPrgSelListener
{
    BrowserEvents events;
    void programSelectorEvent (ControlEvent e) override { events.push_back (browserEventOf (e)); }
};

/** The button of the page's lists with this caption. */
inline WynBut& findBrowserButton (std::initializer_list<juce::OwnedArray<WynBut>*> lists, const juce::String& caption)
{
    for (auto* list : lists)
        for (auto* b : *list)
            if (b->text == caption)
                return *b;
    ADD_FAILURE() << "no button " << caption;
    return *(*lists.begin())->getFirst();
}

/** Presses the keys of a number on the page's keypad, one per character. */
template <typename Page>
void typeOnBrowser (Page& page, const char* keys)
{
    for (const char* k = keys; *k != 0; ++k)
        page.press (juce::String::charToString ((juce::juce_wchar) (juce::uint8) *k));
}

/** A program payload of its name, category and sub-category (the rest counts up). */
inline std::string browserProgramPayload (const std::string& name, int category, int subCategory = 0)
{
    auto p = BankBuilder::payload (name, 200);
    p[30] = (char) category;
    p[31] = (char) subCategory;
    return p;
}

/** A program browser on the factory bank (or a bank of its own) on channel 2, shown, with
    a recording listener and no favourites file. */
struct ShownBrowser
{
    static constexpr int browserChannel = 2;

    ShownBrowser()
    {
        ProgramFolder::getFavoritesFile().deleteRecursively();
        browser.addListener (&hub);
        browser.grid->setEventChannel (browserChannel);
        browser.showAt (browserChannel, 0, 0, 1000, 600);
    }

    void useBank (const BankBuilder& b) { state.model.programBank->bank.indexBank (138, b.block(), 8191); }

    /** What the browser posted, after the grid's change message. */
    BrowserEvents take()
    {
        browser.grid->dispatchPendingMessages();
        auto e = hub.events;
        hub.events.clear();
        return e;
    }

    WynBut& button (const juce::String& caption)
    {
        return findBrowserButton ({ &browser.bankButtons, &browser.commandButtons, &browser.keypad->buttons, &browser.categoryButtons },
                                  caption);
    }
    void press (const juce::String& caption) { button (caption).notifyButtonListeners(); }
    void type (const char* keys) { typeOnBrowser (*this, keys); }
    int litButtons()
    {
        int lit = 0;
        for (auto* list : { &browser.bankButtons, &browser.categoryButtons })
            for (auto* b : *list)
                lit += b->getToggleState() ? 1 : 0;
        return lit;
    }

    MidiCntrState state;
    iPrgSelClass browser { state };
    RecordingSelListener hub;
};
