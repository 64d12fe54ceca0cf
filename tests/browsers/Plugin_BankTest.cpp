/*
 * Drives the arrangement bank page over a real processor and checks what its commands do to the 64
 * slots, the preview, the panel, the files and the messages sent. A test opens the page through
 * the rig, selects a row, clicks a command by its id, then answers either the page's own panel or
 * a scripted file chooser. The bank belongs to the processor's state, so it outlives the page and
 * can be compared after the page has gone. Building the page may read the preset bank file and
 * destroying it writes that file, so the order of open, close and file access matters throughout.
 */
#include "ArrangementPageProbes.h"
#include "browsers/Plugin_Bank.h"
#include "link/PlugLTAudioProcessor.h"
#include "link/PresetFiles.h"
#include "link/ProgramFolder.h"
#include "support/Artefacts.h"
#include "support/Bytes.h"
#include "support/MessageLoop.h"
#include "support/ScriptedDialogs.h"
#include "support/SentMessages.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <set>
#include <thread>

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

namespace
{
// Makes the folder but not the file. The file may be absent or may still hold what an earlier run
// left, because the rig removes only the two program folder files.
juce::File bankPageScratch (const juce::String& name)
{
    auto dir = ProgramFolder::getAppDataDirectory().getChildFile ("bankpage-test");
    dir.createDirectory();
    return dir.getChildFile (name);
}

/** A processor whose program folder holds no bank files, and the page over it. */
struct BankPageRig
{
    // The files must go before the processor is built: its constructor already loads the bank
    // state file, and the first page built over it reads the preset bank file.
    BankPageRig()
    {
        ProgramFolder::getPresetBankFile().deleteFile();
        ProgramFolder::getBankStateFile().deleteFile();
        processor = std::make_unique<PlugLTAudioProcessor>();
    }
    // The page goes first because its destruction writes the preset bank file from the processor's
    // bank. Deleting the files any earlier would leave that write behind for the next test.
    ~BankPageRig()
    {
        page.reset();
        processor->getState().saveStateAndClosePorts();
        ProgramFolder::getPresetBankFile().deleteFile();
        ProgramFolder::getBankStateFile().deleteFile();
    }

    // If a page is already open, the new one is built before the assignment destroys the old one.
    // Tests that depend on the old page's write coming first call close() before they open again.
    Plugin_Bank& open()
    {
        page = std::make_unique<Plugin_Bank> (processor.get());
        page->setSize (500, 600);
        return *page;
    }
    void close() { page.reset(); }

    PlugBank& bank() { return processor->getState().arrangementBank; }
    // Calls the page's handler directly with no button, so a command can be sent even while its
    // button is hidden.
    void click (int id) { page->libButtonClicked (nullptr, id); }
    // Needs an open page whose panel exists, since the expectation records a null but does not
    // stop the call.
    TextInputCont& panel()
    {
        EXPECT_NE (page->getPanel(), nullptr);
        return *page->getPanel();
    }
    // An answered panel may still exist while hidden, so both its presence and its visibility
    // count.
    bool panelShown() const { return page->getPanel() != nullptr && page->getPanel()->isVisible(); }
    // Hands back the id the panel currently carries, which is the id of the command that asked.
    // The page can thus tell a rename from a store.
    void answer (int buttonId) { page->textInputFinished (panel().getDialogId(), buttonId); }
    /** Selects a row as a click would, and lets the page take the list's message. */
    void select (int row)
    {
        page->getList().selectRow (row);
        // The list queues its message instead of calling the page at once. Until the queue is
        // empty the page still shows the previous slot, so a click sent too early would act on old
        // state.
        runMessageLoopUntil ([&] { return page->getList().pending.isEmpty(); }, 2000);
    }
    juce::StringArray visibleButtons() { return visibleButtonCaptions (*page, 7); }

