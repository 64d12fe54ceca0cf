/*
 * Exercises the mixer page through ChMixerComp, with a real processor behind it and no host.
 * Values enter by row number, 16 * channel + slot, and are read back from the strip controls, the
 * recorded outgoing messages and the queue that takePendingEvents empties. The painting tests
 * compare snapshots pixel by pixel, so the page bounds they set decide which coordinates they
 * probe. The last test sends a drag through open ports to a simulated instrument and waits for it
 * to take the value.
 */
#include "kit/ControlProbes.h"
#include "link/PlugLTAudioProcessor.h"
#include "shell/ChMixerComp.h"
#include "kit/PageId.h"
#include "kit/Vu_Meter.h"
#include "sim/SimulatedInstrument.h"
#include "support/MessageLoop.h"
#include "support/SentMessages.h"

#include <gtest/gtest.h>

namespace
{
// The processor is declared before the mixer because the mixer takes its address: members are
// built in this order and destroyed in reverse, so the pointer stays valid for the mixer's whole
// life.
struct MixerRig
{
    // Of these 992 pixels the sixteen strips need 974, which leaves the 9 pixel offset on each
    // side that later coordinates build on.
    MixerRig() { mixer.setPageBounds (16, 64, 992, 690); }

    MidiCntrState& state() { return processor.getState(); }
    // Dereferences without a check, so pass only slots that have a control: 1, 2, 5 and 8 yield
    // null, as the layout test shows.
    WynCont& control (int channel, int slot) { return *mixer.strips[(size_t) channel]->getControl (slot); }
    Messages sentBy (const std::function<void()>& action) { return recordSentBy (state(), action); }

    PlugLTAudioProcessor processor;
    ChMixerComp mixer { &processor };
};
} // namespace

TEST (MixerPage, NameSlotsSplitNamesAndPadNumbers)
{
    struct Case
    {
        const char* name;
        const char* line1;
        const char* line2;
    };
    // Where a name is split, the expected second line is the rest after the space less its last
    // character. "Standard Grand" leaves "Grand" and shows "Gran", while a name padded to twenty
    // characters gives up only a padding space. An empty second line means that the whole name
    // stayed on the first. "Ab Stringsection" has just one space, so it is split there although
    // its first word is short.
    const Case cases[] = {
        { "Standard Grand", "Standard", "Gran" },
        { "Standard Grand      ", "Standard", "Grand     " },
        { "El Piano Bright", "El Piano", "Brigh" },
        { "El Piano", "El Piano", "" },
        { "Bright EP", "Bright EP", "" },
        { "Sawtoothlead", "Sawtoothlead", "" },
        { "Ab Stringsection", "Ab", "Stringsectio" },
        // A first word shorter than five takes the next along, however wide the two are.
        { "Warm Analog Pad     ", "Warm Analog", "Pad    " },
        { "Full Drawbars       ", "Full Drawbars", "     " },
    };
    // The texts a new slot starts with have to be checked here, because splitName overwrites both
    // lines in the loop below.
    NameSlot slot (NameSlot::channelButton, 0);
    EXPECT_EQ (slot.nameLine1, "Standard");
    EXPECT_EQ (slot.nameLine2, "Gran");
    EXPECT_EQ (slot.numberText, "BS1:0001");
    EXPECT_EQ (slot.caption, "Piano");
    for (const auto& c : cases)
    {
        slot.splitName (c.name);
        EXPECT_EQ (slot.nameLine1, c.line1) << c.name;
        EXPECT_EQ (slot.nameLine2, c.line2) << c.name;
    }
    // Four digits is a minimum width: 7 is padded to "0007", while 12345 keeps all its digits.
    EXPECT_EQ (ChMixerComp::programNumberText (7), "0007");
    EXPECT_EQ (ChMixerComp::programNumberText (12345), "12345");
    EXPECT_EQ (ChMixerComp::programNumberText (0), "0000");
}

