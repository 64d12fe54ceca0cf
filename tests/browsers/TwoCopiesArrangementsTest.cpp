// Two running copies of the program on one program folder, each with its library manager
// open: the bank page's file and the library keep what each copy changed, whichever closes
// first; an entry both changed is the later one's, the earlier kept aside.

#include "browsers/LibClass.h"
#include "browsers/Plugin_Bank.h"
#include "link/PlugLTAudioProcessor.h"
#include "link/PresetFiles.h"
#include "link/ProgramFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace twoCopyArrangements
{
// Reads the file into a bank of its own, so the answer is what is on disk and not what a copy
// holds. A failed read gives a text no slot is named, which makes the failure plain in the test's
// output.
juce::String slotName (const juce::File& file, int slot)
{
    PlugBank b;
    return PresetFiles::readBankPresetFile (b, file) ? b.getRecordName (slot).trimEnd() : juce::String ("(no bank)");
}

// The names in the order of the file, which the tests compare too; a file that can't be loaded
// gives an empty list.
juce::StringArray libraryNames (const juce::File& file)
{
    WynFile list { file };
    juce::StringArray names;
    if (list.loadLibraryFile (file))
        for (int i = 0; i < list.getNumItems(); ++i)
            names.add (WynFile::getItemName (list.getItem (i)));
    return names;
}

// Deletes the copies kept aside as well as the file. One left from an earlier run would spoil the
// counts of kept files.
void removeKept (const juce::File& file)
{
    for (const auto& f : ProgramFolder::findDamagedFiles (file, "replaced"))
        f.deleteFile();
    file.deleteFile();
}

/** One running copy: its processor and, while the manager is open, one of its pages. */
struct Copy
{
    // Declared before the pages, which hold a pointer to it, so that any page still open is
    // destroyed first.
    PlugLTAudioProcessor processor;
    std::unique_ptr<Plugin_Bank> bankPage;
    std::unique_ptr<LibClass> libraryPage;
    // Runs at the end of the tests' inner block, so the checks after the block also see whatever
    // this last save wrote.
    ~Copy() { processor.getState().saveStateAndClosePorts(); }
    PlugBank& bank() { return processor.getState().arrangementBank; }
    // Valid only while the library page is open, because the list belongs to the page; bank()
    // works without a page.
    WynFile& library() { return libraryPage->getList(); }
};

// Each case runs twice, with A's page closed first and then with B's, and the result may depend on
// that order only where both changed the same slot.
TEST (TwoCopiesOnOneFolder, TheBankPagesFileKeepsEachCopysSlots)
{
    const auto file = ProgramFolder::getPresetBankFile();
    struct Case
    {
        const char* what;
        std::function<void (Copy& a, Copy& b)> edit;
        std::function<void (bool aClosedFirst)> check;
    };
    const Case cases[] = {
        { "each renames another slot",
          [] (Copy& a, Copy& b) {
              a.bank().setRecordName (5, "A five");
              b.bank().setRecordName (9, "B nine");
          },
          [&] (bool) {
              EXPECT_EQ (slotName (file, 5), "A five");
              EXPECT_EQ (slotName (file, 9), "B nine");
              EXPECT_TRUE (ProgramFolder::findDamagedFiles (file, "replaced").isEmpty());
          } },
        { "both rename slot 5",
          [] (Copy& a, Copy& b) {
              a.bank().setRecordName (5, "A five");
              b.bank().setRecordName (5, "B five");
          },
          [&] (bool aFirst) {
              // The page closed last wins. With A first, the file has "B five" and the one copy
              // kept aside has "A five"; with B first it is the other way round.
              EXPECT_EQ (slotName (file, 5), aFirst ? "B five" : "A five");
              const auto kept = ProgramFolder::findDamagedFiles (file, "replaced");
              // Stops here when nothing was kept, since kept[0] is read next.
              ASSERT_EQ (kept.size(), 1);
              EXPECT_EQ (slotName (kept[0], 5), aFirst ? "A five" : "B five");
          } },
        { "the second copy opens its page again before it renames",
          [] (Copy& a, Copy& b) {
              // Closing and reopening puts "B nine" in the file while A's page is still open with
              // the old slot 9. A must not write that old name back when it closes, whichever page
              // goes first.
              b.bank().setRecordName (9, "B nine");
              b.bankPage.reset();
              b.bankPage = std::make_unique<Plugin_Bank> (&b.processor);
              b.bank().setRecordName (10, "B ten");
              a.bank().setRecordName (5, "A five");
          },
          [&] (bool) {
              EXPECT_EQ (slotName (file, 5), "A five");
              EXPECT_EQ (slotName (file, 9), "B nine");
              EXPECT_EQ (slotName (file, 10), "B ten");
          } },
    };
    for (const auto& c : cases)
        for (bool aFirst : { true, false })
        {
            SCOPED_TRACE (juce::String (c.what) + (aFirst ? ", A closed first" : ", B closed first"));
            removeKept (file);
            {
                // Both pages are opened before any edit, so both copies start from the same state.
                // The block ends before the check, when both copies are gone.
                Copy a, b;
                a.bankPage = std::make_unique<Plugin_Bank> (&a.processor);
                b.bankPage = std::make_unique<Plugin_Bank> (&b.processor);
                c.edit (a, b);
                (aFirst ? a : b).bankPage.reset();
                (aFirst ? b : a).bankPage.reset();
            }
            c.check (aFirst);
        }
    removeKept (file);
}

// Does the same for the library, where entries can also be added and deleted, so the order of the
// list is checked as well as the names.
TEST (TwoCopiesOnOneFolder, TheLibraryKeepsEachCopysEntries)
{
    const auto file = ProgramFolder::getLibraryFile();
    struct Case
    {
        const char* what;
        std::function<void (Copy& a, Copy& b)> edit;
        juce::StringArray afterAThenB, afterBThenA;
        bool keptAside;
    };
    auto add = [] (Copy& c, const char* name) { c.library().addItem (name, {}); };
    auto rename = [] (Copy& c, int entry, const char* name) { WynFile::renameItem (c.library().getItem (entry), name); };
    // Deleting works on the selected row, so the entry has to be selected first.
    auto remove = [] (Copy& c, int entry) {
        c.library().selectRow (entry);
        c.library().deleteSelectedItem();
    };
    // The lists start from the default entries EDM, Hip Hop and Rock. When each copy adds one, the
    // entry of the copy closed first comes first. Renaming entry 0 and deleting entry 2 don't
    // clash, so Alpha and Hip Hop remain and nothing is kept aside.
    const Case cases[] = {
        { "each adds one", [&] (Copy& a, Copy& b) { add (a, "From A"); add (b, "From B"); },
          { "EDM", "Hip Hop", "Rock", "From A", "From B" }, { "EDM", "Hip Hop", "Rock", "From B", "From A" }, false },
        { "one renames, the other deletes another", [&] (Copy& a, Copy& b) { rename (a, 0, "Alpha"); remove (b, 2); },
          { "Alpha", "Hip Hop" }, { "Alpha", "Hip Hop" }, false },
        { "both rename Hip Hop", [&] (Copy& a, Copy& b) { rename (a, 1, "A hop"); rename (b, 1, "B hop"); },
          { "EDM", "B hop", "Rock" }, { "EDM", "A hop", "Rock" }, true },
    };
    for (const auto& c : cases)
        for (bool aFirst : { true, false })
        {
            SCOPED_TRACE (juce::String (c.what) + (aFirst ? ", A closed first" : ", B closed first"));
            // With no file, both copies start from the default entries instead of the result of
            // the previous run.
            removeKept (file);
            {
                Copy a, b;
                a.libraryPage = std::make_unique<LibClass> (file, &a.processor);
                b.libraryPage = std::make_unique<LibClass> (file, &b.processor);
                c.edit (a, b);
                (aFirst ? a : b).libraryPage.reset();
                (aFirst ? b : a).libraryPage.reset();
            }
            EXPECT_EQ (libraryNames (file), aFirst ? c.afterAThenB : c.afterBThenA);
            // Only the case where both rename the same entry leaves a file aside, and exactly one.
            EXPECT_EQ (ProgramFolder::findDamagedFiles (file, "replaced").size(), c.keptAside ? 1 : 0);
        }
    removeKept (file);
}
} // namespace twoCopyArrangements