    // Declared before the page, so that even without the explicit reset the page would be
    // destroyed first; it holds a plain pointer to this processor.
    std::unique_ptr<PlugLTAudioProcessor> processor;
    std::unique_ptr<Plugin_Bank> page;
};

// The rig is a base class, so the processor is built before the scripted dialogs are installed,
// and the dialogs are removed before the rig's destructor closes the page.
struct BankPage : testing::Test, BankPageRig
{
    ScopedScriptedDialogs scripted;
    ScriptedDialogs& dialogs = scripted.dialogs;
    // A chooser that a test did not prepare for counts as cancelled.
    BankPage() { dialogs.answer = false; }
};

/** A bank chunk of the default bank with one slot renamed. */
juce::MemoryBlock bankChunkNaming (int slot, const juce::String& name)
{
    PlugBank b;
    b.loadDefaultBank();
    b.setRecordName (slot, name);
    juce::MemoryBlock chunk;
    b.writeBankState (chunk);
    return chunk;
}

// Returns void because a fatal assertion needs that. A failure leaves only this helper, and the
// caller goes on.
void writeBankFileNaming (const juce::File& file, int slot, const juce::String& name)
{
    PlugBank b;
    b.loadDefaultBank();
    b.setRecordName (slot, name);
    ASSERT_TRUE (PresetFiles::writeBankPresetFile (b, file, PresetFiles::fxbForm));
}

// Reads into a bank of its own, so looking at a file never disturbs the bank under test. Stored
// names are padded to 24 characters, and the padding is cut for comparison.
juce::String slotNameInFile (const juce::File& file, int slot)
{
    PlugBank b;
    if (! PresetFiles::readBankPresetFile (b, file))
        return "(no bank)";
    return b.getRecordName (slot).trimEnd();
}

// The order is shared with the id and position arrays of the layout test, and is also the order in
// which visible captions are compared.
const char* const allBankButtons[] = { "LOAD BANK", "SAVE BANK", "APPLY", "RENAME", "SET CURRENT", "LOAD PRESET", "SAVE PRESET" };
} // namespace

TEST_F (BankPage, ButtonsRowsAndPreviewOfASlot)
{
    open();
    // Entry i of the captions, ids and heights describes one button: the third is APPLY with id
    // 1206 at height 520. The order is not top to bottom.
    const int ids[] = { 1211, 1209, 1206, 1203, 1216, 1222, 1220 };
    const int ys[] = { 10, 50, 520, 460, 420, 90, 130 };
    expectButtonColumn (*page, allBankButtons, ids, ys, 7, 380);
    auto& list = page->getList();
    EXPECT_EQ (list.getBounds(), juce::Rectangle<int> (20, 10, 334, 578));
    EXPECT_EQ (list.rows, 64);
    EXPECT_EQ (list.getSelectedSlot(), -1);
    EXPECT_EQ (list.rowText (0), "EDM                     ");
    // An unnamed slot carries 24 dashes, the full width of a name, and not an empty text.
    EXPECT_EQ (list.rowText (63), juce::String::repeatedString ("-", 24));
    // With no slot selected only the two commands that concern the whole bank are offered.
    EXPECT_EQ (visibleButtons(), juce::StringArray ({ "LOAD BANK", "SAVE BANK" }));
    EXPECT_FALSE (page->getPreview().isVisible());

    select (1);
    EXPECT_EQ (list.getSelectedSlot(), 1);
    EXPECT_EQ (visibleButtons(), juce::StringArray (allBankButtons, 7));
    const auto& preview = page->getPreview();
    ASSERT_TRUE (preview.isVisible());
    EXPECT_EQ (preview.getBounds(), juce::Rectangle<int> (364, 10, 340, 520));
    EXPECT_EQ (preview.title, "Hip Hop                 ");
    // One program number for each channel, in channel order. The preview must show both the
    // number's text and the name the processor's own program bank gives it.
    const int hipHop[] = { 54, 878, 631, 628, 523, 306, 676, 840, 571, 894, 883, 930, 31, 126, 294, 993 };
    for (int i = 0; i < 16; ++i)
    {
        EXPECT_EQ (preview.numbers[(size_t) i], LibPreview::programNumberText (hipHop[i])) << i;
        EXPECT_EQ (preview.names[(size_t) i], processor->getState().model.programBank->getName (hipHop[i])) << i;
    }
}

