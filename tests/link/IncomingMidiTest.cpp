/*
 * Feeds MIDI bytes to a MidiCntrState and checks the words and pairs queued for the screen, the
 * control map rows, the note flags and the reply buffer. Many tests go through SimulatorLink,
 * which can deliver bytes in pieces of given sizes; others call the input callbacks directly. The
 * transferRouting flag decides whether object messages reach the reply buffer or the model, so it
 * is set before the bytes are sent. Taking events empties the queues, so a later call reports what
 * came since.
 */
#include "link/FIFO_Class.h"
#include "link/SysExAssembler.h"
#include "sim/SimMasterObject.h"
#include "support/MessageLoop.h"
#include "support/SimulatorLink.h"
#include "support/Bytes.h"

#include <juce_audio_basics/midi/juce_MidiDataConcatenator.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

namespace
{
using Bytes = std::vector<juce::uint8>;

// Channels count from 0 here: the bytes 0x91, 60, 100 are expected as kind 0x90 on channel 1 with
// 60 and 100.
juce::uint32 word (juce::uint32 kind, juce::uint32 channel, juce::uint32 first, juce::uint32 second)
{
    return LinkEvents::makeDeviceEventWord (kind, channel, first, second);
}

juce::uint64 pair (int row, int value) { return LinkEvents::makeControlValuePair (row, value); }

// The 128 flags are read under one hold of stateLock, so the list is a single snapshot against
// writers that take the same lock.
std::vector<int> activeNotes (MidiCntrState& state)
{
    const juce::ScopedLock sl (state.stateLock);
    std::vector<int> notes;
    for (int n = 0; n < 128; ++n)
        if (state.noteActive[(size_t) n])
            notes.push_back (n);
    return notes;
}

/** An instrument message: header, the body, F7. */
Bytes instrumentMessage (Bytes body)
{
    Bytes m { 0xF0, 0x07, 0x46, 0x03, 0x00 };
    m.insert (m.end(), body.begin(), body.end());
    m.push_back (0xF7);
    return m;
}

/** A program data message with `n` bytes of packed-looking data. */
Bytes programDataMessage (size_t n)
{
    Bytes body { 0x02, 0x00, 0x00, 0x03, 0x00, 0x00, 0x01 };
    // The remainder keeps the data bytes below 0x80, so none can pass for a status byte and end
    // the message early. The pattern repeats after 128 bytes, which makes a lost or swapped piece
    // show up in the comparison. With n = 700 the message has 5 + 7 + 700 + 1 = 713 bytes.
    for (size_t i = 0; i < n; ++i)
        body.push_back ((juce::uint8) (i * 7 % 128));
    return instrumentMessage (body);
}

// The reply buffer keeps a message without its leading F0, so expected replies drop that byte
// before they are compared.
Bytes withoutFirstByte (const Bytes& m) { return Bytes (m.begin() + 1, m.end()); }

/** Feeds one message straight into the input callback, on the calling thread. */
void feed (MidiCntrState& state, const Bytes& m)
{
    state.handleIncomingMidiMessage (nullptr, juce::MidiMessage (m.data(), (int) m.size()));
}
} // namespace

