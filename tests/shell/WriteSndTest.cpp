/*
 * Drives the write dialog against a simulated instrument, from the choice of a number to the
 * stored object. WRITE sends a name message and starts a timer; when it ends, the dialog requests
 * the same object back through the fifo. A confirmed object enters the bank and the dialog posts
 * event 26, while a failure returns it to choosing with the bank unchanged. WriteRig holds the
 * link, the dialog and the events gathered so far. Tests press buttons and fire the timer by hand,
 * then run the message loop, because change messages reach the dialog only there.
 */
#include "shell/WriteSnd.h"
#include "shell/KeyPad.h"

#include "kit/BlackBackdrop.h"
#include "kit/ControlProbes.h"
#include "kit/SyntheticMouse.h"
#include "link/ObjectMessage.h"
#include "model/BankBuilder.h"
#include "model/ObjBank.h"
#include "support/Artefacts.h"
#include "support/RecordingMenuShower.h"
#include "support/TransferRig.h"

#include <gtest/gtest.h>

namespace
{
using Bytes = std::vector<juce::uint8>;

/** A write dialog on a link to the simulated instrument, which answers at once; the
    watchdog's clock is the test's. */
struct WriteRig
{
    // Declared first, so it is in force before the link is built and until after the link is gone.
    TransferRig::NoCaches noCaches;
    // The time in milliseconds as the fifo sees it. It stands still until a test raises it, so a
    // slow test run does not set off the watchdog.
    std::atomic<double> clockMs { 1000.0 };
    SimulatorLink link;
    // This and fifo refer into the link, so the link must be declared above them.
    MidiCntrState& state;
    FIFO_Class& fifo;
    std::unique_ptr<WriteSnd> dialog;
    // Everything the dialog has posted since the rig was made. Nothing clears it, so counts cover
    // the whole test.
    juce::Array<ControlEvent> events;

    WriteRig() : state (*link.state), fifo (state.getReplyBuffer())
    {
        // The default is an answer at once. Tests that look at a state in the middle of a transfer
        // switch the pace to held.
        link.sim->getTransferServer().setPace (SimTransferServer::Pace::instant);
        fifo.setClock ([this] { return clockMs.load(); });
    }
    // The dialog goes while the state and the fifo it works on still exist.
    ~WriteRig() { dialog.reset(); }

    SimTransferServer& server() { return link.sim->getTransferServer(); }
    ObjBank& programs() { return *state.model.getBank (138); }

    /** Opens the dialog over a 992-pixel page area, as the hub does. */
    WriteSnd& open (int kind, int number, int channel, int requestKind = 20)
    {
        // In these tests kind 11 is a program and 114 a multi. A requestKind of 20 asks for a
        // write and 22 for an import.
        dialog = std::make_unique<WriteSnd> (state, kind, number, channel);
        dialog->showAt (16, 992, requestKind);
        deliver();
        return *dialog;
    }

    /** Lets pending change messages arrive and keeps what the dialog posted. */
    void deliver()
    {
        runMessageLoopFor (5);
        // The events are taken after the loop has run, so those caused by the messages just
        // delivered are included.
        events.addArray (dialog->takePendingEvents());
    }

    void press (WynBut* button)
    {
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_NE (button, nullptr);
        // Calls the listeners directly, so the dialog has reacted before this line returns and no
        // mouse or focus is needed.
        button->notifyButtonListeners();
        deliver();
    }

    void choose (int n)
    {
        dialog->destinationList->selectById (n, true);
        deliver();
    }

    /** WRITE, the 200 ms, and the read-back until it has ended (10 s at most). */
    void writeAndReadBack()
    {
        press (dialog->writeButton);
        // The loop ran for only about 5 ms in press, so the 200 ms timer is still pending. Firing
        // its callback by hand saves the wait.
        ASSERT_TRUE (dialog->isTimerRunning());
        dialog->timerCallback();
        // A timeout is not reported here; callers check the phase or the events instead.
        runMessageLoopUntil ([this] { return dialog->phase != WriteSnd::Phase::readingBack; }, 10000);
        deliver();
    }

    int countOf (int kind) const
    {
        int n = 0;
        for (auto e : events)
            n += ControlEvents::kindOf (e) == kind ? 1 : 0;
        return n;
    }

    /** The name messages the simulator received. */
    std::vector<Bytes> nameMessages()
    {
        std::vector<Bytes> found;
        // The size is tested before byte 11 is read, since shorter messages arrive as well.
        for (const auto& m : link.receivedUpToMarker())
            if (m.size() > 11 && m[0] == 0xF0 && m[11] == ObjectMessage::renameOperation)
                found.push_back (m);
        return found;
    }

