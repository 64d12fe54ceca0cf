/*
 * Tests the favourites popup of the program browser: what a press or hold on a slot sends, how a
 * slot is reassigned, and how slots reach the file and come back. A press goes through the slot to
 * the popup and the grid, and the resulting events are collected by the recording listener. A
 * reassignment takes the longer way: a hold remembers the slot, the chooser answers to the assign
 * box, and the box's message makes the popup store, save and select. The favourites file on disk
 * is shared by all the tests, so each browser fixture deletes it before it opens.
 */
#include "BrowserTestKit.h"
#include "browsers/FavoriteCont.h"
#include "kit/i_Control.h"
#include "support/MessageLoop.h"
#include "TestPaths.h"

#include <functional>

namespace favourites_test
{
constexpr int ch = ShownBrowser::browserChannel;

// Gives an empty block when the file is missing, so tests that go on to index the bytes check the
// size first where a save might not have happened.
juce::MemoryBlock favouritesFileBytes()
{
    juce::MemoryBlock bytes;
    ProgramFolder::getFavoritesFile().loadFileAsData (bytes);
    return bytes;
}

// Call this after the browser is built, because its constructor deletes the file. JUCE's
// replaceWithData deletes the target when given zero bytes, so an empty block leaves no file at
// all. The ASSERT needs a void function and, when it fails, leaves this helper but not the calling
// test.
void writeFavouritesFile (const juce::MemoryBlock& bytes)
{
    const auto file = ProgramFolder::getFavoritesFile();
    file.deleteRecursively();
    file.getParentDirectory().createDirectory();
    ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));
}

/** The program folder replaced by a plain file while it lives: nothing can be saved. */
struct UnwritableProgramFolder
{
    // Moves the real folder aside and puts a text file at its path, so no file can be created
    // beneath it. The first line clears what an interrupted run may have left, since the move
    // needs a free target.
    UnwritableProgramFolder()
    {
        aside.deleteRecursively();
        EXPECT_TRUE (folder.moveFileTo (aside));
        EXPECT_TRUE (folder.replaceWithText ("not a folder"));
    }
    // The text file has to go first, or the folder could not take its old name again.
    ~UnwritableProgramFolder()
    {
        folder.deleteFile();
        aside.moveFileTo (folder);
    }
    juce::File folder = ProgramFolder::getDataFolder();
    // Built from folder, so it must stay declared after it.
    juce::File aside = folder.getSiblingFile (folder.getFileName() + " aside");
};

/** The browser with its popup open and programs 1-8191 of which a few exist. */
struct WithPopup : ShownBrowser
{
    // The base class has already shown the browser by now. The small bank goes in before the popup
    // opens, so the faces are filled from these programs.
    WithPopup()
    {
        useBank (BankBuilder::programs().upTo (8191).with (12, browserProgramPayload ("Twelve", 4, 2))
                     .with (40, browserProgramPayload ("Forty", 1)).with (4096, browserProgramPayload ("Big", 7))
                     .with (8191, browserProgramPayload ("Last", 2)));
        browser.openFavorites();
    }
    FavoriteCont& popup() { return *browser.favorites; }
    FavBut& slot (int s) { return *popup().slots[s]; }
    // A short press: the release follows before the hold timer can fire.
    void pressSlot (int s)
    {
        slot (s).startBlinking();
        slot (s).stopBlinking();
    }
    // Calls the timer's callback directly instead of waiting for it. Dispatching the grid's
    // messages in between lets the recall's 14 and 7 reach the hub before the hold's 19, which is
    // the order the tests expect.
    void holdSlot (int s)
    {
        slot (s).startBlinking();
        browser.grid->dispatchPendingMessages(); // the message loop runs before the hold fires
        slot (s).timerCallback();
        slot (s).stopBlinking();
    }
    std::vector<int> lit()
    {
        std::vector<int> on;
        for (int s = 0; s < FavoriteCont::numSlots; ++s)
            if (slot (s).isHighlighted())
                on.push_back (s);
        return on;
    }
    // Plays the user's part in the chooser. The value arrives at the assign box as a pending
    // message, so it is dispatched here and the popup has acted by the time this returns. A hold
    // must have picked the slot beforehand.
    void pick (int value)
    {
        i_Control chooser (&state);
        chooser.showForBox (1000, 700, popup().assignBox.get());
        chooser.pickValue (value);
        popup().assignBox->dispatchPendingMessages();
    }
};
} // namespace favourites_test
using namespace favourites_test;