TEST (IncomingMidi, ThreadedShortMessagesTable)
{
    struct RowValue
    {
        int row, value;
    };
    // Words, pairs and notes are compared as whole lists, so an extra event fails the case. Rows
    // are checked just where the case names them, which is why cases that should leave a row alone
    // list it with the value 0.
    struct Case
    {
        const char* what;
        std::vector<Bytes> input;
        std::vector<juce::uint32> words;
        std::vector<juce::uint64> pairs;
        std::vector<RowValue> rows;
        std::vector<int> notes;
    };
    // A controller's row is 256 + 128 * channel + controller: controller 7 is row 263 on channel 0
    // and row 2183 on channel 15. Pitch bend joins two 7-bit bytes, low one first, so 0x00, 0x40
    // gives 64 * 128 = 8192 and 0x7F, 0x7F gives 16383. The data byte 0xC8 is 200, and 256 + 200 =
    // 456 is controller 72 on channel 1, so that row shows whether an out-of-range controller
    // spilled into the next channel.
    const Case cases[] = {
        { "note on", { { 0x91, 60, 100 } }, { word (0x90, 1, 60, 100) }, {}, {}, { 60 } },
        { "note off", { { 0x91, 60, 100 }, { 0x81, 60, 33 } }, { word (0x90, 1, 60, 100), word (0x80, 1, 60, 0) }, {}, {}, {} },
        { "note on with velocity 0 is a note off", { { 0x90, 61, 90 }, { 0x90, 61, 0 } },
          { word (0x90, 0, 61, 90), word (0x80, 0, 61, 0) }, {}, {}, {} },
        { "controller 123 clears the note flags, no row", { { 0x90, 60, 1 }, { 0x9F, 61, 1 }, { 0xB5, 123, 0 } },
          { word (0x90, 0, 60, 1), word (0x90, 15, 61, 1) }, {}, { { 256 + 128 * 5 + 123, 0 } }, {} },
        { "controller 7: one pair, none for the same value, no word", { { 0xB0, 7, 100 }, { 0xB0, 7, 100 } },
          {}, { pair (263, 100) }, { { 263, 100 } }, {} },
        { "controller 7 on channel 15", { { 0xBF, 7, 1 }, { 0xBF, 7, 2 } }, {}, { pair (256 + 128 * 15 + 7, 1), pair (256 + 128 * 15 + 7, 2) },
          { { 256 + 128 * 15 + 7, 2 }, { 263, 0 } }, {} },
        { "controller 1 posts its word every time", { { 0xB0, 1, 64 }, { 0xB0, 1, 64 } },
          { word (0xB0, 0, 1, 64), word (0xB0, 0, 1, 64) }, { pair (257, 64) }, { { 257, 64 } }, {} },
        { "controllers 0 and 32 write no row", { { 0xB3, 0, 5 }, { 0xB3, 32, 1 } }, {}, {}, { { 256 + 128 * 3, 0 }, { 256 + 128 * 3 + 32, 0 } }, {} },
        { "pitch bend centre on channel 2", { { 0xE2, 0x00, 0x40 } }, { word (0xE0, 2, 0, 8192) }, {}, {}, {} },
        { "pitch bend top", { { 0xE0, 0x7F, 0x7F } }, { word (0xE0, 0, 0, 16383) }, {}, {}, {} },
        { "aftertouch and channel pressure do nothing", { { 0xA0, 60, 5 }, { 0xD0, 5 } }, {}, {}, {}, {} },
        { "system common and real-time messages do nothing", { { 0xF8 }, { 0xF2, 1, 2 }, { 0xFE }, { 0xF7 } }, {}, {}, {}, {} },
        { "a message missing its data reads them as 0", { { 0x90, 62 }, { 0xB0, 9 } }, { word (0x80, 0, 62, 0) }, {}, { { 265, 0 } }, {} },
        { "data bytes with the top bit set are no channel message", { { 0x90, 0xC0, 1 }, { 0xB0, 0xC8, 5 } }, {}, {}, { { 256 + 72 + 128, 0 } }, {} },
        { "program 5 loads and posts its pair, program 0 posts none", { { 0xC0, 5 }, { 0xC0, 0 } }, {}, { pair (11, 5) }, { { 11, 5 } }, {} },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // A fresh link for each case keeps notes, rows and queued events of one case out of the
        // next.
        SimulatorLink link;
        // Start from controller rows at 0, whatever program 1 assigns to its controllers.
        for (int row = 256; row < 2304; ++row)
            link.state->controlMap.setValue (row, 0);
        for (auto& m : c.input)
            link.deliver (m, { m.size() });
        const auto events = link.takeEvents();
        EXPECT_EQ (events.words, c.words);
        EXPECT_EQ (events.pairs, c.pairs);
        for (auto& r : c.rows)
            EXPECT_EQ (link.state->controlMap.getValue (r.row), r.value) << "row " << r.row;
        EXPECT_EQ (activeNotes (*link.state), c.notes);
    }
}

