/*
 * Drives the library manager's content component, and the window around it, with synthetic mouse
 * events and direct commands, then checks the page shown, the layout, the change messages and the
 * files on disk. The content holds one page at a time, and a page writes its file when it is
 * deleted, so switching pages, closing the window or destroying the content all reach the disk.
 * The fixture therefore removes both files before and after each test. Close requests leave a code
 * in messageCode and notify change listeners, while the full-screen command and drags act on the
 * manager's own window.
 */
#include "browsers/Lib_Manager_Comp.h"
#include "browsers/Lib_Manager_Win.h"
#include "kit/SyntheticMouse.h"
#include "link/PlugLTAudioProcessor.h"
#include "link/PresetFiles.h"
#include "link/ProgramFolder.h"
#include "support/Artefacts.h"
#include "support/Bytes.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
struct ManagerChangeCounter : juce::ChangeListener
{
    int messages = 0;
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++messages; }
};

// Works on the real paths that ProgramFolder returns, so tests sharing those paths must not run at
// the same time.
struct LibraryManager : testing::Test
{
    PlugLTAudioProcessor processor;
    juce::File libraryFile = ProgramFolder::getLibraryFile();
    juce::File bankFile = ProgramFolder::getPresetBankFile();
    std::unique_ptr<Lib_Manager_Comp> content;

    LibraryManager()
    {
        libraryFile.deleteFile();
        bankFile.deleteFile();
    }
    ~LibraryManager() override
    {
        // The order matters: the content was given a pointer to the processor, so it goes first.
        // Deleting it also writes the file of the page shown, so the files can be removed only
        // after that.
        content.reset();
        processor.getState().saveStateAndClosePorts();
        libraryFile.deleteFile();
        bankFile.deleteFile();
    }
    // If a content is still open, the new one is built before the old one is deleted. Tests that
    // need a clean start reset content first.
    Lib_Manager_Comp& open (int w = 1024, int h = 768)
    {
        content = std::make_unique<Lib_Manager_Comp> (&processor);
        content->setSize (w, h);
        return *content;
    }
    // Sends the press without a release, so the page and DONE buttons have to act on mouseDown.
    void press (int index) { content->getButton (index).mouseDown (syntheticMouseEventAtCentre (content->getButton (index))); }
};
} // namespace

TEST_F (LibraryManager, OpensOnThePresetBankPageLaidOutAsGiven)
{
    open();
    EXPECT_EQ (content->caption, "PRESET BANK");
    ASSERT_NE (content->presetBankPage, nullptr);
    EXPECT_EQ (content->libraryPage, nullptr);
    // The page gets the full width and the height less 92: 50 above it and 42 below, so 768 gives
    // 676. At a height of 700 the same rule gives the 608 expected in the page switch test.
    EXPECT_EQ (content->presetBankPage->getBounds(), juce::Rectangle<int> (0, 50, 1024, 676));
    EXPECT_EQ (content->getButton (Lib_Manager_Comp::doneIndex).getBounds(), juce::Rectangle<int> (904, 728, 100, 34));
    EXPECT_EQ (content->getButton (Lib_Manager_Comp::presetBankIndex).getBounds(), juce::Rectangle<int> (20, 22, 100, 34));
    EXPECT_EQ (content->getButton (Lib_Manager_Comp::libraryIndex).getBounds(), juce::Rectangle<int> (130, 22, 100, 34));
    EXPECT_EQ (content->captionButtons->getBounds(), juce::Rectangle<int> (992, 6, 18, 22));
    ASSERT_NE (content->notePlayer, nullptr);
    EXPECT_EQ (content->notePlayer->getBounds(), juce::Rectangle<int> (100, 4, 200, 20));
    EXPECT_TRUE (content->captionButtons->hasWinToolListener (content.get()));

    const juce::Image image = content->createComponentSnapshot (content->getLocalBounds());
    saveArtefactPicture (image, "library-manager-preset-bank.png");
    EXPECT_EQ (image.getPixelAt (500, 2), juce::Colour (0xff373535));
    EXPECT_EQ (image.getPixelAt (700, 5), juce::Colour (0xff0a0a0a)) << "the caption strip";
}

