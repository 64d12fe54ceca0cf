/*
 * Drives the page of controls in both directions on a processor of its own. Mouse events on its
 * knobs, faders and switches are checked by the messages they send, while values arriving from
 * elsewhere are first stored in the control map and then passed to updateRow. The knobs, faders
 * and switches serve the chosen channel alone; the sixteen displays each show one channel
 * whichever is chosen, so a row may move a display and no control. Other tests hold the layout to
 * exact pixels, and check the wheel values, parking and painting.
 */
#include "kit/ControlProbes.h"
#include "link/PlugLTAudioProcessor.h"
#include "kit/PageId.h"
#include "shell/kontrols.h"
#include "support/SentMessages.h"

#include <gtest/gtest.h>

namespace
{
struct ControllersRig
{
    // Tall enough for every row at its full gaps.
    ControllersRig() { page.setPageBounds (16, 64, 992, 746); }

    MidiCntrState& state() { return processor.getState(); }
    Messages sentBy (const std::function<void()>& action) { return recordSentBy (state(), action); }

    // Declared before the page, which is given a pointer to it: members are built in this order
    // and destroyed in reverse, so the processor outlives the page.
    PlugLTAudioProcessor processor;
    kontrols page { &processor };
};
} // namespace

TEST (ControllersPage, ControlsSitInColumnsAndAddressTheirRows)
{
    ControllersRig rig;
    auto& page = rig.page;
    struct Column
    {
        // k is the index into the page's knobs, faders and switches, not the column number: entry
        // 4 is column 1. The controllers follow no single formula, hence the table.
        int k, knobController, faderController, switchController;
    };
    const Column columns[] = { { 4, 14, 24, 85 }, { 5, 17, 25, 86 }, { 6, 18, 26, 87 }, { 7, 3, 27, 89 }, { 8, 9, 28, 90 },
                               { 0, 71, 12, 80 }, { 3, 79, 23, 83 } };
    for (const auto& c : columns)
    {
        EXPECT_EQ (kontrols::knobOffset (c.k), 256 + c.knobController) << c.k;
        EXPECT_EQ (kontrols::faderOffset (c.k), 256 + c.faderController) << c.k;
        EXPECT_EQ (kontrols::switchOffset (c.k), 256 + c.switchController) << c.k;
    }
    // Column n at x0 = 68 + 66 (n - 1), moved by the layout's offsets (21, 20) at 992.
    EXPECT_EQ (page.xOffset, 21);
    // For column 1, x0 is 68 + 0 + 21 = 89, so the knob starts at 77 and the fader at 91.
    // Downwards the three meet without a gap: the knob ends at 66 + 60 = 126, the fader at 126 +
    // 178 = 304, where the switch begins.
    for (int n = 1; n <= 5; ++n)
    {
        const int x0 = 68 + 66 * (n - 1) + 21;
        const auto k = (size_t) (n + 3);
        EXPECT_EQ (page.knobs[k]->getBounds(), juce::Rectangle<int> (x0 - 12, 66, 66, 60)) << n;
        EXPECT_EQ (page.faders[k]->getBounds(), juce::Rectangle<int> (x0 + 2, 126, 40, 178)) << n;
        EXPECT_EQ (page.switches[k]->getBounds(), juce::Rectangle<int> (x0, 304, 40, 30)) << n;
        EXPECT_EQ (page.switches[k]->getLabel(), juce::String (n));
        EXPECT_EQ (page.knobs[k]->getType(), WynCont::rotaryKnob);
        EXPECT_EQ (page.faders[k]->getType(), WynCont::verticalFader);
        EXPECT_EQ (page.switches[k]->getType(), WynCont::latchButton);
        EXPECT_EQ (page.faders[k]->getMaximum(), 127);
    }
    for (size_t k = 0; k < 4; ++k)
    {
        EXPECT_LT (page.knobs[k]->getRight(), 0) << "entry " << k << " lies out of sight";
        EXPECT_LT (page.faders[k]->getRight(), 0) << "entry " << k << " lies out of sight";
        EXPECT_LT (page.switches[k]->getRight(), 0) << "entry " << k << " lies out of sight";
    }
    EXPECT_EQ (page.channelButtons[5]->getBounds(), juce::Rectangle<int> (21 + 560 + 58, 20 + 60 + 40, 50, 36));
    // Displays run four to a row, 239 apart: 13 is 4 * 3 + 1, so row 3, column 1, and 6 is row 1,
    // column 2. Row 3 lies at 284, not 3 * 96 = 288, so the last gap is 4 smaller.
    EXPECT_EQ (page.displays[13]->getBounds().getTopLeft(), juce::Point<int> (21 + 239, 20 + 362 + 284));
    EXPECT_EQ (page.displays[6]->getBounds().getTopLeft(), juce::Point<int> (21 + 478, 20 + 362 + 96));

    // Laying out again must replace the old offsets, not add to them. A page 92 narrower moves
    // everything left by half of that, from 21 to -25.
    page.setPageBounds (16, 64, 900, 690);
    EXPECT_EQ (page.xOffset, -25);
    EXPECT_EQ (page.faders[4]->getX(), 68 + 2 - 25);
    EXPECT_EQ (page.displays[0]->getX(), -25);
}

