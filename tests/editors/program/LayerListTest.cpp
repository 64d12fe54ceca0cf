/*
 * Checks two lists of program layers by driving their rows directly and reading back values,
 * positions, pixels and sent messages. LayerSumCont shows the edit buffer of a channel: its rows
 * send edits to the instrument and pass chooser requests up to the list. LayerSumSm shows a stored
 * program, and an event from a level box merely selects the row. Both keep their row objects and
 * show or hide them as the layer count asks. A program must be in the edit buffer before
 * showLayers() or refresh() reads it, and events that travel through the message loop are waited
 * for before their results are checked.
 */
#include "editors/program/LayerRowPainting.h"
#include "editors/program/LayerSumCont.h"
#include "editors/program/LayerSumSm.h"
#include "editors/program/ProgramFixtures.h"
#include "editors/program/ProgramPanelSkin.h"

#include "kit/KitBaseSkin.h"
#include "kit/KeyStripChecks.h"
#include "kit/SentBursts.h"
#include "kit/SyntheticMouse.h"
#include "link/MidiCntrState.h"
#include "model/ProgramLayout.h"
#include "support/Artefacts.h"
#include "support/MessageLoop.h"
#include "support/SimulatorLink.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The list keeps its row objects whatever the program holds, so the number of layers shown is the
// number of visible rows, not the size of rows.
int visibleRows (const LayerSumCont& list)
{
    int n = 0;
    for (auto* row : list.rows)
        n += row->isVisible() ? 1 : 0;
    return n;
}
} // namespace

// How many rows show and when the scroll bar does, with its maximum.
TEST (LayerList, RowsAndScrollBarFollowTheLayerCount)
{
    MidiCntrState state;
    LayerSumCont list (state);
    struct Case
    {
        int layers, countByte, rows;
        bool bar;
        int maximum;
    };
    // Rows are 50 apart and 350 of them fit in view, so the maximum is 50 times the rows less 350:
    // 12 give 250 and 32 give 1250. Seven fill the view exactly and need no bar. A count byte of
    // 40 is held to 32 rows, and one of 0 shows none although a layer is stored.
    for (const auto& c : { Case { 7, -1, 7, false, 0 }, Case { 12, -1, 12, true, 250 }, Case { 32, 40, 32, true, 1250 }, Case { 1, 0, 0, false, 0 } })
    {
        SCOPED_TRACE (c.layers);
        state.model.programEdit[2]->setProgramData (programWithLayers (state, std::vector<LayerSpec> ((size_t) c.layers), c.countByte));
        list.showLayers (2);
        list.resetScrolling (state.model.programEdit[2]->getLayerCount());
        EXPECT_EQ (visibleRows (list), c.rows);
        EXPECT_EQ (list.scrollBar.isVisible(), c.bar);
        // The maximum is compared just where the bar shows; a hidden bar may keep an older one.
        if (c.bar)
        {
            EXPECT_EQ (list.scrollBar.maximum, c.maximum);
        }
        EXPECT_EQ (list.scrollOffset, 0);
        EXPECT_EQ (list.rows[1]->getY(), 50);
    }
}

// Dragging the bar scrolls with it; releasing settles on a whole row, an exact half upwards.
TEST (LayerList, ReleasedScrollBarSettlesOnWholeRows)
{
    MidiCntrState state;
    LayerSumCont list (state);
    // Scrolling needs the count alone: no program is shown here, and the row objects are moved all
    // the same.
    list.resetScrolling (32);
    // The nearest multiple of 50 wins: 130 goes to 150 and 24 to 0. An exact half goes to the
    // smaller offset, 125 to 100 and 175 to 150, so "upwards" means towards the top of the list.
    for (const auto& [released, settled] : { std::pair { 130, 150 }, { 125, 100 }, { 175, 150 }, { 0, 0 }, { 24, 0 }, { 26, 50 } })
    {
        // Position and result code are set by hand and the callback is called directly, as the bar
        // would do it, so no message loop is needed. The code decides whether the offset follows
        // as it is or settles.
        list.scrollBar.position = released;
        list.scrollBar.resultCode = LscrollClass::active;
        list.changeListenerCallback (&list.scrollBar);
        EXPECT_EQ (list.scrollOffset, released) << "while dragging";
        list.scrollBar.resultCode = LscrollClass::released;
        list.changeListenerCallback (&list.scrollBar);
        EXPECT_EQ (list.scrollOffset, settled) << released;
        EXPECT_EQ (list.rows[3]->getY(), 150 - settled);
    }
}