TEST (IncomingMidi, ThreadedProgramChangeTakesTheBankSelect)
{
    SimulatorLink link;
    link.deliver ({ 0xB3, 32, 1 });
    link.deliver ({ 0xC3, 5 });
    {
        const juce::ScopedLock sl (link.state->stateLock);
        EXPECT_EQ (link.state->bankSelect[3], 1);
        EXPECT_EQ (link.state->lastProgramByte[3], 5);
        // The bank chosen by controller 32 counts in steps of 128: 1 * 128 + 5 = 133. Channel 2
        // got no message and stays at 0.
        EXPECT_EQ (link.state->lastProgramNumber[3], 133);
        EXPECT_EQ (link.state->lastProgramNumber[2], 0);
    }
    // The same program again is no change; another bank is.
    link.deliver ({ 0xC3, 5 });
    link.deliver ({ 0xB3, 32, 0 });
    link.deliver ({ 0xC3, 5 });
    const juce::ScopedLock sl (link.state->stateLock);
    // The program byte is 5 both times, but with bank 0 the number is 5 instead of 133. Comparing
    // the byte alone would have missed the change.
    EXPECT_EQ (link.state->lastProgramNumber[3], 5);
}

// The instrument's program changes against what the channel plays, whoever chose it: after
// the window's own choice, the instrument's earlier program is a change again; the current
// program repeated is none.
TEST (IncomingMidi, ThreadedProgramChangeAgainstTheChannelsCurrentProgram)
{
    struct Step
    {
        bool fromWindow;
        int program;
    };
    const struct
    {
        const char* what;
        std::vector<Step> steps;
        int row;
        bool lastPosted;
    } cases[] = {
        { "back to the instrument's program after the window's choice", { { false, 5 }, { true, 7 }, { false, 5 } }, 5, true },
        { "the instrument repeats the current program", { { false, 5 }, { false, 5 } }, 5, false },
        { "the instrument sends the program the window chose", { { false, 5 }, { true, 9 }, { false, 9 } }, 9, false },
        { "a new program after the window's choice", { { true, 9 }, { false, 12 } }, 12, true },
    };
    const int row = ControlMap::zoneRow (3, ControlMap::programSlot);
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        SimulatorLink link;
        for (const auto& step : c.steps)
        {
            // Emptying the queues before a step leaves just the last step's events for the check
            // after the loop. Without it, the pair posted by the first program 5 would be found in
            // the case where the instrument merely repeats it.
            link.takeEvents();
            if (step.fromWindow)
                link.state->setChannelProgramAndNotify (row, step.program, false);
            else
                link.deliver ({ 0xC3, (juce::uint8) step.program });
        }
        const auto events = link.takeEvents();
        // The pair is searched for instead of comparing the whole list, so other pairs posted in
        // the last step do not matter.
        const bool posted = std::find (events.pairs.begin(), events.pairs.end(), pair (row, c.row)) != events.pairs.end();
        EXPECT_EQ (posted, c.lastPosted);
        const juce::ScopedLock sl (link.state->stateLock);
        EXPECT_EQ (link.state->controlMap.getValue (row), c.row);
    }
}

