/*
 * Runs whole receives against the simulated instrument through TransferRig, with replies arriving
 * by the message loop and time moved by hand. A table describes most runs: setup prepares the
 * simulator and bank, the range is started, drive carries the run to its end, and then the
 * outcome, the exact requests and the bank are compared. The remaining tests follow what a run
 * does to the cache file on disk and how the read-back of a single object ends. Steps that depend
 * on silence must wait until the request is out before they move the clock.
 */
#include "support/Bytes.h"
#include "support/TransferRig.h"
#include "model/ObjBankFormat.h"

#include <functional>
#include <map>
#include <optional>

namespace
{
using Outcome = FIFO_Class::RunOutcome;
using Strings = std::vector<std::string>;

// Builds an object as the simulator holds it: a 20-byte name padded with spaces, then the body.
// memcpy takes 20 bytes, so a longer name is cut and an empty one becomes 20 spaces. Different
// seeds give different bodies of the same size.
juce::MemoryBlock namedObject (const char* name, size_t bodySize, int seed)
{
    juce::MemoryBlock object (20 + bodySize);
    auto* b = static_cast<juce::uint8*> (object.getData());
    const auto padded = juce::String (name).paddedRight (' ', 20);
    std::memcpy (b, padded.toRawUTF8(), 20);
    for (size_t i = 0; i < bodySize; ++i)
        b[20 + i] = (juce::uint8) ((i * 31 + (size_t) seed) & 0xFF);
    return object;
}

// A small algorithm bank of its own: the model never indexes one.
void indexSmallAlgorithmBank (ObjBank& bank)
{
    const auto& info = *ObjBankFormat::findType (149);
    // The text is put together in order: head, entries 1 to 4 without names, end. The 4 given to
    // indexBank is the number of entries the loop wrote.
    std::string block = ObjBankFormat::bankHead (info);
    for (int n = 1; n <= 4; ++n)
        block += ObjBankFormat::entry (info, n, "");
    block += ObjBankFormat::bankEnd (info);
    bank.indexBank (149, block.data(), block.size(), 4);
}

// One row of the table. A request is written "n" when it asks for information and "n@offset+size"
// when it asks for data. A number missing from entries must match the simulator's object, so a row
// lists only the exceptions.
struct ScriptedRun
{
    const char* name;
    TransferRig::Pace pace;
    // Runs before the range starts, so refusals and old entries are in place for the first
    // request.
    std::function<void (TransferRig&)> setup;
    int type, from, to;
    std::function<void (TransferRig&)> drive; // after START, until the run has ended
    Strings requests;
    // Bank entries afterwards that are not the simulator's object (nullopt: absent).
    std::map<int, std::optional<juce::MemoryBlock>> entries;
    Outcome outcome;
};

// A failed ASSERT leaves only this function, so the caller goes on to its own checks and reports
// there that the run is still active.
void runToEnd (TransferRig& rig) { ASSERT_TRUE (rig.waitForRunEnd()); }
} // namespace

