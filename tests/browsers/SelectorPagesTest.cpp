/*
 * Drives the browser and selector pages through their own methods and buttons, and checks what
 * they display, where they place their children and which events they post. A test builds a
 * processor first and a page on that processor's state second, so the page is destroyed before the
 * state it was given. The early tests compare a page's display with the banks in the model. The
 * later ones go through shared helpers: a table says how each selector is made and opened, a
 * lookup finds buttons by caption, and a drain function turns posted events into comparable
 * values. Draining also empties the queue, so a test drains after its setup to see only what the
 * next press posts.
 */
#include "browsers/FxcSelClass.h"
#include "browsers/StpSelClass.h"
#include "browsers/iPrgSelClass.h"
#include "link/PlugLTAudioProcessor.h"

#include "browsers/AlgSelClass.h"
#include "browsers/KmpSelClass.h"
#include "browsers/PatInSelClass.h"
#include "browsers/PatShSelClass.h"
#include "browsers/PatVlSelClass.h"
#include "browsers/SngSelClass.h"
#include "model/BankBuilder.h"
#include <functional>
#include <vector>

#include <gtest/gtest.h>

TEST (SelectorPages, TheMultiShownLastIsKeptForTheWriteDialog)
{
    PlugLTAudioProcessor processor;
    auto& state = processor.getState();
    StpSelClass browser (state);
    EXPECT_EQ (state.model.shownMultiNumber, 1);
    browser.showMulti (3);
    EXPECT_EQ (state.model.shownMultiNumber, 3);
    EXPECT_EQ (browser.lcd->getNumber(), 3);
    EXPECT_EQ (browser.lcd->getName(), state.model.setupBank->bank.getEntryName (3));
}

// The browser is opened on channel 15, counted from 0, which is why its caption reads "Ch. 16".
// Programs reported for channel 14 must leave the display as it was.
TEST (SelectorPages, TheProgramBrowserShowsOnlyItsOwnChannelsProgram)
{
    PlugLTAudioProcessor processor;
    auto& state = processor.getState();
    iPrgSelClass browser (state);
    browser.showAt (15, 0, 0, 1000, 600);
    browser.showChannelProgram (14, 2);
    EXPECT_EQ (browser.lcd->getNumber(), 0);
    browser.showChannelProgram (15, 2);
    EXPECT_EQ (browser.lcd->getNumber(), 2);
    EXPECT_EQ (browser.lcd->getLine3(), "Ch. 16");
    EXPECT_EQ (browser.lcd->getName(), state.model.programBank->bank.getEntryName (2));
    EXPECT_EQ (browser.lcd->getLine4(), state.model.programBank->getEngineName (2));

    // A program row of its channel shows its program; other rows do not.
    browser.controlValueChanged (16 * 15 + 11, 3);
    // A control's address is 16 times the channel plus a row, and row 11 carries the program. So
    // 16 * 15 + 11 = 251 is accepted, while 235 fails on the channel and 249 fails on the row, and
    // the 3 stays shown.
    EXPECT_EQ (browser.lcd->getNumber(), 3);
    browser.controlValueChanged (16 * 14 + 11, 4);
    browser.controlValueChanged (16 * 15 + 9, 5);
    EXPECT_EQ (browser.lcd->getNumber(), 3);
}

TEST (SelectorPages, TheFxChainSelectorCaptionNamesChannelAndSlot)
{
    PlugLTAudioProcessor processor;
    FxcSelClass selector (processor.getState());
    struct Case
    {
        int channel, slot;
        const char* caption;
    };
    // Channels count from 0 and are shown from 1. Slots 0, 3 and 6 give the captions Insert, AUX 1
    // and AUX 2.
    const Case cases[] = { { 0, 3, "Ch. 1   AUX 1" }, { 15, 0, "Ch. 16   Insert" }, { 4, 6, "Ch. 5   AUX 2" } };
    for (const auto& c : cases)
    {
        // The list is built for the slot before the page is shown. One selector serves all the
        // cases, so reopening it for another channel and slot must replace the whole caption.
        selector.initGrid (c.slot);
        selector.showAt (c.channel, c.slot, 0, 0, 600, 2, 1000);
        EXPECT_EQ (selector.display->getLine3(), c.caption);
        EXPECT_EQ (selector.display->getNumber(), 2);
    }
    // A caption for another channel or slot only keeps the chain number.
    selector.showSlotCaption (3, 6, 9);
    // The last case left the selector open on channel 4, slot 6, with chain 2. Channel 3 does not
    // match, so 9 is stored in chainNumber while the display still reads 2; the same call for
    // channel 4 then updates the display.
    EXPECT_EQ (selector.chainNumber, 9);
    EXPECT_EQ (selector.display->getNumber(), 2);
    selector.showSlotCaption (4, 6, 9);
    EXPECT_EQ (selector.display->getNumber(), 9);
}