TEST (IncomingMidi, ThreadedSplitSysExInterleavedWithClockArrivesWhole)
{
    SimulatorLink link;
    link.state->transferRouting = true;
    const auto message = programDataMessage (700);

    // Clock bytes every 50 bytes, and a controller between two pieces.
    Bytes withClock;
    for (size_t i = 0; i < message.size(); ++i)
    {
        if (i > 0 && i % 50 == 0)
            withClock.push_back (0xF8);
        withClock.push_back (message[i]);
    }
    // The 713 message bytes and 14 clock bytes make 727, so a cut at 301 falls inside the message
    // and the controller arrives while it is still open.
    const size_t firstPart = 301;
    link.sim->sendBytesToHost (Bytes (withClock.begin(), withClock.begin() + (long) firstPart), { 1, 3, 100, 57 });
    // This controller comes as a delivery of its own between two pieces and must leave the open
    // message intact. A status byte inside a piece is different: it cuts the message off, as the
    // next test shows.
    link.sim->sendBytesToHost ({ 0xB0, 7, 42 });
    link.sim->sendBytesToHost (Bytes (withClock.begin() + (long) firstPart, withClock.end()), { 256, 1 });
    // The bytes are handed over by the simulator in its own time, so nothing may be read from the
    // link before this wait succeeds.
    ASSERT_TRUE (link.sim->waitUntilDelivered (5000));

    auto& fifo = link.state->getReplyBuffer();
    EXPECT_EQ (fifo.getStateWord(), FIFO_Class::replyStored);
    EXPECT_EQ (bytesOf (fifo.getReply()), withoutFirstByte (message));
    EXPECT_EQ (link.state->controlMap.getValue (263), 42);
}

TEST (IncomingMidi, ThreadedUnfinishedSysExIsNeverRouted)
{
    SimulatorLink link;
    link.state->transferRouting = true;
    auto& fifo = link.state->getReplyBuffer();
    const auto message = programDataMessage (40);
    // Dropping the last byte removes the F7, so the message stays open for as long as nothing else
    // arrives.
    const Bytes truncated (message.begin(), message.end() - 1);

    // Cut off by a new message: only the new one is routed.
    const auto second = instrumentMessage ({ 0x04, 0x00, 0x00, 0x00, 0x03, 0x00, 0x01, 0x11, 0x22 });
    link.deliver (truncated, { 10 });
    EXPECT_EQ (fifo.getStateWord(), 0);
    link.deliver (second, { 3 });
    EXPECT_EQ (bytesOf (fifo.getReply()), withoutFirstByte (second));

    // Cut off by a status byte: the F7 that follows later closes nothing.
    Bytes broken (message.begin(), message.begin() + 20);
    broken.push_back (0x93);
    link.deliver (broken);
    // The buffer still holds the second message afterwards, which shows that these bytes were not
    // joined to the broken one.
    link.deliver ({ 0x01, 0x02, 0xF7 });
    EXPECT_EQ (bytesOf (fifo.getReply()), withoutFirstByte (second));

    // The partial-message callback collects but never hands the unfinished message on.
    link.state->handlePartialSysexMessage (nullptr, truncated.data(), (int) truncated.size(), 0);
    // Both calls pass the message from its F0 on. The single F7 sent next completes exactly one
    // copy, so a repeated beginning starts the collection again and is not appended to the first.
    link.state->handlePartialSysexMessage (nullptr, truncated.data(), (int) truncated.size(), 0);
    EXPECT_EQ (bytesOf (fifo.getReply()), withoutFirstByte (second));
    // ... and a piece that completes it does.
    link.state->handlePartialSysexMessage (nullptr, message.data() + truncated.size(), 1, 0);
    EXPECT_EQ (bytesOf (fifo.getReply()), withoutFirstByte (message));
}

