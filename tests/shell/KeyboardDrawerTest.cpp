/*
 * Exercises the on-screen keyboard drawer: its keys, touch mode, channel menu, octave strip, grip,
 * painting and pitch wheel. Most tests build a DrawerRig, which joins a drawer to a state object
 * of its own, feed it made-up mouse events and compare the messages sent meanwhile byte for byte.
 * Channel, octave, touch mode and the held-key flag live in that shared state, so what one control
 * changes shows in what another sends next. The pitch wheel is tested in a drawer opened by a
 * whole hub instead.
 */
#include "HubFixture.h"
#include "kit/ControlProbes.h"
#include "model/PopupMenuShower.h"
#include "shell/KeyBrd.h"
#include "kit/PageId.h"
#include "support/SentMessages.h"

#include <gtest/gtest.h>

namespace
{
// Channels count from 1 here: 0x8F + 1 gives 0x90, the note-on status of the first MIDI channel,
// and 0x8F + 5 gives 0x94.
Bytes drawerNoteOn (int channel, int note, int velocity)
{
    return { (juce::uint8) (0x8F + channel), (juce::uint8) note, (juce::uint8) velocity };
}

// Works like drawerNoteOn from 0x7F, so channel 1 gives 0x80; the release velocity is 0.
Bytes drawerNoteOff (int channel, int note)
{
    return { (juce::uint8) (0x7F + channel), (juce::uint8) note, 0 };
}

// Silencing a channel is expected as 128 single note-offs, from note 0 up to 127 in that order.
Messages allOff (int channel)
{
    Messages m;
    for (int n = 0; n < 128; ++n)
        m.push_back (drawerNoteOff (channel, n));
    return m;
}

/** Answers the channel menu in the user's place. */
struct ChannelAnswer : PopupMenuShower
{
    explicit ChannelAnswer (int a) : answer (a) {}
    // Keeps the item texts for the test to check and returns at once, so no menu opens and nothing
    // waits for a user.
    int showAndWait (juce::PopupMenu& menu, juce::LookAndFeel&) override
    {
        juce::PopupMenu::MenuItemIterator items (menu);
        while (items.next())
            texts.add (items.getItem().text);
        return answer;
    }
    // The item number to return: 5 picks channel 5, and 0 is what a dismissed menu gives.
    int answer;
    juce::StringArray texts;
};

struct DrawerRig
{
    DrawerRig() { drawer.setBounds (16, 315, 992, 460); }

    Messages sentBy (const std::function<void()>& action) { return recordSentBy (state, action); }
    PianoKey& key (int i) { return *drawer.keys[(size_t) i]; }
    // The y is measured within the key and sets the velocity; x stays at 10.
    void click (int i, int y)
    {
        key (i).mouseDown (mouseAt (key (i), 10.0f, (float) y));
        key (i).mouseUp (mouseAt (key (i), 10.0f, (float) y));
    }

    // Must be declared before the drawer, which is built with it and so has to be destroyed first.
    MidiCntrState state;
    KeyBrd drawer { state };
};
} // namespace

