/*
 * Runs the transfer dialog against a bare state and against a simulated instrument. A press on a
 * dialog button opens a transfer panel, START there makes the reply buffer send requests, and the
 * replies fill the banks. The run is steered from outside: the clock is a variable, the
 * simulator's pace decides when replies arrive, and checkForSilence is called by hand. What went
 * out is counted on both sides, as requestsSent in the buffer and as requests seen by the
 * simulator, and the two may differ while messages are under way.
 */
#include "shell/RecTrn.h"
#include "kit/FeelAndLook.h"
#include "support/MessageLoop.h"
#include "support/SimulatorLink.h"
#include "support/Artefacts.h"
#include "support/TransferRig.h"

#include <gtest/gtest.h>

#include <atomic>

namespace
{
int transferRequestsSeen (SimulatedInstrument& sim)
{
    int n = 0;
    for (const auto& m : sim.getReceivedMessages())
        n += SimTransferServer::isRequest (m) ? 1 : 0;
    return n;
}

/** The transfer requests the simulator received from the given one on: "type:n" for an
    object, "type:n@offset+size" for a chunk. */
std::vector<std::string> transferRequestsFrom (SimulatedInstrument& sim, size_t from)
{
    std::vector<std::string> seen;
    size_t index = 0;
    for (const auto& m : sim.getReceivedMessages())
    {
        // The index moves on only for transfer requests, since other messages leave the condition
        // before it is reached. The start position therefore counts requests, in step with
        // transferRequestsSeen, and not all received messages.
        if (! SimTransferServer::isRequest (m) || index++ < from)
            continue;
        // Numbers arrive in seven-bit parts, low part first: 2 and 32 make 2 + 32 * 128 = 4098,
        // and 10 and 1 make type 138.
        auto text = std::to_string (m[8] | (m[9] << 7)) + ":" + std::to_string (m[10] | (m[11] << 7));
        // A zero in byte 6 marks a request for a chunk. Its offset and size follow in three parts
        // each, which is room for values up to 2097151.
        if (m[6] == 0)
            text += "@" + std::to_string (m[12] | (m[13] << 7) | (m[14] << 14)) + "+" + std::to_string (m[15] | (m[16] << 7) | (m[17] << 14));
        seen.push_back (text);
    }
    return seen;
}

/** Lets the link and the simulator talk until every request has been answered and handled
    and no new one follows. */
void settle (SimulatorLink& link, int rounds = 40)
{
    auto& fifo = link.state->getReplyBuffer();
    for (int i = 0; i < rounds; ++i)
    {
        // Read before the waiting starts. If the count is still the same after the replies were
        // delivered and the message loop has run, no reply has led to another request. While each
        // pass brings new ones, the loop goes on for at most the given number of rounds.
        const int sent = fifo.requestsSent;
        ASSERT_TRUE (runMessageLoopUntil ([&] { return transferRequestsSeen (*link.sim) >= sent; }, 5000));
        ASSERT_TRUE (link.sim->waitUntilDelivered (10000));
        // The change message of the last reply.
        runMessageLoopFor (50);
        if (fifo.requestsSent == sent)
            return;
    }
}
} // namespace

TEST (RecTrn, ButtonsInTheirPlaces)
{
    MidiCntrState state;
    RecTrn dialog (state);
    dialog.showPanel (2012, 1024, 704);
    EXPECT_EQ (dialog.getBounds(), juce::Rectangle<int> (0, 64, 1024, 704));
    // The order of the rows is the order of getButton's index, which the later tests rely on when
    // they press button 1 or 2.
    const struct
    {
        const char* text;
        int id;
        juce::Rectangle<int> place;
    } buttons[] = {
        { "CLOSE", 1111, { 660, 240, 100, 30 } }, { "All Objects", 999, { 120, 40, 140, 30 } },
        { "Programs", 138, { 120, 90, 140, 30 } }, { "Multi", 155, { 120, 140, 140, 30 } },
        { "FX Chains", 156, { 120, 190, 140, 30 } }, { "Key Maps", 133, { 120, 240, 140, 30 } },
    };
    for (int i = 0; i < 6; ++i)
    {
        auto& b = dialog.getButton (i);
        EXPECT_EQ (b.text, buttons[i].text);
        EXPECT_EQ (b.buttonId, buttons[i].id);
        EXPECT_EQ (b.getBounds(), buttons[i].place);
        EXPECT_EQ (b.fontHeight, 16.0f);
        EXPECT_EQ (b.boxHeight, 20);
    }
    state.saveStateAndClosePorts();
}

