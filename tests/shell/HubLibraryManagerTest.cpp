/*
 * Sends the hub its settings command and follows the library manager window from opening to
 * deletion. In the first test the hub is given a frame window, and the manager takes its place
 * from that; in the second the hub sits in a plug-in editor and has no window of its own, so the
 * window around the editor serves instead. Both tests keep the manager off the desktop before the
 * command opens it, and delete the preset bank file at the end.
 */
#include "HubFixture.h"

#include "browsers/Lib_Manager_Win.h"
#include "shell/PlugLTAudioProcessorEditor.h"
#include "link/ProgramFolder.h"

TEST_F (Hub, TheSettingsCommandOpensOneLibraryManagerAndDoneDeletesIt)
{
    // Removed first, so that finding the file at the end proves this run wrote it.
    ProgramFolder::getPresetBankFile().deleteFile();
    juce::DocumentWindow frame ("frame", juce::Colours::black, 0, false);
    frame.setBounds (120, 80, 1000, 700);
    hub->setWindow (&frame);
    HubTestDrive::keepLibraryManagerOffDesktop (*hub);

    hub->handleAppBarCommand (128);
    auto* window = hub->libraryWindow.get();
    ASSERT_NE (window, nullptr);
    // Left edge and size come from the frame, but the top is 0 and not the frame's 80.
    EXPECT_EQ (window->getBounds(), juce::Rectangle<int> (120, 0, 1000, 700));
    EXPECT_EQ (window->getContent()->getBounds(), juce::Rectangle<int> (0, 0, 1000, 700));
    EXPECT_TRUE (window->isVisible());
    EXPECT_EQ (window->getContent()->caption, "PRESET BANK");

    window->setVisible (false);
    hub->handleAppBarCommand (128);
    EXPECT_EQ (hub->libraryWindow.get(), window) << "a second command brings the same window";
    EXPECT_TRUE (window->isVisible());

    // DONE: the hub deletes the window from the message loop, after the callback.
    auto& done = window->getContent()->getButton (Lib_Manager_Comp::doneIndex);
    done.notifyListeners();
    deliver();
    EXPECT_EQ (hub->libraryWindow, nullptr);
    runMessageLoopUntil ([] { return ProgramFolder::getPresetBankFile().existsAsFile(); }, 2000);
    EXPECT_TRUE (ProgramFolder::getPresetBankFile().existsAsFile()) << "the page wrote its file on the way out";
    // The frame is a local and the hub outlives it, so the hub must let go of it here.
    hub->setWindow (nullptr);
    ProgramFolder::getPresetBankFile().deleteFile();
}

TEST_F (Hub, InThePlugInFormTheManagerTakesTheEditorsTopLevelWindow)
{
    hub.reset();
    deliver();
    PlugLTAudioProcessorEditor editor (processor);
    juce::DocumentWindow hostWindow ("host", juce::Colours::black, 0, false);
    hostWindow.setContentNonOwned (&editor, true);
    hostWindow.setBounds (64, 48, 900, 640);
    auto* main = editor.getMainComp();
    ASSERT_EQ (main->getWindow(), nullptr);
    HubTestDrive::keepLibraryManagerOffDesktop (*main);
    main->handleAppBarCommand (128);
    ASSERT_NE (main->libraryWindow, nullptr);
    EXPECT_EQ (main->libraryWindow->getBounds(), juce::Rectangle<int> (64, 0, 900, 640));
    main->showLibraryManager (false);
    deliver();
    hostWindow.clearContentComponent();
    ProgramFolder::getPresetBankFile().deleteFile();
}
