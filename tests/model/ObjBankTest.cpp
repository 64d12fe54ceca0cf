/*
 * Tests ObjBank on small banks put together by BankBuilder, where numbered tags stand in front of
 * the payloads. Indexing finds the offset behind each tag, and an entry runs from there to the tag
 * of the next number, so the cases vary which tags are present, how long the payloads are and
 * which numbers are asked for. After a store the neighbours are read back, because the bytes
 * behind it may have moved. The last two tests hold indexing against a plain search and a bank
 * read in place against a copied one.
 */
#include "model/BankBuilder.h"
#include "model/ObjBank.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

namespace
{
    // Built with an explicit length, so 0 bytes in the block are kept and take part in the
    // comparison.
    std::string rawOf (const juce::MemoryBlock& b) { return std::string (static_cast<const char*> (b.getData()), b.getSize()); }

    // highest is the last number that can be an entry. The builder usually gets tags up to one
    // more, since the last entry needs a following tag as its end.
    ObjBank index (int type, const BankBuilder& builder, int highest)
    {
        ObjBank bank;
        bank.indexBank (type, builder.block(), highest);
        return bank;
    }
}

TEST (ObjBank, SizesPerTypeFollowTheirFraming)
{
    struct Case { const char* what; int type; BankBuilder builder; int payload; int size; };
    // An FX chain reports 20 bytes fewer than it stores, here 434 - 20 = 414, but an empty one
    // reports 0 and not a negative size.
    const Case cases[] = {
        { "program", 138, BankBuilder::programs(), 100, 100 },
        { "setup", 155, BankBuilder::setups(), 100, 100 },
        { "fx chain hides its last 20 bytes", 156, BankBuilder::fxChains(), 434, 414 },
        { "key map", 133, BankBuilder::keyMaps(), 100, 100 },
        { "arp preset (blank in its type name)", 168, BankBuilder::arps(), 90, 90 },
        { "empty program", 138, BankBuilder::programs(), 0, 0 },
        { "empty fx chain", 156, BankBuilder::fxChains(), 0, 0 },
        { "empty key map", 133, BankBuilder::keyMaps(), 0, 0 },
    };
    for (const auto& c : cases)
    {
        auto builder = c.builder;
        builder.upTo (3).with (2, BankBuilder::payload ("Two", c.payload));
        const auto bank = index (c.type, builder, 2);
        EXPECT_EQ (bank.getEntrySize (2), c.size) << c.what;
        // An entry has to be longer than its 20-byte name to exist.
        EXPECT_EQ (bank.exists (2), c.size > 20) << c.what;
        EXPECT_EQ (bank.getEntrySize (1), 0) << c.what;
        if (c.size > 0)
        {
            const auto copy = bank.copyEntry (2);
            EXPECT_EQ ((int) copy.getSize(), c.size) << c.what;
            // The copy stops at the reported size as well, so an FX chain comes back without its
            // last 20 bytes.
            EXPECT_EQ (rawOf (copy), BankBuilder::payload ("Two", c.payload).substr (0, (size_t) c.size)) << c.what;
        }
    }
}

TEST (ObjBank, ThresholdsForExistsCopyAndName)
{
    struct Case { int size; bool exists; bool copies; bool named; };
    // Three limits lie close together: an entry exists from 21 bytes, can be copied from 24 and
    // has a name from 25. The sizes stand on both sides of each, so a limit that moves by one
    // fails here. A caller that has checked exists can still get an empty copy or name.
    const Case cases[] = {
        { 20, false, false, false }, { 21, true, false, false }, { 23, true, false, false },
        { 24, true, true, false },   { 25, true, true, true },
    };
    for (const auto& c : cases)
    {
        const auto bank = index (133, BankBuilder::keyMaps().upTo (2).with (1, BankBuilder::payload ("Named", c.size)), 1);
        EXPECT_EQ (bank.exists (1), c.exists) << c.size;
        EXPECT_EQ (bank.getEntryOffset (1) > 0, c.exists) << c.size;
        EXPECT_EQ (bank.copyEntry (1).getSize(), c.copies ? (size_t) c.size : 0u) << c.size;
        EXPECT_EQ (bank.getEntryName (1), c.named ? juce::String ("Named               ") : juce::String()) << c.size;
    }
}