TEST (MixerPage, BuildsSixteenStripsOfControlsBoundToTheirZoneRows)
{
    MixerRig rig;
    struct ControlCase
    {
        int slot, type, minimum, maximum;
        const char* label;
        juce::Rectangle<int> home;
    };
    // One row for each slot that carries a control. The home bounds are relative to the strip,
    // which is why the same rectangles hold for channel 0 and channel 15.
    const ControlCase cases[] = {
        { 0, WynCont::valueBox, 1, 2048, "Insert", { 2, 6, 54, 26 } },
        { 3, WynCont::valueBox, 1, 2048, "Aux 1", { 2, 48, 54, 26 } },
        { 4, WynCont::rotaryKnob, 0, 100, "", { 2, 84, 54, 60 } },
        { 6, WynCont::valueBox, 1, 2048, "Aux 2", { 2, 156, 54, 26 } },
        { 7, WynCont::rotaryKnob, 0, 120, "", { 2, 192, 54, 60 } },
        { 9, WynCont::rotaryKnob, -64, 64, "Pan", { 2, 264, 54, 76 } },
        { 10, WynCont::verticalFader, -96, 24, "", { 12, 370, 40, 180 } },
    };
    // The first and the last strip stand for all sixteen; an error in the channel index would show
    // at one of the ends.
    for (int c : { 0, 15 })
    {
        for (const auto& k : cases)
        {
            auto& control = rig.control (c, k.slot);
            EXPECT_EQ (control.getType(), k.type) << k.slot;
            EXPECT_EQ (control.getMinimum(), k.minimum) << k.slot;
            EXPECT_EQ (control.getMaximum(), k.maximum) << k.slot;
            EXPECT_EQ (control.getLabel(), k.label) << k.slot;
            EXPECT_EQ (control.getHomeBounds(), k.home) << k.slot;
            EXPECT_EQ (control.textColour, juce::Colour (0xFFDDDDDD));
        }
        // These slots have no control of their own, and getControl answers null for them. Code
        // that walks the slots has to allow for that.
        for (int slot : { 1, 2, 5, 8 })
            EXPECT_EQ (rig.mixer.strips[(size_t) c]->getControl (slot), nullptr);
    }
    // The two knobs differ here: the pan, whose range of -64 to 64 runs through zero, uses the
    // second strip, and the aux level, which starts at 0, does not.
    EXPECT_TRUE (rig.control (3, 9).useSecondStrip);
    EXPECT_FALSE (rig.control (3, 4).useSecondStrip);

    // The layout centres the row and strips in wider pages only.
    struct LayoutCase
    {
        int width, xOffset;
    };
    // The offset is half of what the width has beyond 974, and never negative: 992 gives 18 / 2 =
    // 9 and 1200 gives 226 / 2 = 113, while 900 stays at 0 instead of going to -37.
    for (const auto& l : { LayoutCase { 992, 9 }, { 900, 0 }, { 974, 0 }, { 1200, 113 } })
    {
        rig.mixer.setPageBounds (16, 64, l.width, 690);
        EXPECT_EQ (rig.mixer.xOffset, l.xOffset) << l.width;
        // Strips repeat every 61 pixels, 58 of strip and 3 of gap, so strip 2 starts at 2 * 61 =
        // 122 past the offset. The 62 pixels above it belong to the channel row.
        EXPECT_EQ (rig.mixer.strips[2]->getBounds(), juce::Rectangle<int> (l.xOffset + 122, 62, 58, 564)) << l.width;
        EXPECT_EQ (rig.mixer.channelRow->getBounds(), juce::Rectangle<int> (l.xOffset, 0, l.width - 2 * l.xOffset, 62)) << l.width;
    }
    // Slot bounds are relative to the row, which has itself been moved by the offset. Slot 3
    // therefore stays at 3 * 61 = 183 although the last layout was 1200 wide.
    EXPECT_EQ (rig.mixer.channelRow->slots[3]->getBounds(), juce::Rectangle<int> (183, 18, 58, 44));
}