// A page shorter than 746 (the hub gives 676 in a window of 1024 x 768) narrows the gaps, never
// the displays: the last row stays on the page and no row touches the panel or the row above.
TEST (ControllersPage, AShorterPageKeepsEveryDisplayRowOnIt)
{
    ControllersRig rig;
    auto& page = rig.page;
    // 745 and 746 stand on either side of the height at which the gaps reach full size.
    for (const int height : { 684, 704, 745, 746, 900 })
    {
        SCOPED_TRACE (height);
        page.setPageBounds (16, 64, 992, height);
        const auto places = kontrols::verticalPlaces (height);
        EXPECT_EQ (page.yOffset, places.yOffset);
        EXPECT_EQ (page.knobs[4]->getY(), places.yOffset + 46);
        // Carries the lowest edge used so far: the panel's bottom at first, then each display's.
        // After the loop it is the bottom of the last row.
        int above = places.yOffset + kontrols::backgroundHeight;
        for (int r = 0; r < 4; ++r)
        {
            const auto& display = *page.displays[(size_t) (4 * r + 3)];
            EXPECT_EQ (display.getY(), places.displayRows[(size_t) r]) << r;
            EXPECT_GE (display.getY(), above) << r;
            EXPECT_EQ (display.getHeight(), 80) << r;
            above = display.getBottom();
        }
        EXPECT_LE (above, height);
        if (height >= 746)
        {
            // The last row ends at 666 + 80 = 746, so this is the least height for full gaps; at
            // 900 the extra space stays below.
            EXPECT_EQ (places.displayRows, (std::array<int, 4> { 382, 478, 574, 666 }));
        }
        else
        {
            EXPECT_GT (places.displayRows[3] - places.displayRows[2], 80) << "rows apart";
        }
    }
}

