#include "shell/HubFixture.h"

#include "browsers/FxcSelClass.h"
#include "browsers/StpSelClass.h"
#include "editors/program/ProgramEdit.h"
#include "editors/program/ProgramTWXEdit.h"
#include "editors/setup/SetupEdit.h"
#include "editors/setup/Stp_Copy.h"
#include "kit/OrvCont.h"
#include "shell/ChMixerComp.h"
#include "shell/KeyBrd.h"
#include "shell/kontrols.h"

namespace hub_relayout_test
{
/** The relayouts a musician causes: the drawer pulled up, a resize, full screen. */
struct Relayout
{
    const char* name;
    std::function<void (MainComp&)> run;
};

const Relayout relayouts[] = {
    { "drawer pulled", [] (MainComp& hub) { hub.showPage (keyboardDrawerPageId, true); } },
    { "resize", [] (MainComp& hub) { hub.setSize (1180, 860); } },
    { "full screen", [] (MainComp& hub) { hub.setSize (1920, 1200); } },
};
} // namespace hub_relayout_test

TEST_F (Hub, AnEditorUnderTheFxChainSelectorItOpenedStaysHiddenAndSilentThroughARelayout)
{
    using namespace hub_relayout_test;
    dismissSplash();
    // A normal and an organ-mode program on channel 3, each under its own editor.
    const int channel = 2;
    for (const bool organ : { false, true })
        for (const auto& relayout : relayouts)
        {
            SCOPED_TRACE (juce::String (organ ? "organ " : "normal ") + relayout.name);
            hub->setSize (1024, 768);
            juce::MemoryBlock data ((size_t) 300, true);
            data[157] = organ ? 'x' : 'y';
            state.model.programEdit[channel]->setProgramData (data);
            hub->openProgramEditorPage (true, channel);
            deliver();
            ProgramEdit* editor = organ ? hub->organEditor.get() : hub->programEditor.get();
            ASSERT_NE (editor, nullptr);
            ASSERT_TRUE (editor->isVisible());

            OrvCont auxBox (&state);
            auxBox.setParameter (96, "AUX 1", 0, 500, 0);
            auxBox.setAddress (0, 11, channel, 0, 0, 0, 0);
            editor->chooserBox = &auxBox;
            editor->postEvent (ControlEvents::makeValueEvent (19, 96, 11, channel, 0));
            deliver();
            ASSERT_TRUE (hub->fxChainSelectorOpen);
            ASSERT_FALSE (editor->isVisible());

            const auto sent = sentBy ([&] { relayout.run (*hub); deliver(); });
            EXPECT_FALSE (editor->isVisible()) << "the editor stays under the selector";
            EXPECT_TRUE (hub->fxChainSelector->isVisible());
            EXPECT_EQ (hub->fxChainSelector->getWidth(), hub->getPageArea().getWidth());
            EXPECT_EQ (state.currentPage, (int) fxChainSelectorPageId);
            EXPECT_TRUE (sent.empty()) << "nothing asked of the instrument, the edit buffer least";

            // The selector's CLOSE brings the editor back, in the area of the new size.
            hub->showPage (keyboardDrawerPageId, false);
            press (*hub->fxChainSelector, "CLOSE");
            deliver();
            EXPECT_TRUE (editor->isVisible());
            EXPECT_EQ (editor->getBounds(), hub->getPageArea());
            editor->chooserBox = nullptr;
            hub->closeAllPages();
            deliver();
        }
}

