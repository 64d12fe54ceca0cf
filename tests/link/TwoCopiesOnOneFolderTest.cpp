// Two running copies of the program on one program folder: each writes what it changed
// over what the other saved, in either order, and an entry both changed is the later
// save's, the earlier one kept aside.

#include "link/MidiCntrState.h"
#include "link/ProgramFolder.h"
#include "support/Bytes.h"
#include "support/TransferRig.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

namespace twoCopies
{
// The copies kept aside have to go as well as the caches: the cases below count them afresh after
// each order of saving.
void removeCaches()
{
    for (const auto& f : ProgramFolder::getDataFolder().findChildFiles (juce::File::findFiles, false, "O_*"))
        f.deleteFile();
}

/** Entry `from` of the bank under another name, stored in place of entry `n`. */
juce::MemoryBlock renamedEntry (MidiCntrState& copy, int type, int from, const char* name)
{
    auto entry = copy.model.getBank (type)->copyEntry (from);
    EXPECT_GT (entry.getSize(), 20u);
    // The name takes the first 20 bytes of an entry. The field is blanked before the new name goes
    // in, so no letters of the old one stay behind, and the entry keeps its length and its other
    // bytes.
    juce::MemoryBlock field (20);
    field.fillWith (' ');
    field.copyFrom (name, 0, std::strlen (name));
    entry.copyFrom (field.getData(), 0, 20);
    return entry;
}

void store (MidiCntrState& copy, int type, int n, const juce::MemoryBlock& entry)
{
    // The bank is changed under the state's lock, as the removal in the third case does too.
    const juce::ScopedLock sl (copy.stateLock);
    ASSERT_TRUE (copy.model.getBank (type)->replaceEntry (n, entry));
}

// Indexes the file afresh instead of asking a model, so the checks see what is really on disk. A
// number with no entry gives "(none)".
juce::String nameIn (const juce::File& cache, int type, int n)
{
    ObjBank bank;
    bank.indexBank (type, ProgramFolder::readFileData (cache, ProgramFolder::cacheFileLimit), 8191);
    return bank.exists (n) ? bank.getEntryName (n).trimEnd() : "(none)";
}

// Both copies load before either saves, so the second save always comes from a model that knows
// nothing of the first one's changes. Each case runs in both orders.
TEST (TwoCopiesOnOneFolder, EachCopysChangesSurviveTheOthersSaveInEitherOrder)
{
    const auto programs = VX7Class::getCacheFile (138), setups = VX7Class::getCacheFile (155);
    struct Case
    {
        const char* what;
        std::function<void (MidiCntrState& a, MidiCntrState& b)> edit;
        std::function<void (bool aSavedFirst)> check;
    };
    const Case cases[] = {
        { "each stores another program; B also a setup",
          [] (MidiCntrState& a, MidiCntrState& b) {
              store (a, 138, 5, renamedEntry (a, 138, 5, "A five"));
              // Number 4097 gets a renamed copy of program 1, so this change adds an entry under a
              // number of its own instead of renaming one in place.
              store (b, 138, 4097, renamedEntry (b, 138, 1, "B user"));
              store (b, 155, 3, renamedEntry (b, 155, 3, "B setup"));
          },
          [&] (bool) {
              EXPECT_EQ (nameIn (programs, 138, 5), "A five");
              EXPECT_EQ (nameIn (programs, 138, 4097), "B user");
              EXPECT_EQ (nameIn (setups, 155, 3), "B setup");
              EXPECT_TRUE (ProgramFolder::findDamagedFiles (programs, "replaced").isEmpty()) << "nothing of the other's overwritten";
          } },
        { "both store program 7: the later save's, the earlier kept aside",
          [] (MidiCntrState& a, MidiCntrState& b) {
              store (a, 138, 7, renamedEntry (a, 138, 7, "A seven"));
              store (b, 138, 7, renamedEntry (b, 138, 7, "B seven"));
          },
          [&] (bool aSavedFirst) {
              EXPECT_EQ (nameIn (programs, 138, 7), aSavedFirst ? "B seven" : "A seven");
              const auto kept = ProgramFolder::findDamagedFiles (programs, "replaced");
              ASSERT_EQ (kept.size(), 1);
              EXPECT_EQ (nameIn (kept[0], 138, 7), aSavedFirst ? "A seven" : "B seven");
          } },
        { "B's run took program 9 out (a refusal), A stored program 10",
          [] (MidiCntrState& a, MidiCntrState& b) {
              store (a, 138, 10, renamedEntry (a, 138, 10, "A ten"));
              {
                  const juce::ScopedLock sl (b.stateLock);
                  b.model.getBank (138)->removeEntryData (9);
              }
              // Asks for the cache on disk to be kept before B's next save replaces it. The check
              // finds that copy under "before-receive", not under "replaced".
              b.keepCacheAsideAtNextSave (138);
          },
          [&] (bool aSavedFirst) {
              // A still holds program 9 in its model but never changed it. When A saves last, it
              // must not bring the entry back.
              EXPECT_EQ (nameIn (programs, 138, 9), "(none)");
              EXPECT_EQ (nameIn (programs, 138, 10), "A ten");
              // The cache that B's removal overwrites is A's, kept; before A saved there was none.
              const auto kept = ProgramFolder::findDamagedFiles (programs, "before-receive");
              ASSERT_EQ (kept.size(), aSavedFirst ? 1 : 0);
              if (aSavedFirst)
              {
                  EXPECT_NE (nameIn (kept[0], 138, 9), "(none)") << "the copy still holds program 9";
                  EXPECT_EQ (nameIn (kept[0], 138, 10), "A ten");
              }
          } },
    };
    for (const auto& c : cases)
        for (bool aFirst : { true, false })
        {
            SCOPED_TRACE (juce::String (c.what) + (aFirst ? ", A saved first" : ", B saved first"));
            // With the caches gone, both copies start from the factory banks and each order starts
            // from the same folder.
            removeCaches();
            {
                MidiCntrState a, b;
                c.edit (a, b);
                ASSERT_TRUE ((aFirst ? a : b).saveObjectCaches());
                ASSERT_TRUE ((aFirst ? b : a).saveObjectCaches());
            }
            // Checked after the block has ended, when both copies are gone and only the files are
            // left.
            c.check (aFirst);
        }
    removeCaches();
}

TEST (TwoCopiesOnOneFolder, ProgramsReceivedFromTheInstrumentSurviveACopyThatReceivedNothing)
{
    // Holds the expected values only. It is filled by addUserObjects and is not connected to the
    // rig that does the receiving.
    SimObjectMemory memory;
    SimTransferServer::addUserObjects (memory);
    for (bool receiverFirst : { true, false })
    {
        SCOPED_TRACE (receiverFirst ? "the receiving copy quits first" : "the receiving copy quits last");
        twoCopies::removeCaches();
        {
            // Created before the run, so its banks hold none of the received programs. Its save
            // must leave them in the cache even when it comes last.
            MidiCntrState idle;
            TransferRig receiver;
            receiver.startRange (138, 4096, 4110);
            ASSERT_TRUE (receiver.waitForRunEnd());
            ASSERT_TRUE ((receiverFirst ? *receiver.link.state : idle).saveObjectCaches());
            ASSERT_TRUE ((receiverFirst ? idle : *receiver.link.state).saveObjectCaches());
            // Lets the caches outlive the rig, so that the copy made after this block can load
            // them.
            receiver.noCaches.keepAtEnd = true;
        }
        MidiCntrState later;
        const auto& bank = *later.model.getBank (138);
        // The range asked for ran to 4110, but only 4096 to 4103 are expected to arrive. Number
        // 4104 must stay absent and not become an empty entry.
        for (int n = 4096; n <= 4103; ++n)
            EXPECT_EQ (bytesOf (bank.copyEntryRange (n, 0, bank.getEntrySize (n))), bytesOf (memory.getObject (138, n))) << n;
        EXPECT_FALSE (bank.exists (4104));
    }
    twoCopies::removeCaches();
}
} // namespace twoCopies
