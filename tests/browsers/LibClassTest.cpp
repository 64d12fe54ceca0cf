/*
 * Tests the arrangement library page with its real list and files but scripted file dialogs. A
 * command goes to the page by id, and the page then acts at once, opens a file dialog or shows its
 * question panel. The answer returns through the page and changes the list, which is marked dirty.
 * Closing the page writes the list to the file it belongs to, so many tests destroy the page
 * before they read the disk. The fixture starts without a default file and with dialogs that
 * cancel, and a test switches this where it needs a choice.
 */
#include "ArrangementPageProbes.h"
#include "browsers/LibClass.h"
#include "kit/ControlProbes.h"
#include "link/PlugLTAudioProcessor.h"
#include "link/ProgramFolder.h"
#include "support/Bytes.h"
#include "support/MessageLoop.h"
#include "support/ScriptedDialogs.h"
#include "support/SentMessages.h"

#include "support/Artefacts.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Creates the folder but not the file. These files outlast a test, so a test that depends on one
// being absent or fresh must delete or write it itself.
juce::File libraryScratch (const juce::String& name)
{
    auto dir = ProgramFolder::getAppDataDirectory().getChildFile ("libclass-test");
    dir.createDirectory();
    return dir.getChildFile (name);
}

struct LibraryPage : testing::Test
{
    PlugLTAudioProcessor processor;
    MidiCntrState& state = processor.getState();
    ScopedScriptedDialogs scripted;
    ScriptedDialogs& dialogs = scripted.dialogs;
    juce::File defaultFile = libraryScratch ("Lib.vx9ltarrlib");
    std::unique_ptr<LibClass> page;

    LibraryPage()
    {
        defaultFile.deleteFile();
        // With no answer each file dialog counts as cancelled, until a test sets this to true and
        // gives a pick.
        dialogs.answer = false;
    }
    ~LibraryPage() override
    {
        // The page has to go before the state is saved and its ports closed, because it works on
        // the processor and writes its own file as it closes.
        page.reset();
        state.saveStateAndClosePorts();
    }

    // The new page is built before the old one is destroyed. A test that needs the old page's file
    // on disk first must call page.reset() before this.
    LibClass& open()
    {
        page = std::make_unique<LibClass> (defaultFile, &processor);
        page->setSize (500, 508);
        return *page;
    }
    WynFile& list() { return page->getList(); }
    // The pointer is null until the page first has something to ask or say, so call this after a
    // step that brings up the panel.
    TextInputCont& panel()
    {
        EXPECT_NE (page->getPanel(), nullptr);
        return *page->getPanel();
    }
    // The page tells commands apart by the id alone, so no button is passed.
    void click (int id) { page->libButtonClicked (nullptr, id); }
    // Answers whichever question the panel showed last, as the id is read from the panel.
    void answer (int buttonId) { page->textInputFinished (panel().getDialogId(), buttonId); }
    /** Selects a row as a click would, and lets the page take the list's message. */
    void select (int row)
    {
        list().selectRow (row);
        // The page learns of the selection through the list's pending message. Without running the
        // loop its buttons and preview would still show the old state.
        runMessageLoopUntil ([&] { return list().pending.isEmpty(); }, 2000);
    }
    juce::StringArray visibleButtons() { return visibleButtonCaptions (*page, 7); }
    juce::StringArray panelButtons()
    {
        juce::StringArray v;
        for (auto* b : { &panel().cancelButton, &panel().noButton, &panel().okButton })
            if (b->isVisible())
                v.add (b->caption);
        return v;
    }
    juce::StringArray names()
    {
        juce::StringArray n;
        for (int i = 0; i < list().getNumItems(); ++i)
            n.add (WynFile::getItemName (list().getItem (i)));
        return n;
    }
    // Writes the program straight into the control map, which is where ADD CURRENT finds the
    // channel's value.
    void setChannelProgram (int channel, int program) { state.controlMap.setValue (ControlMap::zoneRow (channel, ControlMap::programSlot), program); }

    static void saveArtefact (const juce::Image& image, const juce::String& name) { saveArtefactPicture (image, name); }
};
} // namespace