TEST (IncomingMidi, ThreadedRoutingFollowsTransferRouting)
{
    SimulatorLink link;
    auto& fifo = link.state->getReplyBuffer();
    // Master part 3 and a program edit from the instrument.
    const auto master = instrumentMessage ({ 0x04, 0x00, 0x00, 0x00, 0x03, 0x00, 0x01, 0x40, 0x00 });
    const auto edit = programDataMessage (8);

    link.deliver (master);
    link.deliver (edit);
    EXPECT_EQ (fifo.getStateWord(), 0) << "outside a transfer, object messages go to the model";

    // The same two messages are sent once more with the flag alone changed, so the different
    // outcome comes from the routing. The later reply replaces the earlier one in the buffer.
    link.state->transferRouting = true;
    link.deliver (master);
    EXPECT_EQ (bytesOf (fifo.getReply()), withoutFirstByte (master));
    link.deliver (edit);
    EXPECT_EQ (bytesOf (fifo.getReply()), withoutFirstByte (edit));

    // Messages of other makers and models go nowhere.
    link.deliver ({ 0xF0, 0x07, 0x47, 0x03, 0x00, 0x02, 0xF7 });
    link.deliver ({ 0xF0, 0x41, 0x10, 0x42, 0x12, 0xF7 });
    // The buffer still holds the edit, so neither foreign message replaced it: the first differs
    // from the instrument's header in its third byte, the second already in its maker byte.
    EXPECT_EQ (bytesOf (fifo.getReply()), withoutFirstByte (edit));
    EXPECT_TRUE (link.takeEvents().words.empty());
}

TEST (IncomingMidi, ThreadedTheIgnoreWindowDropsTheEchoButNotTheAnswersAndHoldsProgramChanges)
{
    SimulatorLink link;
    link.state->transferRouting = true;
    auto& fifo = link.state->getReplyBuffer();
    const auto message = programDataMessage (30);

    // The echo: notes, controllers, bend and an object message (one begun before the
    // window and ended in it, one inside) come to nothing.
    link.deliver (Bytes (message.begin(), message.begin() + 10));
    // The window opens after 10 bytes of the message were collected, so the end that follows must
    // be dropped although the beginning was accepted.
    link.state->ignoreInputFor (60000);
    link.deliver (Bytes (message.begin() + 10, message.end()));
    link.deliver ({ 0x90, 60, 100 });
    link.deliver ({ 0xB0, 7, 9 });
    link.deliver ({ 0xB0, 1, 9 });
    link.deliver ({ 0xE0, 0, 0 });
    link.deliver (message);
    EXPECT_EQ (fifo.getStateWord(), 0);
    EXPECT_TRUE (activeNotes (*link.state).empty());

    // Program changes wait for the window's end; only each channel's last one counts.
    link.deliver ({ 0xC0, 4 });
    link.deliver ({ 0xC0, 6 });
    link.deliver ({ 0xC1, 9 });
    // The row keeps its starting value 1 while programs 4 and 6 are waiting.
    EXPECT_EQ (link.state->controlMap.getValue (11), 1);

    // A master block nobody asked for is the instrument's own: its programs are not taken.
    const Bytes masterRequest { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x04, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0xF7 };
    const SimMasterObject unasked ([] (int channel) { return channel == 2 ? 7 : 1; });
    // With routing off, the block would go to the model and not to the reply buffer. Its program 7
    // for channel 2 would then show in the check below, so a result of 1 means the block was
    // refused there.
    link.state->transferRouting = false;
    link.deliver (unasked.answer (masterRequest));
    EXPECT_EQ (link.state->getChannelProgram (2), 1);

    // What answers the program passes: the identity reply, the master block it asks for (the
    // simulator plays program 5 on channel 3, which the link has not taken yet) and a
    // transfer reply.
    link.state->sendParameterSysEx (2, 0, 5);
    link.deliver (SimulatedInstrument::identityReply());
    EXPECT_NE (link.state->getConnectedDeviceName(), "");
    // The identity reply makes the link ask for the master block, and that answer arrives later,
    // so the test keeps the message loop running for up to 5 seconds instead of checking at once.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return link.state->getChannelProgram (2) == 5; }, 5000))
        << "the answer to the master request did not bring the channel's program in";
    link.state->transferRouting = true;
    const auto refusal = SimTransferServer::refusal (138, 4096);
    link.deliver (refusal);
    EXPECT_EQ (bytesOf (fifo.getReply()), withoutFirstByte (refusal));
    auto events = link.takeEvents();
    // The note, the modulation wheel and the bend sent inside the window would each have added a
    // word; the one for the connection is alone.
    EXPECT_EQ (events.words, (std::vector<juce::uint32> { word (LinkEvents::connected, 0, 1, 0) }));
    // Program rows lie 16 apart, starting at 11, so channel 2 has row 16 * 2 + 11 = 43. The
    // waiting programs of channels 0 and 1 are absent because the window is still open.
    EXPECT_EQ (events.pairs, (std::vector<juce::uint64> { pair (16 * 2 + 11, 5) }));

    // Calling the timer callback by hand ends the window without waiting out the 60000 it was
    // opened with.
    link.state->timerCallback(); // the window ends
    EXPECT_FALSE (link.state->isIgnoringInput());
    events = link.takeEvents();
    // Channel 0 uses row 11 and channel 1 row 27. Program 4 was replaced by 6 while waiting and
    // leaves no pair behind.
    EXPECT_EQ (events.pairs, (std::vector<juce::uint64> { pair (11, 6), pair (27, 9) }));
    EXPECT_EQ (link.state->controlMap.getValue (11), 6);

    link.deliver (message);
    EXPECT_EQ (bytesOf (fifo.getReply()), withoutFirstByte (message));
}

