#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The keyboard drawer's octave selector: a miniature of the whole note range on which the
    two octaves that the keys play are left unshaded. Broadcasts when the mouse is released. */
class OctaveKeyClass : public juce::Component,
                       public juce::ChangeBroadcaster
{
public:
    OctaveKeyClass();

    /** Bounds (300, 19, 269, 18), each scaled and truncated. */
    void setScale (float scale);
    /** The lowest note shown, clamped to 0..127. */
    void setNote (int note);

    void paint (juce::Graphics& g) override;
    void mouseUp (const juce::MouseEvent&) override { sendChangeMessage(); }

    int note = 0;
    int octave = 0;
    float scale = 1.0f;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OctaveKeyClass)
};