TEST (ProgBar, ThreadedScriptedRunsAgainstTheSimulator)
{
    // A body of 5000 bytes is asked for in pieces of 2048, 2048 and 904, the last at offset 4096.
    // The offsets count from the body, without the 20 bytes of the name.
    const auto big = namedObject ("Five Thousand", 5000, 7);
    // For type 149 the leading 20 bytes are no separate name: the request is for 320 bytes, the
    // whole object.
    const auto algorithm = namedObject ("", 300, 3);

    // The rows on refusals show one rule from three sides: a refused number loses its entry once
    // the run has received an object, even if the refusal came first, and a run with nothing but
    // refusals leaves the bank alone. The row with a few bytes every 2.5 s shows that silence is
    // counted from the last bytes, not from the request, as the whole object takes far longer than
    // the 3 s limit.
    const std::vector<ScriptedRun> runs {
        { "a refused number is removed and the run goes on", TransferRig::Pace::instant,
          [] (TransferRig& r) {
              r.server().refuse (138, 4097);
              r.model().getBank (138)->replaceEntry (4097, namedObject ("Old", 100, 1));
          },
          138, 4096, 4098, runToEnd,
          { "4096", "4096@0+", "4097", "4098", "4098@0+" }, { { 4097, std::nullopt } }, Outcome::finished },
        { "a number refused before the first object arrives is removed once one does", TransferRig::Pace::instant,
          [] (TransferRig& r) {
              r.server().refuse (138, 4096);
              r.model().getBank (138)->replaceEntry (4096, namedObject ("Old", 100, 1));
          },
          138, 4096, 4097, runToEnd, { "4096", "4097", "4097@0+" }, { { 4096, std::nullopt } }, Outcome::finished },
        { "an instrument that refuses everything leaves the bank as it was", TransferRig::Pace::instant,
          [&] (TransferRig& r) {
              r.server().setRefuseAll (true);
              r.model().getBank (138)->replaceEntry (4097, big);
          },
          138, 4096, 4098, runToEnd,
          { "4096", "4097", "4098" }, { { 4096, std::nullopt }, { 4097, big }, { 4098, std::nullopt } }, Outcome::finished },
        { "a 5000-byte object arrives in three chunks", TransferRig::Pace::instant,
          [&] (TransferRig& r) { r.link.sim->getObjectMemory().store (138, 4096, big); },
          138, 4096, 4096, runToEnd, { "4096", "4096@0+2048", "4096@2048+2048", "4096@4096+904" }, { { 4096, big } }, Outcome::finished },
        { "an algorithm is stored without a name", TransferRig::Pace::instant,
          [&] (TransferRig& r) {
              // Needed before the run, so that number 2 has a place in the bank to be stored at.
              indexSmallAlgorithmBank (*r.model().getBank (149));
              r.link.sim->getObjectMemory().store (149, 2, algorithm);
          },
          149, 2, 2, runToEnd, { "2", "2@0+320" }, { { 2, algorithm } }, Outcome::finished },
        { "an object announced empty is passed over", TransferRig::Pace::instant,
          [] (TransferRig& r) { r.server().announceEmpty (138, 4097); },
          138, 4096, 4098, runToEnd, { "4096", "4096@0+", "4097", "4098", "4098@0+" }, { { 4097, std::nullopt } }, Outcome::finished },
        { "a stray reply and a late duplicate leave the object intact", TransferRig::Pace::held,
          [&] (TransferRig& r) { r.link.sim->getObjectMemory().store (138, 4096, big); },
          138, 4096, 4096,
          [&] (TransferRig& r) {
              r.releaseHeld (4096, 100.0, 1); // the information
              // The first chunk's reply is late: the request goes out again.
              r.stepClock (3001.0);
              // These are real bytes of the object, sent under the number 4097. Only that number
              // marks the reply as a stray.
              const auto* body = static_cast<const juce::uint8*> (big.getData()) + 20;
              const int handled = r.panel->repliesHandled;
              r.link.deliver (SimTransferServer::dataReply (138, 4097, 0, body, 2048));
              // The stray has to be handled before the held replies go out, or it might arrive
              // when the run is already over.
              ASSERT_TRUE (runMessageLoopUntil ([&] { return r.panel->repliesHandled > handled; }, 5000));
              // Releases the late first chunk and the answer to its repeated request. The second
              // copy must not bring on another request, which is why the list below has offset 0
              // twice and offset 2048 once.
              r.releaseHeld (4096, 100.0);
              ASSERT_TRUE (r.waitForRunEnd());
          },
          { "4096", "4096@0+2048", "4096@0+2048", "4096@2048+2048", "4096@4096+904" }, { { 4096, big } }, Outcome::finished },
        { "a silent instrument gets one re-send, then the run stops", TransferRig::Pace::instant,
          [] (TransferRig& r) { r.server().setSilent (true); },
          138, 4096, 4098,
          [] (TransferRig& r) {
              // The request must be out first, as the silence is measured from it.
              ASSERT_TRUE (r.waitForRequests());
              // After 2999 ms nothing happens, 2 ms more pass the limit and send the request
              // again, and another 3001 ms end the run. A re-send at 2999 would show as a third
              // request.
              r.stepClock (2999.0);
              r.stepClock (2.0);
              r.stepClock (3001.0);
              EXPECT_EQ (r.panel->statusLabel.getText(), "No answer from the instrument (ID#: 4096)");
          },
          { "4096", "4096" }, { { 4096, std::nullopt }, { 4097, std::nullopt }, { 4098, std::nullopt } }, Outcome::noAnswer },
        { "held replies a few bytes per 2.5 s need no re-send", TransferRig::Pace::held,
          [&] (TransferRig& r) { r.link.sim->getObjectMemory().store (138, 4096, big); },
          138, 4096, 4096, [] (TransferRig& r) { r.releaseHeld (200, 2500.0); ASSERT_TRUE (r.waitForRunEnd()); },
          { "4096", "4096@0+2048", "4096@2048+2048", "4096@4096+904" }, { { 4096, big } }, Outcome::finished },
        { "a reply dropped once is recovered by the re-send", TransferRig::Pace::instant,
          [] (TransferRig& r) { r.server().dropNextReply (138, 4097); },
          138, 4096, 4097,
          [] (TransferRig& r) {
              // The third request is the one for 4097 whose reply gets lost. Moving the clock
              // earlier could repeat a request that was about to be answered.
              ASSERT_TRUE (runMessageLoopUntil ([&] { return r.requests().size() >= 3; }, 5000));
              r.stepClock (3001.0);
              ASSERT_TRUE (r.waitForRunEnd());
          },
          { "4096", "4096@0+", "4097", "4097", "4097@0+" }, {}, Outcome::finished },
    };

    for (const auto& run : runs)
    {
        SCOPED_TRACE (run.name);
        // A rig for each row, so refusals, dropped replies and bank entries of one row do not
        // carry over.
        TransferRig rig (run.pace);
        run.setup (rig);
        rig.startRange (run.type, run.from, run.to);
        run.drive (rig);
        EXPECT_FALSE (rig.fifo.run.active);
        EXPECT_EQ (rig.fifo.getLastOutcome(), run.outcome);

        // Chunk sizes left open ("n@0+") are those of the simulator's own objects.
        auto seen = rig.requests();
        // The counts must agree before the loop, which uses one index for both lists.
        ASSERT_EQ (seen.size(), run.requests.size()) << ::testing::PrintToString (seen);
        for (size_t i = 0; i < seen.size(); ++i)
        {
            const auto& want = run.requests[i];
            // For "4096@0+" only the first 7 characters are compared, which leaves the size open.
            EXPECT_EQ (want.back() == '+' ? seen[i].substr (0, want.size()) : seen[i], want) << "request " << i;
        }

        const auto& bank = *rig.model().getBank (run.type);
        auto& memory = rig.link.sim->getObjectMemory();
        for (int n = run.from; n <= run.to; ++n)
        {
            const auto e = run.entries.find (n);
            // nullopt means the number must be absent, which is different from having no row at
            // all.
            if (e != run.entries.end() && ! e->second.has_value())
            {
                EXPECT_FALSE (bank.exists (n)) << n;
            }
            else
            {
                EXPECT_EQ (bytesOf (bank.copyEntry (n)), bytesOf (e != run.entries.end() ? *e->second : memory.getObject (run.type, n))) << n;
            }
        }
    }
}

