/*
 * Turns computer-key presses into MIDI notes and shows the latest action as a short status line. A
 * press runs from keyPressed through handleKey to noteOn, which records the note, its key and its
 * channel before sending. keyStateChanged finds releases by asking after the keys behind those
 * records, and losing the focus ends whatever still sounds. The flag in pressedNotes decides
 * whether a note sounds, so an entry left in startedNote counts for nothing once that flag is
 * clear.
 */
#include "KeyPlayClass.h"
#include "KitFont.h"
#include "link/MidiCntrState.h"

KeyPlayClass::KeyPlayClass (MidiCntrState& s) : state (s)
{
    // Minus one marks a key that has started nothing; zero would not do, being a valid note.
    startedNote.fill (-1);
    setWantsKeyboardFocus (true);
    setSize (10, 10);
}

KeyPlayClass::~KeyPlayClass()
{
    stopTimer();
}

void KeyPlayClass::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
    g.setColour (textColour);
    g.setFont (kitFont (12.0f));
    g.drawText (statusText, 0, 0, 400, 20, juce::Justification::centredLeft, true);
}

void KeyPlayClass::setStatus (const juce::String& text)
{
    statusText = text;
    repaint();
    startTimer (750);
}

void KeyPlayClass::timerCallback()
{
    stopTimer();
    statusText.clear();
    repaint();
}

bool KeyPlayClass::keyPressed (const juce::KeyPress& key)
{
    const int code = key.getKeyCode();
    for (int swallowed : { juce::KeyPress::upKey, juce::KeyPress::downKey, juce::KeyPress::leftKey,
                           juce::KeyPress::rightKey, juce::KeyPress::F5Key, juce::KeyPress::F6Key })
        if (code == swallowed)
            return true;
    // For the codes that pass, the sum below turns 'Z' (90) into 122, which is 'z', and the space
    // bar (32) into 64, which handleKey takes as all notes off.
    if (code < 0 || code >= 256)
        return false;
    // Letters come as capitals on some platforms and as typed on others: take the capital,
    // so that every letter arrives here in lower case.
    return handleKey (juce::CharacterFunctions::toUpperCase ((juce::juce_wchar) code) + 32);
}

bool KeyPlayClass::handleKey (int character)
{
    for (int offset = 0; offset < (int) keyMap.size(); ++offset)
        if (character == keyMap[(size_t) offset])
        {
            noteOn (offset);
            return true;
        }
    switch (character)
    {
        case 'o':
        case 'p':
            // The base note moves in twelves between 0 and 120: from 108 one more step is allowed,
            // from 120 none. At a limit the key still counts as used and shows the octave.
            if (character == 'o' && baseNote > 0)
                baseNote -= 12;
            if (character == 'p' && baseNote < 115)
                baseNote += 12;
            setStatus ("Octave " + juce::String (baseNote / 12 - 2));
            return true;
        case 'u':
        case 'i':
            if (character == 'u' && velocity > 4)
                velocity -= 5;
            if (character == 'i' && velocity < 122)
                velocity += 5;
            setStatus ("Note Velocity: " + juce::String (velocity));
            return true;
        case 64:
            for (int note = 0; note < 128; ++note)
                noteOff (note);
            setStatus ("All Notes OFF");
            return true;
        default:
            return false;
    }
}

void KeyPlayClass::noteOn (int offset)
{
    if (offset < 0 || offset >= (int) keyMap.size())
        return;
    const int note = baseNote + offset;
    // Above the MIDI range (H to M at the top octave) the key is taken and does nothing.
    if (note > 127)
        return;
    // A held key repeats, and after an octave shift the repeat asks for another note. With Z held
    // on 36 and the octave raised, it asks for 48 and is refused while 36 sounds.
    const int earlier = startedNote[(size_t) offset];
    if (pressedNotes[(size_t) note] || (earlier >= 0 && pressedNotes[(size_t) earlier]))
        return;
    const int channel = state.currentChannel;
    pressedNotes[(size_t) note] = true;
    noteChannel[(size_t) note] = channel;
    startedNote[(size_t) offset] = note;
    state.sendNoteOn (channel, note, velocity);
    setStatus ("Play Chn: " + juce::String (channel) + " Key: " + noteName (note) + " Vel: " + juce::String (velocity));
}

void KeyPlayClass::noteOff (int note)
{
    if (note < 0 || note > 127)
        return;
    const bool sounding = pressedNotes[(size_t) note];
    pressedNotes[(size_t) note] = false;
    state.sendNoteOff (sounding ? noteChannel[(size_t) note] : state.currentChannel, note);
}

bool KeyPlayClass::keyStateChanged (bool)
{
    for (size_t k = 0; k < keyMap.size(); ++k)
    {
        const int note = startedNote[k];
        if (note < 0 || ! pressedNotes[(size_t) note])
            continue;
        if (isKeyDown (keyMap[k]))
            continue;
        startedNote[k] = -1;
        noteOff (note);
        return true;
    }
    return false;
}

void KeyPlayClass::focusLost (FocusChangeType)
{
    // Without the focus the player sees no key go up: nothing may keep sounding.
    releaseSoundingNotes();
}

void KeyPlayClass::releaseSoundingNotes()
{
    for (int note = 0; note < 128; ++note)
        if (pressedNotes[(size_t) note])
            noteOff (note);
    startedNote.fill (-1);
}

juce::String KeyPlayClass::noteName (int note)
{
    static const char* const names[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
    // The second modulo keeps the index within the table for a negative note: -1 gives 11.
    return juce::String (names[((note % 12) + 12) % 12]) + juce::String (note / 12);
}