TEST_F (BankPage, CommandsAndAnswers)
{
    auto& state = processor->getState();
    // The expected traffic is compared as one ordered list, so the mode burst has to come before
    // the selects and the selects have to run from channel 0 to channel 15.
    const Messages modeAndSelectsOfEdm = [] {
        Messages m = burst (0, { 12, 0, 0, 0, 11 }, 64, 1);
        const int edm[] = { 42, 542, 631, 600, 521, 1373, 508, 507, 1267, 937, 1501, 1502, 1503, 1469, 1228, 1346 };
        for (int ch = 0; ch < 16; ++ch)
            m.push_back (programSelect (ch, edm[ch]));
        return m;
    }();

    struct Case
    {
        const char* what;
        int slot, command;
        juce::String question, proposed; // empty question: none asked
        int answerId;                    // 0: no answer
        juce::String typed;
        // Receives the bank's bytes as they were after the slot was selected and before the
        // command, so a difference can only come from the command or its answer.
        std::function<void (BankPage&, const juce::MemoryBlock& before)> bankAfterwards;
        Messages sent;
    };
    const Case cases[] = {
        { "SET CURRENT on a dash-named slot proposes Untitled and OK stores the live state", 5, 1216, "Arrangement name: ",
          "Untitled", TextInputCont::okId, "Untitled",
          [] (BankPage& t, const juce::MemoryBlock& before) {
              auto expected = juce::MemoryBlock (before.getData(), before.getSize());
              const auto record = t.bank().getRecord (5);
              EXPECT_EQ (t.bank().getRecordName (5), "Untitled                ");
              const auto* r = static_cast<const juce::uint8*> (record.getData());
              // The name fills bytes 0 to 23, then each channel has two bytes, high byte first.
              // Channel 0 holds 300 as 1 and 44 in bytes 24 and 25; channel 15 holds 315 as 1 and
              // 59 in bytes 54 and 55.
              for (int ch = 0; ch < 16; ++ch)
                  EXPECT_EQ (r[24 + 2 * ch] * 256 + r[25 + 2 * ch], 300 + ch) << "the live program of channel " << ch + 1;
              EXPECT_EQ (r[58], 2) << "the live playing mode";
              EXPECT_EQ (r[57], 77) << "the live multi";
              // Record 5 starts at 5 * 300 = 1500. Pasting only the new record into the old bytes
              // means that equality proves the other 63 records untouched.
              expected.copyFrom (record.getData(), 5 * 300, 300);
              EXPECT_EQ (t.bank().getBankData(), expected) << "only slot 5 changed";
          },
          {} },
        { "SET CURRENT on a named slot proposes its whole name, padding included", 0, 1216, "Arrangement name: ",
          "EDM                     ", TextInputCont::cancelId, {},
          [] (BankPage& t, const juce::MemoryBlock& before) { EXPECT_EQ (t.bank().getBankData(), before); }, {} },
        { "SET CURRENT answered with an empty text stores under Untitled", 7, 1216, "Arrangement name: ", "Untitled",
          TextInputCont::okId, "",
          [] (BankPage& t, const juce::MemoryBlock&) { EXPECT_EQ (t.bank().getRecordName (7), "Untitled                "); }, {} },
        { "RENAME proposes the trimmed name and OK renames", 1, 1203, "Rename Hip Hop:", "Hip Hop", TextInputCont::okId,
          "Groove",
          [] (BankPage& t, const juce::MemoryBlock& before) {
              EXPECT_EQ (t.bank().getRecordName (1), "Groove                  ");
              EXPECT_EQ (bytesOf (t.bank().getRecord (1)).size(), 300u);
              // The record's own bytes 24 to 299 lie at 324 to 599 of the whole bank, because
              // record 1 starts at 300. Everything behind the name must survive a rename.
              EXPECT_EQ (slice (bytesOf (t.bank().getRecord (1)), 24, 300), slice (bytesOf (before), 324, 600));
          },
          {} },
        { "RENAME with an empty text keeps the name and still refreshes", 1, 1203, "Rename Hip Hop:", "Hip Hop",
          TextInputCont::okId, "",
          [] (BankPage& t, const juce::MemoryBlock& before) { EXPECT_EQ (t.bank().getBankData(), before); }, {} },
        { "APPLY on slot 0 sends program mode and the 16 selects", 0, 1206, {}, {}, 0, {},
          [] (BankPage& t, const juce::MemoryBlock& before) { EXPECT_EQ (t.bank().getBankData(), before); },
          modeAndSelectsOfEdm },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // The bank outlives each page, so it is reset for every case. The reset holds although the
        // previous close wrote the file, because only the first page over a processor reads it.
        bank().loadDefaultBank();
        open();
        // Each channel gets a different program, so a store that mixed up channels would show.
        for (int ch = 0; ch < 16; ++ch)
            state.controlMap.setValue (ControlMap::zoneRow (ch, ControlMap::programSlot), 300 + ch);
        // This value and the next come back in bytes 57 and 58 of a stored record, where the first
        // case looks for 77 and 2.
        state.controlMap.setValue (2304, 77);
        state.controlMap.setValue (2305, 2);
        select (c.slot);
        const auto before = bank().getBankData();

        // Assertions and returns inside the lambda leave only the lambda; the checks after it
        // still run for this case.
        const auto sent = recordSentBy (state, [&] {
            click (c.command);
            if (c.question.isEmpty())
            {
                EXPECT_FALSE (panelShown());
                return;
            }
            ASSERT_TRUE (panelShown());
            EXPECT_EQ (panel().messageLabel.getText(), c.question);
            EXPECT_EQ (panel().getText(), c.proposed);
            EXPECT_TRUE (panel().editor.isVisible());
            EXPECT_EQ (panel().getDialogId(), c.command);
            panel().editor.setText (c.typed);
            answer (c.answerId);
            EXPECT_FALSE (panelShown()) << "every answer hides the panel";
        });
        // Has to run before the page closes and before the next case resets the bank.
        c.bankAfterwards (*this, before);
        EXPECT_EQ (visibleButtons(), juce::StringArray (allBankButtons, 7)) << "the slot stays selected";
        EXPECT_TRUE (page->getPreview().isVisible());
        EXPECT_EQ (page->getPreview().title, bank().getRecordName (c.slot)) << "the preview shows the slot as it is now";
        EXPECT_EQ (sent, c.sent);
        close();
    }
}