    /** Stores an entry of the program bank under a name of its own. */
    void storeProgram (int n, const juce::String& name)
    {
        // The body is borrowed from program 1, from byte 20 on, because the first 20 bytes of an
        // entry are its name. The new entry thus differs from program 1 only in its name.
        auto& bank = programs();
        const auto body = bank.copyEntryRange (1, 20, bank.getEntrySize (1) - 20);
        const auto head = name.paddedRight (' ', 20);
        ASSERT_TRUE (bank.storeEntry (n, juce::MemoryBlock (head.toRawUTF8(), 20), body));
    }
};

// Builds the expected message of 31 bytes: 12 of header, 16 of name and 3 at the end. The number
// is split into 7-bit halves because MIDI data bytes must stay below 0x80: 4096 becomes 0x20 and
// 0x00.
Bytes writeNameMessage (int command, int n, int p1, const std::string& name)
{
    Bytes m { 0xF0, 0x07, 0x46, 0x03, 0x00, (juce::uint8) command, (juce::uint8) (n >> 7), (juce::uint8) (n & 0x7F),
              (juce::uint8) p1, 0, 0, 0x11 };
    // The name fills exactly 16 bytes: "Strings" is followed by nine spaces, and a longer name is
    // cut.
    for (size_t i = 0; i < 16; ++i)
        m.push_back ((juce::uint8) (i < name.size() ? name[i] : ' '));
    m.insert (m.end(), { 0, 0, 0xF7 });
    return m;
}

juce::Image writeDialogImage (WriteSnd& dialog)
{
    return paintedImage (dialog);
}

/** Pixels of the area clearly lighter or darker than the one at its top-left corner (the
    panel's faint grain left out). */
int writeDialogInk (const juce::Image& image, juce::Rectangle<int> area)
{
    // The corner pixel is taken as the background, so an area must be chosen whose top-left corner
    // has no lettering on it.
    const auto ground = image.getPixelAt (area.getX(), area.getY()).getBrightness();
    int n = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            n += std::abs (image.getPixelAt (x, y).getBrightness() - ground) > 0.1f ? 1 : 0;
    return n;
}
} // namespace

//==============================================================================
TEST (WriteSnd, TheFirstFreeUserNumberIsProposed)
{
    // An entry ends where the next one begins: an empty one after the last closes it.
    auto some = BankBuilder::programs().upTo (4101);
    // The five numbers from 4096 to 4100 are taken, so the next one, 4101, is the proposal.
    for (int n = 4096; n <= 4100; ++n)
        some.with (n, BankBuilder::payload ("Taken", 40));
    ObjBank bank;
    bank.indexBank (138, some.block(), 8191);
    EXPECT_EQ (WriteSnd::firstFreeNumber (bank), 4101);

    // With no number free the proposal falls back to 4096, which is taken, so a write there would
    // replace an entry.
    auto all = BankBuilder::programs().upTo (8192);
    for (int n = 4096; n <= 8191; ++n)
        all.with (n, BankBuilder::payload ("Taken", 30));
    ObjBank full;
    full.indexBank (138, all.block(), 8191);
    EXPECT_EQ (WriteSnd::firstFreeNumber (full), 4096);
}

TEST (WriteSnd, OpensOnTheObjectAndProposesTheFirstFreeNumberInTheList)
{
    WriteRig rig;
    for (int n = 4096; n <= 4100; ++n)
        rig.storeProgram (n, "Stored " + juce::String (n));
    auto& d = rig.open (11, 5, 2);
    const auto& bank = rig.programs();
    EXPECT_EQ (d.display->getName(), bank.getEntryName (5));
    EXPECT_EQ (d.display->getCategory(), bank.getCategoryByte (5));
    EXPECT_EQ (d.display->getSubCategory(), bank.getSubCategoryByte (5));
    EXPECT_EQ (d.display->getLine2(), bank.getCategoryName (5));
    EXPECT_EQ (d.display->getNumber(), 4101);
    EXPECT_EQ (d.destinationList->selectedId, 4101);
    // The list starts at 4096, so the numbers below it cannot be chosen as a destination.
    EXPECT_EQ (d.destinationList->ids.getFirst(), 4096);
    EXPECT_EQ (d.display->lineThreeX, 120);
    EXPECT_EQ (d.statusLine.getText(), "");

    // On the 992-pixel area dx is 269.
    struct Place
    {
        juce::Component* c;
        juce::Rectangle<int> bounds;
    };
    const Place places[] = { { d.writeButton, { 743, 464, 80, 36 } },          { d.cancelButton, { 743, 414, 80, 36 } },
                             { d.renameButton, { 133, 228, 76, 36 } },         { d.mainCategoryButton, { 243, 228, 106, 36 } },
                             { d.subCategoryButton, { 243, 268, 106, 36 } },    { d.display.get(), { 119, 120, 216, 48 } },
                             { d.destinationList.get(), { 429, 88, 274, 612 } }, { &d.statusLine, { 119, 320, 320, 20 } } };
    for (const auto& p : places)
    {
        ASSERT_NE (p.c, nullptr);
        EXPECT_EQ (p.c->getBounds(), p.bounds) << p.c->getName();
    }
    // The dialog's own place is measured in its parent, whereas the places above are measured in
    // the dialog.
    EXPECT_EQ (d.getBounds(), juce::Rectangle<int> (16, 0, 992, 768));
    EXPECT_TRUE (d.isVisible());
    EXPECT_FALSE (d.keyPad->isVisible());

    // The list's choices show on the display.
    rig.choose (4099);
    EXPECT_EQ (d.display->getNumber(), 4099);
}

