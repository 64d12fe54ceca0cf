#pragma once

#include "KitPaintCache.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The skin images that many controls share, decoded once when the link state is built,
    with the painters of knobs and fader thumbs. Never shown. Message thread only. */
class WynResor : public juce::Component
{
public:
    WynResor();

    /** Draws knob frame `frame` (0-54; callers keep it in range) over the knob base. */
    void drawKnob (juce::Graphics& g, int x, int y, int frame, bool secondStrip, float scale) const;
    /** Draws the fader thumb over its dark badge; y is scaled, x is not. */
    void drawBadge (juce::Graphics& g, int x, int y, bool pressed, float scale) const;

    /** Where drawKnob takes its pieces from and puts them. Scaled coordinates are
        truncated toward zero. */
    struct KnobPlacement
    {
        juce::Rectangle<int> baseSource, baseDestination, frameSource, frameDestination;
    };
    static KnobPlacement knobPlacement (int x, int y, int frame, float scale);

    struct BadgePlacement
    {
        juce::Rectangle<float> badge;
        float corner;
        juce::Rectangle<int> thumbDestination;
    };
    static BadgePlacement badgePlacement (int x, int y, bool pressed, float scale);

    static constexpr juce::uint32 badgeColour = 0xAA070707;

    juce::Image wideBand;        // 1440 x 78
    juce::Image fieldFace;       // 200 x 22
    juce::Image fieldEnd;        // 14 x 22
    juce::Image fieldPiece;      // 113 x 17
    juce::Image knobStrip;       // 2584 x 46, 55 frames at a 47-pixel pitch
    juce::Image knobStripCentre; // the same layout, the centre-zero face
    juce::Image knobBase;        // 48 x 48
    juce::Image faderThumb;      // 36 x 13
    juce::Image tallPieceLeft, tallPieceRight;     // 25 x 152
    juce::Image narrowPieceLeft, narrowPieceRight; // 16 x 100

private:
    /** Knob frames, bases and thumbs scaled once: a page's scale changes seldom, its knobs
        are drawn often. */
    mutable KitPaintCache scaled { 512 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WynResor)
};