TEST (KeyboardDrawer, KeysSendTheNoteAndVelocityOfWhereTheyAreStruck)
{
    DrawerRig rig;
    struct Case
    {
        const char* what;
        int octave, key, y;
        Messages sent;
    };
    // The note is octave * 12 + key, so octave 10 reaches 127 with key 7, and key 8 would be 128
    // and stays silent. The expected velocities drop by 1 for each pixel away from the strongest
    // point, y 241 on white keys and 127 on black ones, but not below 5: white at 300 gives 127 -
    // 59 = 68, black at 200 gives 127 - 73 = 54.
    const Case cases[] = {
        { "black at 120", 3, 1, 120, { drawerNoteOn (1, 37, 120), drawerNoteOff (1, 37) } },
        { "black at 200", 3, 3, 200, { drawerNoteOn (1, 39, 54), drawerNoteOff (1, 39) } },
        { "black at its top", 3, 13, 0, { drawerNoteOn (1, 49, 5), drawerNoteOff (1, 49) } },
        { "white at 100", 3, 0, 100, { drawerNoteOn (1, 36, 5), drawerNoteOff (1, 36) } },
        { "white at 241", 3, 0, 241, { drawerNoteOn (1, 36, 127), drawerNoteOff (1, 36) } },
        { "white at 300", 3, 0, 300, { drawerNoteOn (1, 36, 68), drawerNoteOff (1, 36) } },
        { "white at 370", 3, 23, 370, { drawerNoteOn (1, 59, 5), drawerNoteOff (1, 59) } },
        { "white at 371", 3, 0, 371, {} },
        { "octave 10, key 7", 10, 7, 241, { drawerNoteOn (1, 127, 127), drawerNoteOff (1, 127) } },
        { "octave 10, key 8", 10, 8, 120, {} },
        { "octave 10, key 23", 10, 23, 241, {} },
        { "octave 0, key 0", 0, 0, 241, { drawerNoteOn (1, 0, 127), drawerNoteOff (1, 0) } },
    };
    for (const auto& c : cases)
    {
        // Done outside the recording, so that only the messages of the click itself are compared.
        rig.drawer.setOctave (c.octave);
        EXPECT_EQ (rig.sentBy ([&] { rig.click (c.key, c.y); }), c.sent) << c.what;
        EXPECT_FALSE (rig.key (c.key).isSounding()) << c.what;
        EXPECT_FALSE (rig.state.keyboardKeyHeld) << c.what;
    }

    // A second press on a sounding key sends nothing; the picture follows after 40 ms, and
    // only when the state changed since it was drawn.
    rig.drawer.setOctave (3);
    auto& k = rig.key (2);
    // At y 200 a white key gives 127 - 41 = 86. The press at 250 would give 118, so a velocity
    // still at 86 shows that it was ignored.
    EXPECT_EQ (rig.sentBy ([&] { k.press (200); k.press (250); }), (Messages { drawerNoteOn (1, 38, 86) }));
    EXPECT_EQ (k.getVelocity(), 86);
    // The image is not needed; painting is what makes the key note the state it was drawn in.
    paintedImage (k);
    EXPECT_TRUE (k.isDrawnDown());
    k.release();
    EXPECT_EQ (k.getVelocity(), 0);
    {
        RepaintWatch watch (k);
        // Called by hand in place of the 40 ms wait: the key is up but was drawn down, so it asks
        // for one repaint.
        k.timerCallback();
        EXPECT_EQ (watch.areas.size(), 1u);
        // Nothing was painted since, so the key still counts as drawn down; pressed again, it
        // matches its picture and needs no repaint.
        k.press (200);
        k.timerCallback();
        EXPECT_EQ (watch.areas.size(), 1u) << "pressed again before the picture changed";
    }
    k.release();
}

