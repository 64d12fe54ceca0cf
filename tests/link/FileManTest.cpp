/*
 * Drives FileMan with scripted dialogs in place of real ones and checks the titles, patterns,
 * start paths and chosen files that result. A kind number selects title and pattern, a mode letter
 * selects opening or saving, and the answer comes back through the callback given to browse. The
 * dialogs are shared by FileMan objects through a static setter, so the fixture installs them
 * before a test and takes them out after it. Held answers let the last test look at a dialog while
 * it is still on screen.
 */
#include "link/FileMan.h"
#include "link/ProgramFolder.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace
{
struct FileManTest : testing::Test
{
    ScriptedDialogs dialogs;
    FileManTest() { FileMan::setDialogs (&dialogs); }
    // The body of the destructor runs before the member dialogs is destroyed, so FileMan is not
    // left pointing at a dead object.
    ~FileManTest() override { FileMan::setDialogs (nullptr); }
};
} // namespace

TEST (FileManKinds, TitlesAndPatterns)
{
    struct Case
    {
        int kind;
        const char* title;
        const char* pattern;
    };
    // A save kind is its load kind plus 100, with the same pattern: 10 and 110 both use *.fxb.
    // Kinds outside the table's pairs, here 12 and 0, give an empty title and no patterns.
    const Case cases[] = {
        { 9, "Load Arrangements", "*.vx9ltarrlib" }, { 109, "Save Arrangements", "*.vx9ltarrlib" },
        { 10, "Load Arrangement Bank", "*.fxb" },    { 110, "Save Arrangement Bank", "*.fxb" },
        { 11, "Load VST Program", "*.fxp" },         { 111, "Save VST Program", "*.fxp" },
        { 12, "", nullptr },                         { 0, "", nullptr },
    };
    for (const auto& c : cases)
    {
        FileMan f;
        f.setKind (c.kind);
        EXPECT_EQ (f.getTitle(), c.title) << c.kind;
        EXPECT_EQ (f.getPatterns(), c.pattern == nullptr ? juce::StringArray() : juce::StringArray { c.pattern }) << c.kind;
    }
}

TEST (FileManKinds, SavedNamesGetTheKindsExtension)
{
    const juce::File dir ("/tmp/x");
    struct Case
    {
        const char* name;
        const char* result;
    };
    // One letter after the dot does not count as an extension, so bank.b gains .fxb, while the two
    // letters of bank.ab do count and are kept.
    const Case cases[] = {
        { "bank", "bank.fxb" },
        { "bank.b", "bank.b.fxb" },
        { "bank.fxb", "bank.fxb" },
        { "bank.ab", "bank.ab" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (FileMan::withDefaultExtension (dir.getChildFile (c.name), "*.fxb"), dir.getChildFile (c.result)) << c.name;
}

/** What browse answered: -1 when no answer came (yet), else whether a file was chosen. */
static int fileManAnswer (FileMan& f, int mode, int kind, const juce::String& name)
{
    // The callback writes to this local by reference, so the helper suits dialogs that answer
    // before browse returns. The test with held answers calls browse itself.
    int answer = -1;
    f.browse (mode, kind, name, [&answer] (bool chosen) { answer = chosen ? 1 : 0; });
    return answer;
}

TEST_F (FileManTest, BrowseOpensAndSavesThroughTheDialogs)
{
    FileMan f;
    dialogs.pick = juce::File ("/tmp/choice.fxp");
    ASSERT_EQ (fileManAnswer (f, 'b', 11, "ignored"), 1);
    EXPECT_EQ (dialogs.opens, 1);
    EXPECT_EQ (dialogs.title, "Load VST Program");
    EXPECT_EQ (dialogs.patterns, "*.fxp");
    EXPECT_EQ (dialogs.start, ProgramFolder::getAppDataDirectory());
    EXPECT_EQ (f.getChosenFile(), dialogs.pick);

    dialogs.pick = juce::File ("/tmp/mybank");
    ASSERT_EQ (fileManAnswer (f, 'c', 110, "Rock/Pop"), 1);
    EXPECT_EQ (dialogs.saves, 1);
    EXPECT_EQ (dialogs.title, "Save Arrangement Bank");
    EXPECT_EQ (dialogs.start, ProgramFolder::getAppDataDirectory().getChildFile ("Rock Pop")) << "a name, never a path";
    EXPECT_EQ (f.getChosenFile(), juce::File ("/tmp/mybank.fxb"));

    // Cancelling keeps the previous choice; an unknown mode shows nothing.
    dialogs.answer = false;
    EXPECT_EQ (fileManAnswer (f, 'c', 110, "x"), 0);
    EXPECT_EQ (f.getChosenFile(), juce::File ("/tmp/mybank.fxb"));
    EXPECT_EQ (fileManAnswer (f, 'a', 110, "x"), 0);
    // One open and two saves make 3: the cancelled save was shown and counts, the call with mode
    // 'a' does not.
    EXPECT_EQ (dialogs.opens + dialogs.saves, 3);
    EXPECT_FALSE (f.isShowing());
}

TEST_F (FileManTest, ADialogOnScreenClosesUnansweredWithItsOwnerOrTheNextDialog)
{
    dialogs.holdAnswers = true;
    dialogs.pick = juce::File ("/tmp/held.fxb");
    int answers = 0;
    {
        FileMan f;
        f.browse ('b', 10, {}, [&] (bool) { ++answers; });
        EXPECT_TRUE (f.isShowing());
        EXPECT_TRUE (dialogs.isHolding());
        // A second dialog closes the first, whose answer never comes.
        const auto first = dialogs.held;
        // The callbacks add different amounts, 1, 10 and 100, so the sum tells which of them ran.
        f.browse ('c', 110, "x", [&] (bool) { answers += 10; });
        EXPECT_EQ (*first, nullptr);
        EXPECT_TRUE (dialogs.isHolding());
    }
    EXPECT_FALSE (dialogs.isHolding()) << "the owner took its dialog along";
    // Answering after the owner has gone must do nothing; a sum other than 0 below would mean a
    // callback outlived its FileMan.
    dialogs.answerHeld();
    EXPECT_EQ (answers, 0);

    // An answer that shows the next dialog keeps that one on screen.
    FileMan f;
    // The callback starts the next dialog on the same FileMan from inside its own answer. Clearing
    // the dialog after the callback instead of before it would close the new one.
    f.browse ('c', 109, "x", [&] (bool chosen) {
        ++answers;
        if (chosen)
            f.browse ('b', 9, {}, [&] (bool) { answers += 100; });
    });
    dialogs.answerHeld();
    EXPECT_EQ (answers, 1);
    EXPECT_TRUE (f.isShowing());
    EXPECT_EQ (dialogs.title, "Load Arrangements");
    dialogs.answerHeld();
    EXPECT_EQ (answers, 101);
    EXPECT_FALSE (f.isShowing());
}
