// The copy-to-layer dialog through the simulated instrument: choosing a stored program,
// copying its layers, the scroller and the places of the controls.
#include "editors/program/Prg_Copy.h"
#include "editors/program/ProgramFixtures.h"
#include "editors/CopyDialogChecks.h"

#include "kit/ControlProbes.h"
#include "link/PlugLTAudioProcessor.h"
#include "link/SevenInEight.h"
#include "support/MessageLoop.h"
#include "support/SimulatorLink.h"

#include <gtest/gtest.h>

namespace
{
using Message = std::vector<juce::uint8>;

// Copies one layer's bytes out of a whole program, so that layers can be compared with ==. There
// is no bounds check: l counts from 0 and the program must really hold that layer.
juce::MemoryBlock copyDialogLayer (const juce::MemoryBlock& program, int l)
{
    return { static_cast<const char*> (program.getData()) + ProgramLayout::layerOffset (l), (size_t) ProgramLayout::layerSize };
}

// Builds a program with one full-range layer per name. The levels fall from 90 by one per layer
// (90, 89, 88), which together with the names makes the layers differ, so a copy of the wrong one
// shows. A countByte of -1 leaves the count to the layers given; another value is stored in its
// place.
juce::MemoryBlock namedProgram (MidiCntrState& state, const juce::String& name, const juce::StringArray& layerNames, int countByte = -1)
{
    std::vector<LayerSpec> layers;
    for (int i = 0; i < layerNames.size(); ++i)
        layers.push_back ({ 0, 127, 90 - i, 1, 0, 0, layerNames[i] });
    auto program = programWithLayers (state, layers, countByte);
    // The name field has a fixed length: a shorter name is filled up with spaces and a longer one
    // is cut, so nothing of the earlier name is left behind.
    for (int i = 0; i < ProgramLayout::nameLength; ++i)
        program[(size_t) i] = i < name.length() ? (char) name[i] : ' ';
    return program;
}

// The names count from 1 as the status line does, so layer index 0 is "L1".
juce::StringArray layerNamesUpTo (int n)
{
    juce::StringArray names;
    for (int i = 1; i <= n; ++i)
        names.add ("L" + juce::String (i));
    return names;
}

// Gives the tests a bank of known programs and one target program on channel 7. The target is put
// both in the plug-in's edit buffer and in the simulated instrument's, so a copied layer can be
// checked at either end against the same starting point.
class LayerCopyDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state.selectInputPort (1);
        state.selectOutputPort (1);
        ASSERT_TRUE (sim->isInputOpen());
        // Stored programs 2-7: the fixture, then programs of 15, 16, 32, 20 and 5 layers.
        store (2, namedProgram (state, "Piano", { "Bass", "Keys", "Strings" }));
        // Numbers and sizes run side by side: 3 has 15 layers, 4 has 16, 5 has 32, 6 has 20 and 7
        // has 5.
        int number = 3;
        for (int n : { 15, 16, 32, 20, 5 })
            store (number++, namedProgram (state, "Many " + juce::String (n), layerNamesUpTo (n)));
        // The count byte says 5 but three layers are stored, so indices 3 and 4 are counted layers
        // without bytes.
        store (8, namedProgram (state, "Short", { "One", "Two", "Three" }, 5));
        target = namedProgram (state, "Target", { "T1", "T2", "T3" });
        state.model.programEdit[channel]->setProgramData (target);
        sim->getProgramEditBuffers().setProgram (channel, target);
    }
    // The order matters: the dialog holds on to the state and goes first, the loop then runs
    // briefly for messages still waiting, and the ports close before the processor that owns the
    // state is destroyed. The simulated instrument is taken out last.
    void TearDown() override
    {
        dialog.reset();
        runMessageLoopFor (5);
        state.saveStateAndClosePorts();
        processor.reset();
        sim->uninstall();
        // The stored programs the fixture replaced stay out of the tests that follow.
        testProgramFolder().getChildFile ("O_ProgramData.dat").deleteFile();
    }

    // A fatal failure leaves this helper alone, not its caller: SetUp() runs on, and GoogleTest
    // then skips the test body.
    void store (int number, const juce::MemoryBlock& program)
    {
        ASSERT_TRUE (state.model.programBank->bank.replaceEntry (number, program));
    }

    // Makes a new dialog for layer index 1, which the title shows as Layer 2. A second call
    // destroys the first dialog, so references returned earlier must not be used after it.
    Prg_Copy& open (int width = 992)
    {
        dialog = std::make_unique<Prg_Copy> (state, channel, 1, 0);
        dialog->list->setEventAddress (0, 11);
        dialog->listAllPrograms();
        dialog->showAt (16, width);
        return *dialog;
    }

    /** Chooses the program as a click in the list does. */
    void choose (int program)
    {
        dialog->list->selectById (program, true);
        // The choice arrives through the message loop. Running out of time is no failure here: for
        // a number the bank lacks, sourceProgram does not become that number, the full 2 seconds
        // pass and the caller checks what stayed.
        runMessageLoopUntil ([&] { return dialog->sourceProgram == program; }, 2000);
    }

    /** A click on the row's level box, as the user picks a layer. */
    void clickRow (int row)
    {
        // One wheel step on the level box stands in for the click; the 30 ms give the event it
        // raises time to reach the dialog.
        turnMouseWheel (dialog->layerList->rows[row]->box (ButtonLayerSm::level), -1.0f);
        runMessageLoopFor (30);
    }

    std::vector<Message> sentDuring (const std::function<void()>& action)
    {
        return simulatorReceivedDuring (*sim, state, action);
    }

    // Members are built in this order and state refers into the processor: the simulated
    // instrument must be installed before the processor is made, and the processor must exist
    // before state is bound.
    std::shared_ptr<SimulatedInstrument> sim = SimulatedInstrument::install();
    std::unique_ptr<PlugLTAudioProcessor> processor = std::make_unique<PlugLTAudioProcessor>();
    MidiCntrState& state = processor->getState();
    std::unique_ptr<Prg_Copy> dialog;
    juce::MemoryBlock target;
    const int channel = 7;
};
} // namespace

