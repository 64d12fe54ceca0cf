// The About panel: its texts and their place, the splash's one wait for the instrument,
// the scan it runs inside itself, and how the hub closes it.
#include "HubFixture.h"
#include "kit/ControlProbes.h"
#include "shell/AboutPanel.h"
#include "shell/AppBar.h"
#include "shell/MIDI_scan.h"
#include "shell/ShellLinks.h"

TEST (AboutPanel, TheTextsAndTheirPlacesFollowTheWidth)
{
    MidiCntrState state;
    AboutPanel panel (state, 0);
    EXPECT_EQ (panel.versionLabel.getText(), "Version: 1.0.0 - 0 3 6");
    EXPECT_FALSE (panel.versionLabel.isEditable());
    EXPECT_EQ (panel.webLink.getButtonText(), "Visit Webpage");
    EXPECT_EQ (panel.webLink.getTooltip(), "Visit Webpage");
    EXPECT_EQ (panel.webLink.getURL(), ShellLinks::readmeAddress());
    EXPECT_EQ (panel.webLink.isVisible(), ! panel.webLink.getURL().isEmpty()) << "a link with nowhere to go is not shown";

    struct Row
    {
        int width, x0;
    };
    for (const auto row : { Row { 1000, 38 }, Row { 1024, 50 }, Row { 1100, 88 } })
    {
        panel.setSize (row.width, 768);
        EXPECT_EQ (panel.versionLabel.getBounds(), juce::Rectangle<int> (row.x0, 32, 150, 24)) << row.width;
        EXPECT_EQ (panel.webLink.getBounds(), juce::Rectangle<int> (row.x0, 50, 150, 30)) << row.width;
    }

    // On the wider panel the picture stands centred on black.
    juce::Image image (juce::Image::ARGB, 1100, 768, true);
    juce::Graphics g (image);
    panel.paint (g);
    EXPECT_EQ (image.getPixelAt (37, 400), juce::Colour (0xFF000000));
    EXPECT_NE (image.getPixelAt (38, 400), juce::Colour (0xFF000000));
    EXPECT_NE (image.getPixelAt (1061, 400), juce::Colour (0xFF000000));
    EXPECT_EQ (image.getPixelAt (1062, 400), juce::Colour (0xFF000000));
}

// The links open the README that comes with the program, a local file; without one there
// is no address, and no example address ever.
TEST (AboutPanel, TheLinksOpenTheReadmeBesideTheProgram)
{
    const juce::TemporaryFile folderName;
    const auto folder = folderName.getFile();
    ASSERT_TRUE (folder.createDirectory());
    EXPECT_TRUE (ShellLinks::readmeAddress (folder).isEmpty());

    const auto readme = folder.getChildFile ("README.md");
    ASSERT_TRUE (readme.replaceWithText ("# Orvanne VX9 LT editor and librarian\n"));
    const auto address = ShellLinks::readmeAddress (folder);
    EXPECT_TRUE (address.isLocalFile());
    EXPECT_EQ (address.getLocalFile(), readme);
    folder.deleteRecursively();

    MidiCntrState state;
    AboutPanel about (state, 0);
    EXPECT_TRUE (about.webLink.isVisible()) << "the build puts the README beside the program";
    MIDI_scan scan (state);
    for (const auto* link : { &about.webLink, &scan.hostLink })
    {
        EXPECT_FALSE (link->getURL().toString (false).contains ("example"));
        EXPECT_TRUE (link->getURL().isEmpty() || link->getURL().isLocalFile());
        EXPECT_EQ (link->getURL(), ShellLinks::readmeAddress());
    }
}

TEST (AboutPanel, OnlyAnIntervalAboveZeroStartsTheWait)
{
    MidiCntrState state;
    for (const int interval : { -5, 0, 1000 })
    {
        AboutPanel panel (state, interval);
        EXPECT_EQ (panel.timerRunning, interval > 0) << interval;
        EXPECT_EQ (panel.isTimerRunning(), interval > 0) << interval;
    }
}

namespace
{
/** A splash whose one-second wait has just ended, with or without an answer. */
class SplashWait : public ::testing::Test
{
protected:
    void fire (bool instrumentAnswered)
    {
        state.instrumentConnected = instrumentAnswered;
        panel.timerCallback();
        EXPECT_FALSE (panel.timerRunning);
        EXPECT_FALSE (panel.isTimerRunning());
    }

    MidiCntrState state;
    AboutPanel panel { state, 1000 };
    ChangeCounter broadcasts { panel };
};
} // namespace

TEST_F (SplashWait, WithTheInstrumentOnLineItBroadcastsAtOnce)
{
    fire (true);
    EXPECT_EQ (broadcasts.count(), 1);
    EXPECT_EQ (panel.scanPanel, nullptr);
    EXPECT_FALSE (state.scanShown);
}

TEST_F (SplashWait, WithoutAnAnswerItScansAndBroadcastsWhenTheScanReports)
{
    fire (false);
    ASSERT_NE (panel.scanPanel, nullptr);
    EXPECT_TRUE (state.scanShown);
    EXPECT_EQ (panel.scanPanel->getParentComponent(), &panel);
    EXPECT_TRUE (panel.scanPanel->isTimerRunning());
    EXPECT_EQ (broadcasts.count(), 0);

    panel.scanPanel->mouseDown (mouseAt (*panel.scanPanel, 5.0f, 5.0f));
    runMessageLoopUntil ([&] { return panel.scanPanel == nullptr; }, 2000);
    EXPECT_EQ (panel.scanPanel, nullptr);
    EXPECT_FALSE (state.scanShown);
    EXPECT_EQ (broadcasts.count(), 1);
    EXPECT_EQ (panel.getNumChildComponents(), 2);
    runMessageLoopFor (10);
}

TEST_F (Hub, AClickOnTheSplashClosesItAndStillSelectsProgramMode)
{
    ASSERT_NE (hub->aboutPanel, nullptr);
    ASSERT_TRUE (hub->aboutPanel->timerRunning);
    hub->aboutPanel->mouseDown (mouseAt (*hub->aboutPanel, 500.0f, 400.0f));
    ASSERT_TRUE (runMessageLoopUntil ([&] { return hub->aboutPanel == nullptr; }, 2000));
    EXPECT_FALSE (hub->aboutOpen);
    EXPECT_EQ (hub->lastMode, 1);
    EXPECT_TRUE (hub->appBar->tabs[AppBar::programTab]->getToggleState());
    EXPECT_TRUE (hub->programBrowserOpen);

    // Its wait ended with it: no scan starts when the second would have passed.
    runMessageLoopFor (1300);
    EXPECT_FALSE (state.scanShown);
}

TEST_F (Hub, TheAboutTabsPanelNeitherWaitsNorScansNorChangesTheMode)
{
    hub->showPage (aboutPageId, false);
    deliver();
    const int mode = hub->lastMode;
    hub->handleAppBarCommand (888);
    ASSERT_NE (hub->aboutPanel, nullptr);
    EXPECT_FALSE (hub->aboutPanel->isSplash);
    EXPECT_FALSE (hub->aboutPanel->isTimerRunning());
    EXPECT_TRUE (hub->aboutPanel->isCurrentlyModal());

    hub->aboutPanel->mouseDown (mouseAt (*hub->aboutPanel, 500.0f, 400.0f));
    ASSERT_TRUE (runMessageLoopUntil ([&] { return hub->aboutPanel == nullptr; }, 2000));
    EXPECT_EQ (hub->lastMode, mode);
    EXPECT_FALSE (state.scanShown);
}
