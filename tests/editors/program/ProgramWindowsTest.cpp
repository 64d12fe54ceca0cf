// The program editor windows through the simulated instrument: opening, requests and
// answers, the events they post and the copy-to-layer menu.
#include "editors/program/ProgramEdit.h"
#include "editors/program/ProgramFixtures.h"
#include "editors/program/ProgramTWXEdit.h"

#include "kit/ControlProbes.h"
#include "link/ControlMap.h"
#include "link/FIFO_Class.h"
#include "link/PlugLTAudioProcessor.h"
#include "model/PopupMenuShower.h"
#include "sim/SimProgramEditBuffers.h"
#include "support/MessageLoop.h"
#include "support/SimulatorLink.h"

#include <gtest/gtest.h>

namespace
{
using Message = std::vector<juce::uint8>;

/** Keeps each menu's items and look and answers only when the test says so, as a user
    who takes a while. */
struct LaterMenuShower : PopupMenuShower
{
    // One entry for each menu shown, holding the id and text of its items in menu order.
    std::vector<std::vector<std::pair<int, juce::String>>> shown;
    // Shares ownership of the look, so its colours can still be read after showAsync has returned.
    std::shared_ptr<juce::LookAndFeel> look;
    // The callback of the latest menu. It stays after being called, so a test can answer late or
    // answer the same menu twice.
    std::function<void (int)> answer;

    // Returns 0, which is JUCE's result for a dismissed menu.
    int showAndWait (juce::PopupMenu&, juce::LookAndFeel&) override { return 0; }
    void showAsync (juce::PopupMenu& menu, std::shared_ptr<juce::LookAndFeel> l, std::function<void (int)> done) override
    {
        // The menu is only borrowed for the call, so its items are copied out here.
        auto& items = shown.emplace_back();
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
            items.push_back ({ it.getItem().itemID, it.getItem().text });
        look = std::move (l);
        answer = std::move (done);
    }
};

// The SysEx message that asks for a channel's edit buffer: 13 bytes from 0xF0 to 0xF7 with the
// channel, counted from zero, at index 8. Channel 4 thus puts 0x04 there.
Message editRequest (int channel)
{
    return { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x02, 0x00, 0x00, (juce::uint8) channel, 0x00, 0x00, 0x00, 0xF7 };
}

/** A normal program whose layers carry these names. */
juce::MemoryBlock namedLayers (MidiCntrState& state, const juce::StringArray& names)
{
    std::vector<LayerSpec> layers;
    for (auto& n : names)
        layers.push_back ({ 0, 127, 100, 1, 0, 0, n });
    return programWithLayers (state, layers);
}

// Joins a processor to a simulated instrument. Each channel's program exists twice, in the link's
// edit buffer and in the instrument, and a test may give the two different layer names to see
// which of them a window shows.
class ProgramWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state.selectInputPort (1);
        state.selectOutputPort (1);
        ASSERT_TRUE (sim->isInputOpen());
    }
    void TearDown() override
    {
        // Messages already posted are handled while everything still stands; then the ports close,
        // and only after that does the simulator behind them go.
        runMessageLoopFor (5);
        state.saveStateAndClosePorts();
        sim->uninstall();
    }

    /** The program in the link's edit buffer of the channel and in the instrument's copy. */
    void putOnChannel (int channel, const juce::MemoryBlock& linkCopy, const juce::MemoryBlock& instrumentCopy)
    {
        state.model.programEdit[channel]->setProgramData (linkCopy);
        sim->getProgramEditBuffers().setProgram (channel, instrumentCopy);
    }

    /** What the link sent to the instrument during the action. */
    std::vector<Message> sentDuring (const std::function<void()>& action)
    {
        return simulatorReceivedDuring (*sim, state, action);
    }

    static void show (ProgramEdit& window, int channel) { window.showForChannel (channel, 16, 64, 992, 704); }

    // The end is trimmed so that padding after a layer name does not spoil the comparison.
    static juce::String rowName (ProgramEdit& window, int row) { return window.layerList->rows[row]->getName().trimEnd(); }

    // Members are built in this order and destroyed in reverse: the simulator is installed before
    // the processor exists and outlives it, and the state reference needs the processor first.
    std::shared_ptr<SimulatedInstrument> sim = SimulatedInstrument::install();
    PlugLTAudioProcessor processor;
    MidiCntrState& state = processor.getState();
};
} // namespace