TEST (MixerPage, RowsFromElsewhereShowOnTheirStrip)
{
    MixerRig rig;
    auto& map = rig.state().controlMap;
    auto& pan = rig.control (4, 9);
    auto& level = rig.control (4, 10);

    // Row 16 * 4 + 9 = 73 addresses slot 9, the pan, on the strip with index 4.
    rig.mixer.updateRow (16 * 4 + 9, -20);
    EXPECT_EQ (pan.getValue(), -20);
    EXPECT_EQ (pan.getValueText(), rig.state().getValueText (16 * 4 + 9, -20));
    EXPECT_EQ (rig.control (3, 9).getValue(), rig.control (5, 9).getValue()) << "other strips untouched";

    // A chain's box shows its number: the name would not fit 54 pixels.
    auto& insert = rig.control (4, 0);
    rig.mixer.updateRow (16 * 4, 5);
    // Makes sure that the full text really is a number followed by more; otherwise the next check
    // could not tell a shortened text from an unchanged one.
    ASSERT_TRUE (rig.state().getValueText (16 * 4, 5).startsWith ("5 "));
    EXPECT_EQ (insert.getValueText(), "5");

    // "Mute" has no control: nothing on the page changes.
    const auto before = paintedImage (rig.mixer);
    rig.mixer.updateRow (16 * 4 + 13, 1);
    EXPECT_TRUE (differingArea (before, paintedImage (rig.mixer)).isEmpty());

    // A program brings its name, category and the channel's other values with it.
    map.setValue (16 * 4 + 10, -12);
    map.setValue (16 * 4 + 9, 30);
    rig.mixer.updateRow (16 * 4 + 11, 7);
    const auto& button = *rig.mixer.channelRow->slots[4];
    EXPECT_EQ (button.numberText, "0007");
    const auto& bank = *rig.state().model.programBank;
    EXPECT_EQ (level.getValue(), -12);
    EXPECT_EQ (pan.getValue(), 30);

    // The slot names the number it shows from the bank, whatever the channel's buffer
    // held before; a number the bank lacks shows dashes, not the old program's name.
    ASSERT_TRUE (bank.exists (7) && bank.exists (12));
    ASSERT_FALSE (bank.exists (542));
    // The bank's name for 7 must differ from the name in the channel's buffer, or a slot that read
    // the buffer would pass unnoticed.
    ASSERT_NE (bank.getName (7), rig.state().model.programEdit[4]->getName());
    struct ProgramCase
    {
        int program;
        juce::String text, category;
    };
    // Known and missing numbers alternate on purpose: a name or category left over from the row
    // before would show up in the next one. Bank names are trimmed at the end because the slot's
    // text is compared without padding.
    const ProgramCase programs[] = {
        { 7, "0007 " + bank.getName (7).trimEnd(), programCategoryName (bank.getCategory (7)) },
        { 542, "0542 --------", "-----------" },
        { 12, "0012 " + bank.getName (12).trimEnd(), programCategoryName (bank.getCategory (12)) },
        { 12345, "12345 --------", "-----------" },
    };
    for (const auto& c : programs)
    {
        rig.mixer.updateRow (16 * 4 + 11, c.program);
        EXPECT_EQ (rig.mixer.getProgramText (4), c.text) << c.program;
        EXPECT_EQ (rig.mixer.strips[4]->categorySlot->caption, c.category) << c.program;
    }

    // A hidden page keeps what it is given, and a second hide keeps the shown bounds.
    rig.mixer.showPage();
    EXPECT_EQ (rig.state().currentPage, 113);
    // Taken while the page is showing, as the reference for restorePage after the two hides.
    const auto shownBounds = rig.mixer.getBounds();
    rig.mixer.hidePage();
    rig.mixer.hidePage();
    EXPECT_EQ (rig.mixer.getBounds(), juce::Rectangle<int> (-4000, 50, 50, 50));
    EXPECT_FALSE (rig.mixer.shown);
    // The page is parked off screen at this point, yet the control must take the value, since
    // restoring the page is not expected to fetch it again.
    rig.mixer.updateRow (16 * 4 + 9, 12);
    EXPECT_EQ (pan.getValue(), 12);
    rig.mixer.restorePage();
    EXPECT_EQ (rig.mixer.getBounds(), shownBounds);
    EXPECT_TRUE (rig.mixer.isVisible());
}