TEST (ObjBank, TheLastNumberExistsOnlyWhenTheNextTagIsThere)
{
    auto builder = BankBuilder::programs().upTo (5);
    for (int n = 1; n <= 5; ++n)
        builder.with (n, BankBuilder::payload ("P" + std::to_string (n), 60));

    // Indexing up to 5 also looks for a tag 6, which the block does not have.
    const auto shortBank = index (138, builder, 5);
    EXPECT_TRUE (shortBank.exists (4));
    EXPECT_FALSE (shortBank.exists (5)) << "no tag for 6, so 5 has no end";
    EXPECT_FALSE (shortBank.exists (6));

    // The same block indexed one number lower. The tag for 5 now only closes entry 4, and the
    // payload behind it can no longer be reached as an entry.
    const auto longBank = index (138, builder, 4);
    EXPECT_TRUE (longBank.exists (4)) << "the tag for 5 ends entry 4";
    EXPECT_FALSE (longBank.exists (5)) << "the number limit is never an entry";
    EXPECT_EQ (longBank.getNumberLimit(), 5);
}

TEST (ObjBank, ANumberWithoutATagTakesItsPredecessorWithIt)
{
    // Leaving out one tag costs two entries: 3 has no start and 2 has no end. Entry 4 has both and
    // is not affected.
    auto builder = BankBuilder::keyMaps().upTo (6).without (3);
    for (int n = 1; n <= 6; ++n)
        builder.with (n, BankBuilder::payload ("K" + std::to_string (n), 40));
    const auto bank = index (133, builder, 5);
    EXPECT_EQ (bank.offsetOf (3), 0);
    EXPECT_EQ (bank.getEntrySize (3), 0);
    EXPECT_FALSE (bank.exists (2));
    EXPECT_TRUE (bank.exists (1));
    EXPECT_TRUE (bank.exists (4));
    EXPECT_EQ (bank.getEntryName (4).trimEnd(), "K4");
    EXPECT_EQ (bank.getEntryByte (3, 0), 0) << "an absent entry reads nothing, not the bank head";
}

TEST (ObjBank, NumbersOutsideTheIndexedRangeReadAsAbsent)
{
    auto builder = BankBuilder::programs().upTo (4);
    for (int n = 1; n <= 4; ++n)
        builder.with (n, BankBuilder::payload ("P", 80));
    auto bank = index (138, builder, 3);
    // With 3 as the last entry the number limit is 4. That number is left out of the list because
    // its tag is indexed, as the end of entry 3.
    for (int n : { -100, -2, -1, 0, 5, 6, 100000 })
    {
        EXPECT_FALSE (bank.exists (n)) << n;
        EXPECT_EQ (bank.getEntrySize (n), 0) << n;
        // getEntryOffset answers -1 for an absent entry, whereas offsetOf gives 0 for a missing
        // tag.
        EXPECT_EQ (bank.getEntryOffset (n), -1) << n;
        EXPECT_EQ (bank.getEntryByte (n, 0), 0) << n;
        EXPECT_EQ (bank.getEntryWord (n, 0), 0) << n;
        EXPECT_TRUE (bank.getEntryName (n).isEmpty()) << n;
        EXPECT_TRUE (bank.copyEntry (n).isEmpty()) << n;
        EXPECT_TRUE (bank.copyEntryRange (n, 0, 4).isEmpty()) << n;
        // 30 bytes are enough for an object, so it is the number that gets the store refused.
        EXPECT_FALSE (bank.replaceEntry (n, juce::MemoryBlock (30))) << n;
    }
    EXPECT_EQ (bank.getData().getSize(), builder.block().getSize()) << "refused stores leave the block alone";
}

