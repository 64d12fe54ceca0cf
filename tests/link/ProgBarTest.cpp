/*
 * Drives the ProgBar panel and the reply buffer of a MidiCntrState through receive runs, mostly by
 * handing simulated replies straight to handleReply. startTransfer sets up the type and fills the
 * range boxes, so a test that wants its own range writes the boxes after it and before startRange.
 * From then on a reply stores data, asks for more or ends the run, and the tests read the result
 * from fifo.run, the labels and the model's banks. The buffer is the state's and outlives a panel,
 * so its request counter is compared with a value noted earlier. Two tests instead let replies
 * arrive by the message loop, and one of them goes on through the cache files.
 */
#include "link/MidiCntrState.h"
#include "link/ProgramFolder.h"
#include "support/Bytes.h"
#include "support/TransferRig.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace
{
// The panel takes replies without their leading F0, while the simulator builds them with it. wire
// must hold at least that one byte, or the size would wrap round.
juce::MemoryBlock withoutF0 (const Bytes& wire) { return { wire.data() + 1, wire.size() - 1 }; }
} // namespace

TEST (ProgBar, StartClampsFromAndToForTheType)
{
    MidiCntrState state;
    ProgBar panel (state, 1024, 704);
    // The limits depend on the type: for 138 the start stops at 8190 and the end at 8191, while
    // 133 and 103 go up to 16383. An end below the start is raised to it, so 9000 to 5 becomes
    // 8190 to 8190. Text that is no number counts as 0 and is then lifted to 1.
    const struct
    {
        int type;
        const char *from, *to;
        int first, last;
    } cases[] = {
        { 138, "0", "9000", 1, 8191 },
        { 138, "9000", "5", 8190, 8190 },
        { 155, "8191", "8191", 8190, 8191 },
        { 156, "0", "9000", 1, 8192 },
        { 133, "5", "20000", 5, 16383 },
        { 103, "20000", "1", 16383, 16383 },
        { 138, "abc", "4100", 1, 4100 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.type) + " " + c.from + "-" + c.to);
        // The same panel is set up again for each case while the run of the case before has had no
        // reply, so this also shows that a new start replaces the old range.
        panel.startTransfer (c.type, 2012, false);
        panel.fromBox.setText (c.from, false);
        panel.toBox.setText (c.to, false);
        panel.startRange();
        // The boxes must show the clamped numbers and not the text typed, and the run must hold
        // the same two.
        EXPECT_EQ (panel.fromBox.getText(), juce::String (c.first));
        EXPECT_EQ (panel.toBox.getText(), juce::String (c.last));
        auto& fifo = state.getReplyBuffer();
        EXPECT_EQ (fifo.run.firstNumber, c.first);
        EXPECT_EQ (fifo.run.lastNumber, c.last);
        EXPECT_EQ (fifo.run.mode, FIFO_Class::rangeRun);
        EXPECT_FALSE (panel.startButton.isVisible());
        EXPECT_EQ (panel.cancelButton.getHomeBounds(), juce::Rectangle<int> (690, 340, 90, 30));
    }
    state.saveStateAndClosePorts();
}

TEST (ProgBar, SetUpShowsTheTypeAndItsRangeAndTransmitOnlyCaptions)
{
    // Both panels share this state. The blocks end the first one before the second is made.
    MidiCntrState state;
    {
        ProgBar panel (state, 1024, 704);
        panel.startTransfer (155, 2012, false);
        EXPECT_EQ (panel.titleLabel.getText(), "Receive Multi");
        EXPECT_EQ (panel.fromBox.getText(), "4096");
        EXPECT_EQ (panel.toBox.getText(), "8191");
        EXPECT_TRUE (panel.fromBox.isVisible());
        EXPECT_EQ (panel.statusLabel.getText(), "");
    }
    {
        ProgBar panel (state, 1024, 704);
        // 2013 in place of 2012 turns the caption from Receive to Transmit.
        panel.startTransfer (156, 2013, false);
        EXPECT_EQ (panel.titleLabel.getText(), "Transmit FX Chains");
        // Noted before the press, because the test is that START sends nothing more and begins no
        // run for a transmit.
        const int sent = state.getReplyBuffer().requestsSent;
        panel.startButton.notifyButtonListeners();
        EXPECT_FALSE (state.getReplyBuffer().run.active);
        EXPECT_EQ (state.getReplyBuffer().requestsSent, sent);
        EXPECT_TRUE (panel.startButton.isVisible());
    }
    state.saveStateAndClosePorts();
}