TEST (MixerPage, ChainControlsSendAChainAndAskForTheChannel)
{
    MixerRig rig;
    auto& insert = rig.control (5, 0);
    // 2048 is the top of the box's range, so a wheel step upwards changes nothing and must neither
    // send nor post.
    rig.mixer.updateRow (16 * 5 + 0, 2048);
    // Empties the queue first, so that the check after the wheel sees only what the wheel added.
    rig.mixer.takePendingEvents();
    EXPECT_TRUE (rig.sentBy ([&] { turnMouseWheel (insert, 1.0f); }).empty());
    EXPECT_TRUE (rig.mixer.takePendingEvents().isEmpty());

    rig.mixer.updateRow (16 * 5 + 0, 5);
    // Records what the processor sends when the value is set directly. The wheel step from 5 to 6
    // must produce exactly the same messages, so the test needs no message bytes of its own.
    const auto expected = rig.sentBy ([&] { rig.processor.sendControlValue (16 * 5 + 0, 6); });
    ASSERT_FALSE (expected.empty());
    EXPECT_EQ (rig.sentBy ([&] { turnMouseWheel (insert, 1.0f); }), expected);
    EXPECT_EQ (insert.getValue(), 6);
    const auto posted = rig.mixer.takePendingEvents();
    ASSERT_EQ (posted.size(), 1);
    // The event names the place and not the value: kind 12, group 0 for the insert's slot and
    // channel 5. Its value field stays 0 although the box now holds 6.
    EXPECT_EQ (ControlEvents::kindOf (posted[0]), 12);
    EXPECT_EQ (ControlEvents::groupOf (posted[0]), 0);
    EXPECT_EQ (ControlEvents::channelOf (posted[0]), 5);
    EXPECT_EQ (ControlEvents::valueOf (posted[0]), 0);

    // AUX 2's chain posts group 6; the level knobs post nothing.
    rig.mixer.updateRow (16 * 5 + 6, 10);
    // Both wheel turns are made for the events they leave behind, so the recorded messages are
    // dropped. The queue is read once after both, and a single entry shows that the knob in slot 7
    // added none.
    rig.sentBy ([&] { turnMouseWheel (rig.control (5, 6), -1.0f); });
    rig.sentBy ([&] { turnMouseWheel (rig.control (5, 7), 1.0f); });
    const auto more = rig.mixer.takePendingEvents();
    ASSERT_EQ (more.size(), 1);
    EXPECT_EQ (ControlEvents::groupOf (more[0]), 6);
}

TEST (MixerPage, AChannelButtonAsksForTheBrowserOnceOnRelease)
{
    MixerRig rig;
    auto& button = *rig.mixer.channelRow->slots[2];
    // Listens to the mixer and not to the button, so the count covers the whole way from the
    // button to the page's own listeners.
    ChangeCounter changes (rig.mixer);
    button.mouseDown (mouseAt (button, 20, 20));
    EXPECT_TRUE (button.pressed);
    // Delivers a waiting change message at once instead of running the message loop. Without this,
    // a request wrongly posted on the press would still be under way and the next check would miss
    // it.
    button.dispatchPendingMessages();
    EXPECT_TRUE (rig.mixer.pending.isEmpty());
    const auto pressedLook = paintedImage (button);
    button.mouseUp (mouseAt (button, 20, 20));
    EXPECT_FALSE (button.pressed);
    // The pressed picture was taken before the release; the button has to look different
    // afterwards, not just clear its flag.
    EXPECT_FALSE (differingArea (pressedLook, paintedImage (button)).isEmpty());
    button.dispatchPendingMessages();
    EXPECT_EQ (changes.count(), 1);
    const auto posted = rig.mixer.takePendingEvents();
    ASSERT_EQ (posted.size(), 1);
    // The 11 matches the program's offset within a channel's rows, as used with updateRow above,
    // and the 2 is the index of the button that was clicked.
    EXPECT_EQ (posted[0], ControlEvents::make (12, 0, 11, 2, 0));
    // The mixer has taken the event over from the button's own queue. If it stayed there as well,
    // the same request could be handled twice.
    EXPECT_TRUE (button.takePendingEvents().isEmpty());
}