TEST (ObjBank, ReplaceGrowsAndShrinksAndKeepsLaterEntries)
{
    auto builder = BankBuilder::setups().upTo (5);
    // Each payload is made from its own number, so an entry read from a wrong offset would not
    // compare equal.
    for (int n = 1; n <= 5; ++n)
        builder.with (n, BankBuilder::payload ("Setup " + std::to_string (n), 100, n));

    // Growing, shrinking, emptying and keeping the length of a 100-byte entry.
    for (int newSize : { 300, 30, 0, 100 })
    {
        auto bank = index (155, builder, 4);
        const auto replacement = BankBuilder::payload ("New", newSize, 9);
        ASSERT_TRUE (bank.replaceEntry (2, replacement.data(), replacement.size()));
        EXPECT_EQ (bank.getEntrySize (2), newSize);
        // Below 24 bytes copyEntry returns nothing, so there is no copy to compare for the size 0.
        if (newSize >= 24)
        {
            EXPECT_EQ (rawOf (bank.copyEntry (2)), replacement);
        }
        for (int n : { 1, 3, 4 })
        {
            EXPECT_EQ (rawOf (bank.copyEntry (n)), BankBuilder::payload ("Setup " + std::to_string (n), 100, n)) << newSize << " " << n;
            EXPECT_EQ (bank.getEntryName (n).trimEnd(), "Setup " + juce::String (n));
        }
        // Only the payload changes and the tags stay: 300 bytes in place of 100 make the block 200
        // longer, and 0 bytes make it 100 shorter.
        EXPECT_EQ ((int) bank.getData().getSize(), (int) builder.block().getSize() + newSize - 100);
    }
}

TEST (ObjBank, RemoveEmptiesAnEntryThatReplaceCanFillAgain)
{
    auto builder = BankBuilder::programs().upTo (4);
    for (int n = 1; n <= 4; ++n)
        builder.with (n, BankBuilder::payload ("P" + std::to_string (n), 64, n));
    auto bank = index (138, builder, 3);
    // Removes the payload but not the tags around it, which is what lets a later store use number
    // 2 again.
    bank.removeEntryData (2);
    EXPECT_FALSE (bank.exists (2));
    EXPECT_EQ (bank.getEntrySize (2), 0);
    EXPECT_EQ (bank.getEntryName (3).trimEnd(), "P3");
    EXPECT_EQ (rawOf (bank.copyEntry (3)), BankBuilder::payload ("P3", 64, 3));
    bank.removeEntryData (2); // nothing left to remove
    EXPECT_EQ (bank.getEntryName (3).trimEnd(), "P3");

    const auto again = BankBuilder::payload ("Again", 50);
    // The object comes in two parts, the 20 name bytes and the 30 behind them, and is stored as
    // one entry of 50.
    ASSERT_TRUE (bank.storeEntry (2, juce::MemoryBlock (again.data(), 20), juce::MemoryBlock (again.data() + 20, 30)));
    EXPECT_EQ (rawOf (bank.copyEntry (2)), again);
    EXPECT_EQ (bank.getEntryName (3).trimEnd(), "P3");
}

TEST (ObjBank, StoreIntoAnEntryWithoutAnEndIsRefused)
{
    auto builder = BankBuilder::keyMaps().upTo (5).without (4);
    for (int n = 1; n <= 5; ++n)
        builder.with (n, BankBuilder::payload ("K", 40));
    auto bank = index (133, builder, 4);
    // Kept to show that the three refused stores change not a single byte.
    const auto before = rawOf (bank.getData());
    const juce::MemoryBlock object (40, true);
    EXPECT_FALSE (bank.replaceEntry (3, object)) << "3 ends at no tag: 4 is missing";
    EXPECT_FALSE (bank.replaceEntry (5, object)) << "the last indexed number has no end";
    EXPECT_FALSE (bank.replaceEntry (4, object)) << "4 has no start tag";
    EXPECT_EQ (rawOf (bank.getData()), before);
    // Entry 2 ends at the tag for 3, so a gap further on does not keep it from being stored to.
    EXPECT_TRUE (bank.replaceEntry (2, object));
}

