/*
 * Takes one program browser on the hub's real page through its ways of choosing a program and
 * checks that the select for channel 0 goes out. Enter, the step and the knob build on one another
 * (12, 13, 14), and a reassigned favourite is read back from the file. The later part opens other
 * pages and returns by showPage before it uses the browser again.
 */
#include "HubFixture.h"

#include "browsers/iPrgSelClass.h"
#include "kit/SyntheticMouse.h"
#include "kit/i_Control.h"
#include "link/ProgramFolder.h"


TEST_F (Hub, TheProgramBrowsersRoadsChooseAndSendOnTheRealPage)
{
    ProgramFolder::getFavoritesFile().deleteFile();
    hub->showPage (aboutPageId, false);
    hub->setInstrumentMode (1);
    deliver();
    ASSERT_TRUE (hub->programBrowserOpen);
    auto& browser = *hub->programBrowser;
    auto pressOn = [&browser] (const juce::String& caption) {
        for (auto* list : { &browser.bankButtons, &browser.commandButtons, &browser.keypad->buttons, &browser.categoryButtons })
            for (auto* b : *list)
                if (b->text == caption)
                    return b->notifyButtonListeners();
        ADD_FAILURE() << caption;
    };
    auto& grid = *browser.grid;

    // y is 2 x 34 + 5 = 73, inside the third 34-high row, which lists program 3.
    auto sent = sentBy ([&] { grid.mouseDown (mouseAt (grid, 100, 2 * 34 + 5)); deliver(); });
    EXPECT_TRUE (hubSent (sent, hubProgramSelect (state, 0, 3))) << "a row";
    EXPECT_EQ (state.getChannelProgram (0), 3);
    EXPECT_EQ (browser.lcd->getNumber(), 3);

    sent = sentBy ([&] { pressOn ("1"); pressOn ("2"); pressOn ("Enter"); deliver(); });
    EXPECT_TRUE (hubSent (sent, hubProgramSelect (state, 0, 12))) << "Enter";
    EXPECT_FALSE (browser.lcd->isInEditMode()) << "the chosen program refilled the display";

    sent = sentBy ([&] { pressOn ("+"); deliver(); });
    EXPECT_TRUE (hubSent (sent, hubProgramSelect (state, 0, 13))) << "a step";
    // The knob has followed the step to 13, so one more is program 14.
    sent = sentBy ([&] { browser.knob->setValue (browser.knob->getValue() + 1); deliver(); });
    EXPECT_TRUE (hubSent (sent, hubProgramSelect (state, 0, 14))) << "the knob";

    // A program favourite.
    browser.openFavorites();
    auto& popup = *browser.favorites;
    popup.storeFavoriteSlot (0, 0, 40);
    sent = sentBy ([&] { popup.slots[0]->startBlinking(); popup.slots[0]->stopBlinking(); deliver(); });
    EXPECT_TRUE (hubSent (sent, hubProgramSelect (state, 0, 40))) << "a favourite";

    // A held slot opens the value chooser over the assign box; the pick is stored, saved and chosen.
    popup.slots[2]->startBlinking();
    popup.slots[2]->timerCallback();
    // No deliver() follows, so the chooser must already be open when stopBlinking returns.
    popup.slots[2]->stopBlinking();
    ASSERT_TRUE (hub->itemChooserOpen);
    EXPECT_EQ (hub->itemChooser->getBox(), popup.assignBox.get());
    sent = sentBy ([&] { hub->itemChooser->pickValue (77); deliver(); });
    EXPECT_TRUE (hubSent (sent, hubProgramSelect (state, 0, 77))) << "a reassignment";
    EXPECT_EQ (popup.getSlotNumber (2), 77);
    juce::MemoryBlock file;
    ASSERT_TRUE (ProgramFolder::getFavoritesFile().loadFileAsData (file));
    ASSERT_EQ (file.getSize(), 96u);
    // Slot 2 is read at byte 8, which fits four bytes a slot. The cast through uint8 keeps a byte
    // above 127 from reading as negative.
    EXPECT_EQ ((int) (juce::uint8) file[8], 77);
    hub->itemChooser->hideChooser();
    popup.closeButton.notifyButtonListeners();

    // EDIT, INFO and PARAMETERS open their pages.
    pressOn ("PARAMETERS");
    deliver();
    EXPECT_TRUE (hub->programPageOpen);
    // pressOn and popup refer to the first browser and its popup, so the hub has to show those
    // same objects again, not build new ones.
    hub->showPage (programBrowserPageId, true, 11, 0, state.getChannelProgram (0));
    pressOn ("INFO");
    deliver();
    EXPECT_TRUE (hub->parameterTableOpen);
    hub->showPage (programBrowserPageId, true, 11, 0, state.getChannelProgram (0));
    pressOn ("EDIT");
    deliver();
    // Normal and organ-mode programs have separate editors, so either one counts.
    EXPECT_TRUE (hub->programEditorOpen || hub->organEditorOpen);

    // A multi favourite switches to multi mode.
    hub->showPage (programBrowserPageId, true, 11, 0, state.getChannelProgram (0));
    browser.openFavorites();
    // Kind 1 makes slot 1 a multi, so the short press leaves program mode.
    popup.storeFavoriteSlot (1, 1, 3);
    popup.slots[1]->startBlinking();
    popup.slots[1]->stopBlinking();
    deliver();
    EXPECT_EQ (hub->lastMode, 2);
    EXPECT_TRUE (hub->multiBrowserOpen);
    ProgramFolder::getFavoritesFile().deleteFile();
}