TEST_F (LibraryPage, ButtonsAndPreviewFollowRowsAndSelection)
{
    open();
    EXPECT_EQ (names(), juce::StringArray ({ "EDM", "Hip Hop", "Rock" })) << "no file: the built-in library";
    EXPECT_FALSE (list().dirty);
    EXPECT_EQ (page->getPanel(), nullptr);

    // The three arrays run in parallel. Their order is not the order on the screen, as the y
    // values show.
    const char* captions[] = { "LOAD", "SAVE", "CLEAR ALL", "APPLY", "RENAME", "DELETE", "ADD CURRENT" };
    const int ids[] = { 1211, 1209, 1205, 1206, 1203, 1204, 1207 };
    const int ys[] = { 10, 90, 170, 408, 308, 228, 148 };
    expectButtonColumn (*page, captions, ids, ys, 7, 380);
    EXPECT_EQ (list().getBounds(), juce::Rectangle<int> (20, 10, 334, 476));
    // With rows but no selection, the commands that need a row are hidden: APPLY, RENAME and
    // DELETE.
    EXPECT_EQ (visibleButtons(), juce::StringArray ({ "LOAD", "SAVE", "CLEAR ALL", "ADD CURRENT" }));
    EXPECT_FALSE (page->getPreview().isVisible());

    select (0);
    EXPECT_EQ (visibleButtons(), juce::StringArray (captions, 7));
    auto& preview = page->getPreview();
    ASSERT_TRUE (preview.isVisible());
    EXPECT_EQ (preview.getBounds(), juce::Rectangle<int> (364, 10, 280, 520));
    EXPECT_EQ (preview.title, "EDM");
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ (preview.numbers[(size_t) i], "0000") << "another instrument's state shows program 0";
    EXPECT_EQ (preview.names[0], state.model.programBank->getName (0));

    // Empties the list directly and then updates the buttons by hand, without waiting for a
    // message. With no rows there is nothing to save or clear either, so those two buttons go as
    // well.
    list().clearItems();
    page->updateButtons();
    EXPECT_EQ (visibleButtons(), juce::StringArray ({ "LOAD", "ADD CURRENT" }));
    EXPECT_FALSE (preview.isVisible()) << "an emptied list shows no preview";
}

