#include "editors/program/B3drawers.h"
#include "editors/program/ProgramTWXEdit.h"

#include "link/PlugLTAudioProcessor.h"
#include "model/ProgramLayout.h"
#include "shell/MainComp.h"
#include "sim/SimulatedInstrument.h"
#include "support/MessageLoop.h"
#include "support/SimulatorLink.h"

#include <gtest/gtest.h>

namespace
{
/** An organ-mode program without layers whose assignment list holds the rows
    (value, controller), padded to the four rows that make a list count. */
juce::MemoryBlock organProgramWith (std::vector<std::pair<int, int>> rows)
{
    while (rows.size() < 4)
        rows.insert (rows.begin(), { 0, 0 });
    juce::MemoryOutputStream out;
    juce::MemoryBlock common ((size_t) ProgramLayout::layersEndFor (0), true);
    common[ProgramLayout::organModeByte] = 'x';
    out.write (common.getData(), common.getSize());
    // One entry of eight text bytes: a list of the 20 bytes that count.
    const juce::uint8 entries[] = { 0x01, 0x02, 0, 1, 0, 0, 0, 65, 0, 0, 0, 8, 'D', 'r', 'a', 'w', 'b', 'a', 'r', 0 };
    out.write (entries, sizeof (entries));
    const juce::uint8 head[] = { 0x00, 0x03, 0, (juce::uint8) rows.size() };
    out.write (head, sizeof (head));
    for (const auto& [value, controller] : rows)
    {
        const juce::uint8 row[] = { 1, 65, (juce::uint8) value, (juce::uint8) controller };
        out.write (row, sizeof (row));
    }
    return out.getMemoryBlock();
}

std::array<int, 9> drawbarValues (const B3drawers& panel)
{
    std::array<int, 9> v {};
    for (int i = 0; i < 9; ++i)
        v[(size_t) i] = panel.drawbars[i]->getValue();
    return v;
}
} // namespace