TEST (MixerPage, PaintsTheStripOutlinesAndTheRowsCaptions)
{
    MixerRig rig;
    const auto image = paintedImage (rig.mixer);
    // The outline lies under the page's light gradient, which lifts it by a little.
    const auto isOutline = [] (juce::Colour c) {
        return std::abs (c.getRed() - 0x5B) <= 24 && c.getRed() == c.getBlue() && std::abs (c.getGreen() - c.getRed()) <= 1;
    };
    for (int i : { 0, 7, 15 })
    {
        // The left edge of strip i in page coordinates, from the 61 pixel pitch. The 62 added to
        // each y below skips the channel row.
        const int x = rig.mixer.xOffset + 61 * i;
        EXPECT_TRUE (isOutline (image.getPixelAt (x, 62 + 200))) << "left edge of strip " << i;
        EXPECT_TRUE (isOutline (image.getPixelAt (x + 20, 62 + 148))) << "section line of strip " << i;
        EXPECT_FALSE (isOutline (image.getPixelAt (x + 30, 62 + 100))) << "inside strip " << i;
    }
    EXPECT_EQ (image.getPixelAt (rig.mixer.xOffset + 100, 0), juce::Colour (MixButt::lineColour)) << "the row's top line";
    // Counts bright pixels where the first slot's caption stands, above its button, which starts
    // at y 18. Asking for more than ten proves that text was drawn without depending on the exact
    // glyph shapes.
    int captionPixels = 0;
    for (int y = 2; y < 16; ++y)
        for (int x = 0; x < 58; ++x)
            captionPixels += image.getPixelAt (rig.mixer.xOffset + x, y).getBrightness() > 0.6f ? 1 : 0;
    EXPECT_GT (captionPixels, 10) << "\"Chn. 1\"";
}

