/*
 * Checks how a damaged bank entry is told from a whole one, and how it is mended. Each test
 * indexes a factory bank, overwrites single entries through setStoredBytes and then asks
 * isDamagedEntry, replaceDamagedEntries or CacheMerge::merge. The first test guards against false
 * alarms, the second places the limit by cutting entries short, and the last two compare the
 * mended bytes with those of the factory.
 */
#include "model/CacheMerge.h"
#include "model/ObjBankFormat.h"
#include "model/ProgramLayout.h"
#include "model/VX7Class.h"
#include "sim/SimObjectMemory.h"
#include "sim/SimTransferServer.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
ObjBank factoryBankOf (int type)
{
    const auto bytes = VX7Class::factoryBytes (type);
    ObjBank bank;
    // The bank reads the factory bytes where they lie. The result of findType is used without a
    // test, so the type has to be one that ObjBankFormat knows.
    bank.indexBankInPlace (type, bytes.data, bytes.size, ObjBankFormat::findType (type)->highestIndexed);
    return bank;
}
} // namespace

TEST (DamagedEntries, NoFactoryProgramOrSetupNorAnyObjectOfTheSimulatorIsDamaged)
{
    SimObjectMemory memory;
    SimTransferServer::addUserObjects (memory);
    for (int type : { 138, 155 })
    {
        auto bank = factoryBankOf (type);
        int whole = 0;
        // The number limit is exclusive. Entries of size 0 are passed over, so that the count
        // below is of stored objects only.
        for (int n = 1; n < bank.getNumberLimit(); ++n)
            if (bank.getEntrySize (n) > 0)
            {
                EXPECT_FALSE (VX7Class::isDamagedEntry (bank, n)) << type << " " << n << " " << bank.getEntryName (n);
                ++whole;
            }
        // Without this, a bank that indexed to nothing would pass the loop above.
        EXPECT_GT (whole, 50) << type;
        for (int n : memory.storedNumbers (type))
        {
            const auto object = memory.getObject (type, n);
            // The simulator's object takes the place of whatever the factory bank held under that
            // number. A refused store has to end the test, or the check below would judge the old
            // entry.
            ASSERT_TRUE (bank.setStoredBytes (n, object.getData(), object.getSize()));
            EXPECT_FALSE (VX7Class::isDamagedEntry (bank, n)) << type << " " << n;
        }
    }
}

TEST (DamagedEntries, OnlyAnEntryShorterThanItsLayoutIsDamaged)
{
    struct Case
    {
        const char* what;
        int type;
        std::function<Bytes (Bytes)> damage;
        bool damaged;
    };
    // Program 1: 1328 bytes, three layers; 0xFE at byte 80.
    ASSERT_EQ (factoryBankOf (138).copyStoredBytes (1).getSize(), 1328u);
    // Byte 60 holds the layer count. With the 20 name bytes gone, old byte 80 moves to 60, so the
    // count reads 0xFE. The layer cut ends one byte before layersEndFor (b[60]), the smallest
    // possible shortfall. A setup's common block is 462 bytes long: 400 bytes cut into it, while
    // exactly 462 is still whole. The last case shows that an odd name alone is no damage.
    const Case cases[] = {
        { "as stored", 138, [] (Bytes b) { return b; }, false },
        { "stored without its 20-byte name (1308 bytes, 0xFE in the count's place)", 138,
          [] (Bytes b) { return Bytes (b.begin() + 20, b.end()); }, true },
        { "cut within its common block", 138, [] (Bytes b) { b.resize (200); return b; }, true },
        { "cut within its layers", 138, [] (Bytes b) { b.resize (ProgramLayout::layersEndFor (b[60]) - 1); return b; }, true },
        { "a count of 0x80 over three layers", 138, [] (Bytes b) { b[60] = 0x80; return b; }, true },
        { "a setup as stored", 155, [] (Bytes b) { return b; }, false },
        { "a setup cut within its common block", 155, [] (Bytes b) { b.resize (400); return b; }, true },
        { "a setup of its common block alone", 155, [] (Bytes b) { b.resize (462); return b; }, false },
        { "an FX chain with a control byte in its name", 156, [] (Bytes b) { b[3] = 0x01; return b; }, false },
    };
    for (const auto& c : cases)
    {
        // Each case starts from a fresh bank, so no damage carries over into the next one.
        auto bank = factoryBankOf (c.type);
        const auto damaged = c.damage (bytesOf (bank.copyStoredBytes (1)));
        ASSERT_TRUE (bank.setStoredBytes (1, damaged.data(), damaged.size())) << c.what;
        EXPECT_EQ (VX7Class::isDamagedEntry (bank, 1), c.damaged) << c.what;
    }
    auto bank = factoryBankOf (138);
    EXPECT_FALSE (VX7Class::isDamagedEntry (bank, 4100)) << "an empty entry";
}

