/*
 * Tests a setup page whose settings all belong to zone zero: mutes, two channels and the tempo
 * clock. A refresh copies the edit buffer into the boxes, while an edit in a box goes to the
 * simulator and leaves that buffer alone, so edits are checked in the simulator and buffer changes
 * after a refresh. Tempo and fraction share one stored word, and the clock source decides whether
 * their boxes show.
 */
#include "SetupCommonRig.h"
#include "editors/setup/Setp_Common.h"
#include "kit/SyntheticMouse.h"

#include <gtest/gtest.h>

namespace
{
using C = Setp_Common;

/** A press on the box, as the user clicks it. */
void clickBox (OrvCont& box)
{
    box.mouseDown (syntheticMouseEventAtCentre (box));
    box.mouseUp (syntheticMouseEventAtCentre (box));
}

// The two boxes must show and hide together, so one answer serves for both. EXPECT is used because
// ASSERT works only in functions that return void.
bool showsTempo (const Setp_Common& page)
{
    EXPECT_EQ (page.box (C::tempo).isVisible(), page.box (C::fraction).isVisible());
    return page.box (C::tempo).isVisible();
}
} // namespace

TEST (SetpCommon, TheBoxesStandAtTheirPlacesAndLoadZoneZero)
{
    // The word is tempo * 100 plus fraction, so 13525 must load as Tempo 135 and Fraction 25, with
    // Clock Source at 0, the internal clock.
    SetupCommonRig rig (5, 13525);
    rig.multi().setParameter (0, 22, 3, 7);
    rig.multi().setParameter (0, 24, 3, 12);
    rig.multi().setParameter (0, 16, 3, 1);
    Setp_Common page (rig.state.get());
    page.refresh();

    struct Case
    {
        C::Box box;
        juce::Rectangle<int> bounds;
        int value;
    };
    const Case cases[] = {
        { C::mutes, { -440, 84, 110, 40 }, 1 },        { C::auxFxChannel, { 260, 84, 110, 40 }, 7 },
        { C::twxChannel, { 390, 84, 110, 40 }, 12 },   { C::tempo, { 90, 134, 60, 80 }, 135 },
        { C::clockSource, { 100, 84, 100, 40 }, 0 },   { C::fraction, { 170, 151, 40, 40 }, 25 },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (page.box (c.box).getBounds(), c.bounds) << c.box;
        EXPECT_EQ (page.box (c.box).getValue(), c.value) << c.box;
        EXPECT_EQ (page.box (c.box).getAddress().channel, 0) << c.box;
        EXPECT_EQ (page.box (c.box).getAddress().part, 0) << c.box;
    }
    EXPECT_TRUE (showsTempo (page));
    EXPECT_EQ (page.box (C::clockSource).modelCode, 1);
    EXPECT_EQ (page.box (C::tempo).modelCode, 0);
    // The frame holds every box that is seen, captions included.
    const auto frame = page.groupFrameArea();
    EXPECT_EQ (frame.getWidth(), 600);
    EXPECT_EQ (frame.getHeight(), 206);
    // withTop keeps the bottom edge, so each box grows 16 upwards to take in its caption:
    // auxFxChannel then starts at 68 instead of 84. The mutes box is left out because it stands at
    // x -440, outside the page.
    for (auto b : { C::auxFxChannel, C::twxChannel, C::tempo, C::clockSource, C::fraction })
        EXPECT_TRUE (frame.contains (page.box (b).getBounds().withTop (page.box (b).getY() - 16))) << b;
    EXPECT_TRUE (page.getLocalBounds().contains (frame));
}

TEST (SetpCommon, TheClockSourceSendsTheMasterTempoOrZeroAndTempoFollows)
{
    // The steps run in order on one page, each from the state the last one left. tempoShows is
    // checked even while the Tempo box is hidden.
    struct Step
    {
        const char* what;
        std::function<void (Setp_Common&)> action;
        std::vector<SentBurst> sent;
        bool tempoShown;
        int tempoShows, simulatorWord;
    };
    const auto clock = [] (Setp_Common& p) { clickBox (p.box (C::clockSource)); };
    // Going external sends tempo 0 but keeps the Tempo box's value and the stored fraction: after
    // 130 and 45 the word falls from 13045 to 0 * 100 + 45 = 45.
    const Step steps[] = {
        { "internal to external", clock, { { 0, { 5, 0, 5, 0, 24 }, 0 } }, false, 120, 0 },
        { "external to internal: the master tempo", clock, { { 0, { 5, 0, 5, 0, 24 }, 132 } }, true, 132, 13200 },
        { "Tempo 130", [] (Setp_Common& p) { p.box (C::tempo).setValueAndNotify (130, true, true); },
          { { 0, { 5, 0, 5, 0, 24 }, 130 } }, true, 130, 13000 },
        { "Fraction 45", [] (Setp_Common& p) { p.box (C::fraction).setValueAndNotify (45, true, true); },
          { { 0, { 5, 0, 5, 0, 25 }, 45 } }, true, 130, 13045 },
        { "external again", clock, { { 0, { 5, 0, 5, 0, 24 }, 0 } }, false, 130, 45 },
    };

    SetupCommonRig rig (5, 12000);
    rig.receiveMaster();
    // Without the master's 132 the second step would send the fallback of 120.
    ASSERT_EQ (rig.state->model.master->getTempo(), 132);
    Setp_Common page (rig.state.get());
    page.refresh();
    for (const auto& s : steps)
    {
        SCOPED_TRACE (s.what);
        EXPECT_EQ (rig.burstsDuring ([&] { s.action (page); }), s.sent);
        EXPECT_EQ (showsTempo (page), s.tempoShown);
        EXPECT_EQ (page.box (C::tempo).getValue(), s.tempoShows);
        EXPECT_EQ (rig.simulatorTempoWord(), s.simulatorWord);
    }
    // Nothing of it went into the edit buffer.
    EXPECT_EQ (rig.multi().getParameter (0, 100, 4), 120);
}