TEST (ProgBar, ProgressFillAndStatusTexts)
{
    MidiCntrState state;
    ProgBar panel (state, 1024, 704);
    auto& fifo = state.getReplyBuffer();
    // An empty name gives the "Checking..." text and a name gives "Receiving", padding included.
    // 4098 is half way from 4096 to 4100 and fills 192. A current number of 0, far below the
    // first, still gives 1 and nothing negative, and a range of one number, whose span is zero,
    // fills the whole track.
    const struct
    {
        int first, last, current;
        const char* name;
        int width;
        const char* status;
    } cases[] = {
        { 4096, 8191, 4096, "", 0, "Checking...  ID#: 4096" },
        { 4096, 4100, 4098, "Warm Pad            ", 192, "Receiving ID#: 4098 Warm Pad            " },
        { 4096, 4100, 0, "", 1, "Checking...  ID#: 0" },
        { 4097, 4097, 4097, "", ProgBar::trackWidth, "Checking...  ID#: 4097" },
    };
    for (const auto& c : cases)
    {
        // The range and the run are set by hand, so the drawing is tested without any transfer.
        panel.first = c.first;
        panel.last = c.last;
        fifo.run.currentNumber = c.current;
        state.getReplyBuffer().run.nameText = c.name;
        panel.showProgress (c.current);
        EXPECT_EQ (panel.getFillWidth(), c.width) << c.status;
        EXPECT_EQ (panel.statusLabel.getText(), c.status);
    }
    state.saveStateAndClosePorts();
}

TEST (ProgBar, ReceiveAllWalksTheChainAndClosesAfterSongs)
{
    MidiCntrState state;
    ProgBar panel (state, 1024, 704);
    TransferRig::CancelCounter cancel;
    panel.cancelButton.addListener (&cancel);
    auto& fifo = state.getReplyBuffer();
    // An entry for the refusals to spare: it must still be there at the end.
    state.model.getBank (138)->replaceEntry (4096, juce::MemoryBlock (60, true));
    // 999 is no bank type of its own here: it starts the chain of ten types checked below, and the
    // range boxes are hidden because the user has no range to choose.
    panel.startTransfer (999, 2012, false);
    EXPECT_FALSE (panel.fromBox.isVisible());
    EXPECT_FALSE (panel.toBox.isVisible());
    EXPECT_EQ (panel.titleLabel.getText(), "Receive Programs");
    panel.startRange();

    // The instrument refuses everything: every number is asked once.
    std::vector<std::pair<int, juce::String>> types;
    std::vector<std::pair<int, int>> ranges;
    int requests = 0;
    // handleReply moves the run on before it returns, so the loop always refuses the number now
    // being asked for. The limit lies well above the 40960 requests expected and only stops a run
    // that would never end.
    while (fifo.run.active && requests < 100000)
    {
        // The type is noted before its first refusal, when the title and range already belong to
        // the new run. A type that came round again later would be listed twice and fail the
        // comparison.
        if (types.empty() || types.back().first != fifo.run.objectType)
        {
            types.push_back ({ fifo.run.objectType, panel.titleLabel.getText() });
            ranges.push_back ({ fifo.run.firstNumber, fifo.run.lastNumber });
        }
        ++requests;
        panel.handleReply (withoutF0 (SimTransferServer::refusal (fifo.run.objectType, fifo.run.currentNumber)));
    }
    const std::vector<std::pair<int, juce::String>> chain {
        { 138, "Receive Programs" }, { 149, "Receive Algs" }, { 156, "Receive FX Chains" }, { 155, "Receive Multi" },
        { 133, "Receive Keymaps" }, { 158, "Receive Samples" }, { 103, "Receive Intonation Table" },
        { 163, "Receive Shift Patterns" }, { 164, "Receive Velocity Patterns" }, { 112, "Receive Songs" },
    };
    EXPECT_EQ (types, chain);
    EXPECT_EQ (ranges, (std::vector<std::pair<int, int>> (10, { 4096, 8191 })));
    // Ten types with the 4096 numbers from 4096 to 8191, none asked twice.
    EXPECT_EQ (requests, 10 * 4096);
    // Each type counts as a run of its own, yet the panel closes only once, after the last of
    // them.
    EXPECT_EQ (fifo.getRunsEnded(), 10);
    // A run that met only refusals closes as CANCEL would, every bank as it was.
    EXPECT_EQ (cancel.presses, 1);
    EXPECT_TRUE (state.model.getBank (138)->exists (4096));
    EXPECT_EQ (fifo.run.currentNumber, 0);
    state.saveStateAndClosePorts();
}