// The dialog stands over a page: nothing of the page shows through it, its buttons stand on
// the dark framed panel, and the transfer panel's dark bar lies behind the track, not at
// the dialog's top left.
TEST (RecTrn, OpaqueOverThePageWithTheBarBehindItsTrack)
{
    // Magenta serves as a marker: any such pixel in a picture of the page means that the dialog
    // let it through.
    struct Page : juce::Component
    {
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::magenta); }
    } page;
    page.setBounds (0, 0, 1024, 768);
    MidiCntrState state;
    RecTrn dialog (state);
    page.addAndMakeVisible (dialog);
    dialog.showPanel (2012, 1024, 704);
    EXPECT_TRUE (dialog.isOpaque());

    // Samples every second pixel in both directions from y 64 down, where the dialog begins. The
    // strip above it is left out because the page rightly shows there.
    auto countMagenta = [&] {
        const auto picture = page.createComponentSnapshot (page.getLocalBounds(), true, 1.0f);
        int n = 0;
        for (int y = 64; y < 768; y += 2)
            for (int x = 0; x < 1024; x += 2)
                n += picture.getPixelAt (x, y) == juce::Colours::magenta ? 1 : 0;
        return n;
    };
    EXPECT_EQ (countMagenta(), 0);
    const auto alone = dialog.createComponentSnapshot (dialog.getLocalBounds(), true, 1.0f);
    saveArtefactPicture (alone, "transfer-dialog-backdrop.png");
    EXPECT_EQ (RecTrn::backdropArea (1024), juce::Rectangle<int> (50, 10, 924, 400));
    EXPECT_EQ (alone.getPixelAt (300, 300).getARGB(), FeelAndLook::darkPanelColour) << "inside the dark panel";
    EXPECT_EQ (alone.getPixelAt (20, 500).getARGB(), RecTrn::backgroundColour) << "around it";

    dialog.getButton (2).notifyButtonListeners(); // Programs
    ASSERT_NE (dialog.getTransferPanel(), nullptr);
    EXPECT_EQ (countMagenta(), 0);
    const auto running = dialog.createComponentSnapshot (dialog.getLocalBounds(), true, 1.0f);
    saveArtefactPicture (running, "transfer-panel-backdrop.png");
    // The two points lie in the same column, one at the height a stray bar would take and one
    // below it, so equal colours mean that the backdrop is unbroken.
    EXPECT_EQ (running.getPixelAt (20, 12), running.getPixelAt (20, 40)) << "no bar at the top left";
    EXPECT_EQ (running.getPixelAt (700, 312).getARGB(), ProgBar::trackColour);
    dialog.closeTransferPanel();
    state.saveStateAndClosePorts();
}