TEST (SelectorPages, TheMultiBrowserPreviewsTheZonesOfTheMultiEditBuffer)
{
    PlugLTAudioProcessor processor;
    auto& state = processor.getState();
    StpSelClass browser (state);
    auto& zones = *browser.zones;
    EXPECT_EQ (zones.getParentComponent(), &browser);
    EXPECT_EQ (zones.getBounds(), juce::Rectangle<int> (290, 174, 670, 460));
    EXPECT_TRUE (zones.isVisible());
    EXPECT_FALSE (zones.isSelectMode());
    // Before a multi is shown every row is visible. After multi 2 is shown, only its four zones
    // keep their rows.
    for (int r = 0; r < ZonesArray::rowCount; ++r)
        EXPECT_TRUE (zones.getLowBox (r).isVisible() && zones.getKeyStrip (r).isVisible()) << r;

    // The hub loads the multi into the edit buffer, then shows it: multi 2 has four zones,
    // the third of them muted.
    ASSERT_TRUE (state.model.setupBank->copySetupTo (2, *state.model.multiEdit));
    // The edit buffer must be filled before this call, because the program boxes are compared with
    // multiEdit and not with the bank. Rows count from 0, so the muted third zone is row 2: its
    // curtain lies over the row, while the curtain of row 1 stays parked.
    browser.showMulti (2);
    EXPECT_EQ (zones.getZoneCount(), 4);
    EXPECT_FALSE (zones.getLowBox (4).isVisible());
    EXPECT_EQ (zones.getCourtain (2).getBounds(), ZonesArray::curtainBounds (2));
    EXPECT_EQ (zones.getCourtain (1).getBounds(), ZonesArray::parkedCurtainBounds());
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ (zones.getProgramBox (r).getValue(), state.model.multiEdit->getParameter (r, 93, 43)) << r;
}

// The selector family: the shared frame over all seven members, the FX chain selector and
// the object selectors, driven through their buttons without a display.