TEST (WriteSnd, AMultiIsTheOneItsBrowserLastShowed)
{
    WriteRig rig;
    // The number kept in the model wins over the 9 passed to the dialog.
    rig.state.model.shownMultiNumber = 3;
    auto& d = rig.open (114, 9, 0);
    const auto& setups = *rig.state.model.getBank (155);
    EXPECT_EQ (d.display->getName(), setups.getEntryName (3));
    EXPECT_EQ (d.display->getLine2(), "");
    // A program's dialog also has the two category buttons. For a multi they are not created at
    // all, so their pointers must be tested before use.
    EXPECT_EQ (d.buttons.size(), 3);
    EXPECT_EQ (d.mainCategoryButton, nullptr);
    EXPECT_EQ (d.destinationList->group, 114);
}

//==============================================================================
TEST (WriteSnd, WritingGoesOutAsTheNameMessageAndComesBackIntoTheBank)
{
    struct Case
    {
        const char* what;
        int kind, channel, requestKind;
        std::vector<Bytes> sent; // the name messages
    };
    // The program goes out with command 2 and its channel, the multi with command 11 and 0 in the
    // channel's place. An import request sends nothing.
    const Case cases[] = {
        { "a program", 11, 3, 20, { writeNameMessage (2, 4096, 3, "Strings") } },
        { "a multi", 114, 0, 20, { writeNameMessage (11, 4096, 0, "Strings") } },
        { "asked for an import, not a write", 11, 3, 22, {} },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // A new rig for each case makes 4096 the first free number again.
        WriteRig rig;
        auto& d = rig.open (c.kind, 1, c.channel, c.requestKind);
        d.applyName ("Strings");
        EXPECT_EQ (d.display->getName(), "Strings");
        rig.press (d.writeButton);
        EXPECT_EQ (rig.nameMessages(), c.sent);
        // Without a message to confirm there is nothing to wait for, so neither the timer nor the
        // status text may start.
        if (c.sent.empty())
        {
            EXPECT_FALSE (d.isTimerRunning());
            EXPECT_EQ (d.statusLine.getText(), "");
            continue;
        }
        EXPECT_EQ (d.statusLine.getText(), "Writing ID#: 4096");
        ASSERT_TRUE (d.isTimerRunning());

        // The 200 ms over: the single-object request, with the routing set.
        const int type = c.kind == 11 ? 138 : 155;
        d.timerCallback();
        EXPECT_FALSE (d.isTimerRunning());
        // The routing flag is on only while the read-back runs. It is checked here before the loop
        // runs again, because the simulator could finish the transfer there and clear it.
        EXPECT_TRUE (rig.state.transferRouting.load());
        EXPECT_EQ (rig.fifo.run.mode, FIFO_Class::singleObjectRun);
        EXPECT_EQ (rig.fifo.run.objectType, type);
        EXPECT_EQ (rig.fifo.run.currentNumber, 4096);

        // Success ends in the reported phase. A failure would go back to choosing, and this wait
        // would time out.
        ASSERT_TRUE (runMessageLoopUntil ([&] { return d.phase == WriteSnd::Phase::reported; }, 10000));
        rig.deliver();
        const auto& bank = *rig.state.model.getBank (type);
        EXPECT_TRUE (bank.exists (4096));
        // Names are kept padded with spaces to 20 characters, so the bank's name is trimmed here
        // and the simulator's is compared with its padding.
        EXPECT_EQ (bank.getEntryName (4096).trimEnd(), "Strings");
        EXPECT_EQ (rig.link.sim->getObjectMemory().getName (type, 4096), juce::String ("Strings").paddedRight (' ', 20));
        ASSERT_EQ (rig.countOf (26), 1);
        const auto written = rig.events.getLast();
        EXPECT_EQ (ControlEvents::groupOf (written), c.kind);
        // The event carries 0 as its channel even for the program written on channel 3.
        EXPECT_EQ (ControlEvents::channelOf (written), 0);
        EXPECT_EQ (ControlEvents::valueOf (written), 4096);
        EXPECT_FALSE (rig.state.transferRouting.load());
    }
}

