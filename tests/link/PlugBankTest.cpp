/*
 * Pins down the byte layout of the arrangement bank and how PlugBank handles input it cannot use.
 * The expected records are built by hand from offsets, so an error in PlugBank's own packing
 * cannot hide in the comparison. A record travels from rows through makeRecordFromState into bytes
 * and back through applyRecordToState, while whole banks and single arrangements travel as tagged
 * chunks. The last test takes chunks on one thread while another changes the bank, and compares
 * the results after both are done.
 */
#include "link/PlugBank.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>
#include <vector>

namespace
{
using Record = std::vector<juce::uint8>;

/** A default record written out from the table by hand. */
Record expectedDefault (const char* name, std::array<int, 16> programs, int multi, int mode, std::array<int, 8> overrides)
{
    Record r (300, 0);
    for (int i = 0; i < 24; ++i)
        r[(size_t) i] = (juce::uint8) (i < (int) strlen (name) ? name[i] : ' ');
    // Program numbers take two bytes each, high byte first: 542 is 2 * 256 + 30, so bytes 26 and
    // 27 of the first default record are 2 and 30.
    for (int k = 0; k < 16; ++k)
    {
        r[(size_t) (24 + 2 * k)] = (juce::uint8) (programs[(size_t) k] >> 8);
        r[(size_t) (25 + 2 * k)] = (juce::uint8) (programs[(size_t) k] & 0xFF);
    }
    r[56] = (juce::uint8) (multi >> 8);
    r[57] = (juce::uint8) multi;
    r[58] = (juce::uint8) mode;
    for (int i = 0; i < 8; ++i)
        r[(size_t) (59 + i)] = (juce::uint8) overrides[(size_t) i];
    // Pairs of offset and value. They all lie past byte 66, the last one filled from overrides,
    // and are the same in named and unnamed default records.
    const std::pair<int, int> carried[] = { { 69, 64 }, { 78, 111 }, { 79, 34 }, { 80, 101 }, { 82, 31 }, { 84, 20 },
                                            { 191, 127 }, { 194, 64 }, { 207, 2 }, { 210, 45 }, { 212, 49 } };
    for (auto [at, v] : carried)
        r[(size_t) at] = (juce::uint8) v;
    return r;
}

juce::String chars (std::initializer_list<int> codes)
{
    juce::String s;
    for (int c : codes)
        s += juce::String::charToString ((juce::juce_wchar) c);
    return s;
}

/** Rows as a plain map, for the record <-> state directions. */
struct Rows
{
    // Reading an absent row through operator[] inserts a zero, which would spoil a count of the
    // rows written. The functions below capture this, so the Rows object must outlive them.
    std::map<int, int> values;
    PlugBank::RowReader reader() { return [this] (int row) { return values[row]; }; }
    PlugBank::RowWriter writer() { return [this] (int row, int v) { values[row] = v; }; }
};
} // namespace

TEST (PlugBank, DefaultBankIsByteExact)
{
    PlugBank bank;
    bank.loadDefaultBank();
    EXPECT_EQ (bytesOf (bank.getRecord (0)),
               expectedDefault ("EDM", { 42, 542, 631, 600, 521, 1373, 508, 507, 1267, 937, 1501, 1502, 1503, 1469, 1228, 1346 }, 1, 1, {}));
    EXPECT_EQ (bytesOf (bank.getRecord (1)),
               expectedDefault ("Hip Hop", { 54, 878, 631, 628, 523, 306, 676, 840, 571, 894, 883, 930, 31, 126, 294, 993 }, 1, 1, {}));
    EXPECT_EQ (bytesOf (bank.getRecord (2)),
               expectedDefault ("Rock", { 14, 59, 867, 841, 845, 161, 681, 112, 53, 884, 883, 952, 966, 429, 277, 606 }, 1, 1, {}));
    // overrides starts at byte 59, so 0x7F lands on byte 63 and 0x40 on byte 66.
    const auto unnamed = expectedDefault ("------------------------", { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 }, 0, 0,
                                          { 0, 0, 0, 0, 0x7F, 0, 0, 0x40 });
    for (int slot = 3; slot < 64; ++slot)
        EXPECT_EQ (bytesOf (bank.getRecord (slot)), unnamed) << slot;
    EXPECT_EQ (bank.getRecordName (0), "EDM                     ");
    EXPECT_EQ (bank.getRecordName (63), juce::String::repeatedString ("-", 24));
}