TEST_F (BankPage, PresetAndBankFilesThroughTheChoosers)
{
    open();
    dialogs.answer = true;

    // SAVE PRESET of slot 5, LOAD PRESET into slot 9: slot 9 equals slot 5, name included.
    auto five = bank().getRecord (5);
    // Marks two distant bytes, so the round trip through the file shows that the whole record
    // travels. Byte 30 is the high byte of channel 3, as (30 - 24) / 2 = 3; byte 250 lies far
    // behind the channel programs.
    static_cast<juce::uint8*> (five.getData())[30] = 0x12;
    static_cast<juce::uint8*> (five.getData())[250] = 0x34;
    bank().setRecord (5, five);
    // Spaces on both sides separate two rules: the proposed file name is trimmed, while the stored
    // name keeps its leading spaces.
    bank().setRecordName (5, "  Five  ");
    dialogs.pick = bankPageScratch ("five.fxp");
    select (5);
    click (1220);
    EXPECT_EQ (dialogs.title, "Save VST Program");
    EXPECT_EQ (dialogs.start.getFileName(), "Five") << "the trimmed name is proposed";
    EXPECT_EQ (dialogs.pick.getSize(), PresetFiles::programFileSize);
    select (9);
    // The scripted pick is still the file just saved, so this loads slot 5's record into slot 9.
    const auto sentByLoad = recordSentBy (processor->getState(), [&] { click (1222); });
    EXPECT_EQ (dialogs.title, "Load VST Program");
    EXPECT_EQ (bank().getRecord (9), bank().getRecord (5));
    EXPECT_TRUE (sentByLoad.empty()) << "stored, not applied";
    EXPECT_EQ (page->getPreview().title, "  Five                  ");

    // SAVE BANK, change, LOAD BANK: the same 64 records; the preview hides until a choice.
    const auto saved = bank().getBankData();
    dialogs.pick = bankPageScratch ("whole.fxb");
    click (1209);
    EXPECT_EQ (dialogs.title, "Save Arrangement Bank");
    EXPECT_EQ (dialogs.start.getFileName(), "Untitled");
    EXPECT_FALSE (page->getPreview().isVisible());
    // Makes the bank differ from the saved one, since slots 5 and 9 were changed. Without this the
    // load below would have nothing to restore.
    bank().loadDefaultBank();
    // Saving the bank hid the preview. Selecting again brings it back, so that its hiding after
    // the load can be observed.
    select (3);
    click (1211);
    EXPECT_EQ (dialogs.title, "Load Arrangement Bank");
    EXPECT_EQ (bank().getBankData(), saved);
    EXPECT_FALSE (page->getPreview().isVisible());
    EXPECT_EQ (visibleButtons(), juce::StringArray (allBankButtons, 7)) << "the slot stays selected";

    // A bare bank chunk loads too.
    PlugBank other;
    other.loadDefaultBank();
    other.setRecordName (40, "Bare");
    const auto bare = bankPageScratch ("bare.chunk");
    ASSERT_TRUE (PresetFiles::writeBankPresetFile (other, bare, PresetFiles::bareChunkForm));
    dialogs.pick = bare;
    click (1211);
    EXPECT_EQ (bank().getBankData(), other.getBankData());
    EXPECT_FALSE (panelShown());

    // A cancelled chooser changes nothing and writes nothing.
    dialogs.answer = false;
    const auto kept = bank().getBankData();
    for (int id : { 1211, 1209, 1222, 1220 })
    {
        // A file is offered even though the answer is no, so a page that ignored the cancel would
        // leave it on disk. The id in the name keeps the four commands apart.
        dialogs.pick = bankPageScratch ("cancelled-" + juce::String (id));
        click (id);
        EXPECT_EQ (bank().getBankData(), kept) << id;
        EXPECT_FALSE (dialogs.pick.exists()) << id;
        EXPECT_FALSE (panelShown()) << id;
    }
}