TEST (WriteSnd, TheSimulatorStoresTheChannelsSelectedProgramRenamed)
{
    WriteRig rig;
    // Channel 2 plays program 7; the object written is that one under the new name.
    rig.state.sendParameterSysEx (2, 7 >> 7, 7 & 0x7F);
    // Lets the simulator take in the program change first; otherwise the write could store the
    // program selected before it.
    rig.link.receivedUpToMarker();
    auto& d = rig.open (11, 7, 2);
    d.applyName ("A much longer name than sixteen");
    rig.writeAndReadBack();
    const auto stored = rig.link.sim->getObjectMemory().getObject (138, 4096);
    // The expected object is program 7 with only its first 20 bytes replaced: the 31 letters typed
    // are cut to 16 and four spaces follow.
    auto expected = rig.link.sim->getObjectMemory().getObject (138, 7);
    // The copy below overwrites 20 bytes, so the object must be longer than that.
    ASSERT_GT (expected.getSize(), 20u);
    std::memcpy (expected.getData(), "A much longer na    ", 20);
    EXPECT_EQ (stored, expected);
    EXPECT_EQ (rig.countOf (26), 1);
    // The dialog's bank must hold the same body too, which shows that the entry came from the
    // read-back of program 7 and not from the name alone.
    EXPECT_EQ (rig.programs().copyEntryRange (4096, 20, rig.programs().getEntrySize (4096) - 20),
               rig.programs().copyEntryRange (7, 20, rig.programs().getEntrySize (7) - 20));
}

