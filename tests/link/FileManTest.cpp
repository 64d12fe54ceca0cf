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
    const Case cases[] = {
        { "bank", "bank.fxb" },
        { "bank.b", "bank.b.fxb" },
        { "bank.fxb", "bank.fxb" },
        { "bank.ab", "bank.ab" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (FileMan::withDefaultExtension (dir.getChildFile (c.name), "*.fxb"), dir.getChildFile (c.result)) << c.name;
}

TEST_F (FileManTest, BrowseOpensAndSavesThroughTheDialogs)
{
    FileMan f;
    dialogs.pick = juce::File ("/tmp/choice.fxp");
    ASSERT_TRUE (f.browse ('b', 11, "ignored"));
    EXPECT_EQ (dialogs.opens, 1);
    EXPECT_EQ (dialogs.title, "Load VST Program");
    EXPECT_EQ (dialogs.patterns, "*.fxp");
    EXPECT_EQ (dialogs.start, ProgramFolder::getAppDataDirectory());
    EXPECT_EQ (f.getChosenFile(), dialogs.pick);

    dialogs.pick = juce::File ("/tmp/mybank");
    ASSERT_TRUE (f.browse ('c', 110, "Rock/Pop"));
    EXPECT_EQ (dialogs.saves, 1);
    EXPECT_EQ (dialogs.title, "Save Arrangement Bank");
    EXPECT_EQ (dialogs.start, ProgramFolder::getAppDataDirectory().getChildFile ("Rock Pop")) << "a name, never a path";
    EXPECT_EQ (f.getChosenFile(), juce::File ("/tmp/mybank.fxb"));

    // Cancelling keeps the previous choice; an unknown mode shows nothing.
    dialogs.answer = false;
    EXPECT_FALSE (f.browse ('c', 110, "x"));
    EXPECT_EQ (f.getChosenFile(), juce::File ("/tmp/mybank.fxb"));
    EXPECT_FALSE (f.browse ('a', 110, "x"));
    EXPECT_EQ (dialogs.opens + dialogs.saves, 3);
}
