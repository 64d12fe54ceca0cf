#pragma once

#include <juce_graphics/juce_graphics.h>

/** The emblems of the program categories, drawn as glowing lines on dark glass: the same
    emblem large on a display face and small on a list icon. */
namespace CategoryEmblems
{
enum class Emblem
{
    empty,          // category 0: no emblem
    multiAndFx,     // the face of multis and FX chains
    neutral,        // a cell that stands for no category of its own
    grandPiano, grandPianoTop, triplePiano, uprightPiano,
    electricPiano, suitcasePiano, stagePiano, compactPiano,
    clavinet, harpsichord,
    drawbarOrgan, comboOrgan, twinComboOrgan, pipeOrgan,
    synth, sawSynth, envelopeSynth,
    pad, strings, brass, wind,
    guitar, acousticGuitar, electricGuitar,
    drums, percussion, misc
};

/** What a program's category pair stands for. */
Emblem emblemOfPair (int category, int subCategory);

/** What a cell of the sheets stands for: the first pair that categoryIconCell sends there
    (the categories with columns of their own first), the face of multis and FX chains at
    column 0, row 1, and the neutral emblem where no named pair arrives. */
Emblem emblemOfCell (int column, int row);

/** The emblem's lines in a 100 x 44 design box. */
juce::Path emblemPath (Emblem emblem);

struct GlassLook
{
    float corner;
    /** Rows that text is written over: kept darker than the rest. */
    juce::Range<float> textRows;
};

/** A backlit dark-glass panel over `area`, lit from behind around `glowCentre`. */
void drawGlass (juce::Graphics& g, juce::Rectangle<float> area, const GlassLook& look, juce::Point<float> glowCentre);

/** The emblem fitted into `box`, its lines `lineWidth` pixels wide with a soft glow of
    `glowRadius` pixels around them. */
void drawEmblem (juce::Image& target, juce::Rectangle<float> box, Emblem emblem, float lineWidth, float glowRadius);
} // namespace CategoryEmblems
