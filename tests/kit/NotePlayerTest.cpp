/*
 * Plays notes from typed characters through a player object and checks the MIDI bytes sent, the
 * status text and the painted result. A key press goes straight to handleKey, while a release is
 * found by keyStateChanged, which asks the isKeyDown callback what is still held. The rig
 * therefore keeps its own set of held keys and changes it before it calls the player. The table's
 * steps build on one another within a scenario, because base note, velocity, channel and sounding
 * notes carry over.
 */
#include "kit/KeyPlayClass.h"
#include "support/SentMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace
{
// Channels count from 1 here, so channel 1 gives status byte 0x90 and channel 5 gives 0x94.
Bytes playerNoteOn (int channel, int note, int velocity)
{
    return { (juce::uint8) (0x8F + channel), (juce::uint8) note, (juce::uint8) velocity };
}

// Note-off on the same 1-based channels: channel 1 gives 0x80, always with release velocity 0.
Bytes playerNoteOff (int channel, int note)
{
    return { (juce::uint8) (0x7F + channel), (juce::uint8) note, 0 };
}

/** A player whose key-state query answers from the keys the test holds down. */
struct PlayerRig
{
    PlayerRig()
    {
        // The callback captures this rig, so the rig must stay where it was built for as long as
        // the player may ask.
        player.isKeyDown = [this] (int code) { return held.count (code) > 0; };
    }

    /** The key goes down: the character as the framework's keyPressed passes it on. */
    bool down (char c)
    {
        // The key stays in the set until up() is called. A second down() of the same character
        // therefore stands for the auto-repeat of a held key, which must not play again.
        held.insert (c);
        return player.handleKey (c);
    }
    bool up (char c)
    {
        // The key has to leave the set first, because keyStateChanged is not told which key
        // changed and finds out by asking. The result tells whether a note was released.
        held.erase (c);
        return player.keyStateChanged (false);
    }

    // Declared before the player, which is constructed from it; members are initialised in the
    // order of declaration.
    MidiCntrState state;
    KeyPlayClass player { state };
    std::set<int> held;
};

// One action with the messages it alone must send and the status text that must stand afterwards,
// whether new or left from an earlier step.
struct PlayerStep
{
    const char* what;
    std::function<void (PlayerRig&)> act;
    Messages sent;
    const char* status;
};

Messages repeated (int times, const std::function<Bytes (int)>& message)
{
    Messages m;
    for (int i = 0; i < times; ++i)
        m.push_back (message (i));
    return m;
}
} // namespace