TEST_F (BankPage, APageThatGoesWhileItsDialogShowsTakesItAlong)
{
    // The library manager closes (DONE, a quit, a termination signal) with a chooser on
    // screen: the chooser closes with the page, and no answer reaches the page after it.
    const auto file = ProgramFolder::getPresetBankFile();
    // Two of these commands open a load chooser and two a save chooser. A late load answer would
    // change the bank, and a late save answer would create the picked file.
    for (int id : { 1211, 1209, 1222, 1220 })
    {
        SCOPED_TRACE (id);
        open();
        select (3);
        // Written straight into the bank, so the name found in the file afterwards proves that
        // closing the page wrote the current contents.
        bank().setRecordName (3, "Before the chooser");
        // The chooser stays open without an answer until answerHeld is called, which lets the page
        // be destroyed in between.
        dialogs.holdAnswers = true;
        dialogs.answer = true;
        dialogs.pick = bankPageScratch ("late-" + juce::String (id));
        // Removes a file left by an earlier run, which would otherwise look like a late save.
        dialogs.pick.deleteFile();
        // Loads and saves are counted separately, so their sum serves all four commands; it must
        // rise by exactly one.
        const int shown = dialogs.opens + dialogs.saves;
        click (id);
        ASSERT_EQ (dialogs.opens + dialogs.saves, shown + 1);
        ASSERT_TRUE (dialogs.isHolding());
        const auto before = bank().getBankData();
        close();
        EXPECT_FALSE (dialogs.isHolding()) << "the chooser closed with the page";
        // Delivers the answer after the page has been destroyed. Both the bank and the picked file
        // must show no trace of it.
        dialogs.answerHeld();
        EXPECT_EQ (bank().getBankData(), before);
        EXPECT_FALSE (dialogs.pick.exists()) << "no late answer wrote the chosen file";
        EXPECT_EQ (slotNameInFile (file, 3), "Before the chooser") << "the page's own file is whole";
    }
}

TEST_F (BankPage, CommandsNeedASlotButTheBankOnes)
{
    open();
    dialogs.answer = true;
    dialogs.pick = bankPageScratch ("noslot.fxp");
    dialogs.pick.deleteFile();
    const auto before = bank().getBankData();
    const auto sent = recordSentBy (processor->getState(), [&] {
        // These buttons are hidden while no slot is selected, but the direct clicks reach the
        // handler anyway, which therefore has to refuse by itself. The two whole-bank commands,
        // 1211 and 1209, are left out because they need no slot.
        for (int id : { 1206, 1203, 1216, 1222, 1220 })
            click (id);
    });
    EXPECT_TRUE (sent.empty());
    // No chooser may even appear; an affirmative answer is prepared, so one that did would go
    // through.
    EXPECT_EQ (dialogs.opens + dialogs.saves, 0);
    EXPECT_FALSE (panelShown());
    EXPECT_EQ (bank().getBankData(), before);
}

TEST_F (BankPage, ChoosingSlotsChangesNoStateOfTheProcessor)
{
    // A current record whose carried bytes differ from every slot's, as a host may leave it.
    auto record = bank().getRecord (0);
    // Byte 200 lies in the range 67 to 299 that SET CURRENT carries over from the current record,
    // which is compared further down.
    static_cast<juce::uint8*> (record.getData())[200] = 0x55;
    juce::MemoryBlock hostState;
    PlugBank::writeArrangementState (record, hostState);
    processor->setCurrentProgramStateInformation (hostState.getData(), (int) hostState.getSize());
    for (int slot : { 2, 7, 40 })
    {
        auto r = bank().getRecord (slot);
        // Slots 2, 7 and 40 get their own number in byte 200. If choosing a slot copied its bytes
        // into the current record, the state would no longer match.
        static_cast<juce::uint8*> (r.getData())[200] = (juce::uint8) slot;
        bank().setRecord (slot, r);
    }

    juce::MemoryBlock before, after;
    // Taken before the page is built, so the comparison covers building the page as well as
    // choosing slots.
    processor->getCurrentProgramStateInformation (before);
    open();
    for (int slot : { 2, 7, 40 })
        select (slot);
    processor->getCurrentProgramStateInformation (after);
    EXPECT_EQ (after, before);

    // SET CURRENT on slot 9 after a preview of slot 2 equals SET CURRENT without it.
    auto setCurrentOnNine = [this] (bool previewFirst) {
        const auto current = bank().getCurrentRecord();
        // Slot 9 starts from the same record in both runs. Otherwise the second run would begin
        // with what the first one stored, and since the two calls are made as arguments, their
        // order is not fixed.
        bank().setRecord (9, bank().getRecord (3));
        if (previewFirst)
            select (2);
        select (9);
        click (1216);
        answer (TextInputCont::okId);
        const auto stored = bank().getRecord (9);
        // These bytes must come neither from slot 9's old record nor from the slot previewed
        // before it.
        EXPECT_EQ (slice (bytesOf (stored), 67, 300), slice (bytesOf (current), 67, 300)) << "carried from the current record";
        return stored;
    };
    EXPECT_EQ (setCurrentOnNine (true), setCurrentOnNine (false));
}