TEST_F (LibraryManager, PageSwitchesDeleteTheOtherPageWhichWritesItsFile)
{
    open();
    // Kept only to compare addresses: the same pointer afterwards shows that the page was not
    // rebuilt.
    auto* bankPage = content->presetBankPage.get();
    press (Lib_Manager_Comp::presetBankIndex);
    EXPECT_EQ (content->presetBankPage.get(), bankPage) << "the page shown is only laid out again";
    EXPECT_FALSE (bankFile.exists());

    press (Lib_Manager_Comp::libraryIndex);
    EXPECT_EQ (content->presetBankPage, nullptr);
    ASSERT_NE (content->libraryPage, nullptr);
    EXPECT_EQ (content->caption, "LIBRARY");
    EXPECT_EQ (bankFile.getSize(), PresetFiles::bankFileSize) << "the bank page wrote its file";

    // LIBRARY twice: one page, its file read once (what was added in memory stays).
    auto* libraryPage = content->libraryPage.get();
    // Adding an entry takes two steps: the button opens the text panel, and finishing that panel
    // with okId puts the entry into the list.
    libraryPage->libButtonClicked (nullptr, LibClass::addCurrentId);
    ASSERT_NE (libraryPage->getPanel(), nullptr);
    libraryPage->textInputFinished (LibClass::addCurrentId, TextInputCont::okId);
    EXPECT_EQ (libraryPage->getList().getNumItems(), 4);
    // The new size makes the second LIBRARY press work on changed bounds, while the list of 4 must
    // survive it. No library file exists yet, so a page built anew could not get the added entry
    // back.
    content->setSize (1000, 700);
    press (Lib_Manager_Comp::libraryIndex);
    EXPECT_EQ (content->libraryPage.get(), libraryPage);
    EXPECT_EQ (libraryPage->getList().getNumItems(), 4);
    EXPECT_EQ (libraryPage->getBounds(), juce::Rectangle<int> (0, 50, 1000, 608));
    EXPECT_FALSE (libraryFile.exists());

    // PRESET BANK writes the library at once; the way back writes the bank file again.
    press (Lib_Manager_Comp::presetBankIndex);
    EXPECT_EQ (content->libraryPage, nullptr);
    ASSERT_NE (content->presetBankPage, nullptr);
    EXPECT_EQ (content->caption, "PRESET BANK");
    // Reads through a separate WynFile, so the count of 4 comes from the disk and not from the
    // deleted page's memory.
    WynFile reread { libraryFile };
    ASSERT_TRUE (reread.loadLibraryFile (libraryFile));
    EXPECT_EQ (reread.getNumItems(), 4);
    // Removes the file from the first switch, so that its existence below can only come from a
    // second write.
    bankFile.deleteFile();
    press (Lib_Manager_Comp::libraryIndex);
    EXPECT_TRUE (bankFile.existsAsFile());
}