namespace
{
// One posted event, unpacked into plain numbers so that a whole sequence can be compared with a
// literal list. In these tests kind 7 reports the chosen number, kind 14 comes before it when the
// selection moves, and kind 13 is the closing button.
struct SelEvent
{
    int kind, id, group, channel, value;
    bool operator== (const SelEvent& o) const
    {
        return kind == o.kind && id == o.id && group == o.group && channel == o.channel && value == o.value;
    }
};

// Lets the test framework print the fields when a comparison fails. It sits in the namespace of
// SelEvent so that argument-dependent lookup finds it.
std::ostream& operator<< (std::ostream& os, const SelEvent& e)
{
    return os << "{" << e.kind << ", " << e.id << ", " << e.group << ", " << e.channel << ", " << e.value << "}";
}

/** What the selector has posted, after its list's change message; the list is emptied. */
std::vector<SelEvent> takeSelectorEvents (SelectorFrame& selector)
{
    // A list's selection change waits as a message, so it is delivered here first; otherwise its
    // events would be missing from this drain and turn up in a later one. The grid is null for a
    // selector whose list was not built, as with the algorithms.
    if (selector.grid != nullptr)
        selector.grid->dispatchPendingMessages();
    std::vector<SelEvent> events;
    for (auto e : selector.takePendingEvents())
        events.push_back ({ ControlEvents::kindOf (e), ControlEvents::idOf (e), ControlEvents::groupOf (e),
                            ControlEvents::channelOf (e), ControlEvents::signedValueOf (e) });
    return events;
}

// Finds a button by its exact caption, searching the keypad first, then the filters, then the
// commands. The first match wins, so a caption used more than once gives the earliest button.
WynBut& selectorButton (SelectorFrame& selector, const juce::String& caption)
{
    for (auto* list : { &selector.keypad->buttons, &selector.filterButtons, &selector.commandButtons })
        for (auto* b : *list)
            if (b->text == caption)
                return *b;
    // A function that returns a reference cannot use a fatal assertion, so the failure is recorded
    // and some existing button is returned to let the test run on to its end.
    ADD_FAILURE() << "no button " << caption;
    return *selector.commandButtons[0];
}

// Presses one keypad button per character, so "12" presses "1" and then "2". Each character must
// be the caption of a button.
void pressSelectorKeys (SelectorFrame& selector, const juce::String& keys)
{
    for (auto c : keys)
        selectorButton (selector, juce::String::charToString (c)).notifyButtonListeners();
}

/** One member: how to make it and how its owner opens it (channel 0) in a rectangle. */
struct SelectorMember
{
    const char* name;
    int pageId, panelWidth;
    std::function<std::unique_ptr<SelectorFrame> (MidiCntrState&)> make;
    // Takes the base type, so each entry casts to its own class. An entry's open must therefore
    // only be given a selector from the same entry's make.
    std::function<void (SelectorFrame&, juce::Rectangle<int>)> open;
    const char* closeCaption;
    // listed says whether opening builds a grid, and guards the checks that would otherwise use a
    // null one. savesBounds says whether hiding and showing again must restore the rectangle.
    bool listed, savesBounds;
};

// Builds the table entry for a selector derived from ObjSelClass. Only make depends on the
// concrete type; open works through the base class and takes the event group from memberType.
template <typename Sel>
SelectorMember objectSelectorMember (const char* name, int pageId, bool listed = true)
{
    return { name,
             pageId,
             950,
             [] (MidiCntrState& s) { return std::make_unique<Sel> (s); },
             [listed] (SelectorFrame& f, juce::Rectangle<int> r) {
                 auto& sel = static_cast<ObjSelClass&> (f);
                 if (listed)
                 {
                     // initGrid comes first because the next line dereferences the grid, which is
                     // null until then. Filter mode 4 is the one the ALL button sets, so the
                     // selector opens unfiltered.
                     sel.initGrid();
                     sel.grid->setEventAddress (0, sel.memberType);
                     sel.setFilter (4, 0);
                 }
                 sel.showAt (r.getX(), r.getY(), r.getWidth(), r.getHeight());
             },
             "OK",
             listed,
             true };
}

// The table that the shared frame test runs through. The FX chain selector is written out by hand
// because it needs a slot, has a wider panel and closes with "CLOSE" instead of "OK".
std::vector<SelectorMember> allSelectorMembers()
{
    return {
        { "FX chains", 117, 1010, [] (MidiCntrState& s) { return std::make_unique<FxcSelClass> (s); },
          [] (SelectorFrame& f, juce::Rectangle<int> r) {
              auto& sel = static_cast<FxcSelClass&> (f);
              sel.initGrid (3);
              sel.grid->setEventAddress (0, 3);
              sel.setFilter (4, 0);
              // The argument order differs from the object selectors: height comes before the
              // chain number, and width is last.
              sel.showAt (0, 3, r.getX(), r.getY(), r.getHeight(), 0, r.getWidth());
          },
          "CLOSE", true, false },
        objectSelectorMember<AlgSelClass> ("algorithms", 116, false),
        objectSelectorMember<KmpSelClass> ("key maps", 118),
        objectSelectorMember<PatInSelClass> ("intonation", 119),
        objectSelectorMember<PatShSelClass> ("shift patterns", 120),
        objectSelectorMember<PatVlSelClass> ("velocity patterns", 121),
        objectSelectorMember<SngSelClass> ("songs", 124),
    };
}

// Lists the bounds in child order, so comparing two results shows a moved child and also one that
// was added or removed.
std::vector<juce::Rectangle<int>> selectorChildBounds (const juce::Component& c)
{
    std::vector<juce::Rectangle<int>> bounds;
    for (auto* child : c.getChildren())
        bounds.push_back (child->getBounds());
    return bounds;
}
} // namespace