// An octave is 28 wide, seven white keys of 4: key 36 is three octaves up at 84, and key 11 is the
// seventh white key at 24. Key 1, a black one, starts at 3. Key 128 lies one past the top key and
// gives the right edge of the whole range, 299.
TEST (LayerList, KeyXAndTheShadedStrip)
{
    for (const auto& [key, x] : { std::pair { 0, 0 }, { 36, 84 }, { 60, 140 }, { 128, 299 }, { 1, 3 }, { 11, 24 }, { 12, 28 } })
        EXPECT_EQ (ButtonLayerClass::keyX (key), x) << key;

    // Keys 36-59 stay bright from x 84 to 140 of the strip; the right shade ends at the strip's end.
    MidiCntrState state;
    // Paints one row into an image without a window. Every call overwrites layer 0 of the same
    // edit buffer and makes a fresh row, so the returned image is what remains of the earlier
    // zone.
    auto render = [&state] (int low, int high) {
        state.model.programEdit[0]->setProgramData (programWithLayers (state, { LayerSpec { low, high } }));
        ButtonLayerClass row (state, 0);
        row.setBounds (0, 0, 898, 46);
        row.refresh (0, 0);
        juce::Image image (juce::Image::ARGB, 898, 46, true);
        juce::Graphics g (image);
        row.paintEntireComponent (g, false);
        return image;
    };
    // The full range leaves nothing to shade, so its picture serves as the reference the zone is
    // compared with, pixel by pixel.
    const auto zone = render (36, 59), whole = render (0, 127);
    const auto& strip = ButtonLayerClass::keyRangeArea;
    auto at = [&] (const juce::Image& image, int x) { return image.getPixelAt (strip.getX() + x, strip.getY() + 10); };
    // 84 and 139 are the first and last bright columns. The zone ends where key 60 begins, at 140,
    // so the high key itself stays bright.
    for (int x : { 84, 100, 139 })
        EXPECT_EQ (at (zone, x), at (whole, x)) << "bright inside the zone at " << x;
    for (int x : { 0, 83, 140, 200, 290 })
        EXPECT_LT (at (zone, x).getBrightness(), at (whole, x).getBrightness()) << "shaded outside the zone at " << x;
    for (int x : { 301, 310, 340 })
        EXPECT_EQ (at (zone, x), at (whole, x)) << "nothing shaded past the strip at " << x;
}

// The row's key strip is the picture at the size the row shows it, one pixel for one, and
// its keys read as keys at that size.
TEST (LayerList, TheKeyStripShowsItsKeysAtTheSizeItIsShown)
{
    const auto keys = LayerRowPainting::keyboardImage();
    EXPECT_EQ (keys.getBounds(), juce::Rectangle<int> (0, 0, ProgramPanelSkin::layerKeysWidth, 14)) << "as large as the row shows it";
    juce::Image strip (juce::Image::ARGB, ProgramPanelSkin::layerKeysWidth, 14, true);
    {
        // The inner block ends the Graphics before the image is read, so the drawing is finished
        // by then.
        juce::Graphics g (strip);
        LayerRowPainting::drawKeyRange (g, keys, 0, 0, 0, 127);
    }
    // The enlarged copy is for looking at; the check below reads the strip at its real size. Low
    // resampling quality keeps the pixels' edges hard in the picture.
    saveArtefactPicture (strip.rescaled (strip.getWidth() * 3, strip.getHeight() * 3, juce::Graphics::lowResamplingQuality), "layer-keys-x3.png");
    const auto faults = keyStripFaults (strip, 5, 12, ProgramPanelSkin::layerKeyX);
    EXPECT_TRUE (faults.isEmpty()) << faults.joinIntoString ("\n");
}