TEST (WriteSnd, AWriteTheInstrumentDoesNotConfirmKeepsTheDialogAndTheBank)
{
    // Three ways to fail: the request is turned down, nothing answers, or the object is announced
    // with no content.
    enum class Fault { refused, silent, empty };
    struct Case
    {
        const char* what;
        Fault fault;
        bool existing;
    };
    const Case cases[] = {
        { "refused", Fault::refused, false },   { "refused over an entry", Fault::refused, true },
        { "silent", Fault::silent, false },     { "silent over an entry", Fault::silent, true },
        { "announced empty", Fault::empty, false }, { "announced empty over an entry", Fault::empty, true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        WriteRig rig;
        const int n = 4097;
        if (c.existing)
            rig.storeProgram (n, "Kept");
        // Taken before the dialog opens, for a free number as well, so that the comparison at the
        // end covers both an entry lost and an entry added.
        const auto before = rig.programs().copyEntryRange (n, 0, rig.programs().getEntrySize (n));
        switch (c.fault)
        {
            case Fault::refused: rig.server().refuse (138, n); break;
            case Fault::silent: rig.server().setSilent (true); break;
            case Fault::empty: rig.server().announceEmpty (138, n); break;
        }
        auto& d = rig.open (11, 1, 0);
        rig.choose (n);
        rig.press (d.writeButton);
        d.timerCallback();
        if (c.fault == Fault::silent)
        {
            // Two silences on the replaced clock: a second request, then the end.
            for (int i = 0; i < 2; ++i)
            {
                // One millisecond beyond the limit, so the result does not depend on whether the
                // limit itself counts as a timeout.
                rig.clockMs = rig.clockMs.load() + FIFO_Class::answerTimeoutMs + 1.0;
                // The check is called by hand, because the panel's own timer would make the test
                // wait in real time.
                d.readBackPanel->checkForSilence();
            }
        }
        // The phase returns to choosing, so the user can try again; the event that reports a
        // stored object must not come.
        ASSERT_TRUE (runMessageLoopUntil ([&] { return d.phase == WriteSnd::Phase::choosing; }, 10000));
        rig.deliver();
        EXPECT_EQ (rig.countOf (26), 0);
        EXPECT_EQ (d.statusLine.getText(), "Write not confirmed by the instrument (ID#: 4097)");
        EXPECT_EQ (rig.programs().exists (n), c.existing);
        // An entry that was there must survive byte for byte: the old content may be replaced only
        // once the new one has arrived.
        EXPECT_EQ (rig.programs().copyEntryRange (n, 0, rig.programs().getEntrySize (n)), before);
        EXPECT_FALSE (rig.state.transferRouting.load());
        EXPECT_TRUE (d.isVisible());
    }
}

TEST (WriteSnd, AfterARefusalTheSameDialogWritesAgain)
{
    WriteRig rig;
    rig.server().setRefuseAll (true);
    auto& d = rig.open (11, 1, 0);
    rig.writeAndReadBack();
    // The second write is only possible from this phase, so the test stops here if the refusal did
    // not lead back to it.
    ASSERT_EQ (d.phase, WriteSnd::Phase::choosing);
    auto* panel = d.readBackPanel.get();
    rig.server().setRefuseAll (false);
    rig.writeAndReadBack();
    // The same panel serves both attempts. The dialog keeps it after a failure instead of building
    // another.
    EXPECT_EQ (d.readBackPanel.get(), panel);
    // One event for two attempts: the refused one posted none.
    EXPECT_EQ (rig.countOf (26), 1);
    EXPECT_TRUE (rig.programs().exists (4096));
}

TEST (WriteSnd, TheStatusLineFollowsTheWriteAndTheReadBack)
{
    WriteRig rig;
    // Replies now wait in the simulator until the test releases them, so each text can be read
    // before the next replaces it.
    rig.server().setPace (SimTransferServer::Pace::held);
    auto& d = rig.open (11, 1, 0);
    d.applyName ("Status");
    rig.press (d.writeButton);
    EXPECT_EQ (d.statusLine.getText(), "Writing ID#: 4096");
    d.timerCallback();
    // The object's announcement: the panel asks for its bytes and says so.
    ASSERT_TRUE (runMessageLoopUntil ([&] { return rig.server().heldBytes() > 0; }, 5000));
    // Releases just what is held at this moment, the announcement. The object's bytes follow only
    // after the dialog has asked for them.
    rig.link.sim->releaseHeldReplyBytes (rig.server().heldBytes());
    ASSERT_TRUE (runMessageLoopUntil ([&] { return d.statusLine.getText().startsWith ("Receiving ID#: 4096"); }, 5000))
        << d.statusLine.getText();
    EXPECT_TRUE (d.statusLine.getText().contains ("Status"));
    // The number of pieces is not assumed: each round releases whatever is waiting, and 20 rounds
    // bound the loop if the transfer gets stuck.
    for (int i = 0; i < 20 && d.phase == WriteSnd::Phase::readingBack; ++i)
    {
        runMessageLoopUntil ([&] { return rig.server().heldBytes() > 0 || d.phase != WriteSnd::Phase::readingBack; }, 2000);
        rig.link.sim->releaseHeldReplyBytes (rig.server().heldBytes());
        runMessageLoopFor (20);
    }
    rig.deliver();
    EXPECT_EQ (rig.countOf (26), 1);
}

TEST (WriteSnd, TheEndOfTheRunCountsEvenWhenALaterReplyOverwroteTheStateWord)
{
    // The reply as the fifo takes it, without the leading 0xF0 but with the closing 0xF7.
    const juce::uint8 stray[] = { 0x07, 0x46, 0x03, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0xF7 };
    {
        WriteRig rig;
        // With the pace held, the simulator's own answer cannot end the run before the test does.
        rig.server().setPace (SimTransferServer::Pace::held);
        auto& d = rig.open (11, 1, 0);
        rig.press (d.writeButton);
        d.timerCallback();
        ASSERT_EQ (d.phase, WriteSnd::Phase::readingBack);
        // Stored and ended, then a stray reply before the change message is delivered.
        rig.fifo.endRun (FIFO_Class::RunOutcome::stored);
        // No message loop runs between the end of the run and this reply, so the dialog is told of
        // both only afterwards, when the state word already shows the later one.
        rig.fifo.queueReply (stray, sizeof (stray));
        EXPECT_EQ (rig.fifo.getStateWord(), FIFO_Class::replyStored);
        rig.deliver();
        // The write still counts as done, so the dialog must not rely on the state word alone to
        // learn how the run ended.
        EXPECT_EQ (rig.countOf (26), 1);
    }

    // A reply alone ends nothing.
    WriteRig other;
    other.server().setPace (SimTransferServer::Pace::held);
    auto& e = other.open (11, 1, 0);
    other.press (e.writeButton);
    e.timerCallback();
    other.fifo.queueReply (stray, sizeof (stray));
    other.deliver();
    // The counterpart: the same stray reply with no end of the run must leave the dialog waiting.
    EXPECT_EQ (e.phase, WriteSnd::Phase::readingBack);
    EXPECT_EQ (other.countOf (26), 0);
}

//==============================================================================
TEST (WriteSnd, ButtonsAreToldApartByThemselvesNotByTheirIds)
{
    WriteRig rig;
    auto& d = rig.open (11, 1, 0);

    // The rename panel's OK (1111) takes the name and writes nothing.
    rig.press (d.renameButton);
    ASSERT_NE (d.renamePanel, nullptr);
    EXPECT_TRUE (d.renaming);
    EXPECT_EQ (d.renamePanel->getPosition(), juce::Point<int> (119, 130));
    // The false keeps the editor from sending a change message, so the name is taken by the button
    // and not by the typing.
    d.renamePanel->editor->setText ("Piano Two", false);
    rig.press (d.renamePanel->okButton.get());
    EXPECT_EQ (d.renamePanel, nullptr);
    EXPECT_FALSE (d.renaming);
    EXPECT_EQ (d.display->getName(), "Piano Two");
    EXPECT_FALSE (d.isTimerRunning());
    EXPECT_TRUE (rig.nameMessages().empty());

    // Its Cancel (1113) closes the panel, not the dialog.
    rig.press (d.renameButton);
    d.renamePanel->editor->setText ("Other", false);
    rig.press (d.renamePanel->cancelButton.get());
    EXPECT_EQ (d.renamePanel, nullptr);
    EXPECT_EQ (d.display->getName(), "Piano Two");
    // Event 13 is the dialog's own cancel. None of them means that only the panel was closed.
    EXPECT_EQ (rig.countOf (13), 0);

    // A second RENAME, or a click on the display's name, leaves one panel.
    rig.press (d.renameButton);
    auto* first = d.renamePanel.get();
    rig.press (d.renameButton);
    // The point at y 40 lies on the display's name. A click at y 10, used in the category test,
    // falls on the category line instead.
    d.display->mouseDown (mouseAt (*d.display, 120, 40));
    d.display->mouseUp (mouseAt (*d.display, 120, 40));
    rig.deliver();
    int panels = 0;
    // The children are counted, because comparing the pointer alone would miss a second panel left
    // in the dialog.
    for (auto* child : d.getChildren())
        panels += dynamic_cast<RenameCnt*> (child) != nullptr ? 1 : 0;
    EXPECT_EQ (panels, 1);
    EXPECT_EQ (d.renamePanel.get(), first);
}

TEST (WriteSnd, CancelEndsTheWriteInEveryPhase)
{
    struct Case
    {
        const char* what;
        bool readingBack;
    };
    for (const auto& c : { Case { "during the 200 ms", false }, Case { "during the read-back", true } })
    {
        SCOPED_TRACE (c.what);
        WriteRig rig;
        // Held, so the read-back cannot finish before Cancel is pressed.
        rig.server().setPace (SimTransferServer::Pace::held);
        auto& d = rig.open (11, 1, 0);
        rig.press (d.writeButton);
        if (c.readingBack)
        {
            d.timerCallback();
            ASSERT_TRUE (rig.state.transferRouting.load());
        }
        rig.press (d.cancelButton);
        ASSERT_EQ (rig.countOf (13), 1);
        EXPECT_EQ (ControlEvents::groupOf (rig.events.getLast()), 0);
        EXPECT_EQ (ControlEvents::valueOf (rig.events.getLast()), 0);
        EXPECT_FALSE (d.isTimerRunning());
        EXPECT_FALSE (rig.state.transferRouting.load());
        // Nothing more goes out, and the dialog's end leaves the routing off.
        d.timerCallback();
        rig.dialog.reset();
        EXPECT_FALSE (rig.state.transferRouting.load());
        int requests = 0;
        for (const auto& m : rig.link.receivedUpToMarker())
            requests += SimTransferServer::isRequest (m) ? 1 : 0;
        // A cancel during the 200 ms leaves no request at all; during the read-back only the one
        // sent before the cancel is found.
        EXPECT_EQ (requests, c.readingBack ? 1 : 0);
    }
}

TEST (WriteSnd, ProgramCategoriesGoToTheInstrumentAtOnceAndAMultiHasNone)
{
    {
        WriteRig rig;
        RecordingMenuShower shower;
        auto& d = rig.open (11, 1, 4);
        // The recorder takes the place of a real menu: it notes the items shown and gives its
        // answer as the choice, so the answer is set before the button is pressed.
        d.menuShower = &shower;

        shower.answer = 5;
        rig.press (d.mainCategoryButton);
        ASSERT_TRUE (runMessageLoopUntil ([&] { return shower.shown.size() == 1; }, 2000));
        EXPECT_EQ (d.display->getCategory(), 5);
        EXPECT_EQ (d.display->getLine2(), programCategoryName (5));
        int value = -1;
        // Lets the simulator work through what was sent before its state is read.
        rig.link.receivedUpToMarker();
        // The first argument is the channel the dialog was opened on. The last address part is 0
        // for the category and 1 for the sub-category.
        ASSERT_TRUE (rig.link.sim->getState().getAddressValue (4, 1, 0, 0, 0, 0, value));
        EXPECT_EQ (value, 5);

        // The sub-category menu depends on the category chosen just before, so its expected items
        // are built for 5.
        const auto subs = WynGrid::subCategoryMenuItems (5);
        ASSERT_FALSE (subs.empty());
        shower.answer = subs.back().number;
        rig.press (d.subCategoryButton);
        ASSERT_TRUE (runMessageLoopUntil ([&] { return shower.shown.size() == 2; }, 2000));
        EXPECT_EQ (shower.shown.back().size(), subs.size());
        EXPECT_EQ (d.display->getSubCategory(), subs.back().number);
        rig.link.receivedUpToMarker();
        ASSERT_TRUE (rig.link.sim->getState().getAddressValue (4, 1, 0, 0, 0, 1, value));
        EXPECT_EQ (value, subs.back().number);

        // A dismissal changes nothing; a click on the display's category area opens the menu too.
        const int addresses = rig.link.sim->getState().getNumAddressesSet();
        shower.answer = 0;
        d.display->mouseDown (mouseAt (*d.display, 120, 10));
        d.display->mouseUp (mouseAt (*d.display, 120, 10));
        ASSERT_TRUE (runMessageLoopUntil ([&] { return shower.shown.size() == 3; }, 2000));
        rig.link.receivedUpToMarker();
        EXPECT_EQ (d.display->getCategory(), 5);
        // The same count means that the dismissal wrote to no new address.
        EXPECT_EQ (rig.link.sim->getState().getNumAddressesSet(), addresses);
    }

    // A multi's display shows no menu.
    WriteRig multiRig;
    RecordingMenuShower multiShower;
    auto& m = multiRig.open (114, 1, 0);
    m.menuShower = &multiShower;
    m.display->mouseDown (mouseAt (*m.display, 120, 10));
    m.display->mouseUp (mouseAt (*m.display, 120, 10));
    // Gives a menu the time to appear before its absence is checked.
    runMessageLoopFor (50);
    EXPECT_TRUE (multiShower.shown.empty());
}

//==============================================================================
TEST (WriteSnd, TheKeyPadEditsTheRenamePanelsText)
{
    WriteRig rig;
    auto& d = rig.open (11, 1, 0);
    rig.press (d.renameButton);
    auto& editor = *d.renamePanel->editor;
    editor.setText ("Abc", false);

    rig.press (d.renamePanel->keyboardButton.get());
    ASSERT_TRUE (d.keyPad->isVisible());
    const auto panel = d.renamePanel->getBounds();
    // The keypad is placed from the panel, not the dialog: with the panel at x 119 it starts at
    // 119 + 108 - 200 = 27, and it covers the panel's lowest 20 pixels.
    EXPECT_EQ (d.keyPad->getBounds(), juce::Rectangle<int> (panel.getX() + 108 - 200, panel.getBottom() - 20, 440, 100));
    // The text is saved when the keypad opens, because its Cancel has to restore it.
    EXPECT_EQ (d.keyPad->savedText, "Abc");

    struct Step
    {
        const char* key;
        int caret;          // where the caret stands before the key
        const char* result; // the panel's text after it
    };
    // The steps build on each other. Back at 0 has nothing to delete, and Back at 3 removes the
    // letter before the caret. Later, Back at 2 takes the X out of "AXb? ". Caps leaves the text
    // alone.
    const Step steps[] = {
        { "Back", 0, "Abc" },  { "Back", 3, "Ab" },   { "X", 1, "AXb" },   { "?", 3, "AXb?" },
        { " ", 4, "AXb? " },   { "Back", 2, "Ab? " }, { "Caps", 4, "Ab? " },
    };
    for (const auto& s : steps)
    {
        // The caret is set before each key, since the key before it may have moved it.
        editor.setCaretPosition (s.caret);
        d.keyPadKey (s.key);
        EXPECT_EQ (editor.getText(), s.result) << s.key << " at " << s.caret;
    }

    // A 17th character is refused, from the keypad and from the editor.
    editor.setText ("0123456789abcdef", false);
    editor.setCaretPosition (16);
    d.keyPadKey ("X");
    EXPECT_EQ (editor.getText(), "0123456789abcdef");
    // This goes past the keypad and straight to the editor, so the limit of 16 must hold in the
    // editor as well.
    editor.insertTextAtCaret ("Y");
    EXPECT_EQ (editor.getText(), "0123456789abcdef");

    // "Cancel" puts back what the keypad was given and hides it; the panel stays.
    d.keyPadKey ("Cancel");
    // The text comes back as it was when the keypad opened, with the edits of all the steps
    // undone.
    EXPECT_EQ (editor.getText(), "Abc");
    EXPECT_FALSE (d.keyPad->isVisible());
    ASSERT_NE (d.renamePanel, nullptr);

    // A real key press reaches the panel through the keypad's change message.
    d.toggleKeyPad();
    editor.setCaretPosition (3);
    // The key is found by its label. In JUCE triggerClick only posts the click, so the text
    // changes no earlier than in the deliver call that follows.
    for (auto* key : d.keyPad->keys)
        if (key->getButtonText() == "D")
            key->triggerClick();
    rig.deliver();
    EXPECT_EQ (editor.getText(), "AbcD");

    // "Enter" takes the text and closes the panel and the keypad.
    d.keyPadKey ("Enter");
    EXPECT_EQ (d.display->getName(), "AbcD");
    EXPECT_EQ (d.renamePanel, nullptr);
    EXPECT_FALSE (d.keyPad->isVisible());
    // Keys arrive only while the panel is open.
    d.keyPadKey ("Z");
    EXPECT_EQ (d.display->getName(), "AbcD");
}

TEST (WriteSnd, ReturnTakesTheNameAndEscapePutsItBack)
{
    WriteRig rig;
    auto& d = rig.open (11, 1, 0);
    const auto before = d.display->getName();
    struct Case
    {
        int key;
        const char* typed;
        juce::String shown; // the display's name afterwards
    };
    // Escape comes first, while the display still shows the name from the opening. After Return
    // the name has changed and the stored one would no longer fit.
    const Case cases[] = { { juce::KeyPress::escapeKey, "Lost", before }, { juce::KeyPress::returnKey, "Kept", "Kept" } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.typed);
        rig.press (d.renameButton);
        ASSERT_NE (d.renamePanel, nullptr);
        auto& editor = *d.renamePanel->editor;
        editor.setText (c.typed, false);
        // The key goes directly to the editor, so the test needs no window with keyboard focus.
        editor.keyPressed (juce::KeyPress (c.key));
        ASSERT_TRUE (runMessageLoopUntil ([&] { return d.renamePanel == nullptr; }, 2000)) << "the panel closes";
        EXPECT_EQ (d.display->getName(), c.shown);
        EXPECT_FALSE (d.keyPad->isVisible());
    }
}

