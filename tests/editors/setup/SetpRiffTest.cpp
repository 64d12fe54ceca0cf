/*
 * Checks a riff page: which controls show, how the two ends of a key range follow each other, and
 * where edits go. The tests write riff fields into the rig's buffer and load a zone with
 * refreshValues, which also makes that zone the target of later edits. Edits are then made on the
 * boxes or by dragging a key strip, and are compared with the bursts sent and the values the
 * simulator holds. Boxes and strips show the same range, so both are read after a change.
 */
#include "ControllerRig.h"
#include "editors/setup/Setp_Riff.h"
#include "kit/SyntheticMouse.h"

#include <gtest/gtest.h>

namespace
{
using R = Setp_Riff;

// The indices come out in ascending order, so a list compared with the result must follow the
// order of the Box values.
std::vector<int> visibleRiffBoxes (const Setp_Riff& page)
{
    std::vector<int> out;
    for (int i = 0; i < page.boxes.size(); ++i)
        if (page.boxes[i]->isVisible())
            out.push_back (i);
    return out;
}

// Each pair is a parameter of object 35 and its value. Only the buffer changes; the page shows
// nothing of it until refreshValues.
void setRiff (ControllerRig& rig, int zone, std::initializer_list<std::pair<int, int>> fields)
{
    for (const auto& [p, v] : fields)
        rig.multi().setParameter (zone, p, 35, v);
}
} // namespace

TEST (SetpRiff, ActiveAndTempoSourceChooseWhatShows)
{
    struct Case
    {
        int active, tempoSource;
        bool tempoShown;
    };
    // Tempo shows only with Active at 1 and the source at 1. The first case has the source right
    // but Active off, and the last tries a negative source.
    const Case cases[] = { { 0, 1, false }, { 1, 0, false }, { 1, 1, true }, { 1, -2, false } };
    ControllerRig rig;
    Setp_Riff page (rig.state.get());
    for (const auto& c : cases)
    {
        SCOPED_TRACE ("active " + std::to_string (c.active) + ", source " + std::to_string (c.tempoSource));
        setRiff (rig, 1, { { 257, c.active }, { 276, c.tempoSource } });
        page.refreshValues (1);
        EXPECT_EQ (page.riffActive, c.active == 1);
        if (c.active == 0)
        {
            EXPECT_EQ (visibleRiffBoxes (page), (std::vector<int> { R::active, R::song }));
        }
        else
        {
            // With the riff active, Tempo is the one box that can be missing.
            EXPECT_EQ ((int) visibleRiffBoxes (page).size(), c.tempoShown ? R::boxCount : R::boxCount - 1);
        }
        EXPECT_EQ (page.box (R::tempo).isVisible(), c.tempoShown);
        for (auto* strip : { page.triggerKeys.get(), page.releaseKeys.get(), page.rootKey.get() })
            EXPECT_EQ (strip->isVisible(), c.active == 1);
    }
    // An edit of Tempo Source shows and hides Tempo at once, as does one of Active.
    page.box (R::tempoSource).setValueAndNotify (1, true, false);
    runMessageLoopFor (5);
    EXPECT_TRUE (page.box (R::tempo).isVisible());
    page.box (R::active).setValueAndNotify (0, true, false);
    runMessageLoopFor (5);
    EXPECT_EQ (visibleRiffBoxes (page), (std::vector<int> { R::active, R::song }));
}

TEST (SetpRiff, TheEditedEndOfAKeyRangeStaysAndThePartnerFollowsOnScreen)
{
    struct Case
    {
        R::Box edited;
        int value;
        R::Box partner;
        int partnerBefore, partnerAfter;
        std::pair<int, int> strip;
    };
    // The edited end wins and the partner moves only when crossed: High set to 30 under a Low of
    // 40 pulls Low to 30, while Low set to 20 leaves a High of 40 alone. The two ends may meet on
    // one key.
    const Case cases[] = {
        { R::triggerHigh, 30, R::triggerLow, 40, 30, { 30, 30 } },
        { R::triggerLow, 50, R::triggerHigh, 40, 50, { 50, 50 } },
        { R::triggerLow, 20, R::triggerHigh, 40, 40, { 20, 40 } },
        { R::releaseHigh, 10, R::releaseLow, 64, 10, { 10, 10 } },
        { R::releaseLow, 90, R::releaseHigh, 64, 90, { 90, 90 } },
    };
    ControllerRig rig;
    Setp_Riff page (rig.state.get());
    for (const auto& c : cases)
    {
        SCOPED_TRACE (R::table[c.edited].caption + juce::String (" ") + juce::String (c.value));
        setRiff (rig, 2, { { 257, 1 }, { R::table[c.partner].parameter, c.partnerBefore } });
        page.refreshValues (2);
        // One burst is expected, for the edited end. The partner's move is not sent, even where
        // its box has changed.
        const auto sent = rig.burstsDuring ([&] { page.box (c.edited).setValueAndNotify (c.value, true, true); });
        EXPECT_EQ (sent, (std::vector<SentBurst> { { 0, { 5, 2, 6, 0, R::table[c.edited].address3 }, c.value } }));
        EXPECT_EQ (page.box (c.edited).getValue(), c.value);
        EXPECT_EQ (page.box (c.partner).getValue(), c.partnerAfter);
        const bool trigger = c.edited == R::triggerLow || c.edited == R::triggerHigh;
        auto& strip = trigger ? *page.triggerKeys : *page.releaseKeys;
        EXPECT_EQ (std::make_pair (strip.getLowKey(), strip.getHighKey()), c.strip);
        EXPECT_EQ (rig.simulatorParameter (2, R::table[c.edited].parameter, 35), c.value);
    }

    // The root is a single key, so both ends of its strip move to it.
    page.box (R::rootNote).setValueAndNotify (61, true, false);
    runMessageLoopFor (5);
    EXPECT_EQ (page.rootKey->getLowKey(), 61);
    EXPECT_EQ (page.rootKey->getHighKey(), 61);
}