// Runs through the four pairs of window kind and program kind. A window opens when both agree;
// otherwise it stays hidden, sends nothing and leaves the page numbers alone.
TEST_F (ProgramWindows, ShowForChannelOpensOnlyItsKindAndAsksOnce)
{
    auto organ = namedLayers (state, { "Organ" });
    // This byte alone makes the program an organ one; its layer data is built like that of a
    // normal program.
    organ[(size_t) ProgramLayout::organModeByte] = 'x';
    const auto normal = namedLayers (state, { "Piano", "Pad" });
    struct Case
    {
        bool organWindow, organProgram;
    };
    for (auto c : { Case { false, false }, Case { false, true }, Case { true, true }, Case { true, false } })
    {
        SCOPED_TRACE (juce::String (c.organWindow ? "organ" : "normal") + " window, " + (c.organProgram ? "organ" : "normal") + " program");
        std::unique_ptr<ProgramEdit> window;
        if (c.organWindow)
            window = std::make_unique<ProgramTWXEdit> (processor);
        else
            window = std::make_unique<ProgramEdit> (processor);
        const int channel = 4;
        putOnChannel (channel, c.organProgram ? organ : normal, c.organProgram ? organ : normal);
        // Two values that neither window writes as its own page, so a refused opening is seen by
        // both staying as they are.
        state.currentPage = 122;
        state.previousPage = 7;

        const auto sent = sentDuring ([&] { show (*window, channel); });
        const bool opens = c.organWindow == c.organProgram;
        EXPECT_EQ (window->isOpen(), opens);
        EXPECT_EQ (window->isVisible(), opens);
        if (! opens)
        {
            EXPECT_TRUE (sent.empty());
            EXPECT_EQ (state.currentPage, 122);
            EXPECT_EQ (state.previousPage, 7);
            continue;
        }
        EXPECT_EQ (sent, std::vector<Message> { editRequest (channel) });
        EXPECT_EQ (state.currentPage, c.organWindow ? 1151 : 115);
        // Opening moves the old current page into previousPage: 122 moves there while 115 or 1151
        // takes its place.
        EXPECT_EQ (state.previousPage, 122);
        EXPECT_EQ (window->getBounds(), juce::Rectangle<int> (16, 64, 992, 704));
        EXPECT_EQ (window->channel, channel);

        // A relayout shows the window again: one more request, the page written again.
        const auto again = sentDuring ([&] { window->showForChannel (channel, 16, 64, 1200, 900); });
        EXPECT_EQ (again, std::vector<Message> { editRequest (channel) });
        // The window's own page was already current, so the second showing copies it into
        // previousPage and the 122 is lost.
        EXPECT_EQ (state.previousPage, c.organWindow ? 1151 : 115);
        runMessageLoopFor (50);
        window->hideEditor();
        // Hiding also parks the window at a small size far outside its parent.
        EXPECT_EQ (window->getBounds(), juce::Rectangle<int> (-4000, -3000, 50, 50));
    }
}