TEST (RecTrn, ThreadedPanelInMidRunAfterSilenceAndClosedByCancel)
{
    // The test moves this clock by hand, so three seconds of silence cost no waiting. It is atomic
    // because the buffer may read it from another thread, and it is declared before the link so
    // that it outlives the buffer whose clock function refers to it.
    std::atomic<double> clockMs { 1000.0 };
    SimulatorLink link;
    auto& fifo = link.state->getReplyBuffer();
    fifo.setClock ([&] { return clockMs.load(); });
    auto& server = link.sim->getTransferServer();
    // Replies pile up in the simulator until the test releases them, which lets it stop the run at
    // an exact point.
    server.setPace (SimTransferServer::Pace::held);

    RecTrn dialog (*link.state);
    dialog.showPanel (2012, 1024, 704);
    dialog.getButton (2).notifyButtonListeners(); // Programs
    auto* panel = dialog.getTransferPanel();
    ASSERT_NE (panel, nullptr);
    EXPECT_TRUE (link.state->transferRouting.load());
    EXPECT_FALSE (dialog.getButton (0).isVisible());
    EXPECT_TRUE (panel->isCurrentlyModal());
    EXPECT_EQ (panel->titleLabel.getText(), "Receive Programs");
    panel->toBox.setText ("4100", false);
    panel->startButton.notifyButtonListeners();

    // Programs 4096 and 4097 come whole; 4098 is announced and its bytes are on their way.
    for (int step = 0; step < 20; ++step)
    {
        // Waits until each request has reached the simulator and a reply is being held; only then
        // does the run stand still and can be looked at.
        ASSERT_TRUE (runMessageLoopUntil ([&] { return transferRequestsSeen (*link.sim) == fifo.requestsSent && server.heldBytes() > 0; }, 5000));
        // Leaves the loop before the release, so 4098 has been announced with its size while its
        // data is still held back.
        if (fifo.run.currentNumber == 4098 && fifo.run.total > 0)
            break;
        // The count has to be taken before the release, because the reply may be handled straight
        // after it.
        const int handled = panel->repliesHandled;
        link.sim->releaseHeldReplyBytes (1 << 20);
        ASSERT_TRUE (runMessageLoopUntil ([&] { return panel->repliesHandled > handled; }, 5000));
    }
    EXPECT_EQ (panel->getFillWidth(), 192);
    EXPECT_TRUE (panel->statusLabel.getText().startsWith ("Receiving ID#: 4098 User Program"));

    auto picture = dialog.createComponentSnapshot (dialog.getLocalBounds(), true, 1.0f);
    saveArtefactPicture (picture, "transfer-mid-run.png");
    // The two points lie on either side of the end of the fill, so the bar is neither empty nor
    // full.
    EXPECT_EQ (picture.getPixelAt (500, 312).getARGB(), ProgBar::fillColour);
    EXPECT_EQ (picture.getPixelAt (700, 312).getARGB(), ProgBar::trackColour);
    // The status line carries its text: light pixels over the veil.
    int lit = 0;
    for (int x = 400; x < 840; ++x)
        for (int y = 200; y < 224; ++y)
            lit += picture.getPixelAt (x, y).getBrightness() > 0.6f ? 1 : 0;
    EXPECT_GT (lit, 50);

    // The instrument falls silent: one re-send, then the run stops.
    server.setSilent (true);
    link.sim->getTransferServer().release (1 << 20); // what was held is lost
    const int sent = fifo.requestsSent;
    // Each step of 3001 ms counts as one spell of silence. The first makes the watchdog repeat the
    // request, which is the one extra counted here; the second ends the run with noAnswer.
    clockMs = clockMs.load() + 3001.0;
    panel->checkForSilence();
    EXPECT_EQ (fifo.requestsSent, sent + 1);
    clockMs = clockMs.load() + 3001.0;
    panel->checkForSilence();
    EXPECT_FALSE (fifo.run.active);
    EXPECT_EQ (fifo.getLastOutcome(), FIFO_Class::RunOutcome::noAnswer);
    EXPECT_EQ (panel->statusLabel.getText(), "No answer from the instrument (ID#: 4098)");
    saveArtefactPicture (dialog.createComponentSnapshot (dialog.getLocalBounds(), true, 1.0f), "transfer-no-answer.png");
    // A program that was only partly received must not appear in the bank.
    EXPECT_FALSE (link.state->model.getBank (138)->exists (4098));

    panel->cancelButton.notifyButtonListeners();
    EXPECT_EQ (fifo.run.currentNumber, 0);
    EXPECT_NE (dialog.getTransferPanel(), nullptr) << "the panel stays for 200 ms";
    // Far more than the silence limit, applied while the cancelled panel is still there, so a
    // watchdog that was still running would send again.
    clockMs = clockMs.load() + 10000.0;
    panel->checkForSilence();
    EXPECT_EQ (fifo.requestsSent, sent + 1) << "after CANCEL the watchdog does nothing";
    // The panel goes away through the message loop, and with it the routing of transfer replies
    // and the modal state.
    ASSERT_TRUE (runMessageLoopUntil ([&] { return dialog.getTransferPanel() == nullptr; }, 3000));
    EXPECT_FALSE (link.state->transferRouting.load());
    EXPECT_TRUE (dialog.getButton (0).isVisible());
    EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
}

