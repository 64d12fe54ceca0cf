/*
 * Checks where the object banks come from at start-up: the cache file of a type when it is usable,
 * otherwise the factory data, and a mixture of both when the cache was cut short. The fixture
 * deletes the caches around each test, and writeCache puts chosen bytes in place before a model
 * loads them. The value returned by loadFactoryBanks tells the two sources apart: true when the
 * cache served, false when it did not. Small banks come from BankBuilder, so their text is known
 * to the byte.
 */
#include "link/MidiCntrState.h"
#include "model/BankBuilder.h"
#include "model/VX7Class.h"

#include <gtest/gtest.h>

namespace
{
    /** Removes every cache file before and after each test. */
    struct BankLoading : testing::Test
    {
        void SetUp() override { removeCaches(); }
        void TearDown() override { removeCaches(); }
        static void removeCaches()
        {
            for (int type : VX7Class::loadOrder)
                VX7Class::getCacheFile (type).deleteFile();
        }
        static void writeCache (int type, const juce::MemoryBlock& bytes)
        {
            const auto file = VX7Class::getCacheFile (type);
            file.deleteFile();
            ASSERT_TRUE (file.create());
            // Replacing a file's content with zero bytes deletes it in JUCE. For empty data the
            // file just created is therefore left alone, which gives the empty cache that one test
            // needs.
            ASSERT_TRUE (bytes.isEmpty() || file.replaceWithData (bytes.getData(), bytes.getSize()));
        }
    };

    juce::MemoryBlock textBlock (const char* t) { return juce::MemoryBlock (t, std::strlen (t)); }
}

TEST_F (BankLoading, TheCacheServesWhenItHoldsABankOfTheType)
{
    // Only entry 2 has a payload. Entries 1, 3 and 4 have their tags but nothing between them, and
    // such an entry counts as absent, as the last check shows.
    const auto cache = BankBuilder::keyMaps().upTo (4).with (2, BankBuilder::payload ("Cached Map", 60)).block();
    writeCache (133, cache);
    VX7Class model;
    EXPECT_TRUE (model.loadFactoryBanks (133));
    // This bank has far fewer entries than the factory one, yet it is taken as it stands: it has
    // its end tag, so nothing is filled in.
    EXPECT_EQ (model.keyMapBank.bank.getData(), cache);
    EXPECT_EQ (model.keyMapBank.bank.getEntryName (2).trimEnd(), "Cached Map");
    EXPECT_FALSE (model.keyMapBank.bank.exists (1));
}

// A run that edited nothing writes the factory banks back as its caches: the next run reads
// them where they are embedded instead of keeping a copy; a cache one byte apart is its own.
TEST_F (BankLoading, ACacheHoldingTheFactoryBankUnchangedIsReadWhereTheFactoryBankIs)
{
    for (int type : { 138, 155, 133 })
    {
        SCOPED_TRACE (type);
        const auto factory = VX7Class::readFactoryBlock (type);
        writeCache (type, factory);
        {
            VX7Class model;
            EXPECT_TRUE (model.loadFactoryBanks (type));
            // Compares addresses, not content: the bank must point at the embedded bytes
            // themselves.
            EXPECT_EQ (model.getBank (type)->getBytes(), VX7Class::factoryBytes (type).data);
            EXPECT_EQ (model.getBank (type)->getData(), factory);
        }
        auto edited = factory;
        // Flips one bit in the middle. Size, head and end stay the same, so only a comparison of
        // the whole content can find the difference.
        static_cast<char*> (edited.getData())[edited.getSize() / 2] ^= 1;
        writeCache (type, edited);
        VX7Class model;
        EXPECT_TRUE (model.loadFactoryBanks (type));
        EXPECT_NE (model.getBank (type)->getBytes(), VX7Class::factoryBytes (type).data);
        EXPECT_EQ (model.getBank (type)->getData(), edited);
    }
}