TEST_F (ProgramWindows, TheAnswerRefreshesTheWindowAndAsksNothingMore)
{
    const int channel = 5;
    ProgramEdit window (processor);
    const auto linkCopy = namedLayers (state, { "One", "Two", "Three" });

    // The answer arrives while the message loop runs.
    putOnChannel (channel, linkCopy, namedLayers (state, { "Sim 1", "Sim 2", "Sim 3" }));
    const auto sent = sentDuring ([&] {
        show (window, channel);
        // Before the message loop has run, the rows come from the link's own copy.
        EXPECT_EQ (rowName (window, 2), "Three");
        EXPECT_TRUE (runMessageLoopUntil ([&] { return rowName (window, 2) == "Sim 3"; }, 5000));
        // Keeps listening after the answer has been shown, so that a second request set off by the
        // refresh would be caught in sent.
        runMessageLoopFor (200);
    });
    EXPECT_EQ (sent, std::vector<Message> { editRequest (channel) }) << "exactly one request, however many layers came";
    EXPECT_EQ (rowName (window, 0), "Sim 1");
    EXPECT_EQ (rowName (window, 1), "Sim 2");
    EXPECT_TRUE (window.layerList->rows[2]->isVisible());
    EXPECT_FALSE (window.layerList->rows[3]->isVisible());

    // The whole answer is in before the message loop runs once: the window still shows it.
    window.hideEditor();
    putOnChannel (channel, linkCopy, namedLayers (state, { "Late 1", "Late 2", "Late 3" }));
    const auto& buffer = *state.model.programEdit[channel];
    // Layer 2 is the last of the three, so a change of its count tells that the answer has got
    // that far.
    const int before = buffer.getLayerReplacementCount (2);
    show (window, channel);
    // Sleeps instead of running the message loop, because a running loop would already refresh the
    // window. After 500 rounds of 10 ms it gives up, and the check below fails.
    for (int i = 0; i < 500 && buffer.getLayerReplacementCount (2) == before; ++i)
        juce::Thread::sleep (10);
    ASSERT_TRUE (sim->waitUntilDelivered (5000));
    ASSERT_NE (buffer.getLayerReplacementCount (2), before);
    EXPECT_EQ (rowName (window, 2), "Three") << "nothing shown before the message loop runs";
    // Taken while the refresh is still waiting, so the count must be exactly one higher once the
    // loop has run, although three layers arrived.
    const int refreshes = window.getNumRefreshes();
    runMessageLoopFor (50);
    EXPECT_EQ (rowName (window, 0), "Late 1");
    EXPECT_EQ (rowName (window, 2), "Late 3");
    EXPECT_EQ (window.getNumRefreshes(), refreshes + 1) << "one refresh for the coalesced parts";

    // Another channel's layer changes nothing here.
    state.model.programEdit[6]->setLayerData (0, buffer.getLayerData (0));
    runMessageLoopFor (30);
    EXPECT_EQ (window.getNumRefreshes(), refreshes + 1);

    // A hidden window neither asks nor refreshes when a layer arrives.
    window.hideEditor();
    // Element 1 is the part that carries the first layer, as the last check shows: after it
    // arrives, layer 0 of the link's buffer equals layer 0 of linkCopy.
    const auto layerPart = SimProgramEditBuffers::editBufferParts (channel, linkCopy)[1];
    const auto quiet = sentDuring ([&] {
        sim->sendBytesToHost (layerPart, { layerPart.size() });
        ASSERT_TRUE (sim->waitUntilDelivered (5000));
        runMessageLoopFor (50);
    });
    EXPECT_TRUE (quiet.empty());
    EXPECT_EQ (window.getNumRefreshes(), refreshes + 1);
    EXPECT_EQ (rowName (window, 0), "Late 1");
    // Cut from linkCopy, whose first layer is named One, while the hidden window still shows Late
    // 1: the buffer moved on and the window did not.
    const juce::MemoryBlock firstLayer (static_cast<const char*> (linkCopy.getData()) + ProgramLayout::layerOffset (0), (size_t) ProgramLayout::layerSize);
    EXPECT_EQ (buffer.getLayerData (0), firstLayer) << "the layer was stored all the same";
}