TEST (ProgBar, ThreadedACacheThatARunRemovedFromIsKeptAsideOnceAtItsNextWrite)
{
    // Before the rig: its panel goes first.
    TransferRig::CancelCounter cancel;
    TransferRig rig;
    rig.panel->cancelButton.addListener (&cancel);
    auto& state = *rig.link.state;
    const auto cache = VX7Class::getCacheFile (138);
    auto copies = [&] { return ProgramFolder::findDamagedFiles (cache, "before-receive"); };
    // Copies left by an earlier run would upset the counts below.
    for (const auto& f : copies())
        f.deleteFile();
    rig.model().getBank (138)->replaceEntry (4097, namedObject ("Old", 100, 1));
    ASSERT_TRUE (state.saveObjectCaches());
    // The file as it is while 4097 is still in it, to compare with the copy later.
    juce::MemoryBlock before;
    ASSERT_TRUE (cache.loadFileAsData (before));

    // Refusals alone remove nothing, so the next write needs no copy; the run's end closes
    // the panel as CANCEL would, here as after every run.
    rig.server().setRefuseAll (true);
    rig.startRange (138, 4096, 4098);
    ASSERT_TRUE (rig.waitForRunEnd());
    EXPECT_EQ (cancel.presses, 1);
    ASSERT_TRUE (state.saveObjectCaches());
    EXPECT_TRUE (copies().isEmpty());

    // A run that delivers 4096 and removes 4097: the file it replaces is kept, once, by the
    // time the run's end closes the panel.
    rig.server().setRefuseAll (false);
    rig.server().refuse (138, 4097);
    rig.startRange (138, 4096, 4097);
    ASSERT_TRUE (rig.waitForRunEnd());
    EXPECT_FALSE (rig.model().getBank (138)->exists (4097));
    EXPECT_EQ (cancel.presses, 2);
    auto kept = copies();
    // Checked before the test saves again, so the copy must have been made by the end of the run
    // itself.
    ASSERT_EQ (kept.size(), 1);

    // Two more saves must not add a copy: the removal was dealt with at the first write.
    ASSERT_TRUE (state.saveObjectCaches());
    ASSERT_TRUE (state.saveObjectCaches());
    kept = copies();
    ASSERT_EQ (kept.size(), 1);
    juce::MemoryBlock keptBytes;
    ASSERT_TRUE (kept[0].loadFileAsData (keptBytes));
    // The copy holds the bank from before the removal, so the entry lost at 4097 can still be
    // found in it.
    EXPECT_EQ (keptBytes, before);
    kept[0].deleteFile();
}