TEST (PlugBank, RecordNames)
{
    PlugBank bank;
    struct Case
    {
        const char* what;
        juce::String name;
        juce::String stored;
    };
    // Each stored name is exactly 24 characters. In the case with mixed codes the seven given
    // leave 17 to pad; 19 and 0xE9 (233) fall outside the range, while 20, its lower end, is kept.
    const Case cases[] = {
        { "padded with blanks", "Live", "Live                    " },
        { "cut at 24", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRSTUVWX" },
        { "empty is all blanks", "", juce::String::repeatedString (" ", 24) },
        { "outside 20-159 become blanks", chars ({ 'a', 1, 'b', 0xE9, 'c', 19, 20 }), chars ({ 'a', ' ', 'b', ' ', 'c', ' ', 20 }) + juce::String::repeatedString (" ", 17) },
        { "159 is kept, 160 is not", juce::String::charToString (159) + juce::String::charToString (160),
          juce::String::charToString (159) + juce::String::repeatedString (" ", 23) },
    };
    for (const auto& c : cases)
    {
        bank.setRecordName (7, c.name);
        EXPECT_EQ (bank.getRecordName (7), c.stored) << c.what;
    }
    // This name has 24 characters and fills the field of a record, yet the bytes handed out read
    // as just the first 23.
    bank.setRecordName (7, "Twenty-three characters!");
    const auto field = bank.getRecordNameBytes (7);
    EXPECT_EQ (juce::String ((const char*) field.getData(), field.getSize()), "Twenty-three characters");

    // Slots outside the bank change nothing and read as empty.
    const auto before = bank.getBankData();
    bank.setRecordName (64, "x");
    bank.setRecordName (-1, "x");
    EXPECT_EQ (bank.getBankData(), before);
    EXPECT_EQ (bank.getRecordName (64), "");
}

TEST (PlugBank, RecordFromStateAndBack)
{
    PlugBank bank;
    bank.loadDefaultBank();
    Rows live;
    // A step of 257 (0x101) raises both the high and the low byte from one program to the next, so
    // swapped bytes or a wrong offset would show.
    for (int k = 0; k < 16; ++k)
        live.values[11 + 16 * k] = 1000 + 257 * k;
    live.values[2304] = 300; // current multi
    live.values[2305] = 2;
    live.values[2306] = 2048;
    live.values[2307] = 1;
    live.values[2308] = 200; // AUX 1 modulation above 127 travels as it is
    live.values[2309] = 513;
    live.values[2310] = 0;
    live.values[2311] = 0x1FF; // a single byte keeps the low 8 bits

    const auto made = bank.makeRecordFromState (4, "Set", live.reader());
    ASSERT_EQ (made.getSize(), 300u);
    const auto r = bytesOf (made);
    EXPECT_EQ (juce::String ((const char*) r.data(), 24), "Set                     ");
    EXPECT_EQ (r[24], 1000 >> 8);
    EXPECT_EQ (r[25], 1000 & 0xFF);
    EXPECT_EQ (r[54] * 256 + r[55], 1000 + 257 * 15);
    // Bytes 56 to 66 in row order: 300 is 0x012C, 2048 is 0x0800 and 513 is 0x0201, each in two
    // bytes with the high one first. Rows 2305, 2307, 2308, 2310 and 2311 take one byte each.
    EXPECT_EQ ((Record (r.begin() + 56, r.begin() + 67)), (Record { 0x01, 0x2C, 2, 0x08, 0x00, 1, 200, 0x02, 0x01, 0, 0xFF }));
    // The carried bytes come from the slot the first record started from.
    const auto slot4 = bytesOf (bank.getRecord (4));
    EXPECT_EQ ((Record (r.begin() + 67, r.end())), (Record (slot4.begin() + 67, slot4.end())));
    EXPECT_EQ (slot4[58], 0) << "the slot itself is not changed";

    Rows applied;
    ASSERT_TRUE (bank.applyRecordToState (made, applied.writer()));
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ (applied.values[11 + 16 * k], 1000 + 257 * k);
    EXPECT_EQ (applied.values[2304], 300);
    EXPECT_EQ (applied.values[2305], 2);
    EXPECT_EQ (applied.values[2306], 2048);
    EXPECT_EQ (applied.values[2307], 1);
    EXPECT_EQ (applied.values[2308], 200);
    EXPECT_EQ (applied.values[2309], 513);
    EXPECT_EQ (applied.values[2311], 0xFF);
    EXPECT_EQ (applied.values.size(), 16u + 8u) << "only the record's rows are written";
    EXPECT_EQ (bank.getCurrentRecord(), made);

    // A record made later keeps the carried bytes of the current record.
    auto carried = made;
    // Byte 250 is zero in the default records, slot 0 included, so finding 0x5A there later shows
    // that the applied record takes precedence over the slot named in the call.
    static_cast<juce::uint8*> (carried.getData())[250] = 0x5A;
    bank.applyRecordToState (carried, applied.writer());
    EXPECT_EQ (bytesOf (bank.makeRecordFromState (0, "", live.reader()))[250], 0x5A);

    EXPECT_FALSE (bank.applyRecordToState (juce::MemoryBlock (299, true), applied.writer()));
    EXPECT_EQ (bytesOf (bank.getCurrentRecord())[250], 0x5A);
}

TEST (PlugBank, BankChunkCopiesWholeRecordsOnly)
{
    PlugBank source;
    source.loadDefaultBank();
    source.setRecordName (63, "Last");
    juce::MemoryBlock chunk;
    source.writeBankState (chunk);
    // A 27-byte tag followed by 64 records of 300 bytes: 27 + 19200.
    ASSERT_EQ (chunk.getSize(), 19227u);
    EXPECT_EQ (juce::String ((const char*) chunk.getData(), 27), "VX9LT_Plugin_BankVersion100");

    PlugBank target;
    EXPECT_TRUE (target.readBankState (chunk.getData(), chunk.getSize()));
    EXPECT_EQ (target.getBankData(), source.getBankData());

    // 2.5 records: two slots are replaced, the rest stay.
    PlugBank partial;
    partial.setRecordName (2, "Kept");
    // Of the 750 bytes after the tag, 600 fill slots 0 and 1; the remaining 150 are not enough for
    // slot 2, which keeps its name.
    EXPECT_TRUE (partial.readBankState (chunk.getData(), 27 + 750));
    EXPECT_EQ (partial.getRecordName (1), "Hip Hop                 ");
    EXPECT_EQ (partial.getRecordName (2), "Kept                    ");

    struct Case
    {
        const char* what;
        size_t size;
        int corruptAt;
    };
    // corruptAt is the offset of a byte to spoil, or -1 for none. A size of 326 is the tag plus
    // 299 bytes; a chunk without one whole record is refused, even when its tag is right.
    const Case rejected[] = { { "tag only", 27, -1 }, { "one byte short of a record", 326, -1 }, { "wrong tag", 19227, 16 }, { "empty", 0, -1 } };
    for (const auto& c : rejected)
    {
        auto data = chunk;
        if (c.corruptAt >= 0)
            static_cast<char*> (data.getData())[c.corruptAt] = 'x';
        PlugBank untouched;
        untouched.setRecordName (0, "Kept");
        EXPECT_FALSE (untouched.readBankState (data.getData(), c.size)) << c.what;
        EXPECT_EQ (untouched.getRecordName (0), "Kept                    ") << c.what;
    }
}

TEST (PlugBank, ArrangementStateAndTagSearch)
{
    PlugBank bank;
    bank.loadDefaultBank();
    juce::MemoryBlock state;
    PlugBank::writeArrangementState (bank.getRecord (1), state);
    ASSERT_EQ (state.getSize(), 329u);
    EXPECT_EQ (juce::String ((const char*) state.getData(), 29), "VX9LTPluginSettingsVersion100");
    EXPECT_EQ (PlugBank::readArrangementState (state.getData(), 329), bank.getRecord (1));
    EXPECT_EQ (PlugBank::readArrangementState (state.getData(), 328).getSize(), 0u);
    auto wrong = state;
    static_cast<char*> (wrong.getData())[0] = 'v';
    EXPECT_EQ (PlugBank::readArrangementState (wrong.getData(), 329).getSize(), 0u);

    // The tag begins at offsets 2 and 6, and the first is returned. With a limit of 2 the start at
    // 2 is already too late, and a size of 4 cuts the tag off after AB.
    const char block[] = "xxABCxABC";
    EXPECT_EQ (PlugBank::findTagInBlock ("ABC", block, 9, 200), 2);
    EXPECT_EQ (PlugBank::findTagInBlock ("ABC", block, 9, 2), -1) << "found only below the limit";
    EXPECT_EQ (PlugBank::findTagInBlock ("ABC", block, 4, 200), -1) << "the whole tag must lie inside";
    EXPECT_EQ (PlugBank::findTagInBlock ("ABC", block, 2, 200), -1);
}

// A host thread takes chunks while another thread changes the bank a slot at a time, a
// whole bank load among the changes: every chunk is the bank exactly as it stood between
// two changes, never a mix of two.
TEST (PlugBank, ThreadedChunksAreBanksAsTheyStood)
{
    PlugBank bank;
    bank.loadDefaultBank();
    PlugBank loaded;
    // Every slot gets its own name, so a chunk mixing slots from before and after the load matches
    // no recorded state.
    for (int slot = 0; slot < PlugBank::numSlots; ++slot)
        loaded.setRecordName (slot, "Loaded " + juce::String (slot));
    juce::MemoryBlock loadedChunk;
    loaded.writeBankState (loadedChunk);

    std::vector<juce::MemoryBlock> states (1);
    bank.writeBankState (states[0]);
    std::atomic<bool> stop { false };
    std::vector<juce::MemoryBlock> taken;
    std::thread host ([&] {
        // Going on until something has been taken gives the check below at least one chunk, even
        // if the changes finish before this thread gets going.
        while (! stop.load() || taken.empty())
        {
            juce::MemoryBlock chunk;
            bank.writeBankState (chunk);
            if (taken.size() < 4000)
                taken.push_back (std::move (chunk));
        }
    });
    for (int step = 1; step <= 300; ++step)
    {
        if (step == 150)
            bank.readBankState (loadedChunk.getData(), loadedChunk.getSize());
        else if (step % 2 == 0)
            bank.setRecordName (step % PlugBank::numSlots, "Step " + juce::String (step));
        else
            bank.setRecord ((step * 7) % PlugBank::numSlots, bank.getRecord (step % PlugBank::numSlots));
        // Only the test's own thread changes the bank, so what it reads here is exactly how the
        // bank stands until the next step.
        states.emplace_back();
        bank.writeBankState (states.back());
    }
    stop = true;
    // taken is filled by the other thread without a lock, so it must not be read before the join.
    host.join();

    size_t last = 0;
    for (const auto& chunk : taken)
    {
        // The search begins at the last match, not after it, as several chunks may be taken
        // between two changes. Starting there also makes a chunk that goes back in time fail.
        const auto it = std::find (states.begin() + (std::ptrdiff_t) last, states.end(), chunk);
        ASSERT_NE (it, states.end()) << "a chunk that was never the bank, or an older one after a newer";
        last = (size_t) (it - states.begin());
    }
}