TEST (SelectorFrame, EveryMemberSharesTheFrame)
{
    for (const auto& m : allSelectorMembers())
    {
        SCOPED_TRACE (m.name);
        // Each member gets its own processor, so the current page and the banks start fresh and do
        // not carry over from the member before.
        PlugLTAudioProcessor processor;
        auto& state = processor.getState();
        auto sel = m.make (state);
        EXPECT_EQ (sel->grid, nullptr);

        // The panel is centred across the page, truncated toward zero.
        const int widths[] = { 992, 1010, 1100 };
        // Half of what the page width leaves over: (992 - 1010) / 2 = -9 and (1100 - 1010) / 2 =
        // 45 for the FX panel, (992 - 950) / 2 = 21 and (1100 - 950) / 2 = 75 for the others. A
        // page narrower than the panel gives a negative x. The page's own x of 16 plays no part,
        // since these are positions inside the selector.
        const int fxPanelXs[] = { -9, 0, 45 }, objectPanelXs[] = { 21, 30, 75 };
        for (int i = 0; i < 3; ++i)
        {
            const int width = widths[i];
            m.open (*sel, { 16, 64, width, 600 });
            const int px = m.pageId == 117 ? fxPanelXs[i] : objectPanelXs[i];
            EXPECT_EQ (sel->panel, juce::Rectangle<int> (px, 0, m.panelWidth, sel->layout.panelHeight)) << width;
            EXPECT_EQ (sel->display->getPosition(), sel->layout.displayAt.translated (px, 0)) << width;
            EXPECT_EQ (sel->knob->getPosition(), sel->layout.knobAt.translated (px, 0)) << width;
            if (m.listed)
            {
                EXPECT_EQ (sel->grid->getBounds(), sel->layout.list.translated (px, 0)) << width;
            }
        }

        // Shows at the same size never move a child (the FX selector's first show at a new
        // size moves CLOSE once).
        m.open (*sel, { 16, 64, 1010, 600 });
        // The width loop ended at 1100, so the open before this one changed the size. This one
        // settles the layout, and only then are the bounds recorded.
        m.open (*sel, { 16, 64, 1010, 600 });
        const auto once = selectorChildBounds (*sel);
        m.open (*sel, { 16, 64, 1010, 600 });
        EXPECT_EQ (selectorChildBounds (*sel), once);

        // The PageId pair moves.
        state.currentPage = 999;
        // 999 is no member's page id, so finding it in previousPage shows that the old page was
        // saved before currentPage was overwritten.
        m.open (*sel, { 16, 64, 1010, 600 });
        EXPECT_EQ (state.currentPage, m.pageId);
        EXPECT_EQ (state.previousPage, 999);

        if (m.savesBounds)
        {
            sel->hideSelector();
            EXPECT_EQ (sel->getBounds(), sel->layout.parkedAt);
            EXPECT_FALSE (sel->isVisible());
            sel->showSelector();
            EXPECT_EQ (sel->getBounds(), juce::Rectangle<int> (16, 64, 1010, 600));
            EXPECT_TRUE (sel->isVisible() && sel->isShown());
        }

        // Step 200 steps; ALL, also 200, filters.
        auto& all = selectorButton (*sel, "ALL");
        // The listed test must come first, because an unlisted member has no grid. Two rows are
        // needed so that "-" can step from the second to the first.
        if (m.listed && sel->grid->ids.size() >= 2)
        {
            sel->grid->selectById (sel->grid->ids[1], false);
            // Discards whatever selecting the row posted, so the comparison below sees only the
            // two events of the "-" press.
            takeSelectorEvents (*sel);
            selectorButton (*sel, "-").notifyButtonListeners();
            const int first = sel->grid->ids[0];
            const int group = m.pageId == 117 ? 3 : static_cast<ObjSelClass&> (*sel).memberType;
            EXPECT_EQ (takeSelectorEvents (*sel), (std::vector<SelEvent> { { 14, group, group, 0, first }, { 7, group, group, 0, first } }));
        }
        // Leaves mode 4 first, so that finding it again proves the ALL press set it.
        sel->setFilter (1, 0);
        all.notifyButtonListeners();
        EXPECT_EQ (sel->filterMode, 4);
        EXPECT_TRUE (all.getToggleState());
        EXPECT_EQ (sel->filterButtons[sel->litFilter], &all);
        EXPECT_FALSE (sel->filterButtons[0]->getToggleState());

        // A button in no list does nothing, whatever its id.
        WynBut stray ("ALL", 200, false, 12.0f, 20);
        sel->buttonClicked (&stray, 200);
        EXPECT_EQ (sel->filterMode, 4);
        EXPECT_TRUE (takeSelectorEvents (*sel).empty());

        // The closing button posts the own event: 13 with zeros.
        selectorButton (*sel, m.closeCaption).notifyButtonListeners();
        EXPECT_EQ (takeSelectorEvents (*sel), (std::vector<SelEvent> { { 13, 0, 0, 0, 0 } }));
    }
}