TEST (DrawbarPanel, RegistrationTakesTheFirstAssignmentInRange)
{
    using Rows = std::vector<std::pair<int, int>>;
    struct Case
    {
        const char* what;
        Rows rows;
        int controller, value;
    };
    const Case cases[] = {
        { "one assignment", { { 100, 22 } }, 22, 100 },
        { "none", { { 100, 22 } }, 23, 0 },
        { "the first of two wins", { { 50, 12 }, { 90, 12 } }, 12, 50 },
        { "the last row counts", { { 1, 13 }, { 2, 14 }, { 3, 15 }, { 77, 28 } }, 28, 77 },
        { "above 127 shows 127", { { 150, 23 } }, 23, 127 },
        { "negative means none and counts as 0", { { -1, 24 } }, 24, 0 },
        { "no rows", {}, 12, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (B3drawers::registrationValue (c.rows, c.controller), c.value) << c.what;

    for (int i = 0; i < 9; ++i)
        EXPECT_EQ (ControlMap::controllerRow (0, B3drawers::controllerOf (i)), ControlMap::defaultControllerRows[(size_t) i]);
    EXPECT_EQ (B3drawers::footageText (4), "2 2/3'");
    EXPECT_EQ (B3drawers::footageText (9), "");
}

// A refresh reads the assignment list of the channel's program: the drawbars and their
// ControlMap rows (values only) take the registration; nothing is sent.
TEST (DrawbarPanel, RefreshShowsTheProgramsRegistration)
{
    PlugLTAudioProcessor processor;
    auto& state = processor.getState();
    B3drawers panel (processor);
    struct Case
    {
        const char* what;
        std::vector<std::pair<int, int>> rows;
        std::array<int, 9> shown;
    };
    const Case cases[] = {
        { "8' at 100, zeros elsewhere", { { 100, 22 } }, { 0, 0, 100, 0, 0, 0, 0, 0, 0 } },
        { "16' twice: the first", { { 50, 12 }, { 90, 12 }, { 30, 13 } }, { 50, 30, 0, 0, 0, 0, 0, 0, 0 } },
        { "the last row, after four others", { { 1, 14 }, { 2, 15 }, { 3, 16 }, { 4, 17 }, { 90, 28 } }, { 0, 0, 0, 0, 0, 0, 0, 0, 90 } },
        { "controllers 0 and 200 ignored", { { 70, 0 }, { 70, 200 } }, { 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
        { "a negative entry value writes 0", { { 0xFF, 24 }, { 127, 25 } }, { 0, 0, 0, 0, 0, 127, 0, 0, 0 } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        state.model.programEdit[2]->setProgramData (organProgramWith (c.rows));
        for (int i = 0; i < 9; ++i)
            state.controlMap.setValue (ControlMap::controllerRow (2, B3drawers::controllerOf (i)), 99);
        panel.refreshForChannel (2);
        EXPECT_EQ (drawbarValues (panel), c.shown);
        for (int i = 0; i < 9; ++i)
        {
            EXPECT_EQ (state.controlMap.getValue (ControlMap::controllerRow (2, B3drawers::controllerOf (i))), c.shown[(size_t) i]);
            EXPECT_EQ (panel.drawbars[i]->getValueText(), juce::String (c.shown[(size_t) i]));
        }
    }
    state.model.programEdit[2]->setProgramData (juce::MemoryBlock (300, true));
    panel.refreshForChannel (2);
    EXPECT_EQ (drawbarValues (panel), (std::array<int, 9> {})) << "a program without a table";
}

// The organ editor on the hub with the simulated instrument: a drag sends the drawbar's
// controller on the channel; the instrument's controller on that channel moves it, on
// another channel nothing moves.
TEST (DrawbarPanel, DragsSendAndTheInstrumentMovesTheDrawbars)
{
    auto sim = SimulatedInstrument::install();
    {
        PlugLTAudioProcessor processor;
        auto& state = processor.getState();
        state.selectInputPort (1);
        state.selectOutputPort (1);
        ASSERT_TRUE (sim->isInputOpen());
        auto hub = std::make_unique<MainComp> (processor);
        // The splash would select program mode after a second and close the editor.
        hub->showPage (aboutPageId, false);
        runMessageLoopFor (5);
        // The master object the hub's first exchange brings sets the channels' programs: it
        // lands before the test's own program data, not over them.
        settleSimulator (*sim, state);

        state.model.programEdit[2]->setProgramData (organProgramWith ({ { 100, 22 } }));
        hub->openProgramEditorPage (true, 2);
        ASSERT_TRUE (hub->organEditorOpen);
        auto& panel = *hub->organEditor->drawbars;
        EXPECT_EQ (panel.drawbars[2]->getValue(), 100);

        // "4'" dragged to 64, as the drawbar reports a drag.
        panel.drawbars[3]->notifyControlListeners (valueDragged, 64);
        EXPECT_TRUE (runMessageLoopUntil ([&] { return sim->getState().getControllerValue (2, 23) == 64; }, 15000));
        EXPECT_EQ (state.controlMap.getValue (535), 64);
        EXPECT_EQ (panel.drawbars[3]->getValue(), 64);

        sim->sendToHost (juce::MidiMessage::controllerEvent (3, 24, 100));
        EXPECT_TRUE (runMessageLoopUntil ([&] { return panel.drawbars[4]->getValue() == 100; }, 15000));
        EXPECT_EQ (panel.drawbars[4]->getValueText(), state.getValueText (ControlMap::controllerRow (2, 24), 100));

        sim->sendToHost (juce::MidiMessage::controllerEvent (4, 24, 10));
        sim->sendToHost (juce::MidiMessage::controllerEvent (3, 25, 11)); // a marker on the panel's channel
        EXPECT_TRUE (runMessageLoopUntil ([&] { return panel.drawbars[5]->getValue() == 11; }, 15000));
        EXPECT_EQ (panel.drawbars[4]->getValue(), 100) << "another channel moves nothing";

        hub.reset();
        runMessageLoopFor (5);
        state.saveStateAndClosePorts();
    }
    sim->uninstall();
}