TEST (KeyboardDrawer, TouchModeAndHeldKeysFollowThePointer)
{
    DrawerRig rig;
    auto& k = rig.key (4);
    // Touch mode off: moving over a key plays only while the mouse is held.
    EXPECT_TRUE (rig.sentBy ([&] { k.mouseMove (mouseAt (k, 10, 200)); }).empty());
    rig.drawer.buttonClicked (rig.drawer.touchButton.get(), 1);
    EXPECT_TRUE (rig.state.keyboardTouchMode);
    EXPECT_EQ (rig.drawer.touchButton->text, "Touch Mode ON");
    // The first move strikes the key, the second finds it sounding and sends nothing, and the exit
    // releases it.
    EXPECT_EQ (rig.sentBy ([&] {
                   k.mouseMove (mouseAt (k, 10, 200));
                   k.mouseMove (mouseAt (k, 10, 210));
                   k.mouseExit (mouseAt (k, 70, 210));
               }),
               (Messages { drawerNoteOn (1, 40, 86), drawerNoteOff (1, 40) }));
    // In touch mode a press leaves no key held.
    rig.sentBy ([&] { k.mouseDown (mouseAt (k, 10, 200)); });
    EXPECT_FALSE (rig.state.keyboardKeyHeld);
    // Ends the note begun above before touch mode is switched off.
    rig.sentBy ([&] { k.mouseUp (mouseAt (k, 10, 200)); });
    rig.drawer.buttonClicked (rig.drawer.touchButton.get(), 1);
    EXPECT_EQ (rig.drawer.touchButton->text, "Touch Mode OFF");

    // Held with touch mode off: leaving the key releases it, and the next key plays.
    auto& next = rig.key (5);
    // The mouse button goes down on one key and up on the next, so the second key can play on a
    // mere move only because the shared state still says a key is held.
    EXPECT_EQ (rig.sentBy ([&] {
                   k.mouseDown (mouseAt (k, 10, 241));
                   k.mouseExit (mouseAt (k, 70, 241));
                   next.mouseMove (mouseAt (next, 10, 241));
                   next.mouseUp (mouseAt (next, 10, 241));
               }),
               (Messages { drawerNoteOn (1, 40, 127), drawerNoteOff (1, 40), drawerNoteOn (1, 41, 127), drawerNoteOff (1, 41) }));
    EXPECT_FALSE (rig.state.keyboardKeyHeld);
}

TEST (KeyboardDrawer, TheChannelMenuSelectsAndAHeldKeyEndsOnItsOwnChannel)
{
    DrawerRig rig;
    EXPECT_EQ (rig.drawer.channelLabel->getText(), "Channel  1");
    auto& k = rig.key (0);
    // The key stays down on channel 1 while the menu changes the channel; its note-on is recorded
    // here so that it does not count below.
    rig.sentBy ([&] { k.mouseDown (mouseAt (k, 10, 241)); });

    ChannelAnswer five (5);
    // Picking a channel sends this one system exclusive message and no note-off for the key still
    // held.
    EXPECT_EQ (rig.sentBy ([&] { rig.drawer.chooseChannel (five); }),
               (Messages { { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x40, 0x04, 0xF7 } }));
    EXPECT_EQ (five.texts.size(), 16);
    EXPECT_EQ (five.texts[0], "Channel 1");
    EXPECT_EQ (five.texts[15], "Channel 16");
    EXPECT_EQ (rig.drawer.channelLabel->getText(), "Channel  5");
    EXPECT_EQ (rig.state.currentChannel, 5);

    // The held key ends on channel 1, where it was struck. Were its note-off sent on the current
    // channel 5, note 36 would go on sounding on channel 1.
    EXPECT_EQ (rig.sentBy ([&] {
                   k.mouseUp (mouseAt (k, 10, 241));
                   rig.click (1, 120);
               }),
               (Messages { drawerNoteOff (1, 36), drawerNoteOn (5, 37, 120), drawerNoteOff (5, 37) }));

    // Dismissing the menu changes nothing.
    ChannelAnswer none (0);
    EXPECT_TRUE (rig.sentBy ([&] { rig.drawer.chooseChannel (none); }).empty());
    EXPECT_EQ (rig.drawer.channelLabel->getText(), "Channel  5");
    EXPECT_EQ (rig.state.currentChannel, 5);
}

