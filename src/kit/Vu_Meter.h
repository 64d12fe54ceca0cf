#pragma once

#include "KeptPictures.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A thin vertical level meter: a new level shows at once when it is not below the one
    shown, and the level falls by 8 every 60 ms until it goes out. Reports nothing.
    A change repaints only the rows that lit or went out. */
class Vu_Meter : public juce::Component, public juce::Timer, public KeepsPictures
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
    /** The band of the meter's rows whose look differs between two levels (empty when none). */
    static juce::Rectangle<int> changedRows (int from, int to, float s, int width);

    void paint (juce::Graphics& g) override;
    void releasePictures() override;

private:
    /** The meter's row (from its top, at scale s) where the lit part of the column begins. */
    static int firstLitRow (int level, float s);
    /** The meter drawn as the instrument's skin has it, at `lvl`. */
    void paintAt (juce::Graphics& g, int lvl) const;
    void showLevel (int newLevel);

    int level = 0;
    float scale = 1.0f;
    juce::Image meter;
    // The whole meter out and the whole meter lit, at its size: a level shows the rows above
    // its top from the one and the rest from the other.
    juce::Image outFace, litFace;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Vu_Meter)
};