TEST (IncomingMidi, TheFrameworksOwnByteJoinerDeliversWholeMessages)
{
    // What the framework's MIDI input does with raw driver bytes: partial callbacks with the
    // message so far, then the whole message, with real-time bytes on their own.
    MidiCntrState state;
    state.transferRouting = true;
    const auto message = programDataMessage (3000);
    Bytes wire;
    for (size_t i = 0; i < message.size(); ++i)
    {
        wire.push_back (message[i]);
        // Clock bytes land inside the message, the first after byte 5 and then after every 97th
        // byte, so the joiner has to lift 32 of them out of 3013 message bytes.
        if (i % 97 == 5)
            wire.push_back (0xF8);
    }
    wire.insert (wire.end(), { 0xB0, 7, 77 });

    // A fixed seed gives the same splits on every run, so a failure can be repeated.
    std::mt19937 random (7);
    juce::MidiDataConcatenator joiner (256);
    for (size_t pos = 0; pos < wire.size();)
    {
        // Pieces have 1 to 200 bytes; the minimum stops the last one at the end of the data.
        const size_t n = std::min<size_t> (1 + random() % 200, wire.size() - pos);
        // The source argument's type is deduced by a template, so a bare nullptr would not compile
        // and the cast names the type the callback takes.
        joiner.pushMidiData (wire.data() + pos, (int) n, 0.0, (juce::MidiInput*) nullptr, state);
        pos += n;
    }
    EXPECT_EQ (bytesOf (state.getReplyBuffer().getReply()), withoutFirstByte (message));
    EXPECT_EQ (state.controlMap.getValue (263), 77);
    state.saveStateAndClosePorts();
}

TEST (IncomingMidi, AnEndlessSysExIsDroppedAndTheNextOneArrives)
{
    MidiCntrState state;
    state.transferRouting = true;
    Bytes head { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x02 };
    feed (state, head);
    const Bytes piece (64 * 1024, 0x11);
    // The comparison includes the limit itself, so the bytes sent exceed the maximum even when it
    // is an exact multiple of the 64 KB piece. The pieces carry no F0 and continue the message
    // begun by the head.
    for (size_t sent = 0; sent <= SysExAssembler::maxMessageSize; sent += piece.size())
        feed (state, piece);
    EXPECT_FALSE (state.sysexAssembly.isAssembling());
    EXPECT_LE (state.sysexAssembly.getNumBytes(), SysExAssembler::maxMessageSize);
    // The end of the dropped message still arrives. Its F7 must not turn the leftover byte into a
    // reply, so the state word stays 0.
    feed (state, { 0x11, 0xF7 });
    EXPECT_EQ (state.getReplyBuffer().getStateWord(), 0);

    const auto message = programDataMessage (16);
    feed (state, message);
    EXPECT_EQ (bytesOf (state.getReplyBuffer().getReply()), withoutFirstByte (message));
    state.saveStateAndClosePorts();
}

