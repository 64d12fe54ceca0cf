#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** One key of the keyboard drawer: its velocity comes from where it is struck, and its
    picture follows a press or release after 40 ms. It plays note 12 x octave + index on
    the current channel and releases the note and channel it started. */
class PianoKey : public juce::Component,
                 public juce::ChangeBroadcaster,
                 private juce::Timer
{
public:
    enum Type { white = 0, black = 1 };

    explicit PianoKey (MidiCntrState* state);
    ~PianoKey() override;

    /** Sets the type and the bounds (white 60 x 390, black 39 x 237); the type's pictures
        are decoded when the key is first painted. */
    void setup (int type, int index, int x, int y);

    /** Sounds the key struck at y, unless it sounds already or y is below 370. */
    void press (int y);
    void release();

    /** The velocity of a strike at y: 5 to 127. */
    static int velocityFor (int type, int y);

    bool isSounding() const { return sounding; }
    int getVelocity() const { return velocity; }
    int getIndex() const { return index; }
    int getType() const { return type; }
    bool isDrawnDown() const { return drawnDown; }

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseMove (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;

    /** The 40 ms one-shot: repaints only when the state differs from what was drawn. */
    void timerCallback() override;

private:
    MidiCntrState& state;
    int type = white, index = 0;
    bool sounding = false, drawnDown = false;
    int velocity = 0;
    int playedNote = 0, playedChannel = 1;
    juce::Image upImage, downImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PianoKey)
};