// Follows one copy from the row to its three results: the message sent, the plug-in's edit buffer
// and the instrument's buffer. The same dialog then goes through repeated rows, indices that
// cannot be copied and a change of source.
TEST_F (LayerCopyDialog, ACopiedLayerReachesTheBufferAndTheInstrument)
{
    auto& d = open();
    EXPECT_EQ (d.getTitle(), "Copy to  Layer 2 From:");
    EXPECT_FALSE (d.layerList->isVisible());
    EXPECT_FALSE (d.statusLabel.isVisible());
    EXPECT_FALSE (d.cancelButton->isVisible());
    EXPECT_TRUE (d.closeButton->isVisible());

    // No source yet: nothing is copied.
    EXPECT_TRUE (sentDuring ([&] { d.copyLayer (0); }).empty());

    choose (2);
    EXPECT_TRUE (d.layerList->isVisible());
    EXPECT_TRUE (d.statusLabel.isVisible());
    EXPECT_EQ (d.sourceName, "Piano");
    EXPECT_EQ (d.getStatus(), "Piano: layer 1: Bass") << "row 0 before any row is clicked";

    const auto source = state.model.programBank->bank.copyEntry (2);
    juce::MemoryBlock packed;
    // Data bytes inside a system exclusive message must stay below 0x80, so the layer travels
    // packed. The whole message is 12 leading bytes, 364 packed ones and the closing 0xF7, 377 in
    // all.
    SevenInEight::appendPacked (static_cast<const char*> (source.getData()) + ProgramLayout::layerOffset (2), ProgramLayout::layerSize, packed);
    // Counted from 0, byte 8 is the channel and byte 10 the target layer. The source row appears
    // nowhere in these bytes; it shows in the packed data alone.
    Message expected { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x02, 0x00, 0x00, (juce::uint8) channel, 0x01, 0x01, 0x01 };
    expected.insert (expected.end(), static_cast<const juce::uint8*> (packed.getData()), static_cast<const juce::uint8*> (packed.getData()) + packed.getSize());
    expected.push_back (0xF7);
    ASSERT_EQ (packed.getSize(), 364u);

    // Taken before the click because the count is compared relative to it: one copy must raise it
    // by exactly one.
    const int before = state.model.programEdit[channel]->getLayerReplacementCount (1);
    const auto sent = sentDuring ([&] { clickRow (2); });
    EXPECT_EQ (sent, std::vector<Message> { expected });
    EXPECT_EQ (d.getStatus(), "Piano: layer 3: Strings - Copied.");
    EXPECT_EQ (state.model.programEdit[channel]->getLayerData (1), copyDialogLayer (source, 2));
    EXPECT_EQ (state.model.programEdit[channel]->getLayerReplacementCount (1), before + 1);
    EXPECT_EQ (state.model.programEdit[channel]->getLayerData (0), copyDialogLayer (target, 0)) << "only the target layer";
    EXPECT_EQ (copyDialogLayer (sim->getProgramEditBuffers().getProgram (channel), 1), copyDialogLayer (source, 2));
    EXPECT_EQ (copyDialogLayer (sim->getProgramEditBuffers().getProgram (channel), 0), copyDialogLayer (target, 0));

    // The same row again sends again; another row goes to the same target.
    EXPECT_EQ (sentDuring ([&] { clickRow (2); }), std::vector<Message> { expected });
    const auto other = sentDuring ([&] { clickRow (0); });
    ASSERT_EQ (other.size(), 1u);
    EXPECT_EQ (other[0][10], 1) << "the dialog's target, whatever row";
    EXPECT_EQ (copyDialogLayer (sim->getProgramEditBuffers().getProgram (channel), 1), copyDialogLayer (source, 0));
    EXPECT_EQ (d.getStatus(), "Piano: layer 1: Bass - Copied.");

    // A negative index, a layer the source lacks, a layer with no bytes: nothing.
    choose (8);
    // The list goes by the count byte, so it has 5 layers although the program holds the bytes of
    // three.
    EXPECT_EQ (d.layerList->layerCount, 5);
    const auto nothing = sentDuring ([&] {
        // Index 4 is counted but has no bytes, 5 is one past the count and 31 is the last of the
        // 32 rows.
        d.copyLayer (-1);
        d.copyLayer (4);
        d.copyLayer (5);
        d.copyLayer (31);
    });
    EXPECT_TRUE (nothing.empty());

    // A second program keeps the row number and clears the highlight; a row past its layers reads no name.
    choose (7);
    EXPECT_TRUE (d.layerList->noSelection);
    EXPECT_EQ (d.getStatus(), "Many 5: layer 1: L1");
    // Set straight on the field, without an event, so the text is asked for anew through
    // statusText(). Index 12 reads as layer 13, and its name is empty because the program ends at
    // layer 5.
    d.layerList->selectedRow = 12;
    EXPECT_EQ (d.statusText(), "Many 5: layer 13: ");

    // A number the bank lacks changes nothing.
    choose (9999);
    EXPECT_EQ (d.sourceProgram, 7);

    expectCloseIsPosted (d);
}