TEST (BankPageFile, ReadAtTheFirstBuildOnlyAndWrittenAtEveryDestroy)
{
    const auto file = ProgramFolder::getPresetBankFile();
    struct Case
    {
        const char* what;
        std::function<void (BankPageRig&)> run;
    };
    const Case cases[] = {
        { "a rename survives the window, in memory and in the file",
          [&] (BankPageRig& t) {
              t.open();
              t.select (4);
              t.click (1203);
              t.panel().editor.setText ("Kept");
              t.answer (TextInputCont::okId);
              t.close();
              EXPECT_EQ (slotNameInFile (file, 4), "Kept");
              t.open();
              EXPECT_EQ (t.page->getList().rowText (4).trimEnd(), "Kept");
          } },
        { "the first build reads the file; a second build after the file changed leaves the bank",
          [&] (BankPageRig& t) {
              // The rig's constructor deletes this file, so it is written afterwards and before
              // the first page is built.
              writeBankFileNaming (file, 4, "From file");
              t.open();
              EXPECT_EQ (t.bank().getRecordName (4).trimEnd(), "From file");
              t.close();
              // Written only after the close, because the page's own write would otherwise replace
              // it and the case would prove nothing.
              writeBankFileNaming (file, 4, "Rewritten");
              t.open();
              EXPECT_EQ (t.bank().getRecordName (4).trimEnd(), "From file");
          } },
        { "a bank that the host gave before the first build stays",
          [&] (BankPageRig& t) {
              writeBankFileNaming (file, 4, "From file");
              const auto chunk = bankChunkNaming (4, "From host");
              // Taking a real bank from the host sets the flag that keeps the first page from
              // reading the file over it.
              t.processor->setStateInformation (chunk.getData(), (int) chunk.getSize());
              EXPECT_TRUE (t.processor->hasBankFromHost());
              t.open();
              EXPECT_EQ (t.bank().getRecordName (4).trimEnd(), "From host");
              t.close();
              EXPECT_EQ (slotNameInFile (file, 4), "From host") << "and the destroy writes it";
          } },
        { "a chunk the host gave that is no bank is no bank from the host",
          [&] (BankPageRig& t) {
              writeBankFileNaming (file, 4, "From file");
              // The block is 400 zero bytes. Being refused, it must leave the flag unset, so the
              // file is still read.
              const juce::MemoryBlock junk (400, true);
              t.processor->setStateInformation (junk.getData(), (int) junk.getSize());
              EXPECT_FALSE (t.processor->hasBankFromHost());
              t.open();
              EXPECT_EQ (t.bank().getRecordName (4).trimEnd(), "From file");
          } },
        { "the processor's own bank state file is no bank from a host",
          [&] (BankPageRig& t) {
              const auto chunk = bankChunkNaming (4, "Arrangement bank");
              ASSERT_TRUE (ProgramFolder::getBankStateFile().replaceWithData (chunk.getData(), chunk.getSize()));
              // The assignment below builds the new processor while the old one still exists, so
              // the old one saves its state and gives up its ports first.
              t.processor->getState().saveStateAndClosePorts();
              t.processor = std::make_unique<PlugLTAudioProcessor>();
              // Shows that the constructor did load the state file. Since that does not count as a
              // bank from the host, the page may still replace it with its own file.
              EXPECT_EQ (t.bank().getRecordName (4).trimEnd(), "Arrangement bank");
              EXPECT_FALSE (t.processor->hasBankFromHost());
              writeBankFileNaming (file, 4, "From file");
              t.open();
              EXPECT_EQ (t.bank().getRecordName (4).trimEnd(), "From file");
          } },
        { "every destroy writes the file",
          [&] (BankPageRig& t) {
              t.open();
              t.close();
              EXPECT_TRUE (file.existsAsFile());
              // Without the deletion the first close's file would satisfy the checks, and the
              // second write would go unproved.
              file.deleteFile();
              t.open();
              t.close();
              EXPECT_EQ (file.getSize(), PresetFiles::bankFileSize);
              EXPECT_EQ (slotNameInFile (file, 0), "EDM");
          } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // A new rig for every case, because the first build is counted per processor; its
        // destructor also removes the files before the next case.
        BankPageRig rig;
        c.run (rig);
    }
}

TEST (BankPageFile, HostileFilesChangeNothingSendNothingAndSayNothing)
{
    PlugBank defaults;
    defaults.loadDefaultBank();
    const auto fxb = bytesOf (PresetFiles::makeBankPresetFile (defaults, PresetFiles::fxbForm));
    const auto fxp = bytesOf (PresetFiles::makeProgramPresetFile (defaults, 1));
    const auto bare = bytesOf (PresetFiles::makeBankPresetFile (defaults, PresetFiles::bareChunkForm));
    // Takes the bytes by value, so the good image stays intact for the other cases. It overwrites
    // in place and never lengthens: "ABCD" at 16 replaces bytes 16 to 19 and adds no closing zero.
    auto with = [] (Bytes b, size_t at, const char* text) {
        for (size_t i = 0; text[i] != 0 && at + i < b.size(); ++i)
            b[at + i] = (juce::uint8) text[i];
        return b;
    };
    struct Case
    {
        const char* what;
        Bytes file;
    };
    const Case cases[] = {
        { "a cut .fxb", slice (fxb, 0, fxb.size() - 1) },
        { "a foreign plug-in id", with (fxb, 16, "ABCD") },
        { "a wrong tag", with (fxb, 160, "VX9LT_Plugin_Bonk") },
        { "an .fxp of 300 bytes", slice (fxp, 0, 300) },
        { "an .fxp of 388 bytes", slice (fxp, 0, 388) },
        { "a chunk whose last record is cut", slice (bare, 0, bare.size() - 1) },
        { "nothing at all", {} },
    };
    ScopedScriptedDialogs scripted;
    auto& dialogs = scripted.dialogs;
    dialogs.answer = true;
    dialogs.pick = bankPageScratch ("hostile.bin");
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // The new processor has not yet read any file, so the page built below does try to read
        // the damaged one.
        BankPageRig rig;
        auto& bank = rig.bank();
        // Makes the bank differ from the default one, so falling back to defaults after a refused
        // file would be noticed.
        bank.setRecordName (20, "Before");
        const auto before = bank.getBankData();

        // As the page's own file at the first build.
        ASSERT_TRUE (ProgramFolder::getPresetBankFile().replaceWithData (c.file.data(), c.file.size()));
        rig.open();
        EXPECT_EQ (bank.getBankData(), before) << "at build";

        // Through LOAD BANK and LOAD PRESET into slot 9.
        ASSERT_TRUE (dialogs.pick.replaceWithData (c.file.data(), c.file.size()));
        rig.select (9);
        // Both load commands get the same file, and neither may change the bank, send anything or
        // raise the panel.
        const auto sent = recordSentBy (rig.processor->getState(), [&] {
            rig.click (1211);
            rig.click (1222);
        });
        EXPECT_EQ (bank.getBankData(), before);
        EXPECT_TRUE (sent.empty());
        EXPECT_FALSE (rig.panelShown());
        rig.close();
        EXPECT_EQ (slotNameInFile (ProgramFolder::getPresetBankFile(), 20), "Before") << "the destroy wrote the bank";
        // Copies of damaged files can remain beside the original. The rig deletes only the
        // original, so they are removed here before they reach the next case.
        for (const auto& kept : ProgramFolder::findDamagedFiles (ProgramFolder::getPresetBankFile()))
            kept.deleteFile();
    }
}

