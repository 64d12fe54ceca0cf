#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The value chooser's vertical slider: 80 x 480, position 0 at the bottom of its track
    and `maximum` at the top. It moves by dragging only and broadcasts each move. */
class iScrollClass : public juce::Component,
                     public juce::ChangeBroadcaster
{
public:
    iScrollClass();

    /** Bounds (x, 60, 80, 480); loads the pictures. */
    void place (int x);
    /** Nothing when equal to the current position; otherwise clamps to 0 ... maximum and,
        when that changed it, stores, repaints and (when asked) broadcasts. */
    void setPosition (int position, bool notify);
    int getPosition() const { return position; }
    void setMaximum (int newMaximum) { maximum = newMaximum; repaint(); }
    int getMaximum() const { return maximum; }

    /** The knob's top in the 448-pixel track: (maximum - position) * 406 / maximum,
        truncated; the top of the track when the maximum is 0 or less. */
    static int knobTop (int position, int maximum);
    /** The position a drag to y asks for: maximum - (y - 37) * maximum / 406, truncated. */
    static int positionAt (int y, int maximum);

    static constexpr int trackLength = 448;
    static constexpr juce::uint32 trackFillColour = 0x55555555;

    void paint (juce::Graphics& g) override;
    void mouseDrag (const juce::MouseEvent& e) override;

private:
    int maximum = 100;
    int position = 0;
    juce::Image topCap, bottomCap, knob;
    int capHeight = 16, knobHeight = 42;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (iScrollClass)
};