TEST_F (LibraryManager, DoneAndTheCloseCommandAskToCloseOthersDoNothing)
{
    struct Case
    {
        const char* what;
        std::function<void (LibraryManager&)> act;
        int code, messages;
    };
    // The actions take the fixture as an argument and look up content when they run, because the
    // loop replaces the content for each case.
    const Case cases[] = {
        { "DONE", [] (LibraryManager& t) { t.press (Lib_Manager_Comp::doneIndex); }, 1113, 1 },
        { "'z' from the caption buttons", [] (LibraryManager& t) { t.content->windowToolCommand ('z'); }, 1113, 1 },
        { "the close button itself",
          [] (LibraryManager& t) {
              auto& b = *t.content->captionButtons;
              // This button gets a press and a release, unlike the ones driven through press().
              b.mouseDown (syntheticMouseEventAtCentre (b));
              b.mouseUp (syntheticMouseEventAtCentre (b));
          },
          1113, 1 },
        { "'{' is ignored", [] (LibraryManager& t) { t.content->windowToolCommand ('{'); }, 0, 0 },
        { "'q' is ignored", [] (LibraryManager& t) { t.content->windowToolCommand ('q'); }, 0, 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        open();
        ManagerChangeCounter counter;
        content->addChangeListener (&counter);
        c.act (*this);
        // JUCE delivers sendChangeMessage later, from the message loop; without running it the
        // counter would still be 0. Several sends before delivery arrive as one callback.
        runMessageLoopFor (30);
        EXPECT_EQ (content->messageCode, c.code);
        EXPECT_EQ (counter.messages, c.messages);
        // The counter is a local of this pass, so it is taken off the list before it goes out of
        // scope.
        content->removeChangeListener (&counter);
        content.reset();
    }
}

TEST_F (LibraryManager, WindowCommandsAndDragsMoveTheManagersWindowOnly)
{
    // Both windows stand in a stand-in desktop, so that full screen means its size.
    juce::Component desktop;
    // Declared before both windows, so it outlives them: locals are destroyed in reverse order,
    // and each window leaves its parent first.
    desktop.setBounds (0, 0, 1600, 1000);
    juce::DocumentWindow mainWindow ("main", juce::Colours::black, 0, false);
    mainWindow.setBounds (0, 0, 1024, 768);
    desktop.addAndMakeVisible (mainWindow);
    Lib_Manager_Win window (&processor, false);
    desktop.addAndMakeVisible (window);
    auto& c = *window.getContent();
    EXPECT_EQ (c.window, &window);
    EXPECT_EQ (window.getName(), "");
    EXPECT_EQ (window.getTitleBarHeight(), 0);
    EXPECT_EQ (window.getBackgroundColour(), juce::Colour (0xff000000));
    EXPECT_EQ (window.getDesktopWindowStyleFlags()
                   & (juce::ComponentPeer::windowHasCloseButton | juce::ComponentPeer::windowHasMinimiseButton
                      | juce::ComponentPeer::windowHasMaximiseButton),
               0)
        << "no title-bar buttons";
    window.setBounds (100, 0, 800, 600);
    EXPECT_EQ (c.getBounds(), juce::Rectangle<int> (0, 0, 800, 600)) << "the content takes the whole window";

    // The command 'y' is a toggle: the first call fills the parent, the second leaves full screen.
    c.windowToolCommand ('y');
    EXPECT_TRUE (window.isFullScreen());
    EXPECT_EQ (window.getBounds(), desktop.getLocalBounds());
    EXPECT_FALSE (mainWindow.isFullScreen());
    EXPECT_EQ (mainWindow.getBounds(), juce::Rectangle<int> (0, 0, 1024, 768));
    c.windowToolCommand ('y');
    EXPECT_FALSE (window.isFullScreen());
    // Sets known bounds again, so the drag figures do not depend on where leaving full screen put
    // the window.
    window.setBounds (100, 0, 800, 600);

    // A drag from y 25 (below the strip) does not move the window; one from y 10 moves it by
    // the pointer's travel.
    struct Drag
    {
        int fromY;
        juce::Point<int> expected;
    };
    for (const auto& d : { Drag { 25, { 100, 0 } }, Drag { 10, { 140, 30 } } })
    {
        SCOPED_TRACE (d.fromY);
        window.setTopLeftPosition (100, 0);
        c.mouseDown (mouseAt (c, 400.0f, (float) d.fromY));
        c.mouseDrag (mouseAt (c, 420.0f, (float) d.fromY + 15.0f));
        // The content moved with the window: the pointer now stands nearer its press point.
        const auto moved = window.getPosition() - juce::Point<int> (100, 0);
        // Mouse positions are relative to the content. From y 10 the first step moves the window
        // by (20, 15), so the pointer's next place, (440, 40) from the old corner, is (420, 25)
        // from the new one. The window then moves by another (20, 15) and ends at (140, 30). From
        // y 25 moved is (0, 0) and nothing is subtracted.
        c.mouseDrag (mouseAt (c, 440.0f - (float) moved.x, (float) d.fromY + 30.0f - (float) moved.y));
        EXPECT_EQ (window.getPosition(), d.expected);
        EXPECT_EQ (mainWindow.getPosition(), juce::Point<int> (0, 0));
    }

    c.mouseMove (mouseAt (c, 400.0f, 10.0f));
    EXPECT_EQ (c.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::DraggingHandCursor));
    c.mouseMove (mouseAt (c, 400.0f, 30.0f));
    EXPECT_EQ (c.getMouseCursor(), juce::MouseCursor (juce::MouseCursor::NormalCursor));
}

TEST_F (LibraryManager, ClosingTheWindowWritesTheFileOfThePageShown)
{
    {
        Lib_Manager_Win window (&processor, false);
        // Renamed after the window opened, so the name reaches the file only if the page writes
        // the bank as it stands at closing. The inner scope ends the window's life before the file
        // is read.
        processor.getState().arrangementBank.setRecordName (4, "Closed");
    }
    PlugBank reread;
    ASSERT_TRUE (PresetFiles::readBankPresetFile (reread, bankFile));
    EXPECT_EQ (reread.getRecordName (4).trimEnd(), "Closed");
}
