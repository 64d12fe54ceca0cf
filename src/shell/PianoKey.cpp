/*
 * Plays one on-screen key and shows it up or down. Mouse events lead to press and release, which
 * send the note through the shared state and start a one-shot timer that repaints later. The
 * sounding flag changes at once, while drawnDown records what paint last showed. Touch mode and
 * the held-key flag live in the state, so other keys using the same state follow them too.
 */
#include "PianoKey.h"
#include "ShellSkin.h"
#include "kit/SkinImage.h"
#include "link/MidiCntrState.h"

#include "VX9Resources.h"

PianoKey::PianoKey (MidiCntrState* s) : state (*s)
{
    setOpaque (true);
}

PianoKey::~PianoKey()
{
    stopTimer();
}

void PianoKey::setup (int keyType, int keyIndex, int x, int y)
{
    type = keyType == black ? black : white;
    index = keyIndex;
    // Dropping the pictures makes the next paint load those of the new type.
    upImage = downImage = {};
    if (type == black)
        setBounds (x, y, ShellSkin::blackKeyWidth, ShellSkin::blackKeyHeight);
    else
        setBounds (x, y, ShellSkin::whiteKeyWidth, ShellSkin::whiteKeyHeight);
}

// For a white key the top 114 pixels count as 0 and so give the minimum of 5; y 241 gives 127, and
// y 300 gives 254 - 186 = 68. A black key peaks at y 127.
int PianoKey::velocityFor (int keyType, int y)
{
    // Loudest at the key's middle band, softer towards either end.
    int v;
    if (keyType == black)
    {
        v = y <= 127 ? y : 254 - y;
    }
    else
    {
        const int t = juce::jmax (0, y - 114);
        v = t <= 127 ? t : 254 - t;
    }
    return juce::jlimit (5, 127, v);
}

void PianoKey::press (int y)
{
    // Repeated moves over a sounding key end here, so one strike sends a single note-on.
    if (sounding || y > 370)
        return;
    velocity = velocityFor (type, y);
    playedNote = 12 * state.keyboardOctave + index;
    playedChannel = state.currentChannel;
    state.sendNoteOn (playedChannel, playedNote, velocity);
    sounding = true;
    startTimer (40);
}

void PianoKey::release()
{
    if (! sounding)
        return;
    velocity = 0;
    // The note and channel of the note-on, whatever the octave and channel are now.
    state.sendNoteOff (playedChannel, playedNote);
    sounding = false;
    // This restarts the timer that press uses, so a press and release within 40 ms end in one
    // callback, which finds nothing to redraw.
    startTimer (40);
}

void PianoKey::timerCallback()
{
    stopTimer();
    if (sounding != drawnDown)
        repaint();
}

void PianoKey::paint (juce::Graphics& g)
{
    // Decoded when the key first shows: the drawer that holds it starts closed.
    if (! upImage.isValid())
    {
        using namespace VX9Resources;
        upImage = type == black ? loadSkinImage (KeyBlackUp_png, KeyBlackUp_pngSize) : loadSkinImage (KeyWhiteUp_png, KeyWhiteUp_pngSize);
        downImage = type == black ? loadSkinImage (KeyBlackDown_png, KeyBlackDown_pngSize)
                                  : loadSkinImage (KeyWhiteDown_png, KeyWhiteDown_pngSize);
    }
    g.fillAll (juce::Colours::black);
    g.drawImage (sounding ? downImage : upImage, 0, 0, getWidth(), getHeight(), 0, 0,
                 (sounding ? downImage : upImage).getWidth(), (sounding ? downImage : upImage).getHeight());
    drawnDown = sounding;
}

void PianoKey::mouseDown (const juce::MouseEvent& e)
{
    press (e.y);
    if (! state.keyboardTouchMode)
        state.keyboardKeyHeld = true;
}

void PianoKey::mouseMove (const juce::MouseEvent& e)
{
    if (state.keyboardTouchMode || state.keyboardKeyHeld)
        press (e.y);
}

void PianoKey::mouseExit (const juce::MouseEvent&)
{
    if (state.keyboardTouchMode || state.keyboardKeyHeld)
        release();
}

void PianoKey::mouseUp (const juce::MouseEvent&)
{
    // Touch mode never sets the held flag here, so only the other mode has it to clear.
    if (! state.keyboardTouchMode)
        state.keyboardKeyHeld = false;
    release();
}