TEST_F (BankPage, FailedSavesSaySoAndKeepTheOldFiles)
{
    open();
    select (5);
    dialogs.answer = true;

    // A folder that cannot be made: a file stands where it should be.
    const auto blocker = bankPageScratch ("blocker");
    // With a plain file at this path, no child path below it can be created, so both saves have to
    // fail whatever rights the user has.
    ASSERT_TRUE (blocker.replaceWithText ("a file"));
    for (int id : { 1209, 1220 })
    {
        SCOPED_TRACE (id);
        dialogs.pick = blocker.getChildFile (id == 1209 ? "bank.fxb" : "slot.fxp");
        click (id);
        ASSERT_TRUE (panelShown());
        EXPECT_EQ (panel().messageLabel.getText(), "Could not save " + dialogs.pick.getFileName());
        // The panel used for questions also carries notices, and then hides its text field.
        EXPECT_FALSE (panel().editor.isVisible());
        answer (TextInputCont::okId);
        EXPECT_FALSE (panelShown());
        EXPECT_EQ (blocker.loadFileAsString(), "a file");
    }

    // A read-only folder keeps the files that are there (where this user cannot write past it).
    auto dir = bankPageScratch ("readonly");
    dir.createDirectory();
    const auto oldBank = dir.getChildFile ("bank.fxb"), oldSlot = dir.getChildFile ("slot.fxp");
    ASSERT_TRUE (oldBank.replaceWithText ("old bank"));
    ASSERT_TRUE (oldSlot.replaceWithText ("old slot"));
    ASSERT_TRUE (dir.setReadOnly (true));
    const auto probe = dir.getChildFile ("probe");
    // Some accounts, such as root, can write despite the read-only flag. A trial file finds out,
    // and the checks are skipped where a save would succeed.
    const bool userWritesAnyway = probe.create().wasOk();
    probe.deleteFile();
    if (! userWritesAnyway)
    {
        for (const auto& [id, file] : { std::pair<int, juce::File> { 1209, oldBank }, { 1220, oldSlot } })
        {
            dialogs.pick = file;
            click (id);
            ASSERT_TRUE (panelShown()) << id;
            EXPECT_EQ (panel().messageLabel.getText(), "Could not save " + file.getFileName());
            answer (TextInputCont::okId);
        }
        // A failed save must not have emptied or cut the file it was meant to replace.
        EXPECT_EQ (oldBank.loadFileAsString(), "old bank");
        EXPECT_EQ (oldSlot.loadFileAsString(), "old slot");
    }
    // Gives the write permission back, so a later run can set up the same files again.
    dir.setReadOnly (false);
}