// The run is at 4097 after 4096 came whole, so a refusal it takes costs 4097 its entry.
TEST (ProgBar, ARefusalIsTakenUnlessItNamesAnotherObject)
{
    const auto full = SimTransferServer::refusal (138, 4097);
    // Keeps the first wireBytes bytes, F0 included, and closes the message again with F7, so the
    // result is a well-formed but shorter refusal.
    auto cutAfter = [&] (size_t wireBytes) {
        Bytes b (full.begin(), full.begin() + (long) wireBytes);
        b.push_back (0xF7);
        return b;
    };
    // A refusal too short to name its object is taken as meant for the current request. One that
    // names another number or another type in full is ignored.
    const struct
    {
        const char* what;
        Bytes refusal;
        bool taken;
    } cases[] = {
        { "naming the object asked for", full, true },
        { "ending after its status", cutAfter (7), true },
        { "ending within the number", cutAfter (11), true },
        { "naming the number before", SimTransferServer::refusal (138, 4096), false },
        { "naming another type", SimTransferServer::refusal (155, 4097), false },
    };
    TransferRig::NoCaches noCaches;
    MidiCntrState state;
    auto& fifo = state.getReplyBuffer();
    auto& bank = *state.model.getBank (138);
    const Bytes body (100, 0x33);
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Put back for each case, because a refusal that is taken removes it.
        bank.replaceEntry (4097, juce::MemoryBlock (120, true));
        ProgBar panel (state, 1024, 704);
        panel.startTransfer (138, 2012, false);
        panel.fromBox.setText ("4096", false);
        panel.toBox.setText ("4098", false);
        panel.startRange();
        // 4096 has to arrive whole first: a run that has met only refusals removes nothing, so
        // without it the entry at 4097 would stay in the cases where it should go.
        panel.handleReply (withoutF0 (SimTransferServer::infoReply (138, 4096, (int) body.size(), "First")));
        panel.handleReply (withoutF0 (SimTransferServer::dataReply (138, 4096, 0, body.data(), body.size())));
        ASSERT_EQ (fifo.run.currentNumber, 4097);
        // Counted after the request for 4097 went out, so a refusal that is taken adds exactly one
        // request, the one for 4098.
        const int sent = fifo.requestsSent;

        panel.handleReply (withoutF0 (c.refusal));
        EXPECT_EQ (bank.exists (4097), ! c.taken);
        EXPECT_EQ (fifo.run.currentNumber, c.taken ? 4098 : 4097);
        EXPECT_EQ (fifo.requestsSent, sent + (c.taken ? 1 : 0));
    }
    state.saveStateAndClosePorts();
}

TEST (ProgBar, RepliesGivenStraightToTheBufferAreCleanedAndBoundByTheAnnouncement)
{
    // Bytes above 127 cannot come over MIDI; they can reach the buffer directly.
    MidiCntrState state;
    ProgBar panel (state, 1024, 704);
    auto& fifo = state.getReplyBuffer();
    // From here on replies are queued in the buffer and reach the panel through the message loop,
    // which is why the test waits for repliesHandled after each one.
    state.transferRouting = true;
    panel.startTransfer (138, 2012, false);
    panel.fromBox.setText ("4100", false);
    panel.toBox.setText ("4100", false);
    panel.startRange();

    auto info = SimTransferServer::infoReply (138, 4100, 30, "Odd");
    // The name starts at byte 16 of the message, so this spoils the "Od" of "Odd". 200 is above
    // the MIDI data range and 5 is a control character; both become spaces and only the last
    // letter stays.
    info[16] = 200;
    info[17] = 5;
    fifo.queueReply (info.data() + 1, info.size() - 1);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return panel.repliesHandled == 1; }, 2000));
    EXPECT_EQ (state.getReplyBuffer().run.nameText, "  d                 ");
    EXPECT_EQ (fifo.run.total, 30);

    // One chunk with more bytes than announced: only the announced 30 are kept.
    Bytes body (40, 0x11);
    const auto data = SimTransferServer::dataReply (138, 4100, 0, body.data(), body.size());
    fifo.queueReply (data.data() + 1, data.size() - 1);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return panel.repliesHandled == 2; }, 2000));
    EXPECT_FALSE (fifo.run.active);
    const auto entry = state.model.getBank (138)->copyEntry (4100);
    // The 20 bytes of the name and the 30 announced, although 40 were delivered.
    ASSERT_EQ (entry.getSize(), 50u);
    EXPECT_EQ (juce::String::fromUTF8 (static_cast<const char*> (entry.getData()), 20), "  d                 ");
    EXPECT_EQ (bytesOf (entry).back(), 0x11);
    state.transferRouting = false;
    state.saveStateAndClosePorts();
}