// A press anywhere on a row copies its layer, once: its number, its name, its key strip,
// its level box or the row's empty end; the level box shows the stored level still.
TEST_F (LayerCopyDialog, APressAnywhereOnALayerRowCopiesItOnce)
{
    auto& d = open();
    choose (2);
    struct Case
    {
        const char* what;
        int row, x, y;
    };
    // x and y are in the row's own coordinates. One dialog serves the cases in turn and
    // neighbouring cases use different rows, so a press that copied nothing would leave the
    // previous row's bytes in the target and fail the comparison.
    const Case cases[] = {
        { "the number", 1, 10, 16 },      { "the name", 2, 80, 16 },       { "the key strip", 0, 300, 17 },
        { "the level box", 1, 211, 16 },  { "the row's right end", 2, 550, 4 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto& row = *d.layerList->rows[c.row];
        const int level = row.box (ButtonLayerSm::level).getValue();
        // Finds the component under the point as a real press would: the row itself, or the level
        // box as its child. Sending the events to the row directly would miss a child that covers
        // it.
        auto* hit = row.getComponentAt (c.x, c.y);
        ASSERT_NE (hit, nullptr);
        EXPECT_EQ (hit == &row, juce::String (c.what) != "the level box") << "the press lands where the user sees it";
        // Mouse events carry positions relative to the component they are given to, so the point
        // is converted from the row to whatever was hit.
        const auto at = hit->getLocalPoint (&row, juce::Point<int> (c.x, c.y));
        const auto sent = sentDuring ([&] {
            hit->mouseDown (mouseAt (*hit, (float) at.x, (float) at.y));
            // The pointer moves up 40 before release, a gesture that could turn a value box. It
            // must neither change the level shown nor send a second message.
            hit->mouseDrag (mouseAt (*hit, (float) at.x, (float) at.y - 40));
            hit->mouseUp (mouseAt (*hit, (float) at.x, (float) at.y - 40));
            runMessageLoopFor (30);
        });
        ASSERT_EQ (sent.size(), 1u) << "one layer message";
        EXPECT_EQ (sent[0][9], 1);
        EXPECT_EQ (sent[0][10], 1) << "the dialog's target layer";
        EXPECT_EQ (d.layerList->selectedRow, c.row);
        EXPECT_FALSE (d.layerList->noSelection);
        EXPECT_EQ (copyDialogLayer (sim->getProgramEditBuffers().getProgram (channel), 1),
                   copyDialogLayer (state.model.programBank->bank.copyEntry (2), c.row));
        EXPECT_EQ (row.box (ButtonLayerSm::level).getValue(), level) << "the stored program's level stays";
        EXPECT_TRUE (d.getStatus().endsWith (" - Copied."));
    }
}

TEST_F (LayerCopyDialog, TheScrollerBringsEveryRowIntoViewAndEachProgramStartsAtTheTop)
{
    auto& d = open();
    struct Case
    {
        int program, layers;
        bool scroller;
        int maximum;
    };
    // Rows are 40 apart in a list 600 high, so the maximum is 40 times the layers less 600: 16
    // layers give 40 and 32 give 680. Fifteen fill the list exactly and need no scroller.
    for (auto c : { Case { 3, 15, false, 0 }, Case { 4, 16, true, 40 }, Case { 5, 32, true, 680 } })
    {
        SCOPED_TRACE (c.layers);
        choose (c.program);
        EXPECT_EQ (d.scroller->isVisible(), c.scroller);
        if (c.scroller)
        {
            EXPECT_EQ (d.scroller->maximum, c.maximum);
        }
        EXPECT_EQ (Prg_Copy::scrollMaximum (c.layers), c.maximum);
        EXPECT_EQ (d.layerList->rows[0]->getY(), 0);
    }

    // The last of 32 rows comes into the list at the scroller's end.
    d.scroller->setPosition (10000);
    runMessageLoopFor (20);
    // 10000 is cut to the maximum. At 680 the last row starts at 31 * 40 - 680 = 560 and, being 32
    // high, ends at 592.
    EXPECT_EQ (d.scroller->position, 680);
    auto* last = d.layerList->rows[31];
    EXPECT_GE (last->getY(), 0);
    EXPECT_LE (last->getBottom(), d.layerList->getHeight());

    // Scrolled to the end of a 20-layer program (400 asked, 200 its end), a 5-layer one starts at its first row.
    choose (6);
    d.scroller->setPosition (400);
    runMessageLoopFor (20);
    // Twenty layers take 800, so the end is 200 and the 400 asked for is cut to it. Row 19 then
    // ends 8 above the list's bottom, the gap left below a row.
    EXPECT_EQ (d.layerList->rows[0]->getY(), -200);
    EXPECT_EQ (d.layerList->rows[19]->getBottom(), 600 - (40 - 32));
    choose (7);
    EXPECT_FALSE (d.scroller->isVisible());
    // Five layers show no scroller, so an offset left over from the longer program would hide the
    // first rows with no means to bring them back.
    EXPECT_EQ (d.scroller->position, 0);
    EXPECT_EQ (d.layerList->rows[0]->getY(), 0);
}

TEST_F (LayerCopyDialog, ControlsStandApartAtEveryWidthAndAtTheirPlacesOn992)
{
    for (int width : { 992, 1888 })
    {
        SCOPED_TRACE (width);
        // Opened anew for each width, which destroys the dialog of the round before; the reference
        // therefore belongs inside the loop.
        auto& d = open (width);
        choose (5);
        EXPECT_EQ (d.getBounds(), juce::Rectangle<int> (16, 0, width, 768));
        std::vector<juce::Component*> shown;
        for (auto* child : d.getChildren())
            if (child->isVisible())
                shown.push_back (child);
        EXPECT_EQ (shown.size(), 5u) << "list, layers, scroller, status and CLOSE";
        // j starts after i, so each pair is compared once and no control with itself.
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE (shown[i]->getBounds().intersects (shown[j]->getBounds()))
                    << shown[i]->getBounds().toString() << " and " << shown[j]->getBounds().toString();
        // The controls keep their sizes and move together by half the extra width: 0 at 992 and
        // 448 at 1888, where the list starts at 479.
        const int shift = (width - 992) / 2;
        EXPECT_EQ (d.list->getBounds(), juce::Rectangle<int> (31 + shift, 80, 274, 476));
        EXPECT_EQ (d.listFrame, d.list->getBounds());
        EXPECT_EQ (d.layerList->getBounds(), juce::Rectangle<int> (342 + shift, 84, 556, 600));
        EXPECT_EQ (d.scroller->getBounds(), juce::Rectangle<int> (920 + shift, 84, 36, 600));
        EXPECT_EQ (d.statusLabel.getBounds(), juce::Rectangle<int> (362 + shift, 50, 500, 24));
        EXPECT_EQ (d.closeButton->getBounds(), juce::Rectangle<int> (820 + shift, 704, 80, 36));
        EXPECT_EQ (d.getShift(), shift);
    }
}