TEST (FxChainSelector, ChoosesAChainOfTheSlot)
{
    PlugLTAudioProcessor processor;
    auto& state = processor.getState();
    FxcSelClass sel (state);
    EXPECT_TRUE (sel.filterButtons[0]->getToggleState()) << "the lit index starts lit";
    EXPECT_EQ (sel.filterButtons[FxcSelClass::allIndex]->text, "ALL");
    EXPECT_EQ (sel.filterButtons[1]->getBounds(), juce::Rectangle<int> (454, 300, 72, 36));
    EXPECT_EQ (sel.filterButtons[17]->getBounds(), juce::Rectangle<int> (790, 420, 72, 36));
    auto& chains = *state.model.fxChainBank;

    // Opens the selector as its owner would: list, event address, filter, selection, then show.
    // The drain at the end keeps events from opening out of the next comparison.
    const auto open = [&] (int channel, int slot, int chain) {
        sel.initGrid (slot);
        sel.grid->setEventAddress (channel, slot);
        sel.setFilter (4, 0);
        sel.grid->selectById (chain, false);
        sel.showAt (channel, slot, 16, 64, 620, chain, 1010);
        takeSelectorEvents (sel);
    };
    open (0, 3, 0);
    EXPECT_EQ (sel.display->getLine3(), "Ch. 1   AUX 1");
    // Chain 0 stands for no chain, so the number field is left blank.
    EXPECT_EQ (sel.display->getShownNumberText(), "");
    // CLOSE: the bottom right of the panel on the first show, the layout's place later.
    EXPECT_EQ (sel.commandButtons[FxcSelClass::closeIndex]->getBounds(), juce::Rectangle<int> (930, 550, 60, 36));
    open (0, 3, 0);
    EXPECT_EQ (sel.commandButtons[FxcSelClass::closeIndex]->getBounds(), juce::Rectangle<int> (790, 500, 60, 36));

    // "Reverb" lists exactly the chains filed under it; "------" changes nothing.
    selectorButton (sel, "Reverb").notifyButtonListeners();
    const auto reverbs = chains.getChainsInCategory ("Reverb");
    ASSERT_GE (reverbs.size(), 2);
    EXPECT_EQ (sel.grid->ids, reverbs);
    EXPECT_EQ (sel.filterMode, 2);
    selectorButton (sel, "------").notifyButtonListeners();
    EXPECT_EQ (sel.grid->ids, reverbs);
    EXPECT_EQ (sel.litFilter, 1);

    // After a category click no row is selected: "-" and the knob choose nothing.
    selectorButton (sel, "-").notifyButtonListeners();
    sel.knob->setValue (sel.knob->getValue() - 5);
    // The knob reports its change by a message too. Without delivering it, the check for no events
    // would pass even if the knob did choose a chain.
    sel.knob->dispatchPendingMessages();
    EXPECT_TRUE (takeSelectorEvents (sel).empty());

    // "+" at the last row chooses it again.
    const int last = reverbs.getLast();
    sel.grid->selectById (last, false);
    takeSelectorEvents (sel);
    selectorButton (sel, "+").notifyButtonListeners();
    // The selection cannot move past the last row, so there is no kind 14 event, only the repeated
    // choice.
    EXPECT_EQ (takeSelectorEvents (sel), (std::vector<SelEvent> { { 7, 3, 3, 0, last } }));

    // SELECT NONE reports chain 0 and the highlight stays.
    const int row = sel.grid->selectedRow;
    // Chain 0 is reported without touching the grid, so the selected row and the reported chain
    // differ from here on.
    selectorButton (sel, "SELECT NONE").notifyButtonListeners();
    EXPECT_EQ (takeSelectorEvents (sel), (std::vector<SelEvent> { { 7, 3, 3, 0, 0 } }));
    EXPECT_EQ (sel.grid->selectedRow, row);
    EXPECT_EQ (sel.grid->selectedId, last);

    // "Enter" on a chain of another category finds it; the category stays lit.
    const int chorus = chains.getChainsInCategory ("Chorus")[0];
    // The chain must be missing from the filtered list, or Enter would not have to look beyond the
    // lit category.
    ASSERT_FALSE (reverbs.contains (chorus));
    pressSelectorKeys (sel, juce::String (chorus));
    selectorButton (sel, "Enter").notifyButtonListeners();
    EXPECT_EQ (takeSelectorEvents (sel), (std::vector<SelEvent> { { 14, 3, 3, 0, chorus }, { 7, 3, 3, 0, chorus } }));
    EXPECT_TRUE (sel.filterButtons[1]->getToggleState());
    EXPECT_EQ (sel.litFilter, 1);

    // A caption for another channel or slot only keeps the chain.
    sel.showSlotCaption (0, 3, chorus);
    EXPECT_EQ (sel.display->getNumber(), chorus);
    EXPECT_EQ (sel.display->getName(), chains.bank.getEntryName (chorus));
    // Each pair differs from the open channel 0 and slot 3 in just one part, so both parts are
    // shown to be compared.
    for (auto [channel, slot] : { std::pair { 1, 3 }, std::pair { 0, 6 } })
    {
        sel.showSlotCaption (channel, slot, reverbs[0]);
        EXPECT_EQ (sel.chainNumber, reverbs[0]);
        EXPECT_EQ (sel.display->getNumber(), chorus);
    }
    // A new show keeps the lit button.
    open (0, 3, chorus);
    // Opening calls setFilter (4, 0), yet the light stays on button 1. Only a press on a filter
    // button moves it here, so the lit button and the filter mode can disagree after a reopen.
    EXPECT_EQ (sel.litFilter, 1);
}