TEST (FavoriteCont, SlotsRecallReassignOrOnlyMoveTheHighlight)
{
    struct Case
    {
        const char* what;
        int kind, number;
        bool held;
        BrowserEvents events;
        int selectedId;
        std::vector<int> lit;
    };
    // Slot 1 starts lit; the case's slot is 5.
    const Case cases[] = {
        { "a program recalls it and takes the highlight", 0, 40, false, { { 14, 11, 11, ch, 40 }, { 7, 11, 11, ch, 40 } }, 40, { 5 } },
        { "a multi goes to the hub and leaves the highlights", 1, 3, false, { { 24, 5, 11, ch, 3 } }, -1, { 1 } },
        { "another kind counts as a multi", 7, 9, false, { { 24, 5, 11, ch, 9 } }, -1, { 1 } },
        { "an empty slot only takes the highlight", 0, 0, false, {}, -1, { 5 } },
        { "a hold first recalls, then asks for the chooser and puts out its highlight", 0, 40, true,
          { { 14, 11, 11, ch, 40 }, { 7, 11, 11, ch, 40 }, { 19, 0, 11, ch, 0 } }, 40, {} },
        { "a hold on an empty slot asks for the chooser", 0, 0, true, { { 19, 0, 11, ch, 0 } }, -1, {} },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        WithPopup b;
        b.popup().highlightSlot (1);
        b.popup().setFavoriteSlot (5, c.kind, c.number);
        // The slot is filled directly, without a save, and the take() that follows drops whatever
        // the setup posted.
        b.take();
        if (c.held)
            b.holdSlot (5);
        else
            b.pressSlot (5);
        EXPECT_EQ (b.take(), c.events);
        // A selectedId of -1 in the table stands for no selection, which is checked through the
        // row instead of the id.
        if (c.selectedId > 0)
        {
            EXPECT_EQ (b.browser.grid->selectedId, c.selectedId);
        }
        else
        {
            EXPECT_EQ (b.browser.grid->selectedRow, -1);
        }
        EXPECT_EQ (b.lit(), c.lit);
        if (c.held)
        {
            EXPECT_EQ (b.popup().getAssignSlot(), 5);
        }
    }
}

TEST (FavoriteCont, AFaceShowsItsProgramOrMultiAndOtherKindsLeaveIt)
{
    WithPopup b;
    b.popup().setFavoriteSlot (0, 0, 12);
    // The reference is kept through all the later reassignments, so these checks also need the
    // slot to go on using the same face object.
    auto& face = b.slot (0).getFace();
    EXPECT_TRUE (face.isVisible());
    EXPECT_EQ (face.getNumber(), 12);
    EXPECT_EQ (face.getName(), b.state.model.programBank->getName (12));
    EXPECT_TRUE (face.getName().startsWith ("Twelve"));
    EXPECT_EQ (face.getCategory(), 4);
    // Program 12 was built with category 4 and sub-category 2. The face takes over the category,
    // while its sub-category reads 0.
    EXPECT_EQ (face.getSubCategory(), 0);
    EXPECT_EQ (face.getLine2(), "ORGAN");
    EXPECT_EQ (face.getLine4(), b.state.model.programBank->getEngineName (12));

    b.popup().setFavoriteSlot (0, 2, 40);
    EXPECT_EQ (face.getNumber(), 12) << "kind 2 leaves the face";
    // The slot itself does take the new kind, so slot and face disagree from here until the next
    // program or multi is set.
    EXPECT_EQ (b.slot (0).kind, 2);

    b.popup().setFavoriteSlot (0, 1, 3);
    EXPECT_EQ (face.getName(), b.state.model.setupBank->getSetupName (3));
    EXPECT_EQ (face.getLine2(), "");
    EXPECT_EQ (face.getLine4(), "");
    EXPECT_EQ (face.getStyle(), 1);

    b.popup().setFavoriteSlot (0, 1, 0);
    EXPECT_FALSE (face.isVisible());
}