TEST_F (Hub, TheSetupEditorAndTheZoneCopyDialogAreLaidOutOnEveryResize)
{
    using namespace hub_relayout_test;
    dismissSplash();
    for (const auto& relayout : relayouts)
    {
        SCOPED_TRACE (relayout.name);
        hub->setSize (1024, 768);
        hub->showPage (multiEditorPageId, true, 0, 0, 1);
        deliver();
        auto& editor = *hub->multiEditor;
        ASSERT_TRUE (editor.isOpen());
        relayout.run (*hub);
        deliver();
        const auto area = hub->getPageArea();
        EXPECT_EQ (editor.getBounds(), area);
        EXPECT_EQ (editor.closeButton->getBounds(), juce::Rectangle<int> (area.getWidth() - 67, area.getHeight() - 46, 60, 36));
        EXPECT_EQ (editor.currentPageId, 0);

        // The copy-to-zone dialog over the hidden editor: its width follows the page, its
        // controls keep their places and the list stands where it stood on the narrowest page.
        hub->showPage (keyboardDrawerPageId, false);
        hub->setSize (1024, 768);
        editor.postEvent (ControlEvents::makeValueEvent (22, 0, 114, 1, 1));
        deliver();
        ASSERT_TRUE (hub->zoneCopyOpen);
        auto& dialog = *hub->zoneCopyDialog;
        dialog.selectSourceSetup (1);
        const auto listAt992 = dialog.list->getBounds();
        relayout.run (*hub);
        deliver();
        EXPECT_FALSE (editor.isVisible()) << "the editor stays hidden under the dialog";
        EXPECT_EQ (dialog.getBounds(), juce::Rectangle<int> (16, 0, hub->getPageArea().getWidth(), 768));
        EXPECT_EQ (dialog.closeButton->getBounds(), juce::Rectangle<int> (860, 600, 60, 36));
        EXPECT_EQ (dialog.overview->getPosition(), juce::Point<int> (342, 74));
        EXPECT_EQ (dialog.zoneButtons[0]->getBounds(), juce::Rectangle<int> (342, 40, 36, 30));
        EXPECT_EQ (dialog.statusLabel.getBounds(), juce::Rectangle<int> (362, 606, 439, 24));
        EXPECT_EQ (dialog.list->getBounds(), listAt992);
        EXPECT_LT (dialog.list->getRight(), dialog.overview->getX()) << "the list never covers the zones";
        hub->closeAllPages();
        hub->showZoneCopyDialog (false, 0);
        deliver();
    }
}

TEST_F (Hub, ADoubleClickInTheMultiBrowserChoosesTheMultiAndKeepsTheBrowserInMultiMode)
{
    dismissSplash();
    // Before the multi editor was ever built, and after it was.
    for (const bool editorBuilt : { false, true })
    {
        SCOPED_TRACE (editorBuilt ? "editor built" : "no editor yet");
        if (editorBuilt)
        {
            hub->showPage (multiEditorPageId, true, 0, 0, 1);
            hub->showPage (multiEditorPageId, false);
            deliver();
        }
        hub->setInstrumentMode (2);
        deliver();
        ASSERT_TRUE (hub->multiBrowserOpen);
        EXPECT_EQ (hub->multiEditor != nullptr, editorBuilt);
        auto& grid = *hub->multiBrowser->grid;
        // The row's first click chooses, the double-click's close follows.
        const int before = state.getCurrentMulti();
        const auto sent = sentBy ([&] {
            grid.mouseDown (mouseAt (grid, 100, (editorBuilt ? 4 : 3) * 34 + 5));
            deliver();
            hub->multiSelectorEvent (ControlEvents::makeValueEvent (13, 0, 114, 0, state.getCurrentMulti()));
            deliver();
        });
        const int chosen = state.getCurrentMulti();
        EXPECT_NE (chosen, before);
        EXPECT_TRUE (hubSent (sent, hubSelectMessage (state, { 0x11, (chosen >> 7) & 0x7F, chosen & 0x7F }))) << "the multi chosen";
        EXPECT_TRUE (hub->multiBrowserOpen);
        EXPECT_TRUE (hub->multiBrowser->isVisible());
        EXPECT_EQ (hub->multiBrowser->getBounds(), hub->getPageArea());
        EXPECT_FALSE (hub->multiEditorOpen);
        EXPECT_EQ (state.playingMode, 2);
        EXPECT_EQ (state.controlMap.getValue (2305), 2);
        hub->closeAllPages();
        deliver();
    }
}