TEST (WriteSnd, StartRenameCutsTheNameTo16Characters)
{
    WriteRig rig;
    auto& d = rig.open (11, 1, 0);
    // The 17 letters go in as they are and lose the last one when the panel opens, because the
    // editor takes only 16.
    d.applyName ("Seventeen letters");
    d.startRename();
    EXPECT_EQ (d.renamePanel->editor->getText(), "Seventeen letter");
}

//==============================================================================
TEST (WriteSnd, PaintsTheFrameTheBackdropAndTheStatusLine)
{
    {
        WriteRig rig;
        auto& d = rig.open (11, 1, 0);
        const auto image = writeDialogImage (d);
        ASSERT_EQ (image.getWidth(), 992);
        // The veil outside the panel.
        const auto veil = image.getPixelAt (20, 20);
        // The veil is translucent: an alpha of 0xCC is 204 of 255, and 2 is allowed for rounding.
        EXPECT_NEAR (veil.getAlpha(), 0xCC, 2);
        // The backdrop around the display: black, 320 x 150 centred on it.
        const auto backdrop = blackBackdropArea (119, 120, 320, 150, 216, 48);
        EXPECT_EQ (image.getPixelAt (backdrop.getX() + 2, backdrop.getY() + 2).getARGB(), 0xFF000000u);
        EXPECT_EQ (image.getPixelAt (backdrop.getRight() - 3, backdrop.getBottom() - 3).getARGB(), 0xFF000000u);
        // "Destination:" over the list.
        EXPECT_GT (writeDialogInk (image, { 433, 63, 100, 20 }), 20);
        // The category buttons show for a program.
        EXPECT_GT (writeDialogInk (image, { 243, 228, 106, 36 }), 100);
        // Nothing on the status line while choosing (its right end reaches over the list's frame).
        EXPECT_EQ (writeDialogInk (image, { 119, 320, 300, 20 }), 0);
        saveArtefactPicture (image, "write-dialog-program.png");

        // The refusal is set only now, so the first picture shows the dialog while choosing and
        // the second shows it after a failed write.
        rig.server().setRefuseAll (true);
        rig.writeAndReadBack();
        const auto failed = writeDialogImage (d);
        EXPECT_GT (writeDialogInk (failed, { 119, 320, 300, 20 }), 100);
        saveArtefactPicture (failed, "write-dialog-failure.png");
    }

    WriteRig multiRig;
    auto& m = multiRig.open (114, 1, 0);
    const auto multi = writeDialogImage (m);
    // The height of 76 covers the places of both category buttons and the 4 pixels between them,
    // so neither may leave a trace for a multi.
    EXPECT_EQ (writeDialogInk (multi, { 243, 228, 106, 76 }), 0);
    EXPECT_GT (writeDialogInk (multi, { 433, 63, 100, 20 }), 20);
    saveArtefactPicture (multi, "write-dialog-multi.png");

    // With the keypad open over the rename panel.
    m.startRename();
    m.toggleKeyPad();
    saveArtefactPicture (writeDialogImage (m), "write-dialog-keypad.png");
}
