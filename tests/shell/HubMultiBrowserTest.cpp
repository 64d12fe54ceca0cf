/*
 * Checks the multi browser on the hub's real page, once by its picture and once by what its
 * controls send. The first test paints the hub into an image and reads one pixel under an open
 * zone and one under a muted one. The second takes a single browser through a chain of choices,
 * where the step and the knob count on from the multi chosen before them, so their order matters.
 * deliver() runs inside the sentBy actions so that what queued events send is counted too.
 */
#include "HubFixture.h"

#include "browsers/StpSelClass.h"
#include "browsers/iPrgSelClass.h"
#include "kit/SyntheticMouse.h"
#include "kit/i_Control.h"
#include "link/ProgramFolder.h"
#include "model/ObjMultiClass.h"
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

    // At scale 1.0 one image pixel is one unit of the hub, so the points found below can index the
    // image directly.
    const auto image = hub->createComponentSnapshot (hub->getLocalBounds(), true, 1.0f);
    auto folder = juce::File (VX9_ARTEFACT_DIR);
    folder.createDirectory();
    const auto file = folder.getChildFile ("hub-multi-browser.png");
    // FileOutputStream opens an existing file at its end, so without this the new picture would be
    // appended to the last run's.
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
    // getPixelAt gives transparent black outside the image, and its brightness of 0 would pass the
    // muted check with no curtain drawn.
    ASSERT_TRUE (hub->getLocalBounds().contains (muted));
    const juce::Colour background (ZonesArray::backgroundColour);
    EXPECT_EQ (image.getPixelAt (open.x, open.y).getARGB() | 0xFF000000u, background.getARGB());
    EXPECT_LT (image.getPixelAt (muted.x, muted.y).getBrightness(), background.getBrightness() * 0.6f);
}

namespace hub_multi_test
{
// The number is split into two 7-bit data bytes, the high one first: multi 3 gives 0x11, 0, 3 and
// multi 200 gives 0x11, 1, 72.
Bytes multiSelect (MidiCntrState& state, int multi) { return hubSelectMessage (state, { 0x11, (multi >> 7) & 0x7F, multi & 0x7F }); }
} // namespace hub_multi_test