// The key maps' text ("1 Full Range") is drawn in the palette's secondary text colour and
// reads on the row: a contrast of at least 4.5 : 1 against the lightest pixel of the row's
// own picture under either box.
TEST (LayerList, KeyMapTextReadsOnTheRow)
{
    // Relative luminance as the web contrast rules define it: each channel is first made linear,
    // then the three are weighted, green the most. Black gives 0 and white 1.
    auto luminance = [] (juce::Colour c) {
        auto channel = [] (juce::uint8 v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow ((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel (c.getRed()) + 0.7152 * channel (c.getGreen()) + 0.0722 * channel (c.getBlue());
    };
    MidiCntrState state;
    // 0x20 sets bit 5, without which the second key map's box would be hidden. Both maps are 1, so
    // the two texts start alike.
    state.model.programEdit[0]->setProgramData (programWithLayers (state, { LayerSpec { 0, 127, 0, 1, 1, 0x20, "" } }));
    ButtonLayerClass row (state, 0);
    row.setBounds (0, 0, 898, 46);
    row.refresh (0, 0);
    // Two pictures of the same row: paint() alone gives what lies under the boxes,
    // paintEntireComponent() adds the boxes with their text.
    juce::Image background (juce::Image::ARGB, 898, 46, true), whole (juce::Image::ARGB, 898, 46, true);
    {
        juce::Graphics g (background);
        row.paint (g);
        juce::Graphics w (whole);
        row.paintEntireComponent (w, false);
    }
    for (auto b : { ButtonLayerClass::keyMap1, ButtonLayerClass::keyMap2 })
    {
        const auto& box = row.box (b);
        SCOPED_TRACE (box.getLabel().toStdString());
        EXPECT_EQ (box.valueColour, juce::Colour (KitBaseSkin::secondaryTextColour));
        EXPECT_TRUE (box.getValueText().startsWith ("1 ")) << box.getValueText();
        double lightest = 0.0, brightestText = 0.0;
        // Cut to the row, so that the loops stay on pixels both images have.
        const auto area = box.getBounds().getIntersection (row.getLocalBounds());
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
            {
                lightest = std::max (lightest, luminance (background.getPixelAt (x, y)));
                brightestText = std::max (brightestText, luminance (whole.getPixelAt (x, y)));
            }
        // The lightest pixel is the worst case for light text. A text luminance of 0.40 would need
        // a background of at most 0.05: 0.45 / 0.10 = 4.5. Text darker than its background would
        // give less than 1 and fail.
        const double ratio = (luminance (box.valueColour) + 0.05) / (lightest + 0.05);
        EXPECT_GE (ratio, 4.5);
        // The ratio relies on the colour the box names; this makes sure that colour really reaches
        // the picture. The small tolerance allows for smoothed letters.
        EXPECT_NEAR (brightestText, luminance (box.valueColour), 0.02) << "the text is drawn in that colour";
    }
}

// Row refresh: values, the second key map's visibility, the name fallback; nothing sent.
TEST (LayerList, RowRefreshShowsTheLayer)
{
    SimulatorLink link;
    auto& state = *link.state;
    state.model.programEdit[4]->setProgramData (programWithLayers (state, {
        LayerSpec { 10, 90, 0xF0, 3, 2, 0x20, "Strings" },
        LayerSpec { 0, 127, 5, 1, 2, 0x00, "LayerNameHere0123456" },
        LayerSpec { 0, 127, 5, 4, 2, 0x00, "" },
    }));
    LayerSumCont list (state);
    // Cleared after the setup and before showLayers(), so that whatever is found at the end was
    // sent by showing the rows.
    link.sim->clearReceived();
    list.showLayers (4);
    auto& first = *list.rows[0];
    EXPECT_EQ (first.box (ButtonLayerClass::keyMap1).getValue(), 2) << "the first box shows bytes 142-143";
    EXPECT_EQ (first.box (ButtonLayerClass::keyMap2).getValue(), 3);
    // The level is a signed byte: 0xF0 is 240, and 240 - 256 = -16.
    EXPECT_EQ (first.box (ButtonLayerClass::level).getValue(), -16);
    EXPECT_EQ (first.box (ButtonLayerClass::keyZoneLow).getValue(), 10);
    EXPECT_EQ (first.box (ButtonLayerClass::keyZoneHigh).getValue(), 90);
    EXPECT_TRUE (first.box (ButtonLayerClass::keyMap2).isVisible());
    EXPECT_EQ (first.getName(), "Strings             ");
    // One layer carries the name "LayerNameHere0123456" and the other none; both count as unnamed
    // and take the text of their first key map instead.
    for (auto* row : { list.rows[1], list.rows[2] })
    {
        EXPECT_FALSE (row->box (ButtonLayerClass::keyMap2).isVisible()) << "bit 5 clear";
        EXPECT_EQ (row->getName(), row->box (ButtonLayerClass::keyMap1).getValueText());
        EXPECT_FALSE (row->getName().isEmpty());
    }
    // The row's layer index is the part of the address in all its boxes, so an edit reaches the
    // layer the row shows. Row 2 on channel 4 gives part 2.
    for (int b = 0; b < ButtonLayerClass::numBoxes; ++b)
    {
        const auto& a = list.rows[2]->boxes[b]->getAddress();
        EXPECT_EQ (a.channel, 4);
        EXPECT_EQ (a.part, 2);
        EXPECT_EQ (a.addressKind, 2);
    }
    EXPECT_TRUE (link.receivedUpToMarker().empty());
}

// An edit of the low key over the high one: the instrument receives the low key only,
// the high box follows on screen.
TEST (LayerList, KeyZoneEditAdjustsTheOtherBoxOnScreenOnly)
{
    SimulatorLink link;
    auto& state = *link.state;
    // The zones run from 20 to 60, so a low key of 70 passes the high key and forces it to follow.
    state.model.programEdit[2]->setProgramData (programWithLayers (state, std::vector<LayerSpec> (4, LayerSpec { 20, 60 })));
    LayerSumCont list (state);
    list.showLayers (2);
    link.sim->clearReceived();
    auto& row = *list.rows[3];
    row.box (ButtonLayerClass::keyZoneLow).setValueAndNotify (70, true, true);
    // The other box is corrected through the message loop. The wait ends as soon as it has
    // followed or after a second; the check after it gives the verdict.
    runMessageLoopUntil ([&] { return row.box (ButtonLayerClass::keyZoneHigh).getValue() == 70; }, 1000);
    EXPECT_EQ (row.box (ButtonLayerClass::keyZoneHigh).getValue(), 70);
    auto bursts = burstsOf (link.receivedUpToMarker());
    // Exactly one burst is the point: the correction of the other box stays on screen and is not
    // sent as an edit of its own.
    ASSERT_EQ (bursts.size(), 1u);
    // The second number of the address is the layer, 3 for this row. The last one tells the two
    // ends of the zone apart, 3 for the low key and 4 for the high.
    EXPECT_EQ (bursts[0], (SentBurst { 2, { 2, 3, 1, 0, 3 }, 70 }));

    link.sim->clearReceived();
    // Both keys stand at 70 by now, so a high key of 10 passes the low one from the other side and
    // pulls it down.
    row.box (ButtonLayerClass::keyZoneHigh).setValueAndNotify (10, true, true);
    runMessageLoopUntil ([&] { return row.box (ButtonLayerClass::keyZoneLow).getValue() == 10; }, 1000);
    EXPECT_EQ (row.box (ButtonLayerClass::keyZoneLow).getValue(), 10);
    bursts = burstsOf (link.receivedUpToMarker());
    ASSERT_EQ (bursts.size(), 1u);
    EXPECT_EQ (bursts[0], (SentBurst { 2, { 2, 3, 1, 0, 4 }, 10 }));

    // The other boxes on their addresses, the layer as the part.
    link.sim->clearReceived();
    row.box (ButtonLayerClass::level).setValueAndNotify (-3, true, true);
    row.box (ButtonLayerClass::keyMap1).setValueAndNotify (5, true, true);
    row.box (ButtonLayerClass::keyMap2).setValueAndNotify (6, true, true);
    bursts = burstsOf (link.receivedUpToMarker());
    ASSERT_EQ (bursts.size(), 3u);
    EXPECT_EQ (bursts[0], (SentBurst { 2, { 2, 3, 11, 0, 1 }, -3 }));
    EXPECT_EQ (bursts[1], (SentBurst { 2, { 2, 3, 10, 0, 10 }, 5 }));
    EXPECT_EQ (bursts[2], (SentBurst { 2, { 2, 3, 10, 0, 7 }, 6 }));
}

// A chooser request of a row's box goes up with its row and box; the rest is dropped.
TEST (LayerList, ChooserRequestGoesUpWithRowAndBox)
{
    MidiCntrState state;
    LayerSumCont list (state);
    auto& row = *list.rows[5];
    auto& box = row.box (ButtonLayerClass::keyMap2);
    // The box need not be showing a layer: its request is found by row and box object, and no
    // program has been shown in this list.
    box.mouseDoubleClick (syntheticMouseEventAtCentre (box));
    runMessageLoopUntil ([&] { return ! list.pending.isEmpty(); }, 1000);
    ASSERT_EQ (list.pending.size(), 1);
    EXPECT_EQ (ControlEvents::kindOf (list.pending[0]), 19);
    EXPECT_EQ (list.requestingRow, 5);
    EXPECT_EQ (list.requestingBox, (int) ButtonLayerClass::keyMap2);
    // The row and box numbers lead back to the very box that asked, which is how a chosen value
    // can later be put into it.
    EXPECT_EQ (list.getRequestingBox(), &box);
}

// The copy dialog's list: a level box event selects its row, draws the highlight, sends nothing.
TEST (LayerList, SmallRowSelectsAndSendsNothing)
{
    SimulatorLink link;
    auto& state = *link.state;
    LayerSumSm list (state);
    list.setBounds (0, 0, 554, 400);
    list.showLayers (1);
    // Here the argument of showLayers() is a stored program's number, not a channel, so the
    // expected count comes from the bank. Reading rows[layers] below needs a program with fewer
    // layers than the list has rows.
    const int layers = state.model.programBank->getLayerCount (1);
    ASSERT_GT (layers, 0);
    EXPECT_TRUE (list.rows[0]->isVisible());
    EXPECT_FALSE (list.rows[layers]->isVisible());
    // Row 0 is the selected row from the start, but noSelection keeps it from being highlighted
    // until a row is really chosen.
    EXPECT_EQ (list.selectedRow, 0);
    EXPECT_TRUE (list.noSelection);
    for (auto b : { ButtonLayerSm::keyMap1, ButtonLayerSm::keyZoneLow, ButtonLayerSm::keyZoneHigh })
        EXPECT_LT (list.rows[0]->box (b).getX(), 0) << "outside the row";
    EXPECT_EQ (list.rows[0]->box (ButtonLayerSm::keyMap1).getMaximum(), 5120);

    auto render = [&list] {
        juce::Image image (juce::Image::ARGB, 554, 400, true);
        juce::Graphics g (image);
        list.paintEntireComponent (g, false);
        return image;
    };
    const auto before = render();

    link.sim->clearReceived();
    // The last layer's row, which differs from the starting row 0 whenever the program has more
    // than one layer.
    const int chosen = layers - 1;
    auto& level = list.rows[chosen]->box (ButtonLayerSm::level);
    juce::MouseWheelDetails notch {};
    notch.deltaY = -1.0f;
    level.mouseWheelMove (syntheticMouseEventAtCentre (level), notch);
    // noSelection is what to wait for: selectedRow may be 0 before and after, while this flag
    // changes with the first choice.
    runMessageLoopUntil ([&] { return ! list.noSelection; }, 1000);
    EXPECT_EQ (list.selectedRow, chosen);
    EXPECT_TRUE (link.receivedUpToMarker().empty());

    const auto after = render();
    // Both samples are taken at x 100 and 16 down in a row. Rows are 40 apart, so adding 40
    // reaches the same spot one row further down, which the highlight must leave as it was.
    const int y = list.rows[chosen]->getY();
    EXPECT_NE (after.getPixelAt (100, y + 16), before.getPixelAt (100, y + 16)) << "the selected row is highlighted";
    EXPECT_EQ (after.getPixelAt (100, y + 40 + 16), before.getPixelAt (100, y + 40 + 16)) << "the row below is not";
}
