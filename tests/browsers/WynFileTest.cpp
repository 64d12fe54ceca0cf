/*
 * Checks WynFile from two sides: as the codec of a library block and as the scrolling list that
 * shows its entries. A block is a ten-byte count followed by each entry as a ten-byte length and
 * its bytes; an entry from makeLibraryItem is 300 bytes of name area followed by its state. The
 * codec tests build blocks with the helpers below and compare bytes, the saving tests go through
 * real files and scripted choosers, and the ListFixture tests call the mouse handlers and the
 * timer directly. Tests that need files share one scratch folder and write there what they later
 * read.
 */
#include "browsers/WynFile.h"
#include "kit/ControlProbes.h"
#include "kit/SyntheticMouse.h"
#include "link/PlugBank.h"
#include "link/ProgramFolder.h"
#include "support/Bytes.h"
#include "support/MessageLoop.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Copies the bytes, so the block stays valid after a temporary `b` is gone.
juce::MemoryBlock blockOf (const Bytes& b) { return { b.data(), b.size() }; }

// Spells a number as ten base-128 digits, lowest first, with zeros for those not given: { 0x75,
// 0x04 } is 117 + 4 * 128 = 629. Digits are stored as given, so a test can also pass ones of 128
// or more that form no valid number. The list must hold at most ten, the size of the buffer.
Bytes number10 (std::initializer_list<int> digits)
{
    Bytes b (10, 0);
    size_t i = 0;
    for (int d : digits)
        b[i++] = (juce::uint8) d;
    return b;
}

/** An entry of `size` bytes whose bytes count up from `seed`. */
juce::MemoryBlock patternItem (size_t size, int seed)
{
    juce::MemoryBlock b (size);
    // The count wraps at 256, so longer entries repeat themselves; different seeds keep the
    // entries of one block apart.
    for (size_t i = 0; i < size; ++i)
        b[i] = (char) (juce::uint8) (seed + (int) i);
    return b;
}

/** A library block of the given entries, built by hand (not by the writer under test). */
Bytes libraryOf (const std::vector<juce::MemoryBlock>& items)
{
    // The ten-byte numbers come from writeNumber10, which Number10RoundTrips holds against literal
    // digits. The order of count, lengths and bytes is set here.
    Bytes all = bytesOf (WynFile::writeNumber10 ((int) items.size()));
    for (auto& item : items)
        all = join ({ all, bytesOf (WynFile::writeNumber10 ((int) item.getSize())), bytesOf (item) });
    return all;
}

// Creates the folder but not the file, so a name that no test writes stands for a missing file.
// Nothing here empties the folder between tests, so a test has to write the content it relies on.
juce::File scratchFile (const juce::String& name)
{
    auto dir = ProgramFolder::getAppDataDirectory().getChildFile ("wynfile-test");
    dir.createDirectory();
    return dir.getChildFile (name);
}

// Returns void because ASSERT_TRUE needs that. A failure ends this helper and marks the test as
// failed, but the calling test goes on.
void writeBytes (const juce::File& f, const Bytes& b)
{
    ASSERT_TRUE (f.replaceWithData (b.data(), b.size()));
}

/** A list laid out as the library page lays it out: 17 rows of 34 pixels. */
struct ListFixture : testing::Test
{
    WynFile list { scratchFile ("default.vx9ltarrlib") };
    // 17 * 34 is 578 pixels; with more than 17 entries the list needs its scroll bar.
    ListFixture() { list.setListBounds (17 * 34); }

    // Entries get a name and no state, which is enough for the view. The rebuild leaves the list
    // at the top with no row selected.
    void fill (int entries)
    {
        for (int i = 0; i < entries; ++i)
            list.addItem ("Entry " + juce::String (i + 1), {});
        list.rebuildRows();
    }
    void press (float x, float y, bool right = false) { list.mouseDown (mouseAt (list, x, y, right)); }
    void release (float x, float y) { list.mouseUp (mouseAt (list, x, y)); }
    void drag (float x, float y) { list.mouseDrag (mouseAt (list, x, y)); }
    // Takes the events out of the queue, so a second call returns just what was posted since. The
    // kinds stay in queue order; the rest of each event is dropped.
    std::vector<int> kinds()
    {
        std::vector<int> k;
        for (auto e : list.takePendingEvents())
            k.push_back (ControlEvents::kindOf (e));
        return k;
    }
};
} // namespace

// Each value is written, compared with its literal digits and read back, both at the start of a
// block and at offset 3 inside one. 16384 = 128 * 128 is the first value to need a third digit;
// 0x7FFFFFFF fills four digits with 127, which makes 2^28 - 1, and adds 7 * 2^28 in the fifth.
TEST (WynFileCodec, Number10RoundTrips)
{
    struct Case
    {
        int value;
        Bytes bytes;
    };
    const Case cases[] = {
        { 0, number10 ({}) },
        { 1, number10 ({ 1 }) },
        { 127, number10 ({ 127 }) },
        { 128, number10 ({ 0, 1 }) },
        { 629, number10 ({ 0x75, 0x04 }) },
        { 16384, number10 ({ 0, 0, 1 }) },
        { 0x7FFFFFFF, number10 ({ 127, 127, 127, 127, 7 }) },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.value);
        EXPECT_EQ (bytesOf (WynFile::writeNumber10 (c.value)), c.bytes);
        EXPECT_EQ (WynFile::readNumber10 (blockOf (c.bytes), 0), c.value);
        // Read from inside a longer block, at an offset.
        EXPECT_EQ (WynFile::readNumber10 (blockOf (join ({ Bytes (3, 9), c.bytes })), 3), c.value);
    }
    // Not a number: a digit of 128 or more, a value past 2^31 - 1, ten bytes past the end.
    EXPECT_EQ (WynFile::readNumber10 (blockOf (number10 ({ 0x80 })), 0), -1);
    // The low digits alone would read as 1, so the reader has to check all ten digits and cannot
    // stop at the first zero.
    EXPECT_EQ (WynFile::readNumber10 (blockOf (number10 ({ 1, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF })), 0), -1);
    // A 1 in the eighth digit is worth 128^7 = 2^49.
    EXPECT_EQ (WynFile::readNumber10 (blockOf (number10 ({ 0, 0, 0, 0, 0, 0, 0, 1 })), 0), -1);
    EXPECT_EQ (WynFile::readNumber10 (blockOf (number10 ({ 0, 0, 0, 0, 16 })), 0), -1) << "2^32";
    // 8 * 128^4 = 2^31, one more than the largest value accepted above.
    EXPECT_EQ (WynFile::readNumber10 (blockOf (number10 ({ 0, 0, 0, 0, 8 })), 0), -1) << "2^31";
    EXPECT_EQ (WynFile::readNumber10 (blockOf (number10 ({ 5, 0, 0, 0, 0, 0, 0, 0, 0, 0x80 })), 0), -1) << "a high bit in the last digit";
    // Counted from 0, digit 5 is worth 128^5 = 2^35 and later ones more, so a mere 1 there is out
    // of range although the digit itself is valid.
    for (size_t digit = 5; digit < 10; ++digit)
    {
        Bytes high (10, 0);
        high[digit] = 1;
        EXPECT_EQ (WynFile::readNumber10 (blockOf (high), 0), -1) << "digit " << digit << ", past 2^31 - 1";
    }
    // Here the high bit is the reason to refuse, even in low places where the sum would still fit:
    // 0x80 in digit 0 would add up to just 128.
    for (size_t digit = 0; digit < 10; ++digit)
    {
        Bytes topBit (10, 0);
        topBit[digit] = 0x80;
        EXPECT_EQ (WynFile::readNumber10 (blockOf (topBit), 0), -1) << "a high bit in digit " << digit;
    }
    // One byte short of a number; the next line asks for ten bytes at offset 3 of 12, where 9 are
    // left.
    EXPECT_EQ (WynFile::readNumber10 (blockOf (Bytes (9, 0)), 0), -1);
    EXPECT_EQ (WynFile::readNumber10 (blockOf (Bytes (12, 0)), 3), -1);
    // This offset lies near the top of size_t, where offset + 10 wraps round to 5 and would seem
    // to fall inside the 12 bytes.
    EXPECT_EQ (WynFile::readNumber10 (blockOf (Bytes (12, 0)), (size_t) -5), -1);
}

// The offsets used here follow from the layout: the count takes bytes 0-9, the first length 10-19
// and its 629 bytes end before 649. The empty entry is just its length at 649-658, and the third
// entry has its length at 659 and its 120 bytes at 669-788. The last length, 16389, needs three
// digits: 5, 0, 1.
TEST (WynFileCodec, EntriesRoundTripInPlaceWithEmptyAndShortOnes)
{
    WynFile list { scratchFile ("unused") };
    const std::vector<juce::MemoryBlock> items = { patternItem (629, 1), {}, patternItem (120, 7), patternItem (16384 + 5, 3) };
    const auto block = libraryOf (items);
    ASSERT_TRUE (list.readLibrary (blockOf (block)));
    ASSERT_EQ (list.getNumItems(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ (bytesOf (list.getItem (i)), bytesOf (items[(size_t) i])) << i;
    EXPECT_EQ (bytesOf (list.writeLibrary()), block) << "written back byte for byte";
    EXPECT_EQ (slice (block, 20 + 629, 30 + 629), number10 ({})) << "a 0-byte entry is the length 0 and no bytes";

    // Each entry read from its own length's offset.
    EXPECT_EQ (bytesOf (WynFile::readLibraryItem (blockOf (block), 10)), bytesOf (items[0]));
    EXPECT_EQ (bytesOf (WynFile::readLibraryItem (blockOf (block), 20 + 629 + 10)), bytesOf (items[2]));
    // Five bytes before the end there is no room for a length, and the result is an empty block. A
    // 0-byte entry is empty as well, so callers cannot tell the two apart by the result alone.
    EXPECT_TRUE (WynFile::readLibraryItem (blockOf (block), block.size() - 5).isEmpty());
    EXPECT_EQ (bytesOf (WynFile::writeLibraryItem (items[2])), slice (block, 20 + 629 + 10, 20 + 629 + 20 + 120));

    // The short entry has no name and no state.
    EXPECT_EQ (WynFile::getItemName (list.getItem (2)), "");
    EXPECT_TRUE (WynFile::arrangementBlob (list.getItem (2)).isEmpty());
    EXPECT_TRUE (list.writeLibrary().getSize() > 0);
    // An empty list gives no bytes at all rather than a count of 0, which the reader refuses.
    WynFile empty { scratchFile ("unused") };
    EXPECT_TRUE (empty.writeLibrary().isEmpty());
}

// The size adds up as 10 + 3 * (10 + 629) = 1927, and each entry as a 300-byte name area plus 329
// bytes of state.
TEST (WynFileCodec, BuiltInLibraryHoldsThreeEntriesOfAnotherInstrument)
{
    const auto& block = WynFile::builtInLibrary();
    ASSERT_EQ (block.getSize(), 1927u);
    const auto bytes = bytesOf (block);
    EXPECT_EQ (slice (bytes, 0, 10), number10 ({ 3 }));
    EXPECT_EQ (slice (bytes, 10, 20), number10 ({ 0x75, 0x04 }));

    WynFile list { scratchFile ("unused") };
    list.loadDefaultLibrary();
    ASSERT_EQ (list.getNumItems(), 3);
    const char* names[] = { "EDM", "Hip Hop", "Rock" };
    // The default bank is the reference for the values: bytes 24 to 299 of record i must equal the
    // 276 bytes that follow the 53-byte head of state i, which is 29 characters of text and 24
    // dashes.
    PlugBank bank;
    bank.loadDefaultBank();
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE (i);
        const auto& item = list.getItem (i);
        EXPECT_EQ (item.getSize(), 629u);
        EXPECT_EQ (WynFile::getItemName (item), names[i]);
        const auto state = bytesOf (WynFile::arrangementBlob (item));
        ASSERT_EQ (state.size(), 329u);
        EXPECT_EQ (juce::String ((const char*) state.data(), 29), "T8100PluginSettingsVersion100");
        EXPECT_EQ (slice (state, 29, 53), Bytes (24, '-'));
        EXPECT_EQ (slice (state, 53, 329), slice (bytesOf (bank.getRecord (i)), 24, 300)) << "the default bank's values";
        EXPECT_TRUE (PlugBank::readArrangementState (state.data(), state.size()).isEmpty()) << "not this instrument's";
    }
    // Loading sets the row count by itself, without a call to rebuildRows, and leaves the list
    // clean.
    EXPECT_EQ (list.rows, 3);
    EXPECT_FALSE (list.dirty);
}

// Each candidate is loaded over a dirty list of two entries with the second one selected, so a
// refused file must leave entries, flag, row count and selection alone. The accepted block also
// holds two entries; the cleared flag, the lost selection and the 40-byte pattern in entry 1 tell
// it apart.
TEST (WynFileCodec, BlocksThatAreNotLibrariesAreNotRead)
{
    const auto valid = libraryOf ({ patternItem (629, 1), patternItem (40, 2) });
    auto pastEnd = libraryOf ({ patternItem (30, 1) });
    pastEnd[10] = 31; // one byte more than the block holds

    struct Case
    {
        const char* what;
        Bytes block;
        bool read;
        int entries;
        bool dirty;
    };
    // Digit 32 in the sixth place is 32 * 128^5 = 2^40. A count of 4 needs at least four lengths,
    // 40 bytes, but only 30 follow it, and a count of 3 over two entries runs out of bytes at the
    // third length. Bytes left over after the last counted entry are no reason to refuse a block.
    const Case cases[] = {
        { "0 bytes", {}, false, 2, true },
        { "10 bytes", number10 ({ 1 }), false, 2, true },
        { "11 bytes", join ({ number10 ({ 1 }), Bytes (1, 0) }), false, 2, true },
        { "a count of 0", join ({ number10 ({}), number10 ({ 5 }), Bytes (5, 1) }), false, 2, true },
        { "a count of 2^40 in 40 bytes", join ({ number10 ({ 0, 0, 0, 0, 0, 32 }), Bytes (30, 0) }), false, 2, true },
        { "a count of 4 in 40 bytes", join ({ number10 ({ 4 }), Bytes (30, 0) }), false, 2, true },
        { "a length one byte past the end", pastEnd, false, 2, true },
        { "a digit of 0x80", join ({ number10 ({ 0x80 }), number10 ({ 1 }), Bytes (1, 1) }), false, 2, true },
        { "a valid library and 5 stray bytes", join ({ valid, Bytes (5, 0xEE) }), true, 2, false },
        { "a count of 3 with two entries", join ({ number10 ({ 3 }), slice (valid, 10, valid.size()) }), false, 2, true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto file = scratchFile ("candidate.vx9ltarrlib");
        writeBytes (file, c.block);
        WynFile list { scratchFile ("unused") };
        list.addItem ("Kept one", patternItem (10, 0));
        list.addItem ("Kept two", patternItem (10, 0));
        list.selectRow (1);
        EXPECT_EQ (list.loadLibraryFile (file), c.read);
        EXPECT_EQ (list.getNumItems(), c.entries);
        EXPECT_EQ (list.dirty, c.dirty);
        EXPECT_EQ (list.rows, c.entries);
        EXPECT_EQ (list.getSelectedItem(), c.read ? -1 : 1) << "a rejected file leaves the selection too";
        if (c.read)
        {
            EXPECT_EQ (bytesOf (list.getItem (1)), bytesOf (patternItem (40, 2)));
        }
        else
        {
            EXPECT_EQ (WynFile::getItemName (list.getItem (0)), "Kept one");
        }
        EXPECT_EQ (bytesOfFile (file), c.block) << "reading changes no file";
    }
    WynFile list { scratchFile ("unused") };
    EXPECT_FALSE (list.loadLibraryFile (scratchFile ("missing.vx9ltarrlib")));
}

TEST (WynFileCodec, Names)
{
    struct Case
    {
        const char* what;
        juce::String name;
        juce::String read;
    };
    // 150 times "ab" is 300 characters, of which the first 256 are kept. The accented letter is
    // one character and leaves one '?', not one for each of its two UTF-8 bytes. A tab is 9 and so
    // falls below 14.
    const Case cases[] = {
        { "300 characters keep 256", juce::String::repeatedString ("ab", 150), juce::String::repeatedString ("ab", 128) },
        { "trailing blanks are trimmed", "Live Set   ", "Live Set" },
        { "a character outside 14-127 is stored as '?'", juce::String (juce::CharPointer_UTF8 ("Caf\xc3\xa9")), "Caf?" },
        { "a control character too", "A\tB", "A?B" },
        { "an empty name", "", "" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // The 300-byte name area and 329 bytes of state make 629. The name may fill the first 256
        // bytes of that area; the other 44 stay zero.
        const auto item = WynFile::makeLibraryItem (c.name, patternItem (329, 5));
        ASSERT_EQ (item.getSize(), 629u);
        EXPECT_EQ (WynFile::getItemName (item), c.read);
        const auto bytes = bytesOf (item);
        EXPECT_EQ (slice (bytes, 256, 300), Bytes (44, 0)) << "reserved and spare bytes";
        EXPECT_EQ (bytesOf (WynFile::arrangementBlob (item)), bytesOf (patternItem (329, 5)));

        // Starts from a 33-character name, longer than most of the cases, so any rest of it that
        // renameItem failed to clear would show up in the name read back.
        auto renamed = WynFile::makeLibraryItem ("Something much longer than before", patternItem (329, 5));
        WynFile::renameItem (renamed, c.name);
        EXPECT_EQ (WynFile::getItemName (renamed), c.read);
        EXPECT_EQ (slice (bytesOf (renamed), 256, 629), slice (bytes, 256, 629)) << "bytes 256 and on untouched";
    }

    // The reader skips bytes outside 14-127 without ending the name there.
    Bytes raw (300, 0);
    // 0x0D is 13, just below the range, and 0x80 just above it; both drop out, as do the zeros and
    // 0xFF. The blank survives because the 'Z' in byte 255, the last byte of the name, comes after
    // it, so it is not a trailing one.
    const Bytes name { 'A', 0x0D, 'B', 0x80, 'C', 0x00, 'D', 0xFF, ' ' };
    std::copy (name.begin(), name.end(), raw.begin());
    raw[255] = 'Z';
    raw[256] = 'X'; // past the name's bytes
    EXPECT_EQ (WynFile::getItemName (blockOf (raw)), "ABCD Z");

    // Entries under 300 bytes are not renamed.
    auto shortItem = patternItem (299, 1);
    // 299 bytes is one below the limit. The entry must keep its size and its bytes, with no part
    // of the name written.
    WynFile::renameItem (shortItem, "New");
    EXPECT_EQ (bytesOf (shortItem), bytesOf (patternItem (299, 1)));
}

// Each operation runs on a freshly loaded built-in library. Cases that should clear the flag start
// dirty and those that should set it start clean, so an operation that did not touch the flag
// would fail them.
TEST (WynFileCodec, DirtyRules)
{
    const auto validFile = scratchFile ("valid.vx9ltarrlib");
    writeBytes (validFile, libraryOf ({ patternItem (629, 1) }));
    const auto badFile = scratchFile ("bad.vx9ltarrlib");
    // Ten bytes hold the count of 1 and nothing of the entry it announces.
    writeBytes (badFile, number10 ({ 1 }));
    const auto target = scratchFile ("target.vx9ltarrlib");

    using Op = std::function<void (WynFile&)>;
    struct Case
    {
        const char* what;
        bool startDirty;
        Op op;
        bool dirty;
    };
    // A refused or missing file leaves the flag because the entries stay, and saving an emptied
    // list leaves it because nothing is written. Deleting does nothing right after a load, which
    // selects no row. renameItem is given the entry and not the list, so its caller has to set the
    // flag.
    const Case cases[] = {
        { "add", false, [] (WynFile& l) { l.addItem ("x", {}); }, true },
        { "clear", false, [] (WynFile& l) { l.clearItems(); }, true },
        { "delete the selected", false, [] (WynFile& l) { l.selectRow (0); l.deleteSelectedItem(); }, true },
        { "delete with nothing selected", false, [] (WynFile& l) { l.deleteSelectedItem(); }, false },
        { "load the built-in library", true, [] (WynFile& l) { l.loadDefaultLibrary(); }, false },
        { "load a library file", true, [&] (WynFile& l) { l.loadLibraryFile (validFile); }, false },
        { "load a file that is not a library", true, [&] (WynFile& l) { l.loadLibraryFile (badFile); }, true },
        { "load a missing file", true, [&] (WynFile& l) { l.loadLibraryFile (scratchFile ("none")); }, true },
        { "save", true, [&] (WynFile& l) { l.saveLibrary (target); }, false },
        { "save an emptied list", true, [&] (WynFile& l) { l.clearItems(); l.saveLibrary (target); }, true },
        { "rename (the page sets the flag)", false, [] (WynFile& l) { WynFile::renameItem (l.getItem (0), "y"); }, false },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        WynFile list { scratchFile ("unused") };
        list.loadDefaultLibrary();
        // loadDefaultLibrary leaves the list clean, so a dirty start needs a change made after it.
        if (c.startDirty)
            list.addItem ("made dirty", {});
        ASSERT_EQ (list.dirty, c.startDirty);
        c.op (list);
        EXPECT_EQ (list.dirty, c.dirty);
    }
}

TEST (WynFileSaving, EmptyListLeavesTheFileAndAWrittenOneReadsBack)
{
    const auto file = scratchFile ("kept.vx9ltarrlib");
    const Bytes old = libraryOf ({ patternItem (700, 4) });
    writeBytes (file, old);
    WynFile list { file };
    // With nothing to write the call still returns true. The return value therefore does not show
    // whether the file was written, and the bytes on disk have to be compared.
    EXPECT_TRUE (list.saveLibrary (file));
    EXPECT_EQ (bytesOfFile (file), old) << "an empty list is not written";

    list.addItem ("One", patternItem (329, 1));
    list.addItem ("Two", patternItem (329, 2));
    list.clearItems();
    EXPECT_TRUE (list.saveLibrary (file));
    EXPECT_EQ (bytesOfFile (file), old) << "nor an emptied one";

    list.addItem ("One", patternItem (329, 1));
    // An entry without state still gets its full name area, which is why it reads back as 300
    // bytes below.
    list.addItem ("Two", {});
    EXPECT_TRUE (list.saveLibrary (file));
    EXPECT_FALSE (list.dirty);
    // A second list reads the file, so the checks do not rest on what the first one holds in
    // memory.
    WynFile again { file };
    ASSERT_TRUE (again.loadLibraryFile (file));
    ASSERT_EQ (again.getNumItems(), 2);
    EXPECT_EQ (WynFile::getItemName (again.getItem (0)), "One");
    EXPECT_EQ (again.getItem (1).getSize(), 300u);
    EXPECT_EQ (bytesOf (WynFile::arrangementBlob (again.getItem (0))), bytesOf (patternItem (329, 1)));
    EXPECT_EQ (bytesOfFile (file), bytesOf (list.writeLibrary()));
}

// One list with one unsaved entry goes through both halves. A failed save must keep its flag set,
// so the second half can start from the same state.
TEST (WynFileSaving, AFailedSaveKeepsTheOldFileAndTheFlag)
{
    // A folder that cannot be made: a file stands where it should be.
    const auto blocker = scratchFile ("blocker");
    ASSERT_TRUE (blocker.replaceWithText ("a file"));
    WynFile list { blocker.getChildFile ("Lib.vx9ltarrlib") };
    list.addItem ("One", patternItem (329, 1));
    EXPECT_FALSE (list.saveLibrary (blocker.getChildFile ("Lib.vx9ltarrlib")));
    EXPECT_TRUE (list.dirty);
    EXPECT_EQ (blocker.loadFileAsString(), "a file");

    // A read-only folder keeps the file that is there (where this user cannot write past it).
    auto dir = scratchFile ("readonly");
    dir.createDirectory();
    const auto file = dir.getChildFile ("Lib.vx9ltarrlib");
    const Bytes old = libraryOf ({ patternItem (629, 9) });
    writeBytes (file, old);
    ASSERT_TRUE (dir.setReadOnly (true));
    // Some users, such as an administrator, can write into a read-only folder. Creating a probe
    // file finds that out, and the checks are skipped then because the save could succeed.
    const auto probe = dir.getChildFile ("probe");
    const bool userWritesAnyway = probe.create().wasOk();
    probe.deleteFile();
    if (! userWritesAnyway)
    {
        EXPECT_FALSE (list.saveLibrary (file));
        EXPECT_TRUE (list.dirty);
        EXPECT_EQ (bytesOfFile (file), old);
    }
    // Makes the folder writable again, since the next run has to write its file here. The checks
    // between are EXPECTs, so this line is reached even when they fail.
    dir.setReadOnly (false);
}

/** What a chooser of the list gave once answered (the scripted dialogs answer at once). */
static WynFile::ChoiceResult libraryChoice (WynFile& list, bool load)
{
    auto result = WynFile::ChoiceResult::failed;
    bool answered = false;
    // The callback refers to locals and so has to run before this function returns. `result`
    // starts as failed; `answered` tells a reported failure from a chooser that did not call back.
    auto done = [&] (WynFile::ChoiceResult r) { result = r; answered = true; };
    if (load)
        list.chooseAndLoadLibrary (done);
    else
        list.chooseAndSaveLibrary (done);
    EXPECT_TRUE (answered);
    return result;
}

// A cancelled load, a save, a good load and a refused load follow each other on one list, so each
// step starts from what the one before left. getLibraryFile moves with a successful load, while
// getChosenFile gives the picked file even when loading it failed.
TEST (WynFileSaving, ChoosersUseTheirKindsAndOnlyLoadMovesTheListsFile)
{
    ScopedScriptedDialogs scripted;
    auto& dialogs = scripted.dialogs;
    const auto defaultFile = scratchFile ("default.vx9ltarrlib");
    WynFile list { defaultFile };
    list.loadDefaultLibrary();

    dialogs.answer = false;
    EXPECT_EQ (libraryChoice (list, true), WynFile::ChoiceResult::cancelled);
    EXPECT_EQ (dialogs.title, "Load Arrangements");
    EXPECT_EQ (dialogs.patterns, "*.vx9ltarrlib");
    EXPECT_EQ (list.getNumItems(), 3);

    dialogs.answer = true;
    dialogs.pick = scratchFile ("saved.vx9ltarrlib");
    EXPECT_EQ (libraryChoice (list, false), WynFile::ChoiceResult::done);
    EXPECT_EQ (dialogs.title, "Save Arrangements");
    EXPECT_EQ (dialogs.start.getFileName(), "Untitled");
    EXPECT_EQ (bytesOfFile (dialogs.pick), bytesOf (WynFile::builtInLibrary()));
    EXPECT_EQ (list.getLibraryFile(), defaultFile) << "saving elsewhere keeps the list's file";

    const auto other = scratchFile ("other.vx9ltarrlib");
    writeBytes (other, libraryOf ({ WynFile::makeLibraryItem ("Other", {}) }));
    dialogs.pick = other;
    EXPECT_EQ (libraryChoice (list, true), WynFile::ChoiceResult::done);
    EXPECT_EQ (list.getLibraryFile(), other);
    ASSERT_EQ (list.getNumItems(), 1);

    const auto bad = scratchFile ("bad.vx9ltarrlib");
    // Three bytes are too few even for the count.
    writeBytes (bad, Bytes (3, 1));
    dialogs.pick = bad;
    EXPECT_EQ (libraryChoice (list, true), WynFile::ChoiceResult::failed);
    EXPECT_EQ (list.getChosenFile(), bad);
    EXPECT_EQ (list.getLibraryFile(), other) << "a file that is not a library does not become the list's";
}

// The list view ---------------------------------------------------------------------------------
TEST_F (ListFixture, ThatFitsShowsNoScrollBarAndIgnoresItsArea)
{
    // Five rows take 170 of the 578 pixels. The point (300, 400) lies right of the rows, where the
    // bar would be, and (100, 20) lies on row 0, so the drags past the bottom edge begin on a row
    // and still have nothing to scroll to.
    fill (5);
    const auto before = paintedImage (list);
    EXPECT_FALSE (list.needsScrollBar());
    EXPECT_EQ (list.thumbPosition(), -1);
    turnMouseWheel (list, -1.0f);
    press (300, 400);
    release (300, 400);
    press (100, 20);
    drag (100, 17 * 34 + 50);
    drag (100, 17 * 34 + 60);
    EXPECT_EQ (list.firstRow, 0);
    EXPECT_EQ (list.scrollValue, 0);
    EXPECT_FALSE (list.isTimerRunning());
    // Nothing of the track right of the rows.
    const auto after = paintedImage (list);
    for (int y = 0; y < list.getHeight(); y += 7)
        EXPECT_EQ (after.getPixelAt (315, y), juce::Colour (list.backgroundColour)) << y;
    EXPECT_TRUE (differingArea (before, after).getRight() <= 298) << "only the selected row changed";
}

// With 17 of 20 entries visible, the highest first row is 3. The press itself scrolls from 0 to 1
// and the ticks go on to 2 and 3, then stay there. timerCallback is called by hand, so the test
// does not wait for the running timer.
TEST_F (ListFixture, HeldBelowTheThumbScrollsARowATickAndStopsInsideTheTrack)
{
    fill (20); // 3 rows hidden
    ASSERT_TRUE (list.needsScrollBar());
    press (300, 17 * 34 - 5);
    EXPECT_EQ (list.scrollValue, 1);
    EXPECT_TRUE (list.isTimerRunning());
    std::vector<int> seen;
    for (int tick = 0; tick < 5; ++tick)
    {
        list.timerCallback();
        seen.push_back (list.firstRow);
    }
    EXPECT_EQ (seen, (std::vector<int> { 2, 3, 3, 3, 3 }));
    EXPECT_EQ (list.scrollValue, 3);
    const int thumb = list.thumbPosition();
    EXPECT_GE (thumb, 0);
    EXPECT_LE (thumb + list.thumbHeight, list.getHeight()) << "the thumb stays inside the track";
    release (300, 17 * 34 - 5);
    EXPECT_FALSE (list.isTimerRunning());

    // Above the thumb it goes back, and stops at the top.
    press (300, 2);
    // Four ticks are more than the way back from row 3 takes, so the stop at 0 is tested too.
    for (int tick = 0; tick < 4; ++tick)
        list.timerCallback();
    release (300, 2);
    EXPECT_EQ (list.firstRow, 0);
    EXPECT_EQ (list.thumbPosition(), 0);

    // The wheel: down one row, up one row; never past the ends.
    turnMouseWheel (list, -1.0f);
    EXPECT_EQ (list.firstRow, 1);
    turnMouseWheel (list, 1.0f);
    turnMouseWheel (list, 1.0f);
    EXPECT_EQ (list.firstRow, 0);
}

// The row is y / 34: 78 gives row 2, 39 gives row 1, and 577, the last pixel of the list, gives
// row 16. Each selection posts kind 7, and the right button adds 91 or 88 depending on the side of
// x 180. At x 0 and x 272 a press selects nothing and posts nothing.
TEST_F (ListFixture, ClicksByPlaceAndButton)
{
    fill (20);
    struct Case
    {
        const char* what;
        float x, y;
        bool right;
        int selected;
        std::vector<int> kinds;
    };
    const Case cases[] = {
        { "a left click on the third row", 100, 2 * 34 + 10, false, 2, { 7 } },
        { "the right button left of 180", 100, 34 + 5, true, 1, { 7, 91 } },
        { "the right button right of 180", 200, 5, true, 0, { 7, 88 } },
        { "x 272 does nothing", 272, 5, false, -1, {} },
        { "x 0 does nothing", 0, 5, false, -1, {} },
        { "below the last row picks the last visible", 100, 17 * 34 - 1, false, 16, { 7 } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Clears the selection; the next line drops what is queued, so each case starts from -1
        // with no events.
        list.rebuildRows();
        list.takePendingEvents();
        press (c.x, c.y, c.right);
        release (c.x, c.y);
        EXPECT_EQ (list.getSelectedItem(), c.selected);
        EXPECT_EQ (kinds(), c.kinds);
    }
    // The last case emptied the queue and no press comes before this double-click, so 13 stands
    // alone.
    list.mouseDoubleClick (mouseAt (list, 100, 5));
    EXPECT_EQ (kinds(), (std::vector<int> { 13 }));
}

TEST_F (ListFixture, AfterARebuildNothingIsSelectedAndOneStepMovesOneRow)
{
    // 13 of the 30 rows are hidden. The press in the track moves the first row to 1, so the click
    // at the top of the list selects entry 1 and not entry 0.
    fill (30);
    press (300, 17 * 34 - 2);
    release (300, 17 * 34 - 2);
    press (100, 5);
    release (100, 5);
    EXPECT_EQ (list.getSelectedItem(), 1);
    list.rebuildRows();
    EXPECT_EQ (list.getSelectedItem(), -1);
    EXPECT_EQ (list.firstRow, 0);
    EXPECT_EQ (list.lastScrollValue, 0);
    // The scroll value was 1 before the rebuild and becomes 1 again here. Had lastScrollValue kept
    // the old 1, the step would look like no change.
    turnMouseWheel (list, -1.0f);
    EXPECT_EQ (list.firstRow, 1) << "the step after a rebuild is not lost to the old scroll value";

    // Scroll values past either end clamp, and the thumb stays in the track.
    for (int v : { -5, 999 })
    {
        // 30 - 17 = 13 is the highest first row. The 43 below is the height of the thumb, whose
        // lower edge must not pass the end of the list.
        list.setScrollValue (v);
        EXPECT_EQ (list.firstRow, v < 0 ? 0 : 13);
        EXPECT_GE (list.thumbPosition(), 0);
        EXPECT_LE (list.thumbPosition() + 43, list.getHeight());
    }

    // A drag with the thumb follows the pointer; a drag from the rows beyond the bottom edge
    // moves the first row, not the scroll value.
    list.setScrollValue (0);
    // At scroll value 0 the thumb covers the top 43 pixels, so y 10 takes hold of it.
    press (310, 10);
    ASSERT_TRUE (list.draggingThumb);
    drag (310, 17 * 34 + 100);
    EXPECT_EQ (list.firstRow, 13);
    release (310, 17 * 34 + 100);
    list.setScrollValue (0);
    press (100, 10);
    // Each drag event past the bottom edge moves one row, so two of them give 2; the later one
    // above the top edge takes one back.
    drag (100, 17 * 34 + 10);
    drag (100, 17 * 34 + 20);
    EXPECT_EQ (list.firstRow, 2);
    EXPECT_EQ (list.scrollValue, 0);
    drag (100, -5);
    EXPECT_EQ (list.firstRow, 1);
}

TEST_F (ListFixture, EmptyListsAndListsWithoutATrackDoNothing)
{
    press (100, 10, true);
    EXPECT_EQ (list.getSelectedItem(), -1);
    EXPECT_TRUE (kinds().empty());

    // A list one row high: the track would be 34 - 43 pixels long.
    list.setListBounds (34);
    fill (5);
    // Five entries in one visible row call for a scroll bar, but 34 - 43 = -9 leaves the thumb no
    // way to travel. thumbPosition then gives -1, the same answer as for a list that fits.
    ASSERT_TRUE (list.needsScrollBar());
    EXPECT_EQ (list.thumbPosition(), -1);
    press (310, 10);
    EXPECT_FALSE (list.draggingThumb);
    drag (310, 200);
    EXPECT_EQ (list.firstRow, 0);
    EXPECT_FALSE (list.isTimerRunning());
    const auto image = paintedImage (list); // paints without a thumb
    EXPECT_EQ (image.getWidth(), 334);
}

// The probes at x 260 stay clear of the short names. Within the 34 pixels of a row, y 1 is
// background, y 4 the outline, and y 8 and 26 the filling. A fourth row would start at y 102, so
// the probe at y 119 must find bare background.
TEST_F (ListFixture, RowsAreDrawnAsBoxesWithTheSelectedOneLit)
{
    list.loadDefaultLibrary();
    list.selectRow (1);
    const auto image = paintedImage (list);
    for (int r = 0; r < 3; ++r)
    {
        SCOPED_TRACE (r);
        const auto box = juce::Colour (r == 1 ? WynFile::selectedBoxColour : WynFile::normalBoxColour);
        // Inside the box (away from its text), above and below it.
        EXPECT_EQ (image.getPixelAt (260, r * 34 + 8), box);
        EXPECT_EQ (image.getPixelAt (260, r * 34 + 26), box);
        EXPECT_EQ (image.getPixelAt (260, r * 34 + 1), juce::Colour (list.backgroundColour));
        EXPECT_EQ (image.getPixelAt (260, r * 34 + 4), juce::Colours::black) << "the outline";
    }
    EXPECT_EQ (image.getPixelAt (260, 3 * 34 + 17), juce::Colour (list.backgroundColour)) << "no row past the end";
}