TEST_F (BankLoading, UnusableCachesFallBackToTheFactoryDataAndStayInPlace)
{
    struct Case { const char* what; juce::MemoryBlock bytes; };
    // The last row has the end tag of a number 9000 and then an entry 1 that opens but is never
    // closed. It starts with a proper bank head, so the head alone must not make a cache usable.
    const Case cases[] = {
        { "empty file", {} },
        { "no bank head", textBlock ("KeyM*Dat*>0001 garbage") },
        { "another type's bank", BankBuilder::programs().upTo (3).with (1, BankBuilder::payload ("P", 40)).block() },
        { "a head and no entry", textBlock ("KeyM*Bank>and then nothing that indexes<KeyM*Bank") },
        { "head only", textBlock ("KeyM*Bank>") },
        { "cut, its only tag past its last whole entry (beyond the factory range)", textBlock ("KeyM*Bank><KeyM*Dat*9000KeyM*Dat*>0001 and no more") },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        writeCache (133, c.bytes);
        VX7Class model;
        // False means that the cache was not used, not that loading failed: the next check finds
        // the factory entries in the bank.
        EXPECT_FALSE (model.loadFactoryBanks (133));
        EXPECT_EQ (model.keyMapBank.bank.getEntryName (1).trimEnd(), "Full Range") << "factory data";
        EXPECT_TRUE (VX7Class::getCacheFile (133).existsAsFile());
        juce::MemoryBlock still;
        VX7Class::getCacheFile (133).loadFileAsData (still);
        // The rejected file must be neither deleted nor rewritten. For the empty row the size says
        // it all, so the bytes are compared only for the others.
        EXPECT_EQ (still.getSize(), c.bytes.getSize()) << "left as it was";
        EXPECT_TRUE (c.bytes.isEmpty() || still == c.bytes) << "left as it was";
    }
}

TEST_F (BankLoading, WithoutCachesEveryBankComesFromTheFactory)
{
    VX7Class model;
    for (int type : VX7Class::loadOrder)
    {
        // The loop uses getBank without a null check, so every type in loadOrder needs a bank of
        // its own. Type 151 below has none, and loading it returns false.
        EXPECT_FALSE (model.loadFactoryBanks (type)) << type;
        EXPECT_TRUE (model.getBank (type)->exists (1)) << type;
        EXPECT_EQ (model.getBank (type)->getData(), VX7Class::readFactoryBlock (type)) << type;
    }
    EXPECT_EQ (model.programBank->bank.getEntryName (1).trimEnd(), "Concert Grand");
    EXPECT_EQ (model.fxChainBank->bank.getEntryName (1).trimEnd(), "Little Booth");
    EXPECT_TRUE (model.songBank.bank.getData().isEmpty());
    EXPECT_FALSE (model.loadFactoryBanks (112)) << "songs are never loaded";
    EXPECT_FALSE (model.loadFactoryBanks (151));
    EXPECT_EQ (model.getBank (151), nullptr);
}

TEST_F (BankLoading, StartUpFillsTheBanksInOrder)
{
    const auto arps = BankBuilder::arps().upTo (3).with (1, BankBuilder::payload ("My Arp", 80)).block();
    writeCache (168, arps);
    // Constructing the state is enough to load the banks; no further call is made before they are
    // read.
    MidiCntrState state;
    EXPECT_EQ (state.model.programBank->bank.getEntryName (2).trimEnd(), "Grand Bright");
    EXPECT_TRUE (state.model.setupBank->bank.exists (64));
    EXPECT_TRUE (state.model.fxChainBank->bank.exists (128));
    EXPECT_TRUE (state.model.keyMapBank.bank.exists (32));
    EXPECT_TRUE (state.model.intonationBank.bank.exists (17));
    EXPECT_TRUE (state.model.shiftPatternBank.bank.exists (32));
    EXPECT_TRUE (state.model.velocityPatternBank.bank.exists (32));
    EXPECT_EQ (state.model.arpBank.bank.getEntryName (1).trimEnd(), "My Arp") << "the arpeggio file is read when present";
    EXPECT_EQ (state.model.shownMultiNumber, 1);
    // The addresses are equal: the model's lock is the state's own stateLock, so holding one is
    // holding the other.
    EXPECT_EQ (&state.model.getLock(), &state.stateLock);
}

// The program starts loading the banks on a worker before it opens the display; the
// processor then takes them whole, as loading them in place would have filled them.
TEST_F (BankLoading, BanksLoadedAheadOnAWorkerAreTheBanksLoadedInPlace)
{
    writeCache (168, BankBuilder::arps().upTo (3).with (1, BankBuilder::payload ("My Arp", 80)).block());
    // Has to be built before startLoadingBanks is called. Built after it, this state could take
    // the banks loaded ahead, and there would be nothing loaded in place to compare with.
    MidiCntrState inPlace;
    VX7Class::startLoadingBanks();
    MidiCntrState ahead;
    for (int type : VX7Class::loadOrder)
    {
        SCOPED_TRACE (type);
        EXPECT_EQ (ahead.model.getBank (type)->getType(), type);
        EXPECT_EQ (ahead.model.getBank (type)->getData(), inPlace.model.getBank (type)->getData());
        // Equal bytes are not enough: the index that finds an entry in them has to come across as
        // well.
        EXPECT_EQ (ahead.model.getBank (type)->offsetOf (1), inPlace.model.getBank (type)->offsetOf (1));
    }
    EXPECT_EQ (ahead.model.arpBank.bank.getEntryName (1).trimEnd(), "My Arp");
}