TEST_F (Hub, TheMultiBrowsersRoadsChooseSendAndShowOnTheRealPage)
{
    using namespace hub_multi_test;
    ProgramFolder::getFavoritesFile().deleteFile();
    hub->showPage (aboutPageId, false);
    hub->setInstrumentMode (2);
    deliver();
    ASSERT_TRUE (hub->multiBrowserOpen);
    auto& browser = *hub->multiBrowser;
    // Presses the first button with this caption, searching the bank, command and keypad lists in
    // that order; a caption found in none of them fails the test.
    auto pressOn = [&browser] (const juce::String& caption) {
        for (auto* list : { &browser.bankButtons, &browser.commandButtons, &browser.keypad->buttons })
            for (auto* b : *list)
                if (b->text == caption)
                    return b->notifyButtonListeners();
        ADD_FAILURE() << caption;
    };
    auto& grid = *browser.grid;

    // With rows 34 high, y is 73, which falls in the third row, and that row holds multi 3.
    auto sent = sentBy ([&] { grid.mouseDown (mouseAt (grid, 100, 2 * 34 + 5)); deliver(); });
    EXPECT_TRUE (hubSent (sent, multiSelect (state, 3))) << "a row";
    EXPECT_EQ (state.getCurrentMulti(), 3);
    EXPECT_EQ (browser.lcd->getNumber(), 3);
    EXPECT_EQ (state.model.shownMultiNumber, 3);
    juce::MemoryBlock expected, held;
    {
        // A second state loads multi 3 by itself, so the expected bytes don't come from the hub
        // under test.
        MidiCntrState other;
        other.copyMultiToEditBuffer (3);
        expected = other.model.multiEdit->getRawData();
    }
    held = state.model.multiEdit->getRawData();
    EXPECT_EQ (held, expected) << "the edit buffer holds multi 3";
    EXPECT_EQ (browser.zones->getZoneCount(), state.model.multiEdit->getZoneCount());

    sent = sentBy ([&] { pressOn ("1"); pressOn ("2"); pressOn ("Enter"); deliver(); });
    EXPECT_TRUE (hubSent (sent, multiSelect (state, 12))) << "Enter";
    EXPECT_EQ (browser.zones->getZoneCount(), 6);
    sent = sentBy ([&] { pressOn ("+"); deliver(); });
    EXPECT_TRUE (hubSent (sent, multiSelect (state, 13))) << "a step";
    sent = sentBy ([&] { browser.knob->setValue (browser.knob->getValue() + 1); deliver(); });
    EXPECT_TRUE (hubSent (sent, multiSelect (state, 14))) << "the knob";

    // A multi favourite, then a hold that opens the value chooser over the assign box.
    browser.openFavorites();
    auto& popup = *browser.favorites;
    popup.storeFavoriteSlot (0, 1, 5);
    sent = sentBy ([&] { popup.slots[0]->startBlinking(); popup.slots[0]->stopBlinking(); deliver(); });
    EXPECT_TRUE (hubSent (sent, multiSelect (state, 5))) << "a favourite";
    popup.slots[3]->startBlinking();
    // A timer callback between start and stop makes the press a hold; without one, as above, it is
    // a short press that recalls the slot.
    popup.slots[3]->timerCallback();
    popup.slots[3]->stopBlinking();
    deliver();
    ASSERT_TRUE (hub->itemChooserOpen);
    EXPECT_EQ (hub->itemChooser->getBox(), popup.assignBox.get());
    sent = sentBy ([&] { hub->itemChooser->pickValue (7); deliver(); });
    EXPECT_TRUE (hubSent (sent, multiSelect (state, 7))) << "a reassignment";
    EXPECT_EQ (popup.getSlotKind (3), 1);
    hub->itemChooser->hideChooser();
    popup.closeButton.notifyButtonListeners();

    // EDIT opens the multi editor, and closes it when it is open.
    pressOn ("EDIT");
    deliver();
    EXPECT_TRUE (hub->multiEditorOpen);
    hub->multiSelectorEvent (ControlEvents::make (15, 0, 114, 0, 0));
    deliver();
    EXPECT_FALSE (hub->multiEditorOpen);

    // A program favourite: program mode at once, the program 100 ms later on the current channel.
    hub->showPage (multiBrowserPageId, true, 114, 0, state.getCurrentMulti());
    browser.openFavorites();
    // The arguments are slot, kind and number, with kind 0 for a program and 1 for a multi. popup
    // was bound earlier, so the browser has to keep that object across page changes.
    popup.storeFavoriteSlot (1, 0, 40);
    // currentChannel counts from 1, while the select message and getChannelProgram take channels
    // from 0.
    const int channel = state.currentChannel - 1;
    sent = sentBy ([&] { popup.slots[1]->startBlinking(); popup.slots[1]->stopBlinking(); deliver(); });
    EXPECT_EQ (hub->lastMode, 1);
    EXPECT_TRUE (hub->programBrowserOpen);
    ASSERT_NE (hub->programBrowser->favorites, nullptr);
    EXPECT_TRUE (hub->programBrowser->favorites->isVisible());
    // The recall waits for the popup's timer; a slow run may let it fire within the action.
    auto& recall = *hub->programBrowser->favorites;
    if (recall.isTimerRunning())
    {
        EXPECT_FALSE (hubSent (sent, hubProgramSelect (state, channel, 40))) << "before the timer";
        // Stopped first so that the recall runs once, by hand. If the timer has already fired,
        // this block is skipped and the select is among the action's own messages, so the check
        // below serves both cases.
        recall.stopTimer();
        sent = sentBy ([&] { recall.timerCallback(); deliver(); });
    }
    EXPECT_TRUE (hubSent (sent, hubProgramSelect (state, channel, 40))) << "the recall";
    EXPECT_EQ (state.getChannelProgram (channel), 40);
    ProgramFolder::getFavoritesFile().deleteFile();
}