TEST (DamagedEntries, TheFactoryEntryOfThatNumberReplacesADamagedOne)
{
    const auto factory = factoryBankOf (138);
    auto bank = factoryBankOf (138);
    const auto one = bytesOf (bank.copyStoredBytes (1));
    const Bytes nameless (one.begin() + 20, one.end());
    ASSERT_TRUE (bank.setStoredBytes (1, nameless.data(), nameless.size()));
    // 4097 is a user number, which the factory bank leaves empty. The mend can only empty it,
    // while number 1 gets its factory bytes back.
    ASSERT_TRUE (bank.setStoredBytes (4097, nameless.data(), nameless.size()));
    // The two stores above touched the same two numbers that the mend will touch. Clearing the
    // list of changes here makes the count of 2 below speak for the mend alone.
    bank.markSaved();

    EXPECT_EQ (VX7Class::replaceDamagedEntries (bank), 2);
    EXPECT_EQ (bytesOf (bank.copyStoredBytes (1)), one);
    EXPECT_EQ (bank.getEntryName (1), factory.getEntryName (1));
    EXPECT_FALSE (bank.exists (4097)) << "the factory has no user programs";
    EXPECT_EQ (bytesOf (bank.getData()), bytesOf (factory.getData()));
    EXPECT_EQ (bank.getChangedEntries().size(), 2u) << "the mend is a change the next save writes";
    // A second pass finds nothing, so mending does not itself leave an entry that counts as
    // damaged.
    EXPECT_EQ (VX7Class::replaceDamagedEntries (bank), 0);
}

TEST (DamagedEntries, AMergeMendsTheFileAndSaysSo)
{
    // The file holds a program without its name; this copy stored another program.
    auto theirs = factoryBankOf (138);
    const auto one = bytesOf (theirs.copyStoredBytes (1));
    const Bytes nameless (one.begin() + 20, one.end());
    ASSERT_TRUE (theirs.setStoredBytes (1, nameless.data(), nameless.size()));
    auto ours = factoryBankOf (138);
    // These are the bytes of program 6, stored under number 5. This copy thus has a change of its
    // own, on another number than the one that is damaged in the file.
    const auto five = bytesOf (ours.copyStoredBytes (6));
    ASSERT_TRUE (ours.setStoredBytes (5, five.data(), five.size()));

    const auto result = CacheMerge::merge (ours, theirs.getData());
    ASSERT_TRUE (result.has_value());
    EXPECT_TRUE (result->damaged);
    EXPECT_FALSE (result->overwritesOtherCopy);
    ObjBank merged;
    merged.indexBank (138, result->block, 8191);
    EXPECT_EQ (bytesOf (merged.copyStoredBytes (1)), one);
    EXPECT_EQ (bytesOf (merged.copyStoredBytes (5)), five);

    // A number the file has no place for: nothing, so that the caller writes its own bank.
    juce::MemoryBlock tiny ("Prog*Bank><Prog*Bank", 20);
    EXPECT_FALSE (CacheMerge::merge (ours, tiny).has_value());
}