// A cache cut short keeps the entries that it holds whole and takes the rest from the factory
// bank, so that what is written back is a whole bank again.
TEST_F (BankLoading, ACacheCutShortIsMadeWholeFromTheFactoryBank)
{
    // Gives six entries of 40 bytes, named "Mine" up to `mineUpTo` and "Factory" after it. The
    // other bytes depend only on the entry number, so bank (3) is exactly what a cache cut after
    // entry 3 should become.
    auto bank = [] (int mineUpTo) {
        auto b = BankBuilder::keyMaps().upTo (6);
        for (int n = 1; n <= 6; ++n)
            b.with (n, BankBuilder::payload ((n <= mineUpTo ? "Mine " : "Factory ") + std::to_string (n), 40, n));
        return b.text();
    };
    const auto factoryText = bank (0), cacheText = bank (6);
    const juce::MemoryBlock factory (factoryText.data(), factoryText.size());
    // Gives the position just past an entry's end tag, which is 14 characters long. The head takes
    // 10 bytes and an entry 14 + 40 + 14 = 68, so entry 3 ends at 10 + 3 * 68 = 214.
    auto endOf = [&] (int n) { return cacheText.find ("<KeyM*Dat*" + BankBuilder::digits (n)) + 14; };

    // The real factory bank, needed because loadFactoryBanks fills up from the embedded data and
    // not from the small `factory` bank made above.
    ObjBank library;
    library.indexBank (133, VX7Class::readFactoryBlock (133), 8192);

    struct Case { const char* what; size_t cut; int wholeUpTo; };
    // An entry counts only with its full end tag. Cutting at 214 - 4 = 210 takes the digits off
    // the tag of entry 3, so only two entries are whole. A cut at 30 leaves the opening tag of
    // entry 1 and 6 bytes of payload: no whole entry, but still a usable bank.
    const Case cases[] = {
        { "inside the payload of entry 4", endOf (3) + 20, 3 },
        { "right after the end tag of entry 3", endOf (3), 3 },
        { "inside the end tag of entry 3", endOf (3) - 4, 2 },
        { "inside the first entry", 30, 0 },
        { "inside the bank's end tag", cacheText.size() - 3, 6 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const juce::MemoryBlock cut (cacheText.data(), c.cut);
        // Usable and whole are separate questions. A cut cache must pass the first, or it would be
        // dropped for the factory bank, and fail the second, or it would not be completed.
        ASSERT_TRUE (VX7Class::isUsableBank (133, cut));
        EXPECT_FALSE (VX7Class::isWholeBank (133, cut));
        const auto whole = VX7Class::completeCutBank (133, cut, factory);
        EXPECT_EQ (std::string (static_cast<const char*> (whole.getData()), whole.getSize()), bank (c.wholeUpTo));
        EXPECT_TRUE (VX7Class::isWholeBank (133, whole));

        writeCache (133, cut);
        VX7Class model;
        EXPECT_TRUE (model.loadFactoryBanks (133));
        EXPECT_EQ (model.keyMapBank.bank.getEntryName (1).trimEnd(), c.wholeUpTo >= 1 ? "Mine 1" : "Full Range");
        EXPECT_EQ (model.keyMapBank.bank.getEntryName (6), c.wholeUpTo >= 6 ? juce::String ("Mine 6").paddedRight (' ', 20) : library.getEntryName (6))
            << "past the cut the real factory bank serves";
    }

    const juce::MemoryBlock whole (cacheText.data(), cacheText.size());
    EXPECT_EQ (VX7Class::completeCutBank (133, whole, factory), whole) << "a whole bank: nothing after its last entry but the end";
    // Here the cut falls inside the very first opening tag, before any number, so there is no
    // entry to start from and the bytes come back unchanged.
    const juce::MemoryBlock notABank ("KeyM*Bank>KeyM*Da", 17);
    EXPECT_EQ (VX7Class::completeCutBank (133, notABank, factory), notABank) << "not a bank: left as it is";
}