TEST (ProgBar, ThreadedRoundTripOfTheUserRangesThroughTheCacheFiles)
{
    const struct
    {
        int type, from, to;
    } ranges[] = { { 138, 4096, 4103 }, { 155, 4096, 4099 }, { 156, 4096, 4099 }, { 133, 4096, 4097 } };
    {
        TransferRig rig;
        // One range at a time: the next starts only when the run before has ended, as all of them
        // use the same panel and buffer.
        for (const auto& r : ranges)
        {
            rig.startRange (r.type, r.from, r.to);
            ASSERT_TRUE (rig.waitForRunEnd());
        }
        auto& memory = rig.link.sim->getObjectMemory();
        for (const auto& r : ranges)
            for (int n = r.from; n <= r.to; ++n)
            {
                const auto& bank = *rig.model().getBank (r.type);
                const auto expected = memory.getObject (r.type, n);
                // More than the 20 bytes of a name, so that the comparison below has a body to
                // compare.
                ASSERT_GT (expected.getSize(), 20u);
                // For type 156 getEntrySize leaves out 20 bytes that copyEntryRange can still
                // reach, so they are added back to cover the whole object.
                EXPECT_EQ (bank.getEntrySize (n) + (r.type == 156 ? 20 : 0), (int) expected.getSize()) << r.type << " " << n;
                EXPECT_EQ (bytesOf (bank.copyEntryRange (n, 0, bank.getEntrySize (n) + (r.type == 156 ? 20 : 0))), bytesOf (expected))
                    << r.type << " " << n;
            }
        ASSERT_TRUE (rig.link.state->saveObjectCaches());
        // The files just saved must outlast the rig, because the fresh state below has nothing
        // else to load the objects from.
        rig.noCaches.keepAtEnd = true;
    }
    // The rig's simulator is gone by now, so the expected objects are built a second time from the
    // same source.
    SimObjectMemory memory;
    SimTransferServer::addUserObjects (memory);
    {
        MidiCntrState fresh;
        for (const auto& r : ranges)
            for (int n = r.from; n <= r.to; ++n)
            {
                const auto& bank = *fresh.model.getBank (r.type);
                EXPECT_EQ (bytesOf (bank.copyEntryRange (n, 0, bank.getEntrySize (n) + (r.type == 156 ? 20 : 0))),
                           bytesOf (memory.getObject (r.type, n)))
                    << r.type << " " << n;
            }
        fresh.saveStateAndClosePorts();
    }
    // Clears the cache files away so that later tests do not load them.
    for (const auto& f : ProgramFolder::getDataFolder().findChildFiles (juce::File::findFiles, false, "O_*.dat"))
        f.deleteFile();
}

namespace
{
/** The instrument for the event orders: the simulator's memory and answers, with the
    requests the program sent kept in order and answered one at a time, as the cable would. */
struct ScriptedWire
{
    ScriptedWire (MidiCntrState& s) : state (s), fifo (s.getReplyBuffer()) {}

    /** Answers the request the last step sent, if it sent one. */
    void takeRequest()
    {
        // The request counter tells whether the last step sent anything. Only the newest request
        // can be read from the run, so this has to be called after each step that may send one; of
        // two requests sent in between, the first would get no answer.
        if (fifo.requestsSent == requestsSeen)
            return;
        requestsSeen = fifo.requestsSent;
        const auto& r = fifo.run.outstandingRequest;
        const Bytes request (static_cast<const juce::uint8*> (r.getData()), static_cast<const juce::uint8*> (r.getData()) + r.getSize());
        const auto reply = server.answer (request, memory);
        // An empty answer means the instrument stays silent, so nothing is put on the wire.
        if (! reply.empty())
            pending.push_back (reply);
    }