// The controllers page gets one height on opening and on every layout after it, and its four
// rows of channel displays stand on the page, clear of the footer's status line, at any size.
TEST_F (Hub, TheControllersPageStandsInOnePlaceOnOpeningAndAfterEveryRelayout)
{
    dismissSplash();
    for (const int pageHeight : { 676, 684, 700, 704, 745, 746, 800, 940, 1116, 1200 })
    {
        SCOPED_TRACE (pageHeight);
        hub->setSize (1024, pageHeight + 84);
        hub->showPage (controllersPageId, true);
        deliver();
        auto& page = *hub->controllers;
        const auto displayPlaces = [&page] {
            std::vector<juce::Rectangle<int>> places;
            for (auto& display : page.displays)
                places.push_back (display->getBounds());
            return places;
        };
        const auto opened = page.getBounds();
        const auto openedPlaces = displayPlaces();
        EXPECT_EQ (opened, juce::Rectangle<int> (16, 64, 992, pageHeight));
        const int footerTop = hub->footer->getY() - opened.getY();
        for (const auto& display : openedPlaces)
            EXPECT_LE (display.getBottom(), footerTop) << "a display under the footer";

        // The drawer pulled up and closed again lays the pages out twice.
        hub->showPage (keyboardDrawerPageId, true);
        hub->showPage (keyboardDrawerPageId, false);
        deliver();
        EXPECT_EQ (page.getBounds(), opened);
        EXPECT_EQ (displayPlaces(), openedPlaces);
        hub->showPage (controllersPageId, false);
        deliver();
    }
}

// The footer stands on the hub's bottom edge, where it stands at 1024 x 768, at every size:
// the hubs of windows of 1024 x 768 and 1280 x 1024 inside their 4-pixel border, and of a
// full screen of 1920 x 1200 inside its 1-pixel one.
TEST_F (Hub, TheFooterStandsOnTheBottomEdgeAtEverySize)
{
    dismissSplash();
    struct Row
    {
        int width, height;
        juce::Rectangle<int> footer;
    };
    for (const auto& row : { Row { 1016, 760, { 16, 740, 1028, 20 } }, Row { 1272, 1016, { 16, 996, 1028, 20 } },
                             Row { 1918, 1198, { 16, 1178, 1028, 20 } }, Row { 1016, 760, { 16, 740, 1028, 20 } } })
    {
        hub->setSize (row.width, row.height);
        EXPECT_EQ (hub->footer->getBounds(), row.footer) << row.width << " x " << row.height;
    }
}

// Laid out at the page's height under the program browser, the mixer shows only its channel
// row there, and its covered strips compose no background through any relayout; as a page of
// its own, its strips make theirs when they paint.
TEST_F (Hub, TheMixerUnderTheProgramBrowserComposesNoStripsThroughEveryRelayout)
{
    using namespace hub_relayout_test;
    dismissSplash();
    struct Opening
    {
        const char* name;
        std::function<void()> open;
        bool underTheBrowser;
    };
    const Opening openings[] = {
        { "program browser", [this] { hub->setInstrumentMode (1); }, true },
        { "mixer page", [this] { hub->showPage (mixerPageId, true); }, false },
    };
    for (const auto& opening : openings)
        for (const auto& relayout : relayouts)
        {
            SCOPED_TRACE (juce::String (opening.name) + ", " + relayout.name);
            hub->setSize (1024, 768);
            opening.open();
            deliver();
            relayout.run (*hub);
            deliver();
            hub->createComponentSnapshot (hub->getLocalBounds());
            EXPECT_EQ (hub->mixer->hasStripBackgrounds(), ! opening.underTheBrowser);
            hub->showPage (keyboardDrawerPageId, false);
            hub->closeAllPages();
            deliver();
        }
}