TEST (ProgBar, ThreadedReadBackRefusedRemovesNothing)
{
    // In a range a refusal can cost a number its entry. A read-back asks for one object only, and
    // its refusal must leave the bank as it was and end the run as refused.
    TransferRig rig;
    rig.server().refuse (138, 4097);
    const auto kept = namedObject ("Kept", 64, 2);
    rig.model().getBank (138)->replaceEntry (4097, kept);
    rig.panel->startTransfer (138, 2012, true);
    rig.link.state->requestStoredObject (2, 4097, rig.panel.get());
    ASSERT_TRUE (rig.waitForRunEnd());
    EXPECT_EQ (rig.fifo.getLastOutcome(), Outcome::refused);
    EXPECT_EQ (rig.fifo.getRunsEnded(), 1);
    EXPECT_EQ (bytesOf (rig.model().getBank (138)->copyEntry (4097)), bytesOf (kept));
}

TEST (ProgBar, ThreadedReadBackOutcomes)
{
    // The write dialog's read-back: stored is the only success, and silence ends it too.
    struct Case
    {
        const char* name;
        std::function<void (TransferRig&)> setup;
        Outcome outcome;
    } cases[] = {
        { "stored", [] (TransferRig&) {}, Outcome::stored },
        { "announced empty", [] (TransferRig& r) { r.server().announceEmpty (138, 4098); }, Outcome::incomplete },
        { "silent", [] (TransferRig& r) { r.server().setSilent (true); }, Outcome::noAnswer },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        TransferRig rig;
        c.setup (rig);
        rig.panel->startTransfer (138, 2012, true);
        rig.link.state->requestStoredObject (2, 4098, rig.panel.get());
        ASSERT_TRUE (rig.waitForRequests());
        // Two steps are enough for the silent case, one for the re-send and one to give up. The
        // other cases normally end within the 300 ms wait and leave the loop after the first step.
        for (int i = 0; i < 2 && rig.fifo.run.active; ++i)
        {
            runMessageLoopUntil ([&] { return ! rig.fifo.run.active; }, 300);
            rig.stepClock (3001.0);
        }
        EXPECT_FALSE (rig.fifo.run.active);
        EXPECT_EQ (rig.fifo.getLastOutcome(), c.outcome);
        // The object may be in the bank only after success: an empty announcement or silence must
        // not leave an entry behind.
        EXPECT_EQ (rig.model().getBank (138)->exists (4098), c.outcome == Outcome::stored);
    }
}