TEST (ObjBank, FxChainsKeepTheirHiddenTail)
{
    auto builder = BankBuilder::fxChains().upTo (4);
    const auto chain = BankBuilder::payload ("Chain", 434, 3);
    builder.with (1, chain).with (3, BankBuilder::payload ("After", 200));
    auto bank = index (156, builder, 3);
    ASSERT_EQ (bank.getEntrySize (1), 414);

    const auto replacement = BankBuilder::payload ("Longer", 500, 5);
    // Only the 414 visible bytes are replaced. The stored entry is then 500 + 20 = 520 bytes long,
    // and size and copy again show the first 500.
    ASSERT_TRUE (bank.replaceEntry (1, replacement.data(), replacement.size()));
    EXPECT_EQ (bank.getEntrySize (1), 500);
    EXPECT_EQ (rawOf (bank.copyEntry (1)), replacement);
    // copyEntryRange counts from the start of the entry and may go past its reported size; this is
    // how the hidden bytes are reached.
    const auto tail = rawOf (bank.copyEntryRange (1, 500, 20));
    EXPECT_EQ (tail, chain.substr (414)) << "the 20 bytes before the closing sub-tag stay";
    EXPECT_EQ (rawOf (bank.copyEntryRange (1, 520, 10)), "<FX*-*Data");

    // An empty entry has no tail to hide: a stored chain must still come back whole.
    const auto received = BankBuilder::payload ("Received", 450, 7);
    // The last 20 bytes of a chain are always hidden. For all 450 to be visible, a store into an
    // empty entry has to put 20 more behind them.
    ASSERT_TRUE (bank.replaceEntry (2, received.data(), received.size()));
    EXPECT_EQ (bank.getEntrySize (2), 450);
    EXPECT_EQ (rawOf (bank.copyEntry (2)), received);
    EXPECT_EQ (bank.getEntryName (3).trimEnd(), "After");
    // The entry is no longer empty, so this store must keep the tail it has and not add a second
    // one.
    ASSERT_TRUE (bank.replaceEntry (2, received.data(), received.size()));
    EXPECT_EQ (rawOf (bank.copyEntry (2)), received) << "storing again keeps the one tail";
}

TEST (ObjBank, EntryBytesAndWords)
{
    auto builder = BankBuilder::programs().upTo (4);
    std::string p = BankBuilder::payload ("Cat", 60);
    p[30] = (char) 0xFE; // category -2
    p[31] = 5;
    p[40] = 0x12; p[41] = 0x34;
    // Entry 2 has a payload of one byte, for the reads that are too close to the end of their
    // entry.
    builder.with (1, p).with (2, BankBuilder::payload ("Tiny", 1)).with (3, BankBuilder::payload ("Next", 60));
    const auto bank = index (138, builder, 3);
    // The category is read as a signed byte: 0xFE is 254, or -2.
    EXPECT_EQ (bank.getCategory (1), -2);
    EXPECT_EQ (bank.getSubCategory (1), 5);
    // The high byte comes first: 0x12 * 256 + 0x34 = 4660.
    EXPECT_EQ (bank.getEntryWord (1, 40), 0x1234);
    EXPECT_EQ (bank.getCategoryName (1), "-2");
    // Reads run on past the entry into the rest of the block.
    EXPECT_EQ (bank.getEntryByte (1, 60), (juce::uint8) '<');
    // Entry 2 is 49 bytes from entry 3: too short for byte reads, long enough for words.
    EXPECT_EQ (bank.getEntryByte (2, 0), 0);
    // The word takes the one payload byte 'T' and the '<' of the tag behind it: 84 * 256 + 60 =
    // 21564.
    EXPECT_EQ (bank.getEntryWord (2, 0), 'T' * 256 + '<');
    EXPECT_EQ (bank.getCategory (2), 0);
    // Offsets that leave the block, at either end, read as 0.
    EXPECT_EQ (bank.getEntryByte (1, 1 << 30), 0);
    EXPECT_EQ (bank.getEntryByte (1, -1000), 0);
}

TEST (ObjBank, NamesDropNulAndHighBytesAndKeepBlanks)
{
    std::string p = BankBuilder::payload ("", 40);
    const char raw[20] = { 'A', 0, 'b', (char) 0x80, (char) 0xFF, ' ', 'c', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 'z' };
    // The length is given because the 0 in second place would end a C string. Of these 20 bytes
    // the 0, 0x80 and 0xFF are dropped, so the name comes back with 17 characters: blanks stay,
    // and nothing is padded to make up for the loss.
    p.replace (0, 20, raw, 20);
    const auto bank = index (133, BankBuilder::keyMaps().upTo (2).with (1, p), 1);
    EXPECT_EQ (bank.getEntryName (1), "Ab c            z");
}

