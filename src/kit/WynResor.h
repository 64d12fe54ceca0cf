#pragma once

#include "KitPaintCache.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The skin images that many controls share, each decoded when a painter first asks for it
    (the first page shows none of the knobs and faders), with the painters of knobs and
    fader thumbs. Never shown. Message thread only. */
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

    const juce::Image& wideBand() const;         // 1440 x 78
    const juce::Image& fieldFace() const;        // 200 x 22
    const juce::Image& fieldEnd() const;         // 14 x 22
    const juce::Image& fieldPiece() const;       // 113 x 17
    const juce::Image& knobStrip() const;        // 2584 x 46, 55 frames at a 47-pixel pitch
    const juce::Image& knobStripCentre() const;  // the same layout, the centre-zero face
    const juce::Image& knobBase() const;         // 48 x 48
    const juce::Image& faderThumb() const;       // 36 x 13
    const juce::Image& tallPieceLeft() const;    // 25 x 152
    const juce::Image& tallPieceRight() const;
    const juce::Image& narrowPieceLeft() const;  // 16 x 100
    const juce::Image& narrowPieceRight() const;

private:
    /** An embedded image and, once asked for, its decoded picture. */
    struct Slot
    {
        const char* data;
        int size;
        juce::Image image;
    };
    const juce::Image& decoded (Slot& slot) const;

    mutable Slot wideBandSlot, fieldFaceSlot, fieldEndSlot, fieldPieceSlot, knobStripSlot, knobStripCentreSlot,
        knobBaseSlot, faderThumbSlot, tallPieceLeftSlot, tallPieceRightSlot, narrowPieceLeftSlot, narrowPieceRightSlot;

    /** Knob frames, bases and thumbs scaled once: a page's scale changes seldom, its knobs
        are drawn often. */
    mutable KitPaintCache scaled { 512 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WynResor)
};