TEST (FavoriteCont, AReassignmentThroughTheChooserIsStoredSavedAndChosen)
{
    WithPopup b;
    b.holdSlot (3);
    b.take();
    // Moves the filter away first, so that finding mode 4 after the pick proves the pick set it.
    b.browser.setFilter (1, 0);
    b.pick (4096);
    EXPECT_EQ (b.popup().getSlotKind (3), 0);
    EXPECT_EQ (b.popup().getSlotNumber (3), 4096);
    EXPECT_EQ (b.slot (3).getFace().getNumber(), 4096);
    EXPECT_EQ (b.browser.filterMode, 4);
    EXPECT_EQ (b.take(), (BrowserEvents { { 14, 11, 11, ch, 4096 }, { 7, 11, 11, ch, 4096 } }));
    // Each slot takes three bytes: kind, high byte, low byte. Slot 3 starts at byte 9, and 4096 is
    // 0x1000, so byte 10 holds 0x10 and the other 95 bytes are 0.
    auto file = favouritesFileBytes();
    ASSERT_EQ (file.getSize(), 96u);
    for (int i = 0; i < 96; ++i)
        EXPECT_EQ ((int) (juce::uint8) file[i], i == 10 ? 0x10 : 0) << i;

    // No new hold is needed, because the popup still remembers slot 3. 8191 is 0x1FFF, which fills
    // both number bytes and so shows their order.
    b.pick (8191);
    file = favouritesFileBytes();
    EXPECT_EQ ((int) (juce::uint8) file[9], 0);
    EXPECT_EQ ((int) (juce::uint8) file[10], 0x1F);
    EXPECT_EQ ((int) (juce::uint8) file[11], 0xFF);
    b.take();

    // A 19 ahead of a 17 ends the reading, and the queue is emptied.
    b.popup().assignBox->postEvent (ControlEvents::makeChooserRequest (3, 0));
    // Program 40 exists in this bank, so the slot would change if this value were read. That it
    // stays 8191 shows the reading stopped at the request ahead of it.
    b.popup().assignBox->setValueAndNotify (40, true, false);
    b.popup().assignBox->dispatchPendingMessages();
    EXPECT_EQ (b.popup().getSlotNumber (3), 8191);
    EXPECT_TRUE (b.popup().assignBox->pending.isEmpty());

    b.pick (0);
    EXPECT_EQ (b.popup().getSlotNumber (3), 0);
    EXPECT_FALSE (b.slot (3).getFace().isVisible());
    EXPECT_TRUE (b.take().empty()) << "0 selects nothing";
}

