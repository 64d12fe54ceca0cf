#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A thin vertical level meter: a new level shows at once when it is not below the one
    shown, and the level falls by 8 every 60 ms until it goes out. Reports nothing. */
class Vu_Meter : public juce::Component, public juce::Timer
{
public:
    Vu_Meter();

    /** Bounds (8, 392, 5, 109), visible. */
    void setDefaultBounds();
    /** Ignored below the current level; otherwise stores it (within 0-127), repaints and
        (re)starts the decay timer. */
    void setLevel (int newLevel);
    int getLevel() const { return level; }

    /** One decay step: 8 off, and below 5 the meter goes out and the timer stops. */
    void timerCallback() override;

    static constexpr int decayIntervalMs = 60;
    static constexpr int decayStep = 8;
    static constexpr int outBelow = 5;
    static constexpr juce::uint32 outlineColour = 0xFF5A5058;
    static constexpr float unlitOpacity = 0.14f;

    /** The unlit rows (from the top) and the bottom of the lit part, at scale s. */
    struct Rows
    {
        int unlit, bottom;
    };
    static Rows rowsFor (int level, float s);

    void paint (juce::Graphics& g) override;

private:
    int level = 0;
    float scale = 1.0f;
    juce::Image meter;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vu_Meter)
};
