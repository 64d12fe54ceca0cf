// Random ranges, values and mouse sequences on value boxes and value controls.
#include "SentBursts.h"
#include "SyntheticMouse.h"
#include "kit/OrvCont.h"
#include "kit/WynCont.h"
#include "link/MidiCntrState.h"

#include <gtest/gtest.h>

namespace
{
/** Whether a 16-bit event value is the low 16 bits of some value of [minimum, maximum]. */
bool fitsRange (int value16, int minimum, int maximum)
{
    // Finds the smallest number at or above minimum that shares its low 16 bits with value16. C++
    // keeps the dividend's sign in %, hence the added 65536 and the second %; the 64-bit type
    // keeps the difference from overflowing. With the range -64..63, 65535 gives 65599 % 65536 =
    // 63, so the candidate is -1 and fits; -70 gives 65530, so the candidate is 65466 and does
    // not.
    const juce::int64 candidate = minimum + (((juce::int64) value16 - minimum) % 65536 + 65536) % 65536;
    return candidate <= maximum;
}

/** A random range that the address burst can carry (-8192..8191), but for the 32768-wide
    ranges, which reach past it on both sides. */
std::pair<int, int> randomRange (juce::Random& random)
{
    // The fixed widths favour the edge cases: a range of a single value, very short ranges, and
    // one so wide that its values need more than the burst carries. One round in four takes a
    // width from 0 to 4999 instead.
    const int widths[] = { 0, 1, 3, 4, 14, 32768, 127, 2 };
    const int width = random.nextInt (4) == 0 ? random.nextInt (5000) : widths[random.nextInt ((int) std::size (widths))];
    if (width == 32768)
    {
        // The minimum falls in -24576..-8193, which puts the maximum in 8192..24575, so both ends
        // lie outside what the burst can carry in each such round.
        const int minimum = -24576 + random.nextInt (16384);
        return { minimum, minimum + width };
    }
    // The highest minimum is 8191 - width, which leaves the maximum at 8191 or less.
    const int minimum = -8192 + random.nextInt (16384 - width);
    return { minimum, minimum + width };
}

/** Plays a random mouse sequence on `c`: presses, drags, releases, double-clicks and wheel turns. */
void randomInput (juce::Component& c, juce::Random& random, int steps)
{
    juce::Point<float> at;
    for (int i = 0; i < steps; ++i)
    {
        // Points run from -60 to 339 across and from -60 to 239 down, so many miss the component
        // or lie above and left of it, as they do when a drag leaves a control.
        at = { (float) (random.nextInt (400) - 60), (float) (random.nextInt (300) - 60) };
        const auto e = syntheticMouseEvent (c, at, 1 + random.nextInt (2));
        // Nothing pairs the events: a drag or release may come without a press, and two presses
        // may follow each other. A control has to hold its range through those orders too. Drags
        // have two of the six cases, since they are what moves a value furthest.
        switch (random.nextInt (6))
        {
            case 0: c.mouseDown (e); break;
            case 1:
            case 2: c.mouseDrag (e); break;
            case 3: c.mouseUp (e); break;
            case 4: c.mouseDoubleClick (e); break;
            default: c.mouseWheelMove (e, { 0.0f, random.nextBool() ? 0.5f : -0.5f, false, false, false }); break;
        }
    }
}
} // namespace