TEST (SetpCommon, WithoutAMasterTempoTheInternalClockRunsAt120)
{
    // receiveMaster is not called here, so no master tempo is known. The word 1500 is tempo 15
    // with fraction 0.
    SetupCommonRig rig (5, 1500);
    Setp_Common page (rig.state.get());
    page.refresh();
    // A stored tempo below 20 is the external clock, with Tempo at its least.
    EXPECT_EQ (page.box (C::clockSource).getValue(), 1);
    EXPECT_EQ (page.box (C::tempo).getValue(), 20);
    EXPECT_FALSE (showsTempo (page));

    EXPECT_EQ (rig.burstsDuring ([&] { clickBox (page.box (C::clockSource)); }),
               (std::vector<SentBurst> { { 0, { 5, 0, 5, 0, 24 }, 120 } }));
    EXPECT_TRUE (showsTempo (page));
    EXPECT_EQ (page.box (C::tempo).getValue(), 120);
    EXPECT_EQ (rig.simulatorTempoWord(), 12000);
}

TEST (SetpCommon, TheChannelsAreSentAndStoredByTheInstrument)
{
    SetupCommonRig rig;
    Setp_Common page (rig.state.get());
    page.refresh();
    EXPECT_EQ (rig.burstsDuring ([&] { page.box (C::auxFxChannel).setValueAndNotify (5, true, true); }),
               (std::vector<SentBurst> { { 0, { 4, 0, 0, 0, 9 }, 5 } }));
    EXPECT_EQ (rig.burstsDuring ([&] { page.box (C::twxChannel).setValueAndNotify (15, true, true); }),
               (std::vector<SentBurst> { { 0, { 4, 0, 0, 0, 10 }, 15 } }));
    EXPECT_EQ (rig.burstsDuring ([&] { page.box (C::mutes).setValueAndNotify (1, true, true); }),
               (std::vector<SentBurst> { { 0, { 4, 0, 0, 0, 3 }, 1 } }));
    // This reader takes the object first and then the parameter; in multi() the same field is (0,
    // 22, 3).
    EXPECT_EQ (rig.simulatorParameter (3, 22), 5);
    EXPECT_EQ (rig.simulatorParameter (3, 24), 15);
    EXPECT_EQ (rig.simulatorParameter (3, 16), 1);
    // The page's own edits go to the instrument only.
    EXPECT_NE (rig.multi().getParameter (0, 22, 3), 5);
}

TEST (SetpCommon, APressOnThePageRefreshesIt)
{
    SetupCommonRig rig (5, 12000);
    Setp_Common page (rig.state.get());
    page.refresh();
    // 1000 is tempo 10, below the least of 20, so the refresh must turn the page to the external
    // clock.
    rig.setTempoWord (1000);
    rig.multi().setParameter (0, 22, 3, 9);
    // If the box showed 9 already, the check after the press would prove nothing.
    ASSERT_NE (page.box (C::auxFxChannel).getValue(), 9);
    const int renders = page.getBackgroundRenders();
    page.mouseDown (mouseAt (page, 700.0f, 250.0f));
    EXPECT_EQ (page.box (C::auxFxChannel).getValue(), 9);
    EXPECT_EQ (page.box (C::clockSource).getValue(), 1);
    EXPECT_FALSE (showsTempo (page));
    // Tempo's and Fraction's captions went with them.
    EXPECT_EQ (page.getBackgroundRenders(), renders + 1);
}

TEST (SetpCommon, AWiderPageRendersItsImageAtItsNewWidthAndASameSizeOneNothing)
{
    SetupCommonRig rig (5, 12000);
    Setp_Common page (rig.state.get());
    page.refresh();
    // Counted from here to leave out the renders of building and refreshing the page. JUCE calls
    // resized only when the size really changes, so setting the same size must add none.
    const int renders = page.getBackgroundRenders();
    page.setSize (page.getWidth(), page.getHeight());
    EXPECT_EQ (page.getBackgroundRenders(), renders);
    page.setSize (page.getWidth() + 200, page.getHeight());
    EXPECT_EQ (page.getBackgroundRenders(), renders + 1);
    EXPECT_EQ (page.getBackground().getWidth(), page.getWidth());
}

TEST (SetpCommon, ChoosingAZoneAsksForTheHeadAndTheMasterObject)
{
    SetupCommonRig rig;
    Setp_Common page (rig.state.get());
    // Drops whatever was sent before, so that only the requests of zoneSelected are compared.
    rig.sim->clearReceived();
    page.zoneSelected();
    const std::vector<SetupCommonRig::Bytes> expected {
        { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7 },
        { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7 },
    };
    EXPECT_EQ (rig.requests(), expected);
    // The answer comes later, through the message loop. Finding 132 in the model shows that the
    // master object was loaded and not just asked for.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return rig.state->model.master->getTempo() == 132; }, 5000));
}