TEST (NotePlayer, KeysPlayShiftAndSilenceAsTheTableSays)
{
    // Presses the characters in turn and releases none. The returned closure keeps only the
    // pointer, so the text must be a string literal or something that lives as long.
    const auto keys = [] (const char* text) {
        return [text] (PlayerRig& rig) {
            for (const char* c = text; *c != 0; ++c)
                rig.down (*c);
        };
    };
    const auto allOffOnChannel1 = repeated (128, [] (int n) { return playerNoteOff (1, n); });
    // Each inner list is one scenario. The base note starts at 36 and moves by 12, shown as base /
    // 12 - 2: six p reach 108, "Octave 7", and a seventh 120, "Octave 8". Keys add an offset to
    // the base, so b plays 120 + 7 = 127, while h, n, j and m would pass 127 and stay silent.
    // Velocity starts at 100 and moves by 5: five i give 125, and a sixth changes nothing because
    // 130 is out of range.
    const std::vector<std::vector<PlayerStep>> scenarios = {
        { { "z at start", keys ("z"), { playerNoteOn (1, 36, 100) }, "Play Chn: 1 Key: C3 Vel: 100" },
          { "z held repeats nothing", keys ("zz"), {}, "Play Chn: 1 Key: C3 Vel: 100" },
          { "z up", [] (PlayerRig& r) { r.up ('z'); }, { playerNoteOff (1, 36) }, "Play Chn: 1 Key: C3 Vel: 100" } },
        { { "o three times", keys ("ooo"), {}, "Octave -2" },
          { "a fourth o", [] (PlayerRig& r) { r.player.setStatus ({}); r.down ('o'); }, {}, "Octave -2" },
          { "z at the bottom", keys ("z"), { playerNoteOn (1, 0, 100) }, "Play Chn: 1 Key: C0 Vel: 100" } },
        { { "p to 108", keys ("pppppp"), {}, "Octave 7" },
          { "p to 120", keys ("p"), {}, "Octave 8" },
          { "p stops", keys ("p"), {}, "Octave 8" },
          { "b plays 127", keys ("b"), { playerNoteOn (1, 127, 100) }, "Play Chn: 1 Key: G10 Vel: 100" },
          { "m above the range", keys ("hnjm"), {}, "Play Chn: 1 Key: G10 Vel: 100" } },
        { { "i five times", keys ("iiiii"), {}, "Note Velocity: 125" },
          { "i at the top", keys ("i"), {}, "Note Velocity: 125" },
          { "u twenty-five times", keys ("uuuuuuuuuuuuuuuuuuuuuuuuu"), {}, "Note Velocity: 0" },
          { "u at zero", keys ("u"), {}, "Note Velocity: 0" },
          { "x at velocity 0", keys ("x"), { playerNoteOn (1, 38, 0) }, "Play Chn: 1 Key: D3 Vel: 0" } },
        { { "space", [] (PlayerRig& r) { r.down ('@'); }, allOffOnChannel1, "All Notes OFF" } },
        { { "z and x", keys ("zx"), { playerNoteOn (1, 36, 100), playerNoteOn (1, 38, 100) }, "Play Chn: 1 Key: D3 Vel: 100" },
          { "x up of the two", [] (PlayerRig& r) { r.up ('x'); }, { playerNoteOff (1, 38) }, "Play Chn: 1 Key: D3 Vel: 100" },
          { "no other key up", [] (PlayerRig& r) { EXPECT_FALSE (r.player.keyStateChanged (false)); }, {}, "Play Chn: 1 Key: D3 Vel: 100" },
          { "z up", [] (PlayerRig& r) { r.up ('z'); }, { playerNoteOff (1, 36) }, "Play Chn: 1 Key: D3 Vel: 100" } },
        { { "z, then an octave up", keys ("zp"), { playerNoteOn (1, 36, 100) }, "Octave 2" },
          { "z held after the octave", keys ("z"), {}, "Octave 2" },
          { "z up releases 36", [] (PlayerRig& r) { r.up ('z'); }, { playerNoteOff (1, 36) }, "Octave 2" },
          { "z again plays 48", keys ("z"), { playerNoteOn (1, 48, 100) }, "Play Chn: 1 Key: C4 Vel: 100" } },
        { { "z on channel 1", keys ("z"), { playerNoteOn (1, 36, 100) }, "Play Chn: 1 Key: C3 Vel: 100" },
          { "channel 5, s", [] (PlayerRig& r) { r.state.currentChannel = 5; r.down ('s'); }, { playerNoteOn (5, 37, 100) },
            "Play Chn: 5 Key: C#3 Vel: 100" },
          { "z up on channel 1", [] (PlayerRig& r) { r.up ('z'); }, { playerNoteOff (1, 36) }, "Play Chn: 5 Key: C#3 Vel: 100" },
          { "space: 37 on channel 5, the rest on 5", [] (PlayerRig& r) { r.down ('@'); },
            repeated (128, [] (int n) { return playerNoteOff (5, n); }), "All Notes OFF" },
          { "s up after the space", [] (PlayerRig& r) { EXPECT_FALSE (r.up ('s')); }, {}, "All Notes OFF" } },
        { { "z then space on channel 3", [] (PlayerRig& r) { r.down ('z'); r.state.currentChannel = 3; r.down ('@'); },
            [] {
                // A sounding note is released on the channel it was played on, the others on the
                // current one. So slot 36 of the 128 note-offs goes to channel 1 and the rest to
                // channel 3. The note-on comes first because z is pressed within the same step.
                auto m = repeated (128, [] (int n) { return playerNoteOff (3, n); });
                m[36] = playerNoteOff (1, 36);
                m.insert (m.begin(), playerNoteOn (1, 36, 100));
                return m;
            }(),
            "All Notes OFF" } },
        { { "z and c, then the focus goes", [] (PlayerRig& r) { r.down ('z'); r.down ('c'); r.player.focusLost (juce::Component::focusChangedDirectly); },
            { playerNoteOn (1, 36, 100), playerNoteOn (1, 40, 100), playerNoteOff (1, 36), playerNoteOff (1, 40) },
            "Play Chn: 1 Key: E3 Vel: 100" },
          { "nothing left to release", [] (PlayerRig& r) { EXPECT_FALSE (r.up ('z')); }, {}, "Play Chn: 1 Key: E3 Vel: 100" } },
        { { "other characters", [] (PlayerRig& r) { for (char c : { 'a', 'q', 'w', 'Z', '1' }) EXPECT_FALSE (r.player.handleKey (c)) << c; },
            {}, "" } },
    };
    for (size_t s = 0; s < scenarios.size(); ++s)
    {
        // A new rig for each scenario, so no octave, velocity or held key leaks from one into the
        // next.
        PlayerRig rig;
        for (const auto& step : scenarios[s])
        {
            // Only this step runs inside the recording, so messages of earlier steps are not
            // counted again.
            const auto sent = recordSentBy (rig.state, [&] { step.act (rig); });
            EXPECT_EQ (sent, step.sent) << "scenario " << s << ": " << step.what;
            EXPECT_EQ (rig.player.statusText, juce::String (step.status)) << "scenario " << s << ": " << step.what;
        }
    }
}

TEST (NotePlayer, FrameworkKeysAreConsumedOrPassedOnAndTheStatusClears)
{
    PlayerRig rig;
    auto& player = rig.player;
    struct KeyCase
    {
        int code;
        bool consumed;
        const char* status;
    };
    // The rows share one player and depend on their order: 'I' raises the velocity from 100 to 105
    // and 'u' brings it back to 100. Key codes for letters may arrive in upper case, so 'I' counts
    // here, although handleKey refuses 'Z'.
    const KeyCase cases[] = {
        { juce::KeyPress::upKey, true, "" },
        { juce::KeyPress::downKey, true, "" },
        { juce::KeyPress::leftKey, true, "" },
        { juce::KeyPress::rightKey, true, "" },
        { juce::KeyPress::F5Key, true, "" },
        { juce::KeyPress::F6Key, true, "" },
        { juce::KeyPress::F7Key, false, "" },
        { 'A', false, "" },
        { 'I', true, "Note Velocity: 105" },
        { 'u', true, "Note Velocity: 100" },
        { ' ', true, "All Notes OFF" },
    };
    for (const auto& c : cases)
    {
        // Clears the status left by the previous row; otherwise the rows that expect an empty text
        // would see the old one.
        player.timerCallback();
        Messages sent;
        bool consumed = false;
        sent = recordSentBy (rig.state, [&] { consumed = player.keyPressed (juce::KeyPress (c.code)); });
        EXPECT_EQ (consumed, c.consumed) << c.code;
        EXPECT_EQ (player.statusText, juce::String (c.status)) << c.code;
        EXPECT_EQ (sent.size(), c.code == ' ' ? 128u : 0u) << c.code;
    }

    // The status stays until the 750 ms timer fires, which a limit restarts too.
    player.handleKey ('i');
    player.handleKey ('i');
    EXPECT_TRUE (player.isStatusTimerRunning());
    EXPECT_EQ (player.statusText, "Note Velocity: 110");
    player.timerCallback();
    EXPECT_FALSE (player.isStatusTimerRunning());
    EXPECT_TRUE (player.statusText.isEmpty());
    // Puts the base note at its lower limit, so the next 'o' cannot move it but must still show
    // the octave and restart the timer.
    player.baseNote = 0;
    player.handleKey ('o');
    EXPECT_TRUE (player.isStatusTimerRunning());
    EXPECT_EQ (player.statusText, "Octave -2");

    EXPECT_EQ (KeyPlayClass::noteName (36), "C3");
    EXPECT_EQ (KeyPlayClass::noteName (0), "C0");
    // 70 = 5 * 12 + 10, the tenth semitone above C in octave 5.
    EXPECT_EQ (KeyPlayClass::noteName (70), "A#5");
}

TEST (NotePlayer, PaintsItsStatusInTheFootersColours)
{
    MidiCntrState state;
    KeyPlayClass player (state);
    player.setBounds (0, 0, 200, 20);
    player.backgroundColour = juce::Colour (0xFF0A0A0A);
    juce::Image blank (juce::Image::ARGB, 200, 20, true), shown (juce::Image::ARGB, 200, 20, true);
    {
        // The inner block ends the graphics context before the image is read.
        juce::Graphics g (blank);
        player.paintEntireComponent (g, true);
    }
    player.setStatus ("Play Chn: 1 Key: C3 Vel: 100");
    {
        juce::Graphics g (shown);
        player.paintEntireComponent (g, true);
    }
    EXPECT_EQ (blank.getPixelAt (100, 10), juce::Colour (0xFF0A0A0A));
    // Glyph edges are blended and depend on the font, so bright pixels are counted and not
    // compared with a fixed picture.
    int white = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 200; ++x)
            white += shown.getPixelAt (x, y).getBrightness() > 0.9f ? 1 : 0;
    EXPECT_GT (white, 20);
}