TEST (KeyboardDrawer, TheOctaveStripPicksAnOctaveAndSilencesTheChannel)
{
    DrawerRig rig;
    auto& strip = *rig.drawer.octaveStrip;
    EXPECT_EQ (strip.getBounds(), juce::Rectangle<int> (360, 22, 322, 21));
    // There is one label for each white key, seven to an octave: index 0 is the C of the chosen
    // octave, 7 the C above it and 13 the last B.
    EXPECT_EQ (rig.drawer.noteLabels[0]->getText(), "C-3");
    EXPECT_EQ (rig.drawer.noteLabels[13]->getText(), "B-4");

    rig.state.currentChannel = 2;
    // x 0 gives 0 / 1.2 - 25 * 1.2 = -30, a position left of the first key, which ends up as note
    // 0.
    strip.mouseDown (mouseAt (strip, 0, 5));
    EXPECT_EQ (strip.note, 0);
    EXPECT_EQ (rig.sentBy ([&] {
                   strip.mouseUp (mouseAt (strip, 0, 5));
                   // Hands over the strip's pending change message at once; without it the
                   // note-offs could come after the recording has ended.
                   strip.dispatchPendingMessages();
               }),
               allOff (2));
    EXPECT_EQ (rig.state.keyboardOctave, 0);
    EXPECT_EQ (rig.drawer.noteLabels[0]->getText(), "C-0");
    EXPECT_EQ (rig.drawer.noteLabels[7]->getText(), "C-1");

    // x / scale - 25 * scale: x 150 at 1.2 is position 95, the white key of note 45 (A3).
    strip.mouseDrag (mouseAt (strip, 150, 5));
    EXPECT_EQ (strip.note, 45);
    EXPECT_EQ (strip.octave, 3);
    strip.mouseDrag (mouseAt (strip, 400, 5));
    EXPECT_EQ (strip.note, 45) << "outside the strip";

    struct PositionCase
    {
        float position;
        int note;
    };
    // An octave is 25 units wide, so 24.9 is still note 11 and 25.02 is already note 12.
    for (const auto& c : { PositionCase { -1.0f, 0 }, { 0.0f, 0 }, { 3.6f, 2 }, { 25.02f, 12 }, { 24.9f, 11 }, { 95.0f, 45 } })
        EXPECT_EQ (OctaveKeyClass::positionToNote (c.position), c.note) << c.position;
    // Far to the left the result is negative, and it is setNote that brings it into the range 0 to
    // 127.
    EXPECT_LT (OctaveKeyClass::positionToNote (-30.0f), 0);
    strip.setNote (OctaveKeyClass::positionToNote (-30.0f));
    EXPECT_EQ (strip.note, 0);
    strip.setNote (200);
    EXPECT_EQ (strip.note, 127);
    EXPECT_EQ (strip.octave, 10);

    struct NoteCase
    {
        int note, position;
    };
    // Positions do not simply rise with the notes: 11 stands at 26 but 12 at 25, where the next
    // octave begins. Note 36 is three octaves up, at 3 * 25 = 75.
    for (const auto& c : { NoteCase { 0, 0 }, { 1, 4 }, { 9, 22 }, { 11, 26 }, { 12, 25 }, { 36, 75 }, { 127, 266 } })
        EXPECT_EQ (OctaveKeyClass::noteToPosition (c.note), c.position) << c.note;
}

TEST (KeyboardDrawer, TheGripMovesTheDrawerOnlyFromTheBandOutsideTheStrip)
{
    DrawerRig rig;
    auto& drawer = rig.drawer;
    ChangeCounter released (drawer);
    struct Case
    {
        const char* what;
        int x, y;
        bool grips;
    };
    // The strip spans x 360 to 682 from y 22 down. The last case at y 10 is above it, yet the band
    // does not grip there either.
    const Case cases[] = {
        { "band left of the strip", 200, 30, true },
        { "band right of the strip", 700, 45, true },
        { "below the band", 200, 46, false },
        { "over the strip", 400, 10, false },
    };
    int releases = 0;
    for (const auto& c : cases)
    {
        // Each case starts from the same place, as a drag that grips leaves the drawer 100 pixels
        // higher.
        drawer.setTopLeftPosition (16, 315);
        auto& band = *drawer.headerBand;
        juce::Component& target = c.y <= 45 ? (juce::Component&) band : (juce::Component&) drawer;
        drawer.mouseDown (mouseAt (target, (float) c.x, (float) c.y));
        drawer.mouseDrag (mouseAt (drawer, (float) c.x, (float) c.y - 100));
        EXPECT_EQ (drawer.getY(), c.grips ? 215 : 315) << c.what;
        EXPECT_EQ (drawer.getX(), 16) << c.what;
        drawer.mouseUp (mouseAt (drawer, (float) c.x, (float) c.y - 100));
        releases += c.grips ? 1 : 0;
        EXPECT_EQ (released.count(), releases) << c.what;
        // The code stays at 126 after the first release that counted; later cases that do not grip
        // send no change and leave it alone.
        EXPECT_EQ (drawer.releaseCode, releases > 0 ? 126 : 0) << c.what;
        EXPECT_FALSE (drawer.dragging);
    }
}

