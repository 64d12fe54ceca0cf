#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

/** The controller display of one MIDI channel on the controllers page: controller bars
    with level columns, the pitch and modulation wheel positions and the channel number.
    It draws what it is given; a press anywhere broadcasts a change. */
class ChannelCntrClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    /** channel: 0-15. */
    explicit ChannelCntrClass (int channel);

    enum Element
    {
        firstBar = 0,
        lastBar = 8,
        pitchWheel = 11,
        modulationWheel = 12,
        elementCount = 13
    };

    /** s = scale / 2; bounds (x, y, trunc(460 s), trunc(160 s)). */
    void setScaledPosition (float scale, int x, int y);
    /** Stores the value of elements 0-12 as a signed byte and repaints that element's
        area; other elements do nothing. */
    void setControllerValue (int element, juce::uint8 value);
    /** The stored signed value; 0 outside 0-12. */
    int getControllerValue (int element) const;
    int getChannel() const { return channel; }
    float getDrawingScale() const { return s; }

    // Geometry ---------------------------------------------------------------------------
    /** -1000 for bars 0-3 (outside the strip), 74, 88, 102, 116, 130 for bars 4-8. */
    static int barX (int bar);
    /** The number of the thresholds 1, 14, 28, ..., 126 that v exceeds: 0-10. */
    static int levelColumn (int v);
    static juce::Rectangle<int> levelColumnSource (int column);
    /** What a change of `element` repaints at drawing scale s; empty for other elements. */
    static juce::Rectangle<int> repaintArea (int element, float s);

    static constexpr juce::uint32 numberColour = 0xFFAAAAAA;

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    std::array<juce::int8, elementCount> values {};
    int channel;
    float s = 1.0f;
    juce::Image background, barHandle, levelStrip, wheelMarker;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChannelCntrClass)
};