TEST (BankPageHost, ThreadedChunksAreAlwaysWholeBanksWhileThePageWrites)
{
    ScopedScriptedDialogs scripted;
    auto& dialogs = scripted.dialogs;
    BankPageRig rig;
    auto& bank = rig.bank();
    auto& page = rig.open();
    juce::ignoreUnused (page);

    // Every record any step may write: the default records, the renamed ones, the live
    // state under each name, and those of a loaded bank.
    PlugBank loaded;
    loaded.loadDefaultBank();
    // Gives every loaded record a name of its own, which makes it distinguishable from the default
    // record of the same slot.
    for (int slot = 0; slot < 64; ++slot)
        loaded.setRecordName (slot, "Loaded " + juce::String (slot));
    dialogs.answer = true;
    dialogs.pick = bankPageScratch ("threaded.fxb");
    ASSERT_TRUE (PresetFiles::writeBankPresetFile (loaded, dialogs.pick, PresetFiles::fxbForm));

    // Holds whole records. One read halfway through a write would mix bytes of two entries and
    // match neither.
    std::set<Bytes> written;
    auto note = [&] (const PlugBank& b) {
        for (int slot = 0; slot < 64; ++slot)
            written.insert (bytesOf (b.getRecord (slot)));
    };
    note (bank);
    note (loaded);

    std::atomic<bool> stop { false };
    // Only the host thread touches this until it is joined, and only then is it read here, so it
    // needs no lock.
    std::vector<juce::MemoryBlock> chunks;
    std::thread host ([&] {
        while (! stop.load())
        {
            juce::MemoryBlock chunk;
            rig.processor->getStateInformation (chunk);
            // The names are thrown away; the calls add reads of the bank that compete with the
            // page's writes.
            for (int i = 0; i < 64; ++i)
                rig.processor->getProgramName (i);
            // Reading goes on until the stop flag, but keeping ends at 2000. The records alone
            // take 64 * 300 = 19200 bytes a chunk, so this limits memory to about 38 MB.
            if (chunks.size() < 2000)
                chunks.push_back (std::move (chunk));
        }
    });

    for (int round = 0; round < 20; ++round)
    {
        // Steps of 7 wrap around 64: round 9 takes slot 63 and round 10 takes slot 6. As 7 and 64
        // share no factor, all 20 rounds use different slots.
        const int slot = (round * 7) % 64;
        rig.select (slot);
        rig.click (1216);
        rig.panel().editor.setText ("Current " + juce::String (round));
        rig.answer (TextInputCont::okId);
        // The host thread may have read this record already. That does no harm, because chunks are
        // compared only after the join, when the set is complete.
        written.insert (bytesOf (bank.getRecord (slot)));
        rig.click (1203);
        rig.panel().editor.setText ("Renamed " + juce::String (round));
        rig.answer (TextInputCont::okId);
        written.insert (bytesOf (bank.getRecord (slot)));
        // True in rounds 4, 9, 14 and 19, when the whole bank is replaced while the host thread
        // reads.
        if (round % 5 == 4)
        {
            rig.click (1211);
            note (bank);
        }
    }
    stop = true;
    host.join();

    ASSERT_FALSE (chunks.empty());
    for (const auto& chunk : chunks)
    {
        ASSERT_EQ (chunk.getSize(), (size_t) PlugBank::bankChunkSize);
        const auto bytes = bytesOf (chunk);
        for (int slot = 0; slot < 64; ++slot)
        {
            // The records start at byte 27 of a chunk, so slot 1 covers bytes 327 to 626.
            const auto record = slice (bytes, 27 + 300 * (size_t) slot, 27 + 300 * (size_t) (slot + 1));
            ASSERT_TRUE (written.count (record) == 1) << "slot " << slot << " holds a record nobody wrote";
        }
    }
}

TEST_F (BankPage, PaintedWithASlotPreviewedAndWithThePanelUp)
{
    open();
    select (0);
    // The pictures are saved for viewing and compared with nothing; the checks here concern only
    // the panel's visibility and bounds.
    saveArtefactPicture (page->createComponentSnapshot (page->getLocalBounds()), "bank-page-preview.png");
    click (1216);
    ASSERT_TRUE (panelShown());
    EXPECT_EQ (panel().getBounds(), page->getLocalBounds()) << "the panel covers the page";
    saveArtefactPicture (page->createComponentSnapshot (page->getLocalBounds()), "bank-page-set-current.png");
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE
