/*
 * Checks the three-way merge of library entries: the list both copies once read, this copy's list
 * with the origin of each entry, and the list the file holds now. Small texts such as "B:2" are
 * turned into real library items, merged, and turned back into texts for comparison. The tables
 * cover additions, deletions and renames on either side, then equal entries that only their place
 * can tell apart. A flag in the result tells whether this copy's change won over a different
 * change to the same entry.
 */
#include "browsers/LibraryMerge.h"
#include "browsers/WynFile.h"

#include <gtest/gtest.h>

namespace
{
/** "B:2": an entry named B whose arrangement is the number 2. */
LibraryMerge::Item libraryEntry (const juce::String& text)
{
    // The number goes into a single byte of an otherwise zeroed arrangement, so it has to stay
    // within 0 to 255 to come back unchanged.
    juce::MemoryBlock state (32, true);
    state[0] = (char) text.fromFirstOccurrenceOf (":", false, false).getIntValue();
    return WynFile::makeLibraryItem (text.upToFirstOccurrenceOf (":", false, false), state);
}

std::vector<LibraryMerge::Item> libraryEntries (const juce::StringArray& texts)
{
    std::vector<LibraryMerge::Item> items;
    for (const auto& t : texts)
        items.push_back (libraryEntry (t));
    return items;
}

// Turns items back into the "name:number" form. Byte 300 is where the first byte of the
// arrangement lands in an item, and it is read without a size check, so pass only items made by
// libraryEntry.
juce::StringArray libraryNames (const std::vector<LibraryMerge::Item>& items)
{
    juce::StringArray names;
    for (const auto& item : items)
        names.add (WynFile::getItemName (item) + ":" + juce::String ((int) static_cast<const juce::uint8*> (item.getData())[300]));
    return names;
}
} // namespace

TEST (LibraryMerge, WhatThisCopyChangedGoesOverWhatTheFileHoldsNow)
{
    // Both copies read A, B, C. "ours" lists this copy's entries, each with the entry read it
    // came from (-1: added); "theirs" what the file holds when this copy writes.
    struct Case
    {
        const char* what;
        juce::StringArray ours;
        // Runs parallel to ours: origins[i] is the index in read of ours[i]. An index of read that
        // is missing here means deleted, as { 0, 2 } does for B.
        std::vector<int> origins;
        juce::StringArray theirs;
        juce::StringArray merged;
        // True when both sides changed the same entry differently, so that the other copy's rename
        // or deletion gives way. The same rename on both sides is no conflict.
        bool overwrites;
    };
    const juce::StringArray read { "A:1", "B:2", "C:3" };
    // The merged order follows the file, and entries it no longer has come last: "renamed here,
    // deleted there" gives A, C, then B2. Entries added here follow those added there, as D before
    // X. In the "cleared" case A, B and C go because this copy had read them, while D stays
    // because it had not.
    const Case cases[] = {
        { "nothing changed here, one added there", read, { 0, 1, 2 }, { "A:1", "B:2", "C:3", "D:4" }, { "A:1", "B:2", "C:3", "D:4" }, false },
        { "one added on each side", { "A:1", "B:2", "C:3", "X:9" }, { 0, 1, 2, -1 }, { "A:1", "B:2", "C:3", "D:4" },
          { "A:1", "B:2", "C:3", "D:4", "X:9" }, false },
        { "deleted here", { "A:1", "C:3" }, { 0, 2 }, { "A:1", "B:2", "C:3" }, { "A:1", "C:3" }, false },
        { "deleted there", read, { 0, 1, 2 }, { "B:2", "C:3" }, { "B:2", "C:3" }, false },
        { "renamed here, one added there", { "A:1", "B2:2", "C:3" }, { 0, 1, 2 }, { "A:1", "B:2", "C:3", "D:4" },
          { "A:1", "B2:2", "C:3", "D:4" }, false },
        { "different entries renamed on each side", { "A:1", "B:2", "C2:3" }, { 0, 1, 2 }, { "A:1", "Bee:2", "C:3" },
          { "A:1", "Bee:2", "C2:3" }, false },
        { "the same entry renamed alike", { "A:1", "B2:2", "C:3" }, { 0, 1, 2 }, { "A:1", "B2:2", "C:3" }, { "A:1", "B2:2", "C:3" }, false },
        { "the same entry renamed on each side: this copy's name", { "A:1", "B2:2", "C:3" }, { 0, 1, 2 }, { "A:1", "Bee:2", "C:3" },
          { "A:1", "B2:2", "C:3" }, true },
        { "deleted here, renamed there", { "A:1", "C:3" }, { 0, 2 }, { "A:1", "Bee:2", "C:3" }, { "A:1", "C:3" }, true },
        { "renamed here, deleted there", { "A:1", "B2:2", "C:3" }, { 0, 1, 2 }, { "A:1", "C:3" }, { "A:1", "C:3", "B2:2" }, true },
        { "cleared and one added here, one added there", { "X:9" }, { -1 }, { "A:1", "B:2", "C:3", "D:4" }, { "D:4", "X:9" }, false },
        { "another library loaded here", { "P:7", "Q:8" }, { -1, -1 }, { "A:1", "B:2", "C:3" }, { "P:7", "Q:8" }, false },
    };
    for (const auto& c : cases)
    {
        const auto result = LibraryMerge::merge (libraryEntries (read), libraryEntries (c.ours), c.origins, libraryEntries (c.theirs));
        EXPECT_EQ (libraryNames (result.items), c.merged) << c.what;
        EXPECT_EQ (result.overwritesOtherCopy, c.overwrites) << c.what;
    }
}

TEST (LibraryMerge, TwinEntriesAndEntriesWithoutAnArrangement)
{
    // Two equal entries read, one deleted here: one stays. An entry too short for a name
    // field is found only as it was.
    const std::vector<LibraryMerge::Item> twins { libraryEntry ("A:1"), libraryEntry ("A:1") };
    // Origin 0 keeps the first twin and leaves index 1 out, so exactly one of the file's two equal
    // entries must go. Removing by content alone would take both.
    auto result = LibraryMerge::merge (twins, { twins[0] }, { 0 }, twins);
    EXPECT_EQ (libraryNames (result.items), juce::StringArray { "A:1" });
    EXPECT_FALSE (result.overwritesOtherCopy);

    const std::vector<LibraryMerge::Item> shortOnes { juce::MemoryBlock (), juce::MemoryBlock ("xy", 2) };
    // The file holds the same two entries in the opposite order, so they have to be matched by
    // their bytes and not by index. Origin 1 keeps "xy", and the empty entry counts as deleted.
    result = LibraryMerge::merge (shortOnes, { shortOnes[1] }, { 1 }, { juce::MemoryBlock ("xy", 2), juce::MemoryBlock() });
    ASSERT_EQ (result.items.size(), 1u) << "the empty entry deleted here is gone there too";
    // The size identifies the survivor, since a two-byte item is too short for libraryNames.
    EXPECT_EQ (result.items[0].getSize(), 2u);
}

TEST (LibraryMerge, EqualEntriesArePairedByTheirPlacesAmongTheirEquals)
{
    // U:5 twice or three times, equal to the byte: which one changed is told by its place.
    struct Case
    {
        const char* what;
        juce::StringArray read, ours;
        std::vector<int> origins;
        juce::StringArray theirs, merged;
    };
    // In "the second renamed there, the first deleted here" the file's U:5 pairs with index 1 and
    // its R:5 with index 2, as they share the arrangement 5. This copy kept only origins 0 and 2,
    // so U:5 goes and R:5 stays. Pairing the remaining U:5 with index 2 instead would keep the
    // wrong twin.
    const Case cases[] = {
        { "the first of two renamed here, the file as read", { "A:1", "U:5", "U:5" }, { "A:1", "R:5", "U:5" }, { 0, 1, 2 },
          { "A:1", "U:5", "U:5" }, { "A:1", "R:5", "U:5" } },
        { "the first renamed there, the second deleted here", { "A:1", "U:5", "U:5" }, { "A:1", "U:5" }, { 0, 1 },
          { "A:1", "R:5", "U:5" }, { "A:1", "R:5" } },
        { "the second renamed there, the first deleted here", { "A:1", "U:5", "U:5" }, { "A:1", "U:5" }, { 0, 2 },
          { "A:1", "U:5", "R:5" }, { "A:1", "R:5" } },
        { "the first renamed here, the second there", { "U:5", "U:5" }, { "X:5", "U:5" }, { 0, 1 }, { "U:5", "Y:5" }, { "X:5", "Y:5" } },
        { "the second renamed here, the first there", { "U:5", "U:5" }, { "U:5", "X:5" }, { 0, 1 }, { "Y:5", "U:5" }, { "Y:5", "X:5" } },
        { "of three, the middle renamed there, the last here", { "U:5", "U:5", "U:5" }, { "U:5", "U:5", "X:5" }, { 0, 1, 2 },
          { "U:5", "Y:5", "U:5" }, { "U:5", "Y:5", "X:5" } },
    };
    for (const auto& c : cases)
    {
        const auto result = LibraryMerge::merge (libraryEntries (c.read), libraryEntries (c.ours), c.origins, libraryEntries (c.theirs));
        EXPECT_EQ (libraryNames (result.items), c.merged) << c.what;
        // No case here has both sides changing the same twin, so a set flag would mean that two
        // equal entries were mixed up.
        EXPECT_FALSE (result.overwritesOtherCopy) << c.what;
    }
}
