#include "HubFixture.h"

#include "browsers/StpSelClass.h"
#include "shell/AboutPanel.h"

#include "TestPaths.h"

TEST_F (Hub, TheMultiBrowserPageShowsTheCurrentMultisZonesWithTheMutedOneCurtained)
{
    // The splash closes itself into program mode on a timer, which a slow run may reach
    // in the middle of the test: close it first.
    if (hub->aboutPanel != nullptr)
        hub->aboutPanel->sendSynchronousChangeMessage();
    deliver();
    ASSERT_TRUE (state.model.setupBank->copySetupTo (2, *state.model.multiEdit));
    hub->showPage (0, true, 114, 0, 2);
    deliver();
    ASSERT_NE (hub->multiBrowser, nullptr);
    ASSERT_TRUE (hub->multiBrowser->isShown());
    // What the hub does each time it sets the current multi.
    hub->multiBrowser->showMulti (2);
    deliver();

    const auto image = hub->createComponentSnapshot (hub->getLocalBounds(), true, 1.0f);
    auto folder = juce::File (VX9_ARTEFACT_DIR);
    folder.createDirectory();
    const auto file = folder.getChildFile ("hub-multi-browser.png");
    file.deleteFile();
    {
        juce::FileOutputStream out (file);
        ASSERT_TRUE (out.openedOk());
        juce::PNGImageFormat().writeImageToStream (image, out);
    }

    // Below the program boxes of row 0 (open) and row 2 (muted), in the hub's own space.
    auto& zones = *hub->multiBrowser->zones;
    ASSERT_TRUE (zones.isShowing() || zones.isVisible());
    const auto open = hub->getLocalPoint (&zones, juce::Point<int> (100, ZonesArray::rowTop (0) + 23));
    const auto muted = hub->getLocalPoint (&zones, juce::Point<int> (100, ZonesArray::rowTop (2) + 23));
    ASSERT_TRUE (hub->getLocalBounds().contains (muted));
    const juce::Colour background (ZonesArray::backgroundColour);
    EXPECT_EQ (image.getPixelAt (open.x, open.y).getARGB() | 0xFF000000u, background.getARGB());
    EXPECT_LT (image.getPixelAt (muted.x, muted.y).getBrightness(), background.getBrightness() * 0.6f);
}