TEST (ObjBank, BuildIdListByMode)
{
    auto builder = BankBuilder::programs().upTo (4098);
    auto program = [] (int category) { std::string p = BankBuilder::payload ("P", 40); p[30] = (char) category; return p; };
    builder.with (1, program (3)).with (2, program (4)).with (5, program (3)).with (4095, program (1))
        .with (4096, program (3)).with (4098, program (2));
    // Highest number 4098, hence number limit 4099. The builder has no tag for 4099, so 4098 has
    // no end.
    const auto bank = index (138, builder, 4098);

    struct Case { int mode, value; std::vector<int> expected; };
    std::vector<int> all, user;
    for (int n = 1; n <= 4099; ++n) all.push_back (n);
    for (int n = 4096; n <= 4099; ++n) user.push_back (n);
    // Mode 0 gives the numbers from 1 to the limit, existing or not. Mode 1 gives existing numbers
    // below 4096 for 0, existing ones from 4096 for 1, and for 100 the whole user range. Mode 2
    // selects by category and mode 4 takes what exists. Other modes and values give an empty list.
    // Category 2 finds nothing, since its only program is 4098.
    const Case cases[] = {
        { 0, 0, all },
        { 1, 0, { 1, 2, 5, 4095 } },
        { 1, 1, { 4096 } }, // 4098 is the last indexed number and has no end: it never exists
        { 1, 100, user },
        { 2, 3, { 1, 5, 4096 } },
        { 2, 2, {} },
        { 4, 0, { 1, 2, 5, 4095, 4096 } },
        { 3, 0, {} }, { 5, 0, {} }, { 9, 0, {} }, { 1, 7, {} },
    };
    for (const auto& c : cases)
    {
        const auto ids = bank.buildIdList (c.mode, c.value);
        EXPECT_EQ (std::vector<int> (ids.begin(), ids.end()), c.expected) << c.mode << "/" << c.value;
    }
    // Mode 2 does not ask whether an entry exists. It runs from 0 to 4098, while mode 0 runs from
    // 1 to 4099.
    const auto zeros = bank.buildIdList (2, 0);
    EXPECT_EQ (zeros.getFirst(), 0) << "number 0 and absent entries read category 0";
    EXPECT_EQ (zeros.getLast(), 4098);
}

TEST (ObjBank, UnknownTypesStayEmpty)
{
    ObjBank bank;
    // 151 is not a type the bank knows, so it does not even keep the block, although the bytes are
    // a proper program bank.
    bank.indexBank (151, BankBuilder::programs().upTo (3).with (1, BankBuilder::payload ("P", 50)).block(), 2);
    EXPECT_TRUE (bank.getData().isEmpty());
    EXPECT_FALSE (bank.exists (1));
    EXPECT_FALSE (bank.replaceEntry (1, juce::MemoryBlock (30)));

    ObjBank never;
    EXPECT_FALSE (never.exists (1));
    EXPECT_FALSE (never.replaceEntry (1, juce::MemoryBlock (30)));
    EXPECT_TRUE (never.buildIdList (4, 0).isEmpty());
}