namespace
{
/** Drains the queues on the message thread when the link posts, as the main window does. */
struct ScreenDrain : stateListener, juce::AsyncUpdater
{
    explicit ScreenDrain (MidiCntrState& s) : state (s) { state.addStateListener (this); }
    ~ScreenDrain() override
    {
        // Leaving the listener list comes first, so no new update can be triggered after the
        // pending one is cancelled. Without the cancel, the update could run on a destroyed
        // object.
        state.removeStateListener (this);
        cancelPendingUpdate();
    }
    // Nothing is taken here: the update is posted to the message thread, and several calls before
    // it runs merge into one drain.
    void stateChanged() override { triggerAsyncUpdate(); }
    void handleAsyncUpdate() override
    {
        juce::Array<juce::uint32> w;
        juce::Array<juce::uint64> p;
        state.takeEvents (w, p);
        words.addArray (w);
        pairs.addArray (p);
        ++drains;
    }

    MidiCntrState& state;
    juce::Array<juce::uint32> words;
    juce::Array<juce::uint64> pairs;
    int drains = 0;
};
} // namespace

TEST (IncomingMidi, ThreadedAFloodWhileTheScreenSleepsIsCappedAndLosesNoModelChange)
{
    SimulatorLink link;
    auto& state = *link.state;
    ScreenDrain screen (state);

    // Programs the bank holds, for the program changes on channels 12-15.
    std::vector<int> programs;
    for (int n = 2; n < 128 && programs.size() < 24; ++n)
        if (state.model.programBank->exists (n))
            programs.push_back (n);
    ASSERT_EQ (programs.size(), 24u);

    // 100,000 short messages: every 100th a program change; the rest, on channels 0-11,
    // modulation wheel (a word and a pair), notes (words) or controller 74 (pairs), each a
    // new value. Between them 1,000 layers of program edits for channels 0-11.
    std::map<int, int> lastRowValue;
    std::array<int, 16> lastProgram {};
    std::map<std::pair<int, int>, juce::MemoryBlock> lastLayer;
    for (int i = 0; i < 100000; ++i)
    {
        if (i % 100 == 0)
        {
            // Four channels get the same program in turn before the next one is picked: i = 500
            // gives channel 12 + 5 % 4 = 13 and index 500 / 400 = 1.
            const int channel = 12 + (i / 100) % 4;
            const int program = programs[(size_t) (i / 400) % programs.size()];
            link.sim->sendToHost (juce::MidiMessage::programChange (channel + 1, program));
            lastProgram[(size_t) channel] = program;

            const int at = i / 100;
            // There are 12 * 32 = 384 pairs of channel and layer for 1,000 edits, so pairs are
            // written again: edit 384 returns to channel 0, layer 0. The map keeps the latest data
            // of each.
            const int channelOfLayer = at % 12, layer = (at / 12) % 32;
            juce::MemoryBlock data (318);
            for (size_t b = 0; b < data.getSize(); ++b)
                data[b] = (char) (b + (size_t) at);
            juce::MemoryBlock prepared;
            VX7Class::buildObjectMessage (prepared, 2, channelOfLayer, 1, layer, data, 1);
            Bytes wire { 0xF0, 0x07, 0x46, 0x03, 0x00 };
            // The first four bytes of the prepared buffer are skipped, and the rest follows the
            // five header bytes set above.
            wire.insert (wire.end(), static_cast<const juce::uint8*> (prepared.getData()) + 4,
                         static_cast<const juce::uint8*> (prepared.getData()) + prepared.getSize());
            link.sim->sendBytesToHost (wire);
            lastLayer[{ channelOfLayer, layer }] = data;
            continue;
        }
        const int channel = i % 12;
        // The value moves on once per round of 12 channels, so a channel does not get the same
        // value twice in a row: i = 26 is channel 2 with value 2, i = 38 is channel 2 with value
        // 3.
        const int value = (i / 12) % 128;
        switch (channel % 4)
        {
            case 0:
            case 1:
                link.sim->sendToHost (juce::MidiMessage::controllerEvent (channel + 1, 1, value));
                lastRowValue[256 + 128 * channel + 1] = value;
                break;
            // Setting the lowest bit keeps the velocity above 0, because a note on with velocity 0
            // counts as a note off.
            case 2: link.sim->sendToHost (juce::MidiMessage::noteOn (channel + 1, 60, (juce::uint8) (value | 1))); break;
            default:
                link.sim->sendToHost (juce::MidiMessage::controllerEvent (channel + 1, 74, value));
                lastRowValue[256 + 128 * channel + 74] = value;
                break;
        }
    }
    // The test itself runs on the message thread, so while it sleeps the posted update cannot run
    // and the queues go on filling.
    juce::Thread::sleep (2000); // the message thread is busy elsewhere
    ASSERT_TRUE (link.sim->waitUntilDelivered (120000));

    // The queues stopped at their cap and counted what they dropped.
    {
        const juce::ScopedLock sl (state.stateLock);
        EXPECT_EQ (state.deviceEventQueue.size(), MidiCntrState::maxQueuedEvents);
        EXPECT_EQ (state.controlValueQueue.size(), MidiCntrState::maxQueuedEvents);
    }
    EXPECT_GT (state.getDroppedEvents(), 0);
    // No drain has happened so far, so the full queues are the flood's own doing and the rows
    // checked next do not depend on the screen.
    EXPECT_EQ (screen.drains, 0);

    // The model holds what the last messages said.
    for (auto& [row, value] : lastRowValue)
        ASSERT_EQ (state.controlMap.getValue (row), value) << "row " << row;
    for (int channel = 12; channel < 16; ++channel)
    {
        const juce::ScopedLock sl (state.stateLock);
        EXPECT_EQ (state.loadedProgram[(size_t) channel], lastProgram[(size_t) channel]) << channel;
    }
    // Routing was left off, so the edits went to the model, and they must be there although the
    // event queues had overflowed.
    for (auto& [where, data] : lastLayer)
        ASSERT_EQ (state.model.programEdit[where.first]->getLayerData (where.second), data)
            << "channel " << where.first << " layer " << where.second;

    // One drain empties both queues, asks the pages to refresh, and leaves every row the
    // screen was told about on the model's value.
    ASSERT_TRUE (runMessageLoopUntil ([&] { return screen.drains > 0; }, 5000));
    // Running the loop a little longer would let a surplus second drain show in the count.
    runMessageLoopFor (50);
    EXPECT_EQ (screen.drains, 1);
    EXPECT_EQ (state.getDroppedEvents(), 0);
    {
        const juce::ScopedLock sl (state.stateLock);
        EXPECT_TRUE (state.deviceEventQueue.isEmpty());
        EXPECT_TRUE (state.controlValueQueue.isEmpty());
    }
    EXPECT_EQ (screen.words.getLast(), 0x0B000000u);
    // Pairs are applied in queue order and a later one overwrites an earlier one for the same row,
    // which leaves the value a screen would end up showing.
    std::map<int, int> shown;
    for (auto pair : screen.pairs)
        shown[LinkEvents::rowOf (pair)] = LinkEvents::valueOf (pair);
    for (auto& [row, value] : lastRowValue)
        EXPECT_EQ (shown[row], value) << "row " << row;
    // The loop before asks whether the screen heard of each controller row; this one goes the
    // other way and also covers rows outside that list, such as those of the programs.
    for (auto& [row, value] : shown)
        EXPECT_EQ (value, state.controlMap.getValue (row)) << "row " << row;
}
