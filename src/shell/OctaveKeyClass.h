#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The keyboard drawer's octave selector: a miniature of the whole note range on which the
    two octaves that the keys play are left unshaded. A press or drag picks the white key
    under the pointer; the release broadcasts, and the drawer then applies the octave. */
class OctaveKeyClass : public juce::Component,
                       public juce::ChangeBroadcaster
{
public:
    OctaveKeyClass();

    /** Bounds (300, 19, 269, 18), each scaled and truncated. */
    void setScale (float scale);
    /** The lowest note shown, clamped to 0..127. */
    void setNote (int note);

    /** A note's left edge in unscaled units, 25 per octave. */
    static int noteToPosition (int note);
    /** The white key at an unscaled position (3.573 units per white key); left of the
        strip it gives a negative note, which setNote clamps. */
    static int positionToNote (float position);

    static constexpr juce::uint32 shadeColour = 0x66000000;

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override { pick (e.x); }
    void mouseDrag (const juce::MouseEvent& e) override { pick (e.x); }
    void mouseUp (const juce::MouseEvent&) override { sendChangeMessage(); }

    int note = 0;
    int octave = 0;
    float scale = 1.0f;

private:
    void pick (int x);

    juce::Image strip;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OctaveKeyClass)
};