// All Objects at the cable's pace, CANCEL among the refusals of the empty user numbers, then
// a new panel that is never started: nothing more goes out and no entry changes, however
// long the new panel waits.
TEST (RecTrn, ThreadedCancelAtTheCablesPaceLeavesNothingForTheNextPanel)
{
    // Held for the whole test, so it has to stay a named variable.
    TransferRig::NoCaches noCaches;
    std::atomic<double> clockMs { 1000.0 };
    SimulatorLink link;
    auto& fifo = link.state->getReplyBuffer();
    fifo.setClock ([&] { return clockMs.load(); });
    link.sim->getTransferServer().setPace (SimTransferServer::Pace::cable);
    const auto& programs = *link.state->model.getBank (138);

    RecTrn dialog (*link.state);
    dialog.showPanel (2012, 1024, 704);
    dialog.getButton (1).notifyButtonListeners(); // All Objects
    ASSERT_NE (dialog.getTransferPanel(), nullptr);
    dialog.getTransferPanel()->startButton.notifyButtonListeners();
    // Waits until the run is well inside the user numbers, which begin at 4096, so that CANCEL
    // falls among the refusals.
    ASSERT_TRUE (runMessageLoopUntil ([&] { return fifo.run.currentNumber >= 4106; }, 60000));

    // A copy of the bytes. The bank itself is held by reference and would show later changes on
    // both sides of the comparison.
    const std::string bankBefore (programs.getBytes(), programs.getSize());
    // The simulator's count and the buffer's count are both needed: their difference is the number
    // of requests that were still on their way when CANCEL was pressed.
    const size_t seenAtCancel = (size_t) transferRequestsSeen (*link.sim);
    const int sentAtCancel = fifo.requestsSent;
    dialog.getTransferPanel()->cancelButton.notifyButtonListeners();
    ASSERT_TRUE (runMessageLoopUntil ([&] { return dialog.getTransferPanel() == nullptr; }, 3000));
    settle (link);

    dialog.getButton (2).notifyButtonListeners(); // Programs; START is not pressed
    auto* panel = dialog.getTransferPanel();
    ASSERT_NE (panel, nullptr);
    // Four spells of silence, twice as many as it takes to end a running transfer, each followed
    // by time for a stray request to arrive and be answered.
    for (int i = 0; i < 4; ++i)
    {
        clockMs = clockMs.load() + 3001.0;
        panel->checkForSilence();
        settle (link, 4);
    }
    // Requests already sent at CANCEL arrive first and are dropped from the front of the list.
    // With 120 sent and 118 seen, the first two go, and anything after them was sent too late.
    auto after = transferRequestsFrom (*link.sim, seenAtCancel);
    // What was asked for before CANCEL and reached the instrument after it is no request of ours.
    if (sentAtCancel > (int) seenAtCancel)
        after.erase (after.begin(), after.begin() + juce::jmin ((long) after.size(), (long) (sentAtCancel - (int) seenAtCancel)));
    // Keeps a failure message readable; twelve entries are enough to show what was still being
    // asked for.
    if (after.size() > 12)
        after.resize (12);
    EXPECT_EQ (after, std::vector<std::string> {}) << "requests after CANCEL";
    EXPECT_EQ (fifo.requestsSent, sentAtCancel);
    EXPECT_TRUE (std::string (programs.getBytes(), programs.getSize()) == bankBefore) << "the programs changed after CANCEL";
    // Program 1 came in before CANCEL, and its entry must have the full size of the simulator's
    // object. This also proves that the transfer had been storing data at all.
    EXPECT_EQ (programs.getEntrySize (1), (int) link.sim->getObjectMemory().getObject (138, 1).getSize());
    dialog.closeTransferPanel();
}