TEST_F (LibraryPage, CommandsAskTheirQuestions)
{
    struct Case
    {
        const char* what;
        // May be left empty, in which case the command runs on the freshly opened page.
        std::function<void (LibraryPage&)> before;
        int id;
        juce::String message; // empty: no question
        juce::StringArray buttons;
        bool editor;
        juce::String text;
    };
    const Case cases[] = {
        { "LOAD on a clean list loads at once", {}, 1211, {}, {}, false, {} },
        { "LOAD on a dirty list", [] (LibraryPage& p) { p.list().addItem ("x", {}); }, 1211, "Save changes?", { "CANCEL", "NO", "YES" }, false, {} },
        { "CLEAR ALL on a clean list still asks", {}, 1205, "Save changes?", { "CANCEL", "NO", "YES" }, false, {} },
        { "DELETE", [] (LibraryPage& p) { p.select (1); }, 1204, "Delete Hip Hop ?", { "CANCEL", "OK" }, false, {} },
        { "RENAME", [] (LibraryPage& p) { p.select (2); }, 1203, "Rename Rock:", { "CANCEL", "OK" }, true, "Rock" },
        { "RENAME without a selection", {}, 1203, {}, {}, false, {} },
        { "ADD CURRENT", {}, 1207, "Arrangement name:", { "CANCEL", "OK" }, true, "Untitled" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // The scripted dialogs live as long as the fixture, so their count is set back for each
        // case.
        dialogs.opens = 0;
        // The page of the case before may have written this file as it closed. Deleting it gives
        // each case the three built-in entries again.
        defaultFile.deleteFile();
        open();
        if (c.before)
            c.before (*this);
        click (c.id);
        if (c.message.isEmpty())
        {
            EXPECT_TRUE (page->getPanel() == nullptr || ! page->getPanel()->isVisible());
            // Both silent cases end here, and the count separates them: LOAD goes straight to the
            // file dialog, while RENAME without a row does nothing.
            EXPECT_EQ (dialogs.opens, c.id == 1211 ? 1 : 0);
            continue;
        }
        ASSERT_NE (page->getPanel(), nullptr);
        EXPECT_TRUE (panel().isVisible());
        EXPECT_EQ (panel().getBounds(), page->getLocalBounds()) << "covers the page";
        EXPECT_EQ (panel().messageLabel.getText(), c.message);
        EXPECT_EQ (panelButtons(), c.buttons);
        // The command's id also serves as the id of its question, which is how the answer finds
        // its way back to the right action.
        EXPECT_EQ (panel().getDialogId(), c.id);
        EXPECT_EQ (panel().editor.isVisible(), c.editor);
        if (c.editor)
        {
            EXPECT_EQ (panel().getText(), c.text);
        }
        EXPECT_EQ (dialogs.opens, 0);
    }
}

TEST_F (LibraryPage, AnswersActOnTheList)
{
    // YES with a cancelled save clears nothing, and loads nothing; NO acts at once.
    open();
    click (1205);
    answer (TextInputCont::okId);
    // The save dialog did open but was cancelled, so YES must not go on to clear the three
    // entries.
    EXPECT_EQ (dialogs.saves, 1);
    EXPECT_EQ (list().getNumItems(), 3);
    EXPECT_FALSE (panel().isVisible()) << "every answer hides the panel";
    click (1205);
    answer (TextInputCont::noId);
    EXPECT_EQ (list().getNumItems(), 0);
    EXPECT_TRUE (list().dirty);
    // Still 1 from the YES before: NO clears without opening a save dialog.
    EXPECT_EQ (dialogs.saves, 1);

    // Brings back the three built-in entries, so adding one makes 4 and leaves the list dirty.
    list().loadDefaultLibrary();
    list().addItem ("Dirty", {});
    click (1211);
    answer (TextInputCont::okId);
    EXPECT_EQ (dialogs.opens, 0) << "a cancelled save stops the load";
    EXPECT_EQ (list().getNumItems(), 4);
    click (1211);
    answer (TextInputCont::noId);
    EXPECT_EQ (dialogs.opens, 1);

    // YES with a save that is chosen: saved, then cleared.
    dialogs.answer = true;
    dialogs.pick = libraryScratch ("kept.vx9ltarrlib");
    click (1205);
    answer (TextInputCont::okId);
    EXPECT_EQ (list().getNumItems(), 0);
    // A separate list reads the file back, so the count comes from the disk. It is 4 because the
    // cancelled load above left the list as it was.
    WynFile reread { dialogs.pick };
    ASSERT_TRUE (reread.loadLibraryFile (dialogs.pick));
    EXPECT_EQ (reread.getNumItems(), 4);
    dialogs.answer = false;

    // DELETE with OK: gone, nothing selected, dirty.
    list().loadDefaultLibrary();
    select (1);
    click (1204);
    answer (TextInputCont::okId);
    EXPECT_EQ (names(), juce::StringArray ({ "EDM", "Rock" }));
    EXPECT_EQ (list().getSelectedItem(), -1);
    EXPECT_TRUE (list().dirty);
    EXPECT_EQ (visibleButtons(), juce::StringArray ({ "LOAD", "SAVE", "CLEAR ALL", "ADD CURRENT" }));

    // RENAME: an empty text changes nothing, a text renames and sets dirty.
    list().loadDefaultLibrary();
    select (0);
    click (1203);
    // The panel was filled with EDM, so the text has to be emptied by hand to reach this case.
    panel().editor.setText ("");
    answer (TextInputCont::okId);
    EXPECT_EQ (names()[0], "EDM");
    EXPECT_FALSE (list().dirty);
    click (1203);
    panel().editor.setText ("Club");
    answer (TextInputCont::okId);
    EXPECT_EQ (names()[0], "Club");
    EXPECT_TRUE (list().dirty);
    click (1203);
    answer (TextInputCont::cancelId);
    EXPECT_EQ (names()[0], "Club");

    // ADD CURRENT with an empty name: "Untitled", last, the processor's state; selection kept.
    setChannelProgram (0, 42);
    click (1207);
    panel().editor.setText ("");
    answer (TextInputCont::okId);
    EXPECT_EQ (names(), juce::StringArray ({ "Club", "Hip Hop", "Rock", "Untitled" }));
    EXPECT_EQ (list().getSelectedItem(), 0);
    juce::MemoryBlock current;
    processor.getCurrentProgramStateInformation (current);
    // The stored entry equals the processor's own state byte for byte, and reading it back gives
    // 42 for channel 0.
    EXPECT_EQ (bytesOf (WynFile::arrangementBlob (list().getItem (3))), bytesOf (current));
    EXPECT_EQ (LibPreview::readArrangementPrograms (WynFile::arrangementBlob (list().getItem (3)))[0], 42);
}

TEST_F (LibraryPage, ReturnAndEscapeInTheEditorAnswerAsOkAndCancel)
{
    open();
    select (0);
    // Sends the key and runs the loop until the panel hides, because the editor's answer comes
    // later as a message. Returns false when that does not happen within two seconds.
    auto key = [&] (int code) {
        panel().editor.keyPressed (juce::KeyPress (code));
        return runMessageLoopUntil ([&] { return ! panel().isVisible(); }, 2000);
    };
    // Return takes the typed name, as OK does.
    click (1203);
    panel().editor.setText ("Club");
    ASSERT_TRUE (key (juce::KeyPress::returnKey));
    EXPECT_EQ (names()[0], "Club");
    EXPECT_TRUE (list().dirty);

    // Escape puts back the name the panel showed and renames nothing, as Cancel does.
    list().dirty = false;
    click (1203);
    panel().editor.setText ("Lounge");
    ASSERT_TRUE (key (juce::KeyPress::escapeKey));
    EXPECT_EQ (panel().getText(), "Club");
    EXPECT_EQ (names()[0], "Club");
    EXPECT_FALSE (list().dirty);
}

TEST_F (LibraryPage, ApplySendsOnlyThisInstrumentsStates)
{
    open();
    select (0);
    EXPECT_TRUE (recordSentBy (state, [&] { click (1206); }).empty()) << "a built-in entry sends nothing";

    setChannelProgram (0, 42);
    setChannelProgram (5, 300);
    click (1207);
    panel().editor.setText ("Live Set");
    answer (TextInputCont::okId);
    // The three built-in entries are rows 0 to 2, so the added one is row 3.
    select (3);
    // Moves channel 0 away from the stored 42. That it reads 42 again after APPLY shows the value
    // came from the entry and not from the current state.
    setChannelProgram (0, 7);
    const auto sent = recordSentBy (state, [&] { click (1206); });
    // The selects follow the first seven messages in channel order, so channel 5 is at index 7 + 5
    // = 12.
    ASSERT_EQ (sent.size(), 7u + 16u) << "the playing mode, then the 16 program selects";
    EXPECT_EQ (sent[7], programSelect (0, 42));
    EXPECT_EQ (sent[7 + 5], programSelect (5, 300));
    EXPECT_EQ (state.controlMap.getValue (ControlMap::zoneRow (0, ControlMap::programSlot)), 42);
}

TEST_F (LibraryPage, ADefaultFileThatIsNotALibraryIsSaidAndKept)
{
    const Bytes hostile = join ({ Bytes { 0, 0, 0, 0, 0, 32, 0, 0, 0, 0 }, Bytes (30, 0) });
    ASSERT_TRUE (defaultFile.replaceWithData (hostile.data(), hostile.size()));
    // Copies kept aside by an earlier run would spoil the count of exactly one at the end.
    for (const auto& f : ProgramFolder::findDamagedFiles (defaultFile))
        f.deleteFile();
    open();
    EXPECT_EQ (list().getNumItems(), 0);
    ASSERT_NE (page->getPanel(), nullptr);
    EXPECT_TRUE (panel().isVisible());
    EXPECT_EQ (panel().messageLabel.getText(), "Not an arrangement library: Lib.vx9ltarrlib");
    EXPECT_EQ (panelButtons(), juce::StringArray ({ "OK" }));
    answer (TextInputCont::okId);
    EXPECT_FALSE (panel().isVisible());
    // Closing with an empty list must leave the file alone, or the unreadable file would be lost
    // before anyone could rescue it.
    page.reset();
    EXPECT_EQ (bytesOfFile (defaultFile), hostile) << "byte for byte";

    // A chosen file that is not a library: said, and the dirty list stays and still asks.
    open();
    list().addItem ("Unsaved", {});
    const auto bad = libraryScratch ("bad.vx9ltarrlib");
    bad.replaceWithText ("not a library");
    dialogs.answer = true;
    dialogs.pick = bad;
    click (1211);
    // NO skips the save and goes on to the load, which then fails on the chosen file. The list
    // must be replaced only after a load has succeeded.
    answer (TextInputCont::noId);
    EXPECT_EQ (panel().messageLabel.getText(), "Not an arrangement library: bad.vx9ltarrlib");
    EXPECT_EQ (names(), juce::StringArray ({ "Unsaved" }));
    EXPECT_TRUE (list().dirty);
    answer (TextInputCont::okId);
    click (1211);
    EXPECT_EQ (panel().messageLabel.getText(), "Save changes?");
    answer (TextInputCont::cancelId);
    // Closing writes now, because the list has an entry. The unreadable file is first copied aside
    // with its bytes unchanged.
    page.reset();
    WynFile reread { defaultFile };
    ASSERT_TRUE (reread.loadLibraryFile (defaultFile)) << "once an entry is added, the list is kept in the default file";
    EXPECT_EQ (WynFile::getItemName (reread.getItem (0)), "Unsaved");
    // The file it replaced was kept aside first, as it was.
    const auto kept = ProgramFolder::findDamagedFiles (defaultFile);
    ASSERT_EQ (kept.size(), 1);
    EXPECT_EQ (bytesOfFile (kept[0]), hostile);
    kept[0].deleteFile();
}

TEST_F (LibraryPage, TheListGoesBackToTheFileItWasLoadedFrom)
{
    open();
    page.reset();
    const auto builtIn = bytesOf (WynFile::builtInLibrary());
    EXPECT_EQ (bytesOfFile (defaultFile), builtIn) << "closing writes the default file";

    // LOAD of another library, one ADD: that file is written, the default one stays.
    const auto other = libraryScratch ("other.vx9ltarrlib");
    WynFile source { other };
    source.addItem ("Other", {});
    ASSERT_TRUE (source.saveLibrary (other));
    open();
    dialogs.answer = true;
    dialogs.pick = other;
    // The list has no changes, so this loads at once. From here on the list belongs to the other
    // file.
    click (1211);
    click (1207);
    answer (TextInputCont::okId);
    // SAVE elsewhere does not move it.
    dialogs.pick = libraryScratch ("copy.vx9ltarrlib");
    click (1209);
    // Closing writes two entries to the other file, the loaded one and the added one. Neither the
    // default file nor the copy counts as the list's own file.
    page.reset();
    EXPECT_EQ (bytesOfFile (defaultFile), builtIn);
    WynFile reread { other };
    ASSERT_TRUE (reread.loadLibraryFile (other));
    EXPECT_EQ (reread.getNumItems(), 2);

    // After CLEAR ALL the default file is unchanged.
    dialogs.answer = false;
    open();
    click (1205);
    answer (TextInputCont::noId);
    // The list is empty when the page closes, so nothing is written and the built-in entries stay
    // on disk.
    page.reset();
    EXPECT_EQ (bytesOfFile (defaultFile), builtIn);
}

TEST_F (LibraryPage, AFailedSaveIsSaidAndKeepsTheList)
{
    open();
    list().addItem ("Unsaved", {});
    const auto blocker = libraryScratch ("blocker");
    // A plain file stands where the chosen path needs a folder, so the save must fail.
    blocker.replaceWithText ("a file");
    dialogs.answer = true;
    dialogs.pick = blocker.getChildFile ("x.vx9ltarrlib");
    click (1205);
    answer (TextInputCont::okId);
    EXPECT_EQ (panel().messageLabel.getText(), "Could not save x.vx9ltarrlib");
    // Three built-in entries and the added one. A failed save has to stop the clearing just as a
    // cancelled one does.
    EXPECT_EQ (list().getNumItems(), 4) << "nothing cleared after a failed save";
    EXPECT_TRUE (list().dirty);
    answer (TextInputCont::okId);
    click (1209);
    EXPECT_EQ (panel().messageLabel.getText(), "Could not save x.vx9ltarrlib");
    EXPECT_TRUE (list().dirty);
}

TEST_F (LibraryPage, APageThatGoesWhileItsDialogShowsTakesItAlong)
{
    struct Case
    {
        const char* what;
        std::function<void (LibraryPage&)> open;
    };
    // Each case leaves one file dialog open and unanswered, at a different point of the page's
    // work.
    const Case cases[] = {
        { "LOAD of a list without changes", [] (LibraryPage& t) {
              // Adding the entry made the list dirty, which would bring up the question instead of
              // the file dialog.
              t.list().dirty = false;
              t.click (LibClass::loadId);
          } },
        { "SAVE", [] (LibraryPage& t) { t.click (LibClass::saveId); } },
        { "the save before a LOAD", [] (LibraryPage& t) {
              t.list().dirty = true;
              t.click (LibClass::loadId);
              t.answer (TextInputCont::okId);
          } },
        { "the load after the save before a LOAD", [] (LibraryPage& t) {
              t.list().dirty = true;
              t.click (LibClass::loadId);
              t.answer (TextInputCont::okId);
              // The first held dialog is the save, and answering it opens the load. The save gets
              // a file of its own, and the late one is put back so that the check after the case
              // still looks for a file nothing should have written.
              const auto late = t.dialogs.pick;
              t.dialogs.pick = libraryScratch ("saved-first.vx9ltarrlib");
              t.dialogs.answerHeld();
              EXPECT_TRUE (t.dialogs.pick.existsAsFile()) << "the save came first";
              t.dialogs.pick = late;
          } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        defaultFile.deleteFile();
        open();
        list().addItem ("Kept", {});
        // From here a dialog stays open until answerHeld() is called, which makes it possible to
        // destroy the page in between.
        dialogs.holdAnswers = true;
        dialogs.answer = true;
        dialogs.pick = libraryScratch ("late.vx9ltarrlib");
        dialogs.pick.deleteFile();
        c.open (*this);
        ASSERT_TRUE (dialogs.isHolding());
        EXPECT_TRUE (list().isChoosing());
        page.reset();
        EXPECT_FALSE (dialogs.isHolding()) << "the chooser closed with the page";
        // Answers after the page has gone. If the dialog still called back, it would reach a
        // destroyed page.
        dialogs.answerHeld();
        EXPECT_FALSE (dialogs.pick.exists()) << "no late answer wrote the chosen file";
        // The page still saved its own list on closing, with the added entry last.
        WynFile reread { defaultFile };
        ASSERT_TRUE (reread.loadLibraryFile (defaultFile)) << "the page's own file is whole";
        EXPECT_EQ (WynFile::getItemName (reread.getItem (reread.getNumItems() - 1)), "Kept");
        dialogs.holdAnswers = false;
    }
}

TEST_F (LibraryPage, PaintsIntoArtefacts)
{
    setChannelProgram (0, 42);
    open();
    saveArtefact (paintedImage (*page), "library-page.png");
    const auto image = paintedImage (*page);
    // Tells the line at y 5 from the background just above it at y 2.
    EXPECT_EQ (image.getPixelAt (250, 5), juce::Colour (LibClass::lineColour));
    EXPECT_EQ (image.getPixelAt (250, 2), juce::Colour (LibClass::backgroundColour));

    click (1207);
    panel().editor.setText ("Live Set");
    answer (TextInputCont::okId);
    // The preview's picture at the size the manager gives the page in the window: the
    // fixture's narrow page has no room for the preview beside the buttons.
    page->setSize (1024, 706);
    // Row 3 is the entry added above, after the three built-in ones. Its preview shows the stored
    // 42 padded to four digits, 0042.
    select (3);
    saveArtefact (paintedImage (*page), "library-page-preview.png");
    EXPECT_EQ (page->getPreview().numbers[0], "0042");

    page->setSize (800, 560); // room for the preview beside the buttons
    select (3);
    saveArtefact (paintedImage (*page), "library-page-wide.png");

    // CLEAR ALL, DELETE and RENAME. Each is cancelled after its picture, so the list and selection
    // are the same for the next question.
    const int questions[] = { 1205, 1204, 1203 };
    const char* files[] = { "library-question-save.png", "library-question-delete.png", "library-question-rename.png" };
    for (int i = 0; i < 3; ++i)
    {
        click (questions[i]);
        saveArtefact (paintedImage (*page), files[i]);
        answer (TextInputCont::cancelId);
    }
}