TEST (FavoriteCont, TheFileIsReadWhenBuiltOpenedOrStoredAndNeverWhenPainted)
{
    {
        SCOPED_TRACE ("a fresh folder: 20 empty slots shown, no file until a store");
        WithPopup b;
        for (int s = 0; s < FavoriteCont::numSlots; ++s)
        {
            EXPECT_EQ (b.slot (s).isVisible(), s < FavoriteCont::shownSlots) << s;
            EXPECT_FALSE (b.slot (s).getFace().isVisible()) << s;
            EXPECT_EQ (b.slot (s).getPosition(), FavoriteCont::slotPosition (s));
        }
        EXPECT_EQ (b.slot (19).getBounds(), juce::Rectangle<int> (684, 474, 214, 105));
        EXPECT_EQ (b.popup().closeButton.getBounds(), juce::Rectangle<int> (912, 540, 60, 36));
        EXPECT_EQ (b.popup().getBounds(), b.browser.getLocalBounds());
        EXPECT_FALSE (ProgramFolder::getFavoritesFile().exists());
        // Slot 30 lies past the 20 shown ones. It is stored and saved like the others but stays
        // hidden.
        b.popup().storeFavoriteSlot (30, 0, 12);
        EXPECT_EQ (favouritesFileBytes().getSize(), 96u);
        EXPECT_EQ (b.slot (30).number, 12);
        EXPECT_FALSE (b.slot (30).isVisible());
    }
    for (size_t length : { (size_t) 0, (size_t) 95, (size_t) 97 })
    {
        SCOPED_TRACE (length);
        juce::MemoryBlock bytes (length);
        // Every kind byte is 0 and every number byte 1, so a full slot reads 0x0101. Slot 31 uses
        // bytes 93 to 95: with 95 bytes its low byte is missing and it reads 0x0100. With 97 the
        // extra byte changes nothing.
        for (size_t i = 0; i < length; ++i)
            bytes[i] = (char) (i % 3 == 0 ? 0 : 0x01);
        WithPopup b;
        writeFavouritesFile (bytes);
        // The popup was already opened by the fixture, before these bytes were written, so it has
        // to be opened again to read them.
        b.popup().openPopup (1000, 600);
        const int expected = length == 0 ? 0 : 0x0101;
        EXPECT_EQ (b.slot (0).number, expected);
        EXPECT_EQ (b.slot (31).number, length == 95 ? 0x0100 : expected) << "the missing byte reads 0";
    }
    {
        SCOPED_TRACE ("two states on one folder keep each other's slots");
        ProgramFolder::getFavoritesFile().deleteRecursively();
        MidiCntrState other;
        FavoriteCont first (other, 0);
        WithPopup b;
        EXPECT_TRUE (first.storeFavoriteSlot (1, 0, 40));
        // This popup was opened before the other one stored slot 1, so it can keep that slot only
        // by reading the file again as it stores. Slot 1 ends at byte 5, and slot 2 fills bytes 6
        // to 8.
        EXPECT_TRUE (b.popup().storeFavoriteSlot (2, 1, 7));
        const auto file = favouritesFileBytes();
        EXPECT_EQ ((int) (juce::uint8) file[5], 40);
        EXPECT_EQ ((int) (juce::uint8) file[6], 1);
        EXPECT_EQ ((int) (juce::uint8) file[8], 7);
    }
    {
        SCOPED_TRACE ("painting after the file changed or vanished changes no slot");
        WithPopup b;
        b.popup().storeFavoriteSlot (0, 0, 12);
        // A file of zeros would turn slot 0 into 0 if painting read it, so the unchanged 12 proves
        // it did not.
        writeFavouritesFile (juce::MemoryBlock (96, true));
        b.popup().createComponentSnapshot (b.popup().getLocalBounds());
        EXPECT_EQ (b.slot (0).number, 12);
        ProgramFolder::getFavoritesFile().deleteFile();
        b.popup().createComponentSnapshot (b.popup().getLocalBounds());
        EXPECT_EQ (b.slot (0).number, 12);
        EXPECT_TRUE (b.slot (0).getFace().isVisible());
    }
}

TEST (FavoriteCont, AFailedSaveKeepsTheSlotInBothPopupsUntilASaveSucceeds)
{
    WithPopup b;
    // Held by pointer so that the folder can be put back in the middle of the test.
    auto unwritable = std::make_unique<UnwritableProgramFolder>();
    EXPECT_FALSE (b.popup().storeFavoriteSlot (4, 0, 40));
    EXPECT_TRUE (b.popup().lastSaveFailed());
    EXPECT_EQ (b.slot (4).number, 40);

    b.browser.favorites->closePopup();
    b.browser.openFavorites();
    EXPECT_EQ (b.slot (4).number, 40) << "reopening reads nothing over it";
    // A second popup on the same state. It sees both the unsaved slot and the failure, so these
    // belong to the state and not to one popup.
    FavoriteCont multis (b.state, 1);
    multis.openPopup (1000, 600);
    EXPECT_EQ (multis.slots[4]->number, 40);
    EXPECT_TRUE (multis.lastSaveFailed());

    unwritable.reset();
    EXPECT_TRUE (multis.storeFavoriteSlot (5, 1, 3));
    // The save went through the other popup, yet the failure is cleared here too. In the file,
    // slot 4 has its low byte at 4 * 3 + 2 = 14 and slot 5 at 17.
    EXPECT_FALSE (b.popup().lastSaveFailed());
    const auto file = favouritesFileBytes();
    ASSERT_EQ (file.getSize(), 96u);
    EXPECT_EQ ((int) (juce::uint8) file[14], 40) << "the unsaved slot went with the next save";
    EXPECT_EQ ((int) (juce::uint8) file[17], 3);
}