    MidiCntrState& state;
    FIFO_Class& fifo;
    SimObjectMemory memory;
    SimTransferServer server;
    std::deque<Bytes> pending;
    // Has to be set to the buffer's count before the first step when the buffer has sent requests
    // before, or an old request would be answered.
    int requestsSeen = 0;
};
} // namespace

// A run over 4096-4099 (4097 in three chunks, 4098 refused), disturbed once at each of its
// steps: a repeated reply, a stray information, data or refusal reply, CANCEL, the panel's
// close, a new panel, a new panel that is started. After every step each entry is what it
// was or the simulator's object byte for byte; after CANCEL or a close nothing more is
// asked; a run left alone, or started again, ends with every object the simulator's.
TEST (ProgBar, EveryEventOrderStoresOnlyWholeAnnouncedObjects)
{
    enum class Event { repeat, strayInfo, strayData, strayRefusal, cancel, close, newPanel, newPanelStarted };
    const std::pair<Event, const char*> events[] = {
        { Event::repeat, "repeated reply" }, { Event::strayInfo, "stray information" }, { Event::strayData, "stray data" },
        { Event::strayRefusal, "stray refusal" }, { Event::cancel, "CANCEL" }, { Event::close, "close" },
        { Event::newPanel, "new panel" }, { Event::newPanelStarted, "new panel started" },
    };
    constexpr int from = 4096, to = 4099, refusedNumber = 4098;
    // 4096 takes an information and a data reply, 4097 an information reply and chunks of 2048,
    // 2048 and 904 bytes, 4098 one refusal and 4099 two replies again.
    constexpr int stepsOfARun = 9; // replies: 2 + 4 + 1 + 2

    TransferRig::NoCaches noCaches;
    // The clock moves only when the test moves it, so no run is taken for silent while its replies
    // are being stepped through.
    double clockMs = 1000.0;
    MidiCntrState state;
    state.transferRouting = true;
    auto& fifo = state.getReplyBuffer();
    fifo.setClock ([&] { return clockMs; });
    auto& bank = *state.model.getBank (138);

    for (const auto& [event, eventName] : events)
        for (int at = 0; at <= stepsOfARun; ++at)
        {
            SCOPED_TRACE (juce::String (eventName) + " at step " + juce::String (at));
            ScriptedWire wire (state);
            wire.requestsSeen = fifo.requestsSent;
            std::map<int, Bytes> old, object;
            for (int n = from; n <= to; ++n)
            {
                // The old entries are 120 bytes of capital letters. The simulator's objects have
                // other lengths, 121 bytes for 4096 and 5020 for 4097, and names in small letters,
                // so a half-replaced entry equals neither.
                juce::MemoryBlock entry (120, false);
                for (size_t i = 0; i < entry.getSize(); ++i)
                    static_cast<juce::uint8*> (entry.getData())[i] = (juce::uint8) ('A' + (n + (int) i) % 26);
                bank.replaceEntry (n, entry);
                old[n] = bytesOf (bank.copyEntry (n));
                juce::MemoryBlock sim (n == 4097 ? 5020 : 20 + 100 + (size_t) n % 7, false);
                for (size_t i = 0; i < sim.getSize(); ++i)
                    static_cast<juce::uint8*> (sim.getData())[i] = (juce::uint8) (i < 20 ? 'a' + (n % 20) : (i * 7 + (size_t) n) & 0xFF);
                wire.memory.store (138, n, sim);
                object[n] = bytesOf (sim);
            }
            wire.memory.remove (138, refusedNumber);

            // Holds at any moment of a run: an entry may be old or new but never a mixture, and
            // only the refused number may be missing.
            auto everyEntryIsOldOrTheSimulators = [&] {
                for (int n = from; n <= to; ++n)
                {
                    const auto entry = bytesOf (bank.copyEntry (n));
                    if (! bank.exists (n))
                        EXPECT_EQ (n, refusedNumber) << n << " removed";
                    else
                        EXPECT_TRUE (entry == old[n] || entry == object[n]) << n << " holds " << entry.size() << " other bytes";
                }
            };
            auto everyEntryIsTheSimulators = [&] {
                for (int n = from; n <= to; ++n)
                    if (n == refusedNumber)
                        EXPECT_FALSE (bank.exists (n));
                    else
                        EXPECT_EQ (bytesOf (bank.copyEntry (n)), object[n]) << n;
            };

            std::vector<std::unique_ptr<ProgBar>> panels;
            auto openPanel = [&] (bool start) {
                panels.push_back (std::make_unique<ProgBar> (state, 1024, 704));
                auto& p = *panels.back();
                p.startTransfer (138, 2012, false);
                p.fromBox.setText (juce::String (from), false);
                p.toBox.setText (juce::String (to), false);
                if (start)
                    p.startRange();
                wire.takeRequest();
            };
            Bytes last;
            auto deliver = [&] (const Bytes& reply) {
                const juce::MemoryBlock buffered (reply.data() + 1, reply.size() - 1);
                // All open panels see the reply, as they would from the cable. With none open it
                // is simply lost.
                for (auto& p : panels)
                {
                    p->handleReply (buffered);
                    wire.takeRequest();
                }
                last = reply;
            };
            // Answers to the requests sent on the way are delivered as well; the limit of 100 ends
            // the loop if a fault makes the panel ask for ever.
            auto deliverPending = [&] {
                for (int i = 0; i < 100 && ! wire.pending.empty(); ++i)
                {
                    const auto reply = wire.pending.front();
                    wire.pending.pop_front();
                    deliver (reply);
                    everyEntryIsOldOrTheSimulators();
                }
            };

            openPanel (true);
            int requestsAfterEvent = -1;
            for (int step = 0; step <= stepsOfARun; ++step)
            {
                if (step == at)
                {
                    // Read before the event, as the stray replies name the number after or before
                    // this one and so never the object being asked for.
                    const int n = fifo.run.currentNumber;
                    const Bytes junk (300, 0x55);
                    switch (event)
                    {
                        case Event::repeat: if (! last.empty()) deliver (last); break;
                        case Event::strayInfo: deliver (SimTransferServer::infoReply (138, n + 1, 40, "Stray")); break;
                        case Event::strayData: deliver (SimTransferServer::dataReply (138, n + 1, 0, junk.data(), junk.size())); break;
                        case Event::strayRefusal: deliver (SimTransferServer::refusal (138, n - 1)); break;
                        case Event::cancel: panels.back()->cancelButton.notifyButtonListeners(); break;
                        case Event::close: panels.clear(); break;
                        // The old panel is destroyed before the new one is made. Replies to its
                        // requests may still be on the wire and then reach the new panel.
                        case Event::newPanel: panels.clear(); openPanel (false); break;
                        case Event::newPanelStarted: panels.clear(); openPanel (true); break;
                    }
                    everyEntryIsOldOrTheSimulators();
                    requestsAfterEvent = fifo.requestsSent;
                }
                // A stopped run has nothing more to deliver, but the loop goes on so that a later
                // event step is still reached.
                if (wire.pending.empty())
                    continue;
                // The reply stays in the queue while it is handled. Answers are appended
                // meanwhile, which in a deque leaves the reference to the front valid.
                deliver (wire.pending.front());
                wire.pending.pop_front();
                everyEntryIsOldOrTheSimulators();
            }
            // What is still on its way arrives; the watchdog looks twice.
            deliverPending();
            // 3001 ms is just past the silence limit. The first look may send the request again
            // and the second may give the run up; a stopped run must do neither.
            for (int i = 0; i < 2; ++i)
            {
                clockMs += 3001.0;
                for (auto& p : panels)
                {
                    p->checkForSilence();
                    wire.takeRequest();
                }
                deliverPending();
            }

            const bool stopped = event == Event::cancel || event == Event::close || event == Event::newPanel;
            if (stopped && requestsAfterEvent >= 0)
            {
                EXPECT_EQ (fifo.requestsSent, requestsAfterEvent) << "requests after the run was stopped";
            }
            // A stop at step 9 comes after the last reply, so even then the bank must be complete.
            // At earlier steps a stopped run may leave old entries.
            if (! stopped || at == stepsOfARun)
                everyEntryIsTheSimulators();
            panels.clear();
        }
    state.transferRouting = false;
    state.saveStateAndClosePorts();
}
