#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>

class MidiCntrState;

/** The computer-keyboard note player: twelve letter keys play an octave on the current
    channel, O/P and U/I shift the octave and the velocity, the space bar silences every
    note. A small strip with one line of status text that clears itself 750 ms after it was
    last set. It acts only while it has the keyboard focus. */
class KeyPlayClass : public juce::Component,
                     private juce::Timer
{
public:
    explicit KeyPlayClass (MidiCntrState& state);
    ~KeyPlayClass() override;

    void paint (juce::Graphics& g) override;
    /** Shows the text and (re)starts the 750 ms timer that clears it. */
    void setStatus (const juce::String& text);

    bool keyPressed (const juce::KeyPress& key) override;
    /** Releases the first map key that is up again while the note it started sounds. */
    bool keyStateChanged (bool isKeyDown) override;
    void focusLost (FocusChangeType) override;

    /** One character: a map letter, 'o', 'p', 'u', 'i' or 64 (the space bar). Returns
        whether the player used it. */
    bool handleKey (int character);
    /** Plays baseNote + offset, unless that note or this key's earlier note still sounds. */
    void noteOn (int offset);
    /** Clears the note's flag and sends its note-off, on the channel it was started on. */
    void noteOff (int note);

    /** "C" ... "B" followed by note / 12: note 36 is "C3". */
    static juce::String noteName (int note);
    /** The key map in its order: Z S X D C V G B H N J M, offsets 0 to 11. */
    static constexpr std::array<char, 12> keyMap { 'z', 's', 'x', 'd', 'c', 'v', 'g', 'b', 'h', 'n', 'j', 'm' };

    MidiCntrState& state;
    std::array<bool, 128> pressedNotes {};
    int velocity = 100;
    int baseNote = 36;
    juce::String statusText;
    juce::Colour backgroundColour { 0x000A0A0A };
    juce::Colour textColour { 0xFFFFFFFF };
    /** Asks whether a key (its framework key code) is down now; tests answer in its place. */
    std::function<bool (int keyCode)> isKeyDown = [] (int code) { return juce::KeyPress::isKeyCurrentlyDown (code); };

    /** The 750 ms timer: clears the status text. */
    void timerCallback() override;
    bool isStatusTimerRunning() const { return isTimerRunning(); }

private:
    /** Releases every note this player sounds. */
    void releaseSoundingNotes();

    /** Per map key, the note its press started (-1 none), so that its release silences
        that note even after the octave has moved. */
    std::array<int, 12> startedNote;
    /** Per note, the channel (1-16) it was started on. */
    std::array<int, 128> noteChannel {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyPlayClass)
};
