#include "browsers/Lib_Manager_Comp.h"
#include "kit/SyntheticMouse.h"
#include "link/PlugLTAudioProcessor.h"
#include "link/ProgramFolder.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

TEST (LibManagerLibraryPage, TheLibraryButtonOpensThePageOnceAndItsFileIsKeptOnClose)
{
    PlugLTAudioProcessor processor;
    const auto file = ProgramFolder::getLibraryFile();
    file.deleteFile();
    {
        Lib_Manager_Comp content (processor);
        content.setSize (1024, 798);
        EXPECT_EQ (content.libraryButton.getBounds(), juce::Rectangle<int> (130, 22, 100, 34));
        EXPECT_EQ (content.libraryPage, nullptr);
        content.libraryButton.mouseDown (syntheticMouseEventAtCentre (content.libraryButton));
        ASSERT_NE (content.libraryPage, nullptr);
        EXPECT_EQ (content.caption, "LIBRARY");
        EXPECT_EQ (content.libraryPage->getBounds(), juce::Rectangle<int> (0, 50, 1024, 706));
        EXPECT_EQ (content.libraryPage->getList().getNumItems(), 3) << "a fresh folder: the built-in library";

        auto* page = content.libraryPage.get();
        page->getList().addItem ("Added", {});
        content.setSize (1000, 700);
        content.showLibraryPage();
        EXPECT_EQ (content.libraryPage.get(), page) << "LIBRARY again keeps the page as it is";
        EXPECT_EQ (page->getList().getNumItems(), 4);
        EXPECT_EQ (page->getBounds(), juce::Rectangle<int> (0, 50, 1000, 608));
    }
    WynFile reread { file };
    ASSERT_TRUE (reread.loadLibraryFile (file)) << "closing the window wrote the library";
    EXPECT_EQ (reread.getNumItems(), 4);
    processor.getState().saveStateAndClosePorts();
    file.deleteFile();
}