TEST (SetpRiff, EditsAndStripDragsGoToTheZoneLoaded)
{
    ControllerRig rig;
    // Parameters 266 and 267 are the two ends of the trigger range, so the strip starts at 36 to
    // 48.
    setRiff (rig, 2, { { 257, 1 }, { 266, 36 }, { 267, 48 } });
    Setp_Riff page (rig.state.get());
    page.setBounds (110, 160, 840, 500);
    page.refreshValues (2);
    EXPECT_EQ (rig.burstsDuring ([&] { page.box (R::velocity).setValueAndNotify (100, true, true); }),
               (std::vector<SentBurst> { { 0, { 5, 2, 6, 0, 21 }, 100 } }));
    EXPECT_EQ (rig.simulatorParameter (2, 288, 35), 100);

    // Dragged 4 keys right (505 pixels span the 127 keys): both ends go out.
    auto& strip = *page.triggerKeys;
    ASSERT_EQ (std::make_pair (strip.getLowKey(), strip.getHighKey()), std::make_pair (36, 48));
    const auto sent = rig.burstsDuring ([&] {
        strip.mouseDown (mouseAt (strip, 200.0f, 10.0f));
        // Four keys are 4 * 505 / 127, about 15.9 pixels. The added pixel makes 16.9, or about
        // 4.25 keys, so rounding cannot leave the drag at three.
        strip.mouseDrag (mouseAt (strip, 200.0f + 4.0f * 505.0f / 127.0f + 1.0f, 10.0f));
        strip.mouseUp (mouseAt (strip, 200.0f + 4.0f * 505.0f / 127.0f + 1.0f, 10.0f));
    });
    // The low end goes out first, each end to its own address: 36 + 4 = 40 and 48 + 4 = 52.
    EXPECT_EQ (sent, (std::vector<SentBurst> { { 0, { 5, 2, 6, 0, 6 }, 40 }, { 0, { 5, 2, 6, 0, 7 }, 52 } }));
    EXPECT_EQ (page.box (R::triggerLow).getValue(), 40);
    EXPECT_EQ (page.box (R::triggerHigh).getValue(), 52);

    // Tempo Source and Tempo share an address; a tempo is kept as hundredths.
    EXPECT_EQ (rig.burstsDuring ([&] { page.box (R::tempo).setValueAndNotify (133, true, true); }),
               (std::vector<SentBurst> { { 0, { 5, 2, 6, 0, 14 }, 133 } }));
    EXPECT_EQ (rig.simulatorParameter (2, 292, 35), 133);
}

TEST (SetpRiff, TickOffsetStaysWithinWhatABurstCarries)
{
    ControllerRig rig;
    // 16000 is above the box's range, so the load itself has to clamp it.
    setRiff (rig, 0, { { 257, 1 }, { 291, 16000 } });
    Setp_Riff page (rig.state.get());
    page.refreshValues (0);
    auto& offset = page.box (R::tickOffset);
    EXPECT_EQ (offset.getValue(), 8191);
    // The lower limit is -8192, one further from zero than the upper, which makes 16384 values in
    // all. The simulator must end with the clamped value, not with -16000.
    EXPECT_EQ (rig.burstsDuring ([&] { offset.setValueAndNotify (-16000, true, true); }),
               (std::vector<SentBurst> { { 0, { 5, 0, 6, 0, 23 }, -8192 } }));
    EXPECT_EQ (rig.simulatorParameter (0, 291, 35), -8192);
}