TEST (KeyboardDrawer, PaintsItsFillKeysAndBands)
{
    DrawerRig rig;
    rig.drawer.setSize (992, 460);
    const auto image = paintedImage (rig.drawer);
    EXPECT_EQ (image.getPixelAt (980, 300), juce::Colour (KeyBrd::fillColour)) << "the drawer's own fill";
    EXPECT_GT (image.getPixelAt (145, 400).getBrightness(), 0.7f) << "a white key";
    EXPECT_LT (image.getPixelAt (181, 200).getBrightness(), 0.3f) << "a black key in front";
    EXPECT_EQ (image.getPixelAt (140, 56), juce::Colours::black) << "the note label's ground";
    EXPECT_NE (image.getPixelAt (300, 40), juce::Colour (KeyBrd::fillColour)) << "the header band";
    EXPECT_NE (image.getPixelAt (60, 60), juce::Colour (KeyBrd::fillColour)) << "the side panel's picture";
    EXPECT_EQ (image.getPixelAt (60, 120), juce::Colour (i_Image::sidePanelFill)) << "below the side panel's picture";
    // The strip leaves the two played octaves (36-59 at octave 3) unshaded.
    const auto strip = paintedImage (*rig.drawer.octaveStrip);
    // Note 40 lies within 36 to 59 and note 88 beyond it. The two are compared only with each
    // other, so no exact shade is fixed.
    const auto lit = strip.getPixelAt ((int) (OctaveKeyClass::noteToPosition (40) * 1.2f) + 1, 8);
    const auto shaded = strip.getPixelAt ((int) (OctaveKeyClass::noteToPosition (88) * 1.2f) + 1, 8);
    EXPECT_GT (lit.getBrightness(), shaded.getBrightness());

    // A pressed key looks different from a released one.
    auto& k = rig.key (0);
    const auto up = paintedImage (k);
    rig.sentBy ([&] { k.press (241); });
    const auto down = paintedImage (k);
    EXPECT_FALSE (differingArea (up, down).isEmpty());
    rig.sentBy ([&] { k.release(); });
}

TEST_F (Hub, ThePitchWheelOfTheDrawerSpringsBackToNoBend)
{
    hub->showPage (aboutPageId, false);
    hub->showPage (keyboardDrawerPageId, true);
    auto& wheel = *hub->keyboard->pitchWheel;
    EXPECT_EQ ((int) wheel.getValue(), 64);
    const auto sent = sentBy ([&] {
        wheel.mouseDown (mouseAt (wheel, 20, 100));
        wheel.mouseDrag (mouseAt (wheel, 20, 60));
        // Delivered before the mouse button goes up, so that the bend and the return are seen as
        // messages of their own.
        deliver();
        wheel.mouseUp (mouseAt (wheel, 20, 60));
        deliver();
    });
    ASSERT_GE (sent.size(), 2u);
    EXPECT_NE (sent.front(), (Bytes { 0xE0, 0x00, 0x40 })) << "the drag bends";
    // Pitch bend carries its low seven bits first, so 0x00, 0x40 is 64 * 128 = 8192, the centre,
    // which matches the wheel's resting value of 64.
    EXPECT_EQ (sent.back(), (Bytes { 0xE0, 0x00, 0x40 })) << "8192 on release";
}