TEST (ControllersPage, AFaderSendsItsControllerAndMovesItsChannelsBar)
{
    ControllersRig rig;
    auto& page = rig.page;
    page.selectChannel (2);
    auto& fader = *page.faders[4];
    const auto sent = rig.sentBy ([&] {
        fader.mouseDown (mouseAt (fader, 20, 100));
        fader.mouseDrag (mouseAt (fader, 20, 40));
    });
    // Press and drag together give one message. Its value is not fixed here but taken from the
    // message, and the fader, the map and the display must all agree with it.
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_EQ (sent[0][0], 0xB2);
    EXPECT_EQ (sent[0][1], 24);
    const int value = sent[0][2];
    EXPECT_EQ (fader.getValue(), value);
    // Row 536 is 256 + 2 * 128 + 24: controller 24 on channel 2, counted from 0.
    EXPECT_EQ (rig.state().controlMap.getValue (536), value);
    EXPECT_EQ (page.displays[2]->getControllerValue (4), value);
    EXPECT_EQ (page.displays[0]->getControllerValue (4), 0);
    fader.mouseUp (mouseAt (fader, 20, 40));

    // A switch's click sends the toggled value; a knob's wheel step sends one more.
    auto& toggle = *page.switches[5];
    // Only the press is inside the recording, so the switch must send then and not on release.
    EXPECT_EQ (rig.sentBy ([&] { toggle.mouseDown (mouseAt (toggle, 20, 15)); }), (Messages { cc (2, 86, 127) }));
    EXPECT_EQ (toggle.getValue(), 127);
    toggle.mouseUp (mouseAt (toggle, 20, 15));
    EXPECT_EQ (rig.sentBy ([&] { toggle.mouseDown (mouseAt (toggle, 20, 15)); }), (Messages { cc (2, 86, 0) }));
    toggle.mouseUp (mouseAt (toggle, 20, 15));
    // The knob starts where the channel's program leaves its controller.
    const int knobBefore = (int) page.knobs[8]->getValue();
    // At 127 there would be no higher value for the wheel step to send.
    ASSERT_LT (knobBefore, 127);
    EXPECT_EQ (rig.sentBy ([&] { turnMouseWheel (*page.knobs[8], 1.0f); }), (Messages { cc (2, 9, knobBefore + 1) }));
}

TEST (ControllersPage, RowsFromElsewhereReachTheChosenChannelsControlsAndEveryDisplay)
{
    ControllersRig rig;
    auto& page = rig.page;
    page.selectChannel (0);
    auto& map = rig.state().controlMap;
    struct Case
    {
        const char* what;
        int channel, controller, value;
        int display, bar, barValue;
    };
    // Controller 14 belongs to a knob, and the displays have bars for the fader controllers only,
    // so bar 4 must stay at 0 although the row changed.
    const Case cases[] = {
        { "controller 12 on channel 5", 4, 12, 77, 4, 0, 77 },
        { "controller 14 on channel 5", 4, 14, 55, 4, 4, 0 },
        { "controller 28 on channel 1", 0, 28, 99, 0, 8, 99 },
        { "controller 13 on channel 1", 0, 13, 12, 0, 1, 12 },
    };
    const int knobBefore = page.knobs[4]->getValue(), faderBefore = page.faders[0]->getValue();
    for (const auto& c : cases)
    {
        const int row = ControlMap::controllerRow (c.channel, c.controller);
        map.setValue (row, c.value);
        page.updateRow (row, c.value);
        EXPECT_EQ (page.displays[(size_t) c.display]->getControllerValue (c.bar), c.barValue) << c.what;
    }
    EXPECT_EQ (page.faders[8]->getValue(), 99);
    EXPECT_EQ (page.faders[1]->getValue(), 12) << "entries off the page are matched too";
    EXPECT_EQ (page.knobs[4]->getValue(), knobBefore) << "channel 5's knob controller moves no control on channel 1";
    EXPECT_EQ (page.faders[0]->getValue(), faderBefore) << "channel 5's controller 12 moves no control on channel 1";
    EXPECT_EQ (page.faders[8]->getValueText(), rig.state().getValueText (ControlMap::controllerRow (0, 28), 99));

    // A display's click chooses its channel: its button lights alone and the controls load.
    map.setValue (ControlMap::controllerRow (9, 25), 42);
    map.setValue (ControlMap::controllerRow (9, 17), 101);
    page.displays[9]->mouseDown (mouseAt (*page.displays[9], 10, 10));
    // Delivers the display's queued change message at once, with no message loop running.
    page.displays[9]->dispatchPendingMessages();
    EXPECT_EQ (page.channel, 9);
    for (int j = 0; j < 16; ++j)
        EXPECT_EQ (page.channelButtons[(size_t) j]->getToggleState(), j == 9) << j;
    EXPECT_EQ (page.faders[5]->getValue(), 42);
    EXPECT_EQ (page.faders[5]->getValueText(), "42");
    EXPECT_EQ (page.knobs[5]->getValue(), 101);
    EXPECT_EQ (rig.sentBy ([&] { turnMouseWheel (*page.knobs[5], -1.0f); }), (Messages { cc (9, 17, 100) }));

    // A channel button chooses too.
    page.buttonClicked (page.channelButtons[3].get(), 0);
    EXPECT_EQ (page.channel, 3);
    EXPECT_FALSE (page.channelButtons[9]->getToggleState());

    // refreshAll brings every channel's fader rows onto the displays.
    map.setValue (ControlMap::controllerRow (15, 27), 64);
    page.refreshAll();
    EXPECT_EQ (page.displays[15]->getControllerValue (7), 64);
}