// Follows what the buttons post. An event is one 64-bit word: its upper half tells the request
// and, for an import, the layer; its lower half carries the channel and its program number.
TEST_F (ProgramWindows, RequestsCarryKindChannelAndTheChannelsProgram)
{
    const int channel = 3;
    ProgramEdit window (processor);
    LaterMenuShower menus;
    window.setMenuShower (&menus);
    putOnChannel (channel, namedLayers (state, { "A", "B", "C" }), namedLayers (state, { "A", "B", "C" }));
    // The program number 250 is 0xFA, the end of each expected low word below.
    state.controlMap.setValue (ControlMap::zoneRow (channel, ControlMap::programSlot), 250);
    show (window, channel);

    struct Case
    {
        const char* press;
        int menuItem;
        // The two halves of the posted word. For IMPORT LAYER the last digit of high is the picked
        // item less one: item 2 gives 0x00160001, item 3 gives 0x00160002.
        juce::uint32 high, low;
    };
    const Case cases[] = {
        { "INFO", 0, 0x00100000, 0x00B300FA },
        { "CLOSE", 0, 0x000D0000, 0x00B300FA },
        { "WRITE", 0, 0x00140000, 0x00B300FA },
        { "IMPORT LAYER", 2, 0x00160001, 0x00B300FA },
        { "IMPORT LAYER", 3, 0x00160002, 0x00B300FA },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.press) + " " + juce::String (c.menuItem));
        // Emptied in each round, so that the single event found afterwards comes from this press.
        window.pending.clear();
        ASSERT_TRUE (pressChildButton (window, c.press));
        if (c.menuItem > 0)
        {
            EXPECT_TRUE (window.pending.isEmpty()) << "nothing until the pick";
            ASSERT_TRUE (menus.answer != nullptr);
            // Plays the user's pick. The event is posted within this call, so no message loop has
            // to run before the check.
            menus.answer (c.menuItem);
        }
        ASSERT_EQ (window.pending.size(), 1);
        const auto word = (juce::uint64) window.pending[0];
        EXPECT_EQ ((juce::uint32) (word >> 32), c.high);
        EXPECT_EQ ((juce::uint32) word, c.low);
    }

    // The menu: one item per layer, in the value menus' look; a dismissal posts nothing.
    ASSERT_FALSE (menus.shown.empty());
    EXPECT_EQ (menus.shown.back(), (std::vector<std::pair<int, juce::String>> { { 1, "Copy to Layer 1" }, { 2, "Copy to Layer 2" }, { 3, "Copy to Layer 3" } }));
    EXPECT_EQ (menus.look->findColour (juce::PopupMenu::highlightedBackgroundColourId), juce::Colour (0xFF808080));
    window.pending.clear();
    pressChildButton (window, "IMPORT LAYER");
    // 0 is what JUCE reports when a menu is dismissed without a pick.
    menus.answer (0);
    EXPECT_TRUE (window.pending.isEmpty());

    // A pick that comes after the window was hidden has no window to import into.
    pressChildButton (window, "IMPORT LAYER");
    window.hideEditor();
    // This is still the callback of the menu opened before hideEditor, called late.
    menus.answer (2);
    EXPECT_TRUE (window.pending.isEmpty());
    show (window, channel);
    // The same old callback once more. Being visible again is not enough: a menu belongs to the
    // showing in which it was opened.
    menus.answer (2);
    EXPECT_TRUE (window.pending.isEmpty()) << "nor after it was shown again";

    // No layers, no menu; a count byte past 32 offers 32 items.
    for (auto [countByte, items] : { std::pair<int, int> { 0, 0 }, { 40, 32 }, { 32, 32 } })
    {
        SCOPED_TRACE (countByte);
        // Only the count byte changes, without layers to match it, so the menu is seen to follow
        // this byte: 0 gives no menu, 40 is cut to 32, and 32 is the largest count taken whole.
        state.model.programEdit[channel]->setProgramByte (ProgramLayout::layerCountByte, countByte);
        const auto shownBefore = menus.shown.size();
        pressChildButton (window, "IMPORT LAYER");
        EXPECT_EQ (window.buildCopyToLayerMenu().getNumItems(), items);
        // With no items the press must not reach the menu shower at all.
        EXPECT_EQ (menus.shown.size(), shownBefore + (items > 0 ? 1 : 0));
        if (items > 0)
        {
            EXPECT_EQ (menus.shown.back().back(), (std::pair<int, juce::String> { 32, "Copy to Layer 32" }));
        }
    }
    window.hideEditor();
}