// In program mode only the channel row shows: the strips' pictures wait until the strips
// paint, and then look as they would have had they been made at once.
TEST (MixerPage, StripPicturesAreMadeWhenTheStripsFirstShow)
{
    // Full height from the start, so this picture is the reference for each of the later ones.
    MixerRig tall;
    const auto madeAtOnce = paintedImage (tall.mixer);

    PlugLTAudioProcessor processor;
    ChMixerComp mixer (&processor);
    // The page is only as high as the channel row, which leaves the strips no room to show.
    mixer.setPageBounds (16, 64, 992, MixButt::height);
    // The picture itself is not needed. Painting is the step that would create the strip
    // backgrounds, so it has to happen before their absence means anything.
    paintedImage (mixer);
    EXPECT_FALSE (mixer.hasStripBackgrounds());
    for (const auto& strip : mixer.strips)
        EXPECT_FALSE (strip->hasBackground());

    // Tall enough for the strips, they make their pictures when they first paint.
    mixer.setPageBounds (16, 64, 992, 690);
    // Growing the page must not create the pictures yet; this has to be asked before the next
    // paint, which does create them.
    EXPECT_FALSE (mixer.hasStripBackgrounds());
    const auto madeLater = paintedImage (mixer);
    EXPECT_TRUE (mixer.hasStripBackgrounds());
    ASSERT_EQ (madeLater.getBounds(), madeAtOnce.getBounds());
    int differing = 0;
    for (int y = 0; y < madeLater.getHeight(); ++y)
        for (int x = 0; x < madeLater.getWidth(); ++x)
            differing += madeLater.getPixelAt (x, y) != madeAtOnce.getPixelAt (x, y) ? 1 : 0;
    EXPECT_EQ (differing, 0);

    // Back to the row alone, the strips let their pictures go; shown again, they look the same.
    mixer.setPageBounds (16, 64, 992, MixButt::height);
    // Shrinking releases the pictures at once, with no paint in between.
    EXPECT_FALSE (mixer.hasStripBackgrounds());
    for (const auto& strip : mixer.strips)
        EXPECT_FALSE (strip->hasBackground());
    mixer.setPageBounds (16, 64, 992, 690);
    const auto madeAgain = paintedImage (mixer);
    // The counter is used again and has to start from zero, or differences from the first
    // comparison would be counted twice.
    differing = 0;
    for (int y = 0; y < madeAgain.getHeight(); ++y)
        for (int x = 0; x < madeAgain.getWidth(); ++x)
            differing += madeAgain.getPixelAt (x, y) != madeAtOnce.getPixelAt (x, y) ? 1 : 0;
    EXPECT_EQ (differing, 0);

    // Sized some other way, a strip asks for its picture when it is first painted.
    ChMixerComp resized (&processor);
    // Goes round setPageBounds, so the strips get their pictures through the paint alone.
    resized.setSize (992, 690);
    EXPECT_FALSE (resized.hasStripBackgrounds());
    const auto painted = paintedImage (resized);
    EXPECT_TRUE (resized.hasStripBackgrounds());
    for (const auto& strip : resized.strips)
        EXPECT_TRUE (strip->hasBackground());
    // Strip 3 starts at 61 * 3 = 183 plus the page's offset. With an offset of either 0 or 9, x =
    // 213 lies inside its 58 pixels.
    EXPECT_NE (painted.getPixelAt (61 * 3 + 30, 62 + 100), juce::Colour()) << "the strip's picture drawn in that paint";
}

// Lit meters repainted alone, as the window repaints what note-ons dirtied (each meter's
// strip is a picture of its own, the fader over the meter's last column), show what the whole
// page shows, and nothing is painted outside what they dirtied.
TEST (MixerPage, MetersRepaintedAloneShowWhatTheWholePageShows)
{
    MixerRig rig;
    // A first full paint with the meters still out, so the partial paint below runs on a page that
    // has been drawn before, as it would in a window.
    paintedImage (rig.mixer);
    juce::RectangleList<int> dirty;
    for (int c = 0; c < 16; ++c)
    {
        auto* meter = rig.mixer.getMeter (c);
        // Gives each channel its own level, from 1 on the first to 1 + 15 * 8 = 121 on the last,
        // so meters from nearly dark to nearly full are covered.
        const int level = 1 + c * 8;
        meter->setLevel (level);
        // With its timer stopped the meter cannot move on between the partial picture and the
        // whole one, which would make them differ for no fault of the painting.
        meter->stopTimer();
        // Collects only the rows that change between level 0 and the new level, converted from the
        // meter's coordinates to the page's.
        dirty.add (rig.mixer.getLocalArea (meter, Vu_Meter::changedRows (0, level, 1.0f, meter->getWidth())));
    }
    juce::Image through (juce::Image::ARGB, rig.mixer.getWidth(), rig.mixer.getHeight(), false);
    {
        juce::Graphics g (through);
        // The image is created without being cleared, so this fill gives each pixel a known value.
        // It must come before the clip is reduced, or the area outside the dirty rows would stay
        // undefined.
        g.fillAll (juce::Colours::magenta);
        g.reduceClipRegion (dirty);
        rig.mixer.paintEntireComponent (g, true);
    }
    const auto whole = paintedImage (rig.mixer);
    int differing = 0, outside = 0;
    for (int y = 0; y < whole.getHeight(); ++y)
        for (int x = 0; x < whole.getWidth(); ++x)
        {
            // Inside the dirty area the partial paint has to match the full one; outside it the
            // magenta must have survived, since anything else means that a child painted past the
            // clip.
            if (dirty.containsPoint ({ x, y }))
                differing += through.getPixelAt (x, y) != whole.getPixelAt (x, y) ? 1 : 0;
            else
                outside += through.getPixelAt (x, y) != juce::Colours::magenta ? 1 : 0;
        }
    EXPECT_EQ (differing, 0);
    EXPECT_EQ (outside, 0);
    // The last meter lit nearly to its top: the lit column differs from the one still out.
    const auto* meter = rig.mixer.getMeter (15);
    const auto at = rig.mixer.getLocalPoint (meter, juce::Point<int> { 2, 40 });
    // Compares the same point of two meters, (2, 40) in their own coordinates: lit on channel 15
    // at level 121, still out on channel 0 at level 1. Without this difference the comparison
    // above could pass with meters that never light.
    EXPECT_NE (whole.getPixelAt (at.x, at.y), paintedImage (*rig.mixer.getMeter (0)).getPixelAt (2, 40));
}