TEST (ValueControlsProperty, BoxesNeverSendOrPostAValueOutsideTheirRange)
{
    MidiCntrState state;
    // The fixed seed makes a failure repeat with the same ranges and events; adding or removing a
    // draw anywhere in the loop changes every round after it.
    juce::Random random (1402);
    const int styles[] = { 0, 50, 55, 53, 54, 8, 1, 101, 3, 4, 40, 51, 52 };
    int bursts = 0;
    // With 13 styles, 260 rounds give each style 20 random ranges. Keep the count a multiple of
    // the number of styles if one is added, or some get fewer rounds.
    for (int round = 0; round < 260; ++round)
    {
        const auto [minimum, maximum] = randomRange (random);
        const int style = styles[round % (int) std::size (styles)];
        OrvCont box (&state);
        box.setParameter (random.nextInt (256), "x", minimum, maximum, 0);
        box.setAddress (1 + random.nextInt (6), random.nextInt (2048), random.nextInt (16), 0, 3, random.nextInt (20), 0);
        box.sendTwice = random.nextBool();
        box.sendToAllParts = random.nextInt (8) == 0;
        box.clickOnly = random.nextInt (8) == 0;
        box.setStyle (style, 0, 0, (float) (150 + random.nextInt (150)), (float) (30 + random.nextInt (170)));
        box.setScale (random.nextBool() ? 1.0f : 1.5f);
        // The + 1 lets the maximum itself be drawn and keeps the argument of nextInt at 1 or more
        // when the range is a single value.
        box.setValue (minimum + random.nextInt (maximum - minimum + 1));
        // Just the input runs inside the recorded call, so what the set-up above may send is not
        // judged as an edit.
        const auto sent = recordSentBy (state, [&] { randomInput (box, random, 24); });
        SCOPED_TRACE ("style " + std::to_string (style) + " range " + std::to_string (minimum) + ".." + std::to_string (maximum));
        for (const auto& b : burstsOf (sent))
        {
            ++bursts;
            EXPECT_GE (b.value, minimum);
            EXPECT_LE (b.value, maximum);
        }
        for (auto e : box.takePendingEvents())
        {
            const int kind = ControlEvents::kindOf (e);
            EXPECT_TRUE (kind == 17 || kind == 19) << kind;
            // A posted value is compared by its low 16 bits, unlike the burst values above, which
            // are compared as they are. Events of kind 19 are accepted without looking at what
            // they carry.
            if (kind == 17)
            {
                EXPECT_TRUE (fitsRange (ControlEvents::valueOf (e), minimum, maximum)) << ControlEvents::valueOf (e);
            }
        }
        EXPECT_GE (box.getValue(), minimum);
        EXPECT_LE (box.getValue(), maximum);
    }
    // Without this floor the test would pass just as well if the random input never hit anything
    // and nothing was sent.
    EXPECT_GT (bursts, 100) << "the sequences edited too little to show anything";
    state.saveStateAndClosePorts();
}

TEST (ValueControlsProperty, ControlsReportOnlyValuesOfTheirRangeAndKeepTheirOwn)
{
    WynResor resor;
    juce::Random random (1403);
    const int types[] = { 0, 1, 3, 4, 8, 10, 13, 77, 101, 200, 201, 202, 203 };
    struct Seen : WynContListener
    {
        std::vector<ControlEvent> events;
        void controlChanged (WynCont*, ControlEvent e) override { events.push_back (e); }
    };
    int reports = 0;
    for (int round = 0; round < 260; ++round)
    {
        const auto [minimum, maximum] = randomRange (random);
        const int type = types[round % (int) std::size (types)];
        WynCont control (resor);
        control.setup (round, random.nextBool() ? "Label" : "", 0, 0, 40 + random.nextInt (100), 40 + random.nextInt (160), minimum, maximum, type);
        control.hoverReporting = random.nextBool();
        // Leaving the value unset in about one round of six lets the input meet a control that has
        // had nothing but its setup.
        if (random.nextInt (6) != 0) // sometimes the page has not set a value yet
            control.setValue (minimum + random.nextInt (maximum - minimum + 1), "v");
        // Read after the optional setValue and before the input. A control reports what the user
        // asks for but does not take it over, so the same number must come back after all 24
        // steps.
        const int before = control.getValue();
        Seen seen;
        control.addListener (&seen);
        randomInput (control, random, 24);
        EXPECT_EQ (control.getValue(), before);
        for (auto e : seen.events)
        {
            ++reports;
            const int kind = ControlEvents::kindOf (e), v = ControlEvents::valueOf (e);
            SCOPED_TRACE ("type " + std::to_string (type) + " kind " + std::to_string (kind));
            // Kinds 1 and 7 carry a value for every type. Kind 6 carries one for type 13 alone, so
            // for the other types it is checked by kind only, as kind 4 is.
            if (kind == 1 || kind == 7)
            {
                EXPECT_TRUE (fitsRange (v, minimum, maximum)) << v;
            }
            else if (kind == 6 && type == 13)
            {
                EXPECT_TRUE (fitsRange (v, minimum, maximum)) << v;
            }
            else
            {
                EXPECT_TRUE (kind == 4 || kind == 6) << kind;
            }
        }
    }
    EXPECT_GT (reports, 100);
}