TEST (ControllersPage, WheelsShowOnTheirChannelsDisplayAndThePageParks)
{
    ControllersRig rig;
    auto& page = rig.page;
    const int restingPitch = page.displays[0]->getControllerValue (ChannelCntrClass::pitchWheel);
    page.showPitchWheel (4, 100);
    page.showModWheel (4, 33);
    EXPECT_EQ (page.displays[4]->getControllerValue (ChannelCntrClass::pitchWheel), 100);
    EXPECT_EQ (page.displays[4]->getControllerValue (ChannelCntrClass::modulationWheel), 33);
    // 16 and -1 are just outside the channel range 0 to 15 and must leave the other displays'
    // pitch wheels as they were.
    page.showPitchWheel (16, 1);
    page.showModWheel (-1, 1);
    for (int c = 0; c < 16; ++c)
        if (c != 4)
        {
            EXPECT_EQ (page.displays[(size_t) c]->getControllerValue (ChannelCntrClass::pitchWheel), restingPitch) << c;
        }

    page.showPage();
    EXPECT_EQ (rig.state().currentPage, 111);
    const auto shown = page.getBounds();
    page.hidePage();
    // The second call must not save the parked bounds as the place to return to, or restorePage
    // would leave the page out of sight.
    page.hidePage();
    EXPECT_EQ (page.getBounds(), juce::Rectangle<int> (-2000, -2000, 50, 50));
    EXPECT_FALSE (page.isVisible());
    page.restorePage();
    EXPECT_EQ (page.getBounds(), shown);
    EXPECT_TRUE (page.isVisible());
}

TEST (ControllersPage, PaintsTheControlFrameAndItsTitleBar)
{
    ControllersRig rig;
    auto& page = rig.page;
    page.setBounds (0, 0, 992, 690);
    juce::Image image (juce::Image::ARGB, 992, 690, true);
    {
        juce::Graphics g (image);
        page.paint (g);
    }
    const int x = page.xOffset, y = page.yOffset;
    EXPECT_EQ (image.getPixelAt (x + 120, y + 24), juce::Colour (0xFFA8A8A8)) << "the title bar";
    EXPECT_EQ (image.getPixelAt (x + 380, y + 24), juce::Colour (0xFFA8A8A8)) << "the title bar's right end";
    EXPECT_EQ (image.getPixelAt (5, 600), juce::Colour (0xFF191919)) << "the page ground";
    EXPECT_GT (image.getPixelAt (x + 42, y + 200).getBrightness(), 0.5f) << "the frame's left side";
    // Counts dark pixels inside the light title bar, so the caption is found without depending on
    // the exact shape of its letters.
    int dark = 0;
    for (int px = x + 180; px < x + 260; ++px)
        for (int py = y + 21; py < y + 33; ++py)
            dark += image.getPixelAt (px, py).getBrightness() < 0.3f ? 1 : 0;
    EXPECT_GT (dark, 15) << "\"CONTROL\"";
}