TEST (ObjectSelectors, ListTheirBankAndFilterTheFactoryRange)
{
    PlugLTAudioProcessor processor;
    auto& state = processor.getState();
    auto maps = BankBuilder::keyMaps();
    // One entry on each side of the factory limit, so the factory filter must keep 3 and drop
    // 4096. The bank is indexed before the selector builds its list from it.
    maps.with (3, BankBuilder::payload ("Low", 40)).with (4096, BankBuilder::payload ("Mine", 40)).upTo (8191);
    state.model.keyMapBank.bank.indexBank (133, maps.block(), 8191);

    KmpSelClass sel (state);
    // Opening twice shows that initGrid replaces the old list and does not stack a second grid or
    // more filter buttons on the page.
    for (int open = 0; open < 2; ++open)
    {
        sel.initGrid();
        sel.grid->setEventAddress (0, 133);
        sel.setFilter (4, 0);
        sel.showAt (16, 126, 1010, 556);
        int grids = 0;
        for (auto* child : sel.getChildren())
            grids += dynamic_cast<WynGrid*> (child) != nullptr ? 1 : 0;
        EXPECT_EQ (grids, 1);
        EXPECT_EQ (sel.filterButtons.size(), 2);
        // The panel starts at (1010 - 950) / 2 = 30, and the list's x of 60 includes that offset.
        EXPECT_EQ (sel.grid->getBounds(), juce::Rectangle<int> (60, 132, 274, 476));
        EXPECT_EQ (sel.filterButtons[ObjSelClass::factoryIndex]->getBounds(), juce::Rectangle<int> (456, 28, 54, 34));
        EXPECT_EQ (sel.filterButtons[ObjSelClass::allIndex]->getBounds(), juce::Rectangle<int> (400, 136, 54, 34));
        EXPECT_EQ (sel.display->getName(), "Nam");
        EXPECT_EQ (sel.display->getShownNumberText(), "");
    }
    EXPECT_EQ (sel.grid->ids, juce::Array<int> ({ 3, 4096 }));
    sel.filterButtons[ObjSelClass::factoryIndex]->notifyButtonListeners();
    EXPECT_EQ (sel.grid->ids, juce::Array<int> ({ 3 }));
    sel.filterButtons[ObjSelClass::allIndex]->notifyButtonListeners();
    EXPECT_EQ (sel.grid->ids, juce::Array<int> ({ 3, 4096 }));

    // A pick does not touch the display.
    sel.grid->selectById (4096, true);
    EXPECT_EQ (takeSelectorEvents (sel), (std::vector<SelEvent> { { 14, 133, 133, 0, 4096 }, { 7, 133, 133, 0, 4096 } }));
    EXPECT_EQ (sel.display->getName(), "Nam");

    // The intonation selector lists intonation tables under group 103.
    PatInSelClass tables (state);
    tables.initGrid();
    // Channel 2 is set here and must come back in the posted event, next to group 103.
    tables.grid->setEventAddress (2, 103);
    tables.setFilter (4, 0);
    juce::Array<int> expected;
    // Starts at 1, so the list must leave out entry 0 even if the bank holds one.
    for (int n = 1; n < 8192; ++n)
        if (state.model.intonationBank.bank.exists (n))
            expected.add (n);
    // Two empty lists would compare equal and prove nothing, and the first entry is picked below.
    ASSERT_FALSE (expected.isEmpty());
    EXPECT_EQ (tables.grid->ids, expected);
    tables.grid->selectById (expected[0], true);
    const auto events = takeSelectorEvents (tables);
    // Must stop the test on a wrong count, because reading events[1] from a shorter vector is
    // undefined behaviour.
    ASSERT_EQ (events.size(), 2u);
    EXPECT_EQ (events[1], (SelEvent { 7, 103, 103, 2, expected[0] }));
}