TEST (FavoriteCont, TheTimerRecallsTheCurrentSlotAsAShortPress)
{
    WithPopup b;
    b.popup().storeFavoriteSlot (6, 0, 12);
    b.take();
    b.popup().currentSlot = 6;
    b.popup().startTimer (100);
    // Called directly, so the test need not wait 100 ms. The callback must stop its own timer, or
    // the slot would be recalled again and again.
    b.popup().timerCallback();
    EXPECT_FALSE (b.popup().isTimerRunning());
    EXPECT_FALSE (b.slot (6).isHoldTimerRunning()) << "no hold follows";
    EXPECT_EQ (b.take(), (BrowserEvents { { 14, 11, 11, ch, 12 }, { 7, 11, 11, ch, 12 } }));
    EXPECT_EQ (b.lit(), std::vector<int> { 6 });

    // CLOSE hides and parks it.
    b.popup().closeButton.notifyButtonListeners();
    EXPECT_FALSE (b.popup().isVisible());
    EXPECT_EQ (b.popup().getBounds(), juce::Rectangle<int> (-100, -100, 0, 0));
}

TEST (FavoriteCont, PaintsTheBrowserAndThePopupForAPersonToSee)
{
    auto save = [] (const juce::Image& image, const juce::String& name) {
        const juce::File dir (VX9_ARTEFACT_DIR);
        dir.createDirectory();
        const auto file = dir.getChildFile (name);
        // A JUCE file stream opens an existing file at its end, so an old picture has to be
        // deleted or the new one would be appended to it.
        file.deleteFile();
        juce::FileOutputStream out (file);
        EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));
    };
    ShownBrowser b;
    b.browser.setBounds (0, 0, 992, 610);
    b.browser.setFilter (4, 0);
    b.browser.showChannelProgram (ch, 12);
    b.press ("ORGAN");
    b.press ("ALL");
    const auto page = b.browser.createComponentSnapshot (b.browser.getLocalBounds());
    save (page, "program-browser-page.png");
    EXPECT_EQ (page.getPixelAt (5, 5).getAlpha(), 255);

    // Hidden, the browser paints nothing.
    b.browser.hideSelector();
    // Starts fully transparent, so an alpha of 0 afterwards means paint() drew nothing at that
    // point.
    juce::Image hidden (juce::Image::ARGB, 50, 50, true);
    {
        juce::Graphics g (hidden);
        b.browser.paint (g);
    }
    EXPECT_EQ (hidden.getPixelAt (10, 10).getAlpha(), 0);

    b.browser.showSelector();
    b.browser.openFavorites();
    auto& popup = *b.browser.favorites;
    popup.storeFavoriteSlot (0, 0, 12);
    popup.storeFavoriteSlot (1, 0, 120);
    popup.storeFavoriteSlot (5, 1, 3);
    popup.highlightSlot (1);
    const auto favourites = popup.createComponentSnapshot (popup.getLocalBounds());
    save (favourites, "favourites-popup-page.png");
    const auto slot1 = FavoriteCont::slotPosition (1);
    EXPECT_EQ (favourites.getPixelAt (slot1.x + 1, slot1.y + 50), juce::Colour (FavBut::highlightColour));
    // The unlit slot is checked as well, since a border colour painted on every slot would pass
    // the line before.
    EXPECT_NE (favourites.getPixelAt (FavoriteCont::slotPosition (0).x + 1, slot1.y + 50), juce::Colour (FavBut::highlightColour));
}