// Pins the places and look of the buttons in both windows, then checks how CLOSE follows the
// window's size and what the display says.
TEST_F (ProgramWindows, ButtonsAndDisplayStandAsTheWindowsShowThem)
{
    ProgramEdit normal (processor);
    ProgramTWXEdit organ (processor);
    struct Place
    {
        ProgramEdit* window;
        const char* caption;
        juce::Rectangle<int> bounds;
        // The opposite of the button's noPressedLook; in this table it is true for the CLOSE
        // buttons.
        bool pressedLook;
    };
    const Place places[] = {
        { &normal, "CLOSE", { 917, 636, 60, 36 }, true },      { &normal, "INFO", { 375, 6, 100, 36 }, false },
        { &normal, "ARP", { 490, 6, 100, 36 }, false },        { &normal, "WRITE", { 605, 6, 100, 36 }, false },
        { &normal, "IMPORT LAYER", { 720, 6, 100, 36 }, false }, { &organ, "CLOSE", { 910, 610, 60, 36 }, true },
        { &organ, "INFO", { 355, 14, 80, 36 }, false },        { &organ, "ARP", { 450, 14, 80, 36 }, false },
        { &organ, "WRITE", { 545, 14, 80, 36 }, false },
    };
    for (const auto& p : places)
    {
        SCOPED_TRACE (p.caption);
        auto* found = childButton (*p.window, p.caption);
        ASSERT_NE (found, nullptr);
        EXPECT_EQ (found->getBounds(), p.bounds);
        EXPECT_EQ (found->noPressedLook, ! p.pressedLook);
        EXPECT_EQ (found->fontHeight, 12.0f);
        EXPECT_EQ (found->boxHeight, 20);
        EXPECT_FALSE (found->showsToggleLamp());
    }
    EXPECT_FALSE (pressChildButton (organ, "IMPORT LAYER")) << "the organ window imports nothing";
    EXPECT_EQ (normal.display->getPosition(), juce::Point<int> (40, 4));
    EXPECT_EQ (organ.display->getPosition(), juce::Point<int> (40, 2));

    // Opened, CLOSE keeps 67 and 46 pixels from the lower right corner; the organ window's stays.
    putOnChannel (2, namedLayers (state, { "A" }), namedLayers (state, { "A" }));
    normal.showForChannel (2, 16, 64, 1856, 952);
    ASSERT_NE (childButton (normal, "CLOSE"), nullptr);
    // Works out to 1789, 906, whereas the table above gives 917, 636 for the window before it is
    // opened.
    EXPECT_EQ (childButton (normal, "CLOSE")->getBounds(), juce::Rectangle<int> (1856 - 67, 952 - 46, 60, 36));
    // The organ window is merely resized here: channel 2 holds a normal program, for which it
    // would not open.
    organ.setBounds (0, 0, 1856, 952);
    ASSERT_NE (childButton (organ, "CLOSE"), nullptr);
    EXPECT_EQ (childButton (organ, "CLOSE")->getBounds(), juce::Rectangle<int> (910, 610, 60, 36));

    // The display: the channel's program number, its category, the channel and the engine.
    state.controlMap.setValue (ControlMap::zoneRow (2, ControlMap::programSlot), 77);
    normal.refreshForChannel (2);
    EXPECT_EQ (normal.display->getLine2(), ObjProgramEditClass::categoryName (state.model.programEdit[2]->getCategory()));
    // Channels count from zero inside and from one on the display, so channel 2 reads Ch. 3.
    EXPECT_EQ (normal.display->getLine3(), "Ch. 3");
    EXPECT_EQ (normal.display->getLine4(), "ORBA");
    EXPECT_EQ (normal.display->getNumber(), 77);
    normal.hideEditor();
}