TEST (MixerPage, PanDraggedToTheLeftReachesTheInstrumentAsTheStripShowsIt)
{
    // Installed before the processor exists, so that its ports are there to be selected.
    auto sim = SimulatedInstrument::install();
    {
        // The inner block makes the mixer and then the processor go away before the simulator is
        // uninstalled.
        PlugLTAudioProcessor processor;
        processor.getState().selectInputPort (1);
        processor.getState().selectOutputPort (1);
        ASSERT_TRUE (sim->isOutputOpen());
        ChMixerComp mixer (&processor);
        mixer.setPageBounds (16, 64, 992, 690);
        auto& pan = *mixer.strips[2]->getControl (9);
        mixer.updateRow (16 * 2 + 9, 0);
        // Selecting the ports may already have caused traffic; the count taken here separates that
        // from what the drag sends.
        const size_t before = sim->getReceivedMessages().size();
        pan.mouseDown (mouseAt (pan, 27, 40));
        // Moves 200 pixels down from the press, far enough to take the pan from 0 to its lower
        // limit of -64.
        pan.mouseDrag (mouseAt (pan, 27, 240));
        pan.mouseUp (mouseAt (pan, 27, 240));
        EXPECT_EQ (pan.getValue(), -64);
        ASSERT_TRUE (sim->waitForReceivedMessages (before + 8, 5000));
        const auto received = sim->getReceivedMessages();
        const Messages sent (received.begin() + (std::ptrdiff_t) before, received.end());
        ASSERT_GE (sent.size(), 8u);
        Messages expected { cc (2, 10, 0) };
        // The value travels as two seven-bit halves: -64 modulo 8192 is 8128, which is 63 * 128 +
        // 64.
        for (const auto& m : burst (2, { 1, 0, 1, 0, 22 }, 63, 64))
            expected.push_back (m);
        // Only the last eight messages are compared, one controller message and the burst of
        // seven. Messages for positions passed on the way down may come before them.
        EXPECT_EQ (Messages (sent.end() - 8, sent.end()), expected);
        int value = 0;
        // Arrival of the bytes is not enough: this waits until the simulator has decoded them and
        // holds -64 at the address used in the burst.
        ASSERT_TRUE (runMessageLoopUntil ([&] { return sim->getState().getAddressValue (2, 1, 0, 1, 0, 22, value) && value == -64; }, 5000));
        EXPECT_EQ (value, pan.getValue());
        // Closes the ports while the simulator is still installed.
        processor.getState().saveStateAndClosePorts();
    }
    sim->uninstall();
}