TEST (ObjBank, NameTables)
{
    struct Case { juce::String actual, expected; };
    // A category outside its table comes back as its number in text, as with 12, -3 and 21. The FX
    // categories 18 to 20 are still inside the table and have an empty name. A sub-category
    // without a name gives an empty text, not a number.
    const Case cases[] = {
        { programCategoryName (0), "-----------" }, { programCategoryName (5), "STRINGS/PAD" },
        { programCategoryName (11), "FM" }, { programCategoryName (12), "12" }, { programCategoryName (-3), "-3" },
        { programSubCategoryName (2, 3), "Wurly" }, { programSubCategoryName (4, 4), "Pipe" },
        { programSubCategoryName (9, 2), "Perc" }, { programSubCategoryName (5, 3), "" }, { programSubCategoryName (7, 1), "" },
        { fxCategoryName (0), "------" }, { fxCategoryName (1), "Reverb" }, { fxCategoryName (17), "EQ" },
        { fxCategoryName (18), "" }, { fxCategoryName (19), "" }, { fxCategoryName (20), "" },
        { fxCategoryName (21), "21" }, { fxCategoryName (-1), "-1" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.actual, c.expected);
}

TEST (ObjBank, ArpModeText)
{
    // Byte 61 is the mode and byte 71 the step count, which is signed: -3 comes back as -3 and not
    // as 253.
    auto arp = [] (int mode, int steps) {
        std::string p = BankBuilder::payload ("Arp", 80);
        p[61] = (char) mode;
        p[71] = (char) steps;
        return p;
    };
    const auto bank = index (168, BankBuilder::arps().upTo (5).with (1, arp (0, 0)).with (2, arp (1, 16))
                                       .with (3, arp (1, -3)).with (4, arp (2, 0)), 4);
    EXPECT_EQ (arpModeText (bank, 1), "CLASSIC");
    EXPECT_EQ (arpModeText (bank, 2), "STEP. SEQ: 16");
    EXPECT_EQ (arpModeText (bank, 3), "STEP. SEQ: -3");
    EXPECT_EQ (arpModeText (bank, 4), "");
    // Entry 5 is the number limit and does not exist. Absent bytes read as 0, which is also the
    // mode shown as CLASSIC, so the text must not come from the byte alone.
    EXPECT_EQ (arpModeText (bank, 5), "");
}

TEST (ObjBank, CopyBlockHelpers)
{
    const juce::MemoryBlock source ("abcdef", 6);
    juce::MemoryBlock destination ("xy", 2);
    // Replaces what the destination held, length included.
    copyBlock (destination, source);
    EXPECT_EQ (rawOf (destination), "abcdef");
    EXPECT_EQ (rawOf (copyBlockRange (source, 2, 3)), "cde");
    EXPECT_TRUE (copyBlockRange ({}, 0, 1).isEmpty());
    // 4 + 3 is one past the 6 bytes. Such a range gives nothing at all, not the two bytes that are
    // there.
    EXPECT_TRUE (copyBlockRange (source, 4, 3).isEmpty());
    EXPECT_TRUE (copyBlockRange (source, -1, 2).isEmpty());
}

// Once a tag is missing the rest of the block is looked up by number; the offsets must be
// those of the plain search: number by number, each from where the last one was found.
TEST (ObjBank, IndexingWithMissingOrStrayTagsMatchesTheSequentialSearch)
{
    auto startTag = [] (const std::string& prefix, const std::string& digits) { return prefix + digits; };
    // The model for the expected offsets. A number that is not found leaves the position alone;
    // one that is found moves it behind its tag, so tags further back are never seen again. For 1,
    // 3, 2, 4 it finds 1, then 2 in third place, misses 3, which now lies behind it, and finds 4.
    auto sequential = [] (const std::string& block, const std::string& prefix, int highest, int headerSkip) {
        // Two more than highest, as index 0 is not used and the tag after the last number is
        // looked up too.
        std::vector<int> offsets ((size_t) highest + 2, 0);
        size_t from = 0;
        for (int n = 1; n <= highest + 1; ++n)
        {
            const auto at = block.find (prefix + BankBuilder::digits (n), from);
            if (at == std::string::npos)
                continue;
            offsets[(size_t) n] = (int) at + headerSkip;
            from = at + (size_t) headerSkip;
        }
        return offsets;
    };

    struct Case { const char* what; int type; std::string prefix; std::vector<std::string> tags; };
    const std::string keyMap = "KeyM*Dat*>", program = "Prog*Dat*>";
    const Case cases[] = {
        { "one number missing", 133, keyMap, { "0001", "0002", "0004", "0005" } },
        { "out of order", 133, keyMap, { "0001", "0003", "0002", "0004" } },
        { "a number again after its successor", 133, keyMap, { "0001", "0002", "0003", "0002", "0004" } },
        { "far apart", 133, keyMap, { "0001", "0040" } },
        { "only a late one", 133, keyMap, { "0039" } },
        { "digits that are not digits", 133, keyMap, { "0001", "00a2", "0002", "0003" } },
        { "a tag cut at the end", 133, keyMap, { "0001", "0003", "00" } },
        { "programs, with their longer head", 138, program, { "0001", "0003", "0002", "0003", "0004" } },
    };
    for (const auto& c : cases)
    {
        std::string block = c.prefix.substr (0, 5) + "Bank>";
        // The 30 filler bytes are more than the longer program head needs, so a search that goes
        // on behind one tag cannot jump over the next.
        for (const auto& t : c.tags)
            block += std::string (30, 'x') + startTag (c.prefix, t);
        // A key map offset lies 14 bytes behind the start of its tag, the 10 of the prefix and 4
        // digits. Programs have 10 more bytes of head.
        const int headerSkip = c.type == 138 ? 24 : 14;
        // Far more numbers than there are tags, so each case goes on past its first missing one.
        const int highest = 40;
        ObjBank bank;
        bank.indexBank (c.type, block.data(), block.size(), highest);
        const auto expected = sequential (block, c.prefix, highest, headerSkip);
        for (int n = 1; n <= highest + 1; ++n)
            EXPECT_EQ (bank.offsetOf (n), expected[(size_t) n]) << c.what << ", number " << n;
    }
}

TEST (ObjBank, InPlaceReadsTheOutsideBytesAndCopiesThemOnlyForAnEdit)
{
    // Every edit on a bank indexed in place gives what it gives on a bank of its own copy,
    // and the outside bytes never change.
    auto builder = BankBuilder::fxChains().upTo (5);
    for (int n = 1; n <= 5; ++n)
        builder.with (n, BankBuilder::payload ("Chain " + std::to_string (n), 434, n));
    const auto outside = builder.block();
    const auto original = rawOf (outside);
    const auto replacement = BankBuilder::payload ("New", 300, 7);
    // The first edit does nothing and compares plain reading. The third stores 414 bytes, the
    // visible size of a 434-byte chain, so no later entry has to move. Its payload is a temporary
    // that lives until the call has returned, which is as long as the pointer is needed.
    const std::function<void (ObjBank&)> edits[] = {
        [] (ObjBank&) {},
        [&] (ObjBank& b) { b.replaceEntry (2, replacement.data(), replacement.size()); },
        [&] (ObjBank& b) { b.replaceEntry (3, BankBuilder::payload ("Same", 414, 3).data(), 414); },
        [] (ObjBank& b) { b.removeEntryData (4); },
        [&] (ObjBank& b) {
            b.storeEntry (1, juce::MemoryBlock (replacement.data(), 20), juce::MemoryBlock (replacement.data() + 20, 280));
        },
    };
    for (size_t e = 0; e < std::size (edits); ++e)
    {
        SCOPED_TRACE ("edit " + std::to_string (e));
        // New banks for each edit, so the edits do not add up.
        ObjBank inPlace, copied;
        inPlace.indexBankInPlace (156, outside.getData(), outside.getSize(), 4);
        copied.indexBank (156, outside, 4);
        // The same pointer as outside means that no copy was made. This has to be asked before the
        // edit, since an edit moves the bank to bytes of its own.
        EXPECT_EQ (inPlace.getBytes(), static_cast<const char*> (outside.getData())) << "indexing copies nothing";
        edits[e] (inPlace);
        edits[e] (copied);
        EXPECT_EQ (rawOf (inPlace.getData()), rawOf (copied.getData()));
        // 0, the number limit 5 and 6 beyond it are included, so the two banks also have to agree
        // on what is absent.
        for (int n = 0; n <= 6; ++n)
        {
            EXPECT_EQ (inPlace.getEntrySize (n), copied.getEntrySize (n)) << n;
            EXPECT_EQ (inPlace.getEntryName (n), copied.getEntryName (n)) << n;
            EXPECT_EQ (rawOf (inPlace.copyEntry (n)), rawOf (copied.copyEntry (n))) << n;
        }
        EXPECT_EQ (rawOf (outside), original);
    }
    ObjBank none;
    // A null pointer with size 0 is accepted and gives an empty bank.
    none.indexBankInPlace (156, nullptr, 0, 4);
    EXPECT_TRUE (none.getData().isEmpty());
    EXPECT_FALSE (none.exists (1));
}
