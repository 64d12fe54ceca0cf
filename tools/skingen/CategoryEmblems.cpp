/*
 * Turns program categories into line emblems and paints them on a glass panel. A category pair, or
 * a sheet cell searched back to the pair that lands on it, selects an emblem; that emblem becomes
 * one path of centre lines in a 100 x 44 box, collected through small sketch helpers. Drawing
 * happens in two steps on the same image: the glass goes down first, then the path is fitted,
 * stroked and blurred into a glow that is blended over the pixels already there, with the sharp
 * lines last. Nothing is kept between calls.
 */
#include "CategoryEmblems.h"

#include "Palette.h"
#include "SkinLook.h"
#include "kit/categoryIconCell.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace
{
using P = juce::Point<float>;

/** Lines in the 100 x 44 design box. */
struct Sketch
{
    // Each helper appends to this one path, so the order of calls only matters while a contour is
    // being built by hand: finish it before calling a helper that starts a subpath of its own.
    juce::Path path;

    // A separate subpath for each line, so that consecutive lines are not joined to each other.
    void line (float x1, float y1, float x2, float y2)
    {
        path.startNewSubPath (x1, y1);
        path.lineTo (x2, y2);
    }
    // With `closed` left false the last point stays unconnected, which suits zigzags and edges
    // that end at another shape.
    void poly (std::initializer_list<P> points, bool closed = false)
    {
        bool first = true;
        for (auto p : points)
        {
            if (first)
                path.startNewSubPath (p);
            else
                path.lineTo (p);
            first = false;
        }
        if (closed)
            path.closeSubPath();
    }
    void rect (float x, float y, float w, float h, float corner = 0.0f)
    {
        if (corner > 0.0f)
            path.addRoundedRectangle (x, y, w, h, corner);
        else
            path.addRectangle (x, y, w, h);
    }
    void circle (float cx, float cy, float r) { path.addEllipse (cx - r, cy - r, r * 2.0f, r * 2.0f); }
    // The angle turns the ellipse about its own centre, clockwise when positive because y runs
    // down; -20 therefore lifts the right end.
    void ellipse (float x, float y, float w, float h, float degrees = 0.0f)
    {
        // Built apart from the sketch, because the rotation applies to a whole path and would
        // otherwise turn everything drawn so far.
        juce::Path e;
        e.addEllipse (x, y, w, h);
        if (degrees != 0.0f)
            e.applyTransform (juce::AffineTransform::rotation (juce::degreesToRadians (degrees), x + w / 2.0f, y + h / 2.0f));
        path.addPath (e);
    }
    /** The dividing lines of `count` keys across a keyboard strip. */
    void keys (float x, float y, float w, float h, int count)
    {
        // Starts at 1 and stops before `count`, since the outer edges belong to the case the
        // caller draws. For x = 24, w = 52 and 8 keys that gives seven lines, from 30.5 to 69.5.
        for (int i = 1; i < count; ++i)
        {
            const float kx = x + w * (float) i / (float) count;
            line (kx, y, kx, y + h);
        }
    }
    // A four-pointed star: eight corners 45 degrees apart, the even ones at the outer radius and
    // the odd ones at the inner.
    void star (float cx, float cy, float outer, float inner)
    {
        for (int i = 0; i < 8; ++i)
        {
            const float a = juce::MathConstants<float>::pi * (float) i / 4.0f;
            const float r = i % 2 == 0 ? outer : inner;
            // Sine for x and minus cosine for y put corner 0 straight above the centre and go
            // round clockwise. With centre (42, 22) and radii 19 and 4.5, the first two corners
            // are (42, 3) and about (45.2, 18.8).
            const P p (cx + std::sin (a) * r, cy - std::cos (a) * r);
            if (i == 0)
                path.startNewSubPath (p);
            else
                path.lineTo (p);
        }
        path.closeSubPath();
    }
};

/** A grand piano seen from above, keyboard on the left, scaled and moved. */
void grandFromAbove (Sketch& s, float scale, float dx, float dy, bool withDetail)
{
    // A sketch of its own, so that the scaling at the end leaves alone what `s` already holds.
    Sketch g;
    g.path.startNewSubPath (16.0f, 6.0f);
    g.path.lineTo (60.0f, 6.0f);
    g.path.cubicTo (78.0f, 6.0f, 92.0f, 12.0f, 92.0f, 20.0f);
    g.path.cubicTo (92.0f, 27.0f, 84.0f, 30.0f, 70.0f, 31.0f);
    g.path.cubicTo (58.0f, 32.0f, 52.0f, 38.0f, 40.0f, 38.0f);
    g.path.lineTo (16.0f, 38.0f);
    g.path.closeSubPath();
    g.rect (8.0f, 7.0f, 8.0f, 30.0f);
    if (withDetail)
    {
        // Key lines at 11, 15 and so on to 35; the limit of 36 keeps the last one off the
        // keyboard's lower edge at 37.
        for (float y = 11.0f; y < 36.0f; y += 4.0f)
            g.line (8.0f, y, 16.0f, y);
        g.line (20.0f, 12.0f, 74.0f, 13.0f);
        g.line (20.0f, 21.0f, 86.0f, 21.0f);
        g.line (20.0f, 30.0f, 58.0f, 32.0f);
    }
    // Scaled first and moved second, so dx and dy are in units of the design box, not of the
    // shrunken piano. At scale 0.5 with dx = 48, the right end at 92 lands on 46 + 48 = 94.
    g.path.applyTransform (juce::AffineTransform::scale (scale).translated (dx, dy));
    s.path.addPath (g.path);
}

/** A sampled wave of `amplitude` around y0 across x0..x1. */
void wave (Sketch& s, float x0, float x1, float y0, float amplitude, float period, float phase)
{
    // The small margin keeps a last sample that should fall on x1 from being lost to rounding. If
    // the span is not a multiple of 1.5 the wave stops short: from 6 to 94 the last sample is at
    // 93.
    for (float x = x0; x <= x1 + 0.01f; x += 1.5f)
    {
        const float y = y0 + amplitude * std::sin ((x - x0) / period * juce::MathConstants<float>::twoPi + phase);
        // An exact comparison works here because the loop starts with x set to x0 itself; it is
        // true for the first sample only.
        if (x == x0)
            s.path.startNewSubPath (x, y);
        else
            s.path.lineTo (x, y);
    }
}

// The glass is the kit's accent track sunk towards black; the lines glow in its accents.
juce::Colour glassTop() { return Palette::accentTrack.interpolatedWith (Palette::recess, 0.35f); }
// Three quarters of the way to the recess colour, where the top goes only about a third of the
// way, so the panel gets darker downwards.
juce::Colour glassBottom() { return Palette::recess.interpolatedWith (Palette::accentTrack, 0.25f); }
juce::Colour lineGlow() { return Palette::accentBright; }
// A quarter of the way to white, to set the line apart from the glow around it.
juce::Colour lineCore() { return Palette::accentPale.interpolatedWith (Palette::white, 0.25f); }

/** A separable box blur of a w x h field, `passes` times (three approach a Gaussian). */
void boxBlur (std::vector<float>& field, int w, int h, int radius, int passes)
{
    // The horizontal sweep writes here and the vertical sweep reads from here, so neither sweep
    // reads values it has already blurred.
    std::vector<float> scratch (field.size());
    // The divisor is the full window even at the borders, where samples outside the field count as
    // zero. Radius 3 means 7 samples and a factor of 1/7. Values near a border therefore fade, and
    // the caller has to leave an empty margin if that must not show.
    const float norm = 1.0f / (float) (2 * radius + 1);
    for (int pass = 0; pass < passes; ++pass)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                float sum = 0.0f;
                for (int k = -radius; k <= radius; ++k)
                    if (x + k >= 0 && x + k < w)
                        sum += field[(size_t) (y * w + x + k)];
                scratch[(size_t) (y * w + x)] = sum * norm;
            }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                float sum = 0.0f;
                for (int k = -radius; k <= radius; ++k)
                    if (y + k >= 0 && y + k < h)
                        sum += scratch[(size_t) ((y + k) * w + x)];
                field[(size_t) (y * w + x)] = sum * norm;
            }
    }
}
} // namespace

namespace CategoryEmblems
{
// A sub number without an entry falls through to the last emblem of its line, so pairs (4, 0) and
// (4, 1) both give the drawbar organ. Categories 0 and 10 ignore the sub number, and a category
// outside 0 to 10 gives the neutral emblem.
Emblem emblemOfPair (int category, int sub)
{
    switch (category)
    {
        case 0:  return Emblem::empty;
        case 1:  return sub == 2 ? Emblem::grandPianoTop : sub == 3 ? Emblem::triplePiano : sub == 4 ? Emblem::uprightPiano : Emblem::grandPiano;
        // Here sub 1 has an emblem of its own, whereas in category 1 it shares the fallback.
        case 2:  return sub == 1 ? Emblem::suitcasePiano : sub == 2 ? Emblem::stagePiano : sub == 3 ? Emblem::compactPiano : Emblem::electricPiano;
        case 3:  return sub == 2 ? Emblem::harpsichord : Emblem::clavinet;
        case 4:  return sub == 2 ? Emblem::comboOrgan : sub == 3 ? Emblem::twinComboOrgan : sub == 4 ? Emblem::pipeOrgan : Emblem::drawbarOrgan;
        case 5:  return sub == 2 ? Emblem::pad : Emblem::strings;
        case 6:  return sub == 2 ? Emblem::wind : Emblem::brass;
        case 7:  return sub == 2 ? Emblem::sawSynth : sub == 3 ? Emblem::envelopeSynth : Emblem::synth;
        case 8:  return sub == 1 ? Emblem::acousticGuitar : sub == 2 ? Emblem::electricGuitar : Emblem::guitar;
        case 9:  return sub == 2 ? Emblem::percussion : Emblem::drums;
        case 10: return Emblem::misc;
        default: return Emblem::neutral;
    }
}

// Works backwards from the cell by trying the pairs in turn through categoryIconCell, so the
// sheets follow that mapping without a second table to maintain.
Emblem emblemOfCell (int column, int row)
{
    // Answered before the search, so a pair that maps to this cell cannot take it over.
    if (column == 0 && row == 1)
        return Emblem::multiAndFx;
    // Categories with columns of their own come first, so that their cells show them
    // even where a category without one falls on the same cell.
    for (int category = 0; category <= 20; ++category)
        for (int sub = 0; sub <= 4; ++sub)
        {
            // The loop order is the priority: the lowest category wins, then its lowest sub.
            // Categories 11 to 20 are searched too, but emblemOfPair gives them the neutral
            // emblem, so a cell they reach first shows that.
            const int cell = categoryIconCell (category, sub);
            if (categoryCellColumn (cell) == column && categoryCellRow (cell) == row)
                return emblemOfPair (category, sub);
        }
    return Emblem::neutral;
}

// These are centre lines to be stroked, not areas to be filled, and overlapping shapes do not hide
// each other. Coordinates should stay within 0 to 100 and 0 to 44 with y running down, since
// drawEmblem fits exactly that box. A new enumerator needs a case here: without one the path is
// empty and drawEmblem draws nothing.
juce::Path emblemPath (Emblem emblem)
{
    Sketch s;
    switch (emblem)
    {
        case Emblem::empty:
            // Eight dashes of 6 units at a pitch of 10.5, so the row runs from 10 to 89.5.
            for (int i = 0; i < 8; ++i)
                s.line (10.0f + 10.5f * (float) i, 22.0f, 16.0f + 10.5f * (float) i, 22.0f);
            break;

        case Emblem::multiAndFx:
            s.poly ({ { 50, 4 }, { 86, 13 }, { 50, 22 }, { 14, 13 } }, true);
            // Only the lower edges of the second and third layers, each 8 units further down, so
            // they appear to lie beneath the closed diamond.
            s.poly ({ { 14, 21 }, { 50, 30 }, { 86, 21 } });
            s.poly ({ { 14, 29 }, { 50, 38 }, { 86, 29 } });
            break;

        case Emblem::neutral:
            s.ellipse (34.0f, 25.0f, 14.0f, 9.0f, -20.0f);
            s.line (47.5f, 28.0f, 47.5f, 5.0f);
            // The flag starts where the stem ends, at its top.
            s.path.startNewSubPath (47.5f, 5.0f);
            s.path.cubicTo (49.0f, 13.0f, 62.0f, 13.0f, 58.0f, 25.0f);
            break;

        case Emblem::grandPiano:
            s.rect (16, 20, 68, 8, 1.5f);
            // The raised lid stays open at the bottom, since the top edge of the case runs one
            // unit below it.
            s.poly ({ { 18, 19 }, { 78, 3 }, { 84, 19 } });
            s.line (62, 19, 66, 8);
            s.rect (8, 20, 8, 4);
            s.line (22, 28, 22, 40);
            s.line (80, 28, 80, 40);
            s.line (19, 40, 25, 40);
            s.line (77, 40, 83, 40);
            s.line (50, 28, 50, 36);
            s.line (46, 37, 54, 37);
            break;

        case Emblem::grandPianoTop:
            grandFromAbove (s, 1.0f, 0.0f, 0.0f, true);
            break;

        case Emblem::triplePiano:
            // Three half-size pianos, each 23 units right of and 11 below the one before, filling
            // 6 to 94 across and 3 to 41 down. The inner lines are left out because they would
            // crowd at this size.
            grandFromAbove (s, 0.5f, 2.0f, 0.0f, false);
            grandFromAbove (s, 0.5f, 25.0f, 11.0f, false);
            grandFromAbove (s, 0.5f, 48.0f, 22.0f, false);
            break;

        case Emblem::uprightPiano:
            s.rect (28, 4, 44, 30, 2.0f);
            s.rect (40, 10, 20, 7, 1.0f);
            s.rect (24, 22, 52, 5, 1.0f);
            // The same rectangle as the keyboard outline above; the two calls must change together
            // or the keys leave their frame.
            s.keys (24, 22, 52, 5, 8);
            s.line (30, 34, 30, 40);
            s.line (70, 34, 70, 40);
            s.line (26, 40, 34, 40);
            s.line (66, 40, 74, 40);
            break;

        case Emblem::electricPiano:
            s.rect (10, 26, 80, 12, 1.5f);
            s.keys (10, 26, 80, 12, 12);
            s.line (12, 23, 88, 23);
            for (int i = 0; i < 11; ++i)
            {
                // Eleven rods that shorten to the right: x goes from 16 to 84 while the length
                // falls from 17 to 5.
                const float x = 16.0f + 6.8f * (float) i, length = 17.0f - 1.2f * (float) i;
                s.line (x, 23.0f, x, 23.0f - length);
                // The centre sits one radius above the rod's end, so the knob just touches it. The
                // highest one reaches 23 - 17 - 2.4 = 3.6, still inside the box.
                s.circle (x, 23.0f - length - 1.2f, 1.2f);
            }
            break;

        case Emblem::suitcasePiano:
            s.rect (12, 4, 76, 12, 2.0f);
            // The keys take only the lower half of the case; the line at y = 10 marks them off
            // from the panel above.
            s.keys (12, 10, 76, 6, 12);
            s.line (12, 10, 88, 10);
            s.rect (16, 18, 68, 18, 2.0f);
            s.circle (36, 27, 6);
            s.circle (64, 27, 6);
            s.circle (36, 27, 1.5f);
            s.circle (64, 27, 1.5f);
            s.line (22, 36, 20, 42);
            s.line (78, 36, 80, 42);
            break;

        case Emblem::stagePiano:
            s.path.startNewSubPath (10.0f, 24.0f);
            s.path.lineTo (10.0f, 17.0f);
            s.path.quadraticTo (10.0f, 11.0f, 17.0f, 11.0f);
            s.path.lineTo (83.0f, 11.0f);
            s.path.quadraticTo (90.0f, 11.0f, 90.0f, 17.0f);
            s.path.lineTo (90.0f, 24.0f);
            s.path.closeSubPath();
            s.line (10, 19, 90, 19);
            s.keys (10, 19, 80, 5, 12);
            s.line (16, 24, 13, 42);
            s.line (24, 24, 27, 42);
            s.line (76, 24, 73, 42);
            s.line (84, 24, 87, 42);
            s.rect (45, 39, 10, 3, 1.0f);
            break;

        case Emblem::compactPiano:
            s.path.startNewSubPath (14.0f, 27.0f);
            s.path.lineTo (14.0f, 19.0f);
            // The control points at y = 7 only pull the curve; the top of the lid comes to y = 10,
            // halfway across.
            s.path.cubicTo (16.0f, 7.0f, 84.0f, 7.0f, 86.0f, 19.0f);
            s.path.lineTo (86.0f, 27.0f);
            s.path.closeSubPath();
            s.line (14, 22, 86, 22);
            s.keys (14, 22, 72, 5, 10);
            // Each pair of legs meets in a point at the floor, at x = 30 and x = 70.
            s.line (22, 27, 30, 42);
            s.line (38, 27, 30, 42);
            s.line (62, 27, 70, 42);
            s.line (78, 27, 70, 42);
            break;

        case Emblem::clavinet:
            s.rect (12, 10, 76, 16, 2.0f);
            s.line (16, 13.5f, 84, 13.5f);
            s.line (16, 16.5f, 84, 16.5f);
            s.line (12, 20, 88, 20);
            s.keys (12, 20, 76, 6, 12);
            s.rect (62, 5, 16, 3, 1.0f);
            s.line (18, 26, 18, 41);
            s.line (82, 26, 82, 41);
            s.line (18, 34, 82, 34);
            break;

        case Emblem::harpsichord:
            s.path.startNewSubPath (18.0f, 6.0f);
            s.path.lineTo (90.0f, 6.0f);
            s.path.lineTo (95.0f, 10.0f);
            s.path.cubicTo (80.0f, 16.0f, 58.0f, 36.0f, 44.0f, 38.0f);
            s.path.lineTo (18.0f, 38.0f);
            s.path.closeSubPath();
            s.rect (6, 8, 6, 28);
            s.rect (12, 8, 6, 28);
            // The strings get shorter downwards, to follow the curved side.
            s.line (22, 11, 86, 11);
            s.line (22, 19, 70, 19);
            s.line (22, 27, 56, 27);
            break;

        case Emblem::drawbarOrgan:
        {
            // One entry for each of the nine bars below; the loop bound must match. The longest,
            // 18, ends at y = 20 and so stays clear of the upper keyboard at 27.
            const float lengths[] = { 16, 13, 18, 8, 12, 6, 10, 4, 9 };
            for (int i = 0; i < 9; ++i)
                s.rect (21.0f + 7.0f * (float) i, 2.0f, 4.0f, lengths[i], 2.0f);
            s.rect (10, 27, 80, 6, 1.0f);
            s.keys (10, 27, 80, 6, 12);
            s.rect (10, 35, 80, 6, 1.0f);
            s.keys (10, 35, 80, 6, 12);
            break;
        }

        case Emblem::comboOrgan:
            s.rect (8, 8, 84, 16, 2.0f);
            for (int i = 0; i < 9; ++i)
                s.rect (13.0f + 5.0f * (float) i, 10.5f, 3.0f, 4.0f, 0.8f);
            s.line (8, 17, 92, 17);
            s.keys (8, 17, 84, 7, 14);
            s.line (50, 24, 36, 41);
            s.line (50, 24, 64, 41);
            s.line (30, 41, 70, 41);
            break;

        case Emblem::twinComboOrgan:
            s.rect (8, 5, 84, 8, 1.5f);
            s.keys (8, 5, 84, 8, 14);
            s.rect (8, 15, 84, 8, 1.5f);
            s.keys (8, 15, 84, 8, 14);
            s.line (26, 24, 74, 42);
            s.line (74, 24, 26, 42);
            break;

        case Emblem::pipeOrgan:
        {
            const float heights[] = { 14, 20, 26, 32, 36, 32, 26, 20, 14 };
            for (int i = 0; i < 9; ++i)
            {
                const float x = 12.0f + 8.8f * (float) i;
                // The pipes stand on the line at y = 40 and grow upwards, so the height is
                // subtracted to find the top; the tallest starts at y = 4.
                s.rect (x, 40.0f - heights[i], 5.0f, heights[i], 1.0f);
                // The mouth sits at the same height on each pipe and fits even the shortest, whose
                // top is at y = 26.
                s.poly ({ { x + 0.8f, 35.0f }, { x + 2.5f, 32.5f }, { x + 4.2f, 35.0f } });
            }
            s.line (8, 40, 92, 40);
            break;
        }

        case Emblem::synth:
            s.rect (10, 4, 80, 19, 2.0f);
            for (int i = 0; i < 5; ++i)
            {
                const float cx = 20.0f + 11.0f * (float) i;
                s.circle (cx, 13.5f, 3.4f);
                // The pointer is about 3.36 long, just within the knob's radius of 3.4.
                s.line (cx, 13.5f, cx + 2.0f, 10.8f);
            }
            s.line (80, 8, 80, 19);
            s.rect (77.5f, 11.0f, 5.0f, 3.0f, 1.0f);
            s.rect (10, 26, 80, 14, 1.5f);
            s.keys (10, 26, 80, 14, 14);
            break;

        case Emblem::sawSynth:
            // Four teeth, 21 units wide each: a slanted rise, then a vertical drop where two
            // points share the same x.
            s.poly ({ { 8, 34 }, { 29, 8 }, { 29, 34 }, { 50, 8 }, { 50, 34 }, { 71, 8 }, { 71, 34 }, { 92, 8 }, { 92, 34 } });
            s.line (6, 40, 94, 40);
            break;

        case Emblem::envelopeSynth:
            s.poly ({ { 6, 38 }, { 22, 5 }, { 38, 20 }, { 70, 20 }, { 92, 38 } });
            s.line (4, 40, 96, 40);
            s.circle (22, 5, 1.8f);
            s.circle (38, 20, 1.8f);
            s.circle (70, 20, 1.8f);
            break;

        case Emblem::pad:
            // Three waves, 11 units apart, with amplitudes 5, 3.8 and 2.6. The phase shift keeps
            // their crests from lining up, and a period of 44 gives about two cycles.
            for (int k = 0; k < 3; ++k)
                wave (s, 6.0f, 94.0f, 11.0f + 11.0f * (float) k, 5.0f - 1.2f * (float) k, 44.0f, 0.9f * (float) k);
            break;

        case Emblem::strings:
            s.path.startNewSubPath (14.0f, 24.0f);
            s.path.cubicTo (14.0f, 12.0f, 28.0f, 11.0f, 33.0f, 16.0f);
            s.path.cubicTo (36.0f, 19.0f, 41.0f, 19.0f, 44.0f, 16.0f);
            s.path.cubicTo (49.0f, 10.0f, 64.0f, 12.0f, 64.0f, 24.0f);
            s.path.cubicTo (64.0f, 36.0f, 49.0f, 38.0f, 44.0f, 32.0f);
            s.path.cubicTo (41.0f, 29.0f, 36.0f, 29.0f, 33.0f, 32.0f);
            s.path.cubicTo (28.0f, 37.0f, 14.0f, 36.0f, 14.0f, 24.0f);
            s.path.closeSubPath();
            s.line (64, 22, 84, 22);
            s.line (64, 26, 84, 26);
            s.circle (87.5f, 24.0f, 3.2f);
            s.line (36, 20, 37.5f, 28);
            s.line (42.5f, 20, 41, 28);
            s.line (18, 24, 84, 24);
            s.line (8, 5, 92, 10);
            s.line (14, 7.5f, 90, 12);
            s.rect (9, 4, 5, 5, 1.0f);
            break;

        case Emblem::brass:
            s.rect (4, 18, 5, 4, 1.0f);
            s.line (9, 20, 62, 20);
            s.rect (22, 20, 34, 12, 5.0f);
            for (float x : { 32.0f, 39.0f, 46.0f })
            {
                // Centred on x, with its foot on the tube at y = 20.
                s.rect (x - 1.5f, 9.0f, 3.0f, 11.0f, 1.0f);
                s.line (x - 3.0f, 9.0f, x + 3.0f, 9.0f);
            }
            s.path.startNewSubPath (60.0f, 17.0f);
            s.path.cubicTo (72.0f, 17.0f, 82.0f, 12.0f, 92.0f, 4.0f);
            s.path.lineTo (92.0f, 36.0f);
            s.path.cubicTo (82.0f, 28.0f, 72.0f, 23.0f, 60.0f, 23.0f);
            s.path.closeSubPath();
            break;

        case Emblem::wind:
            s.rect (4, 19, 92, 6, 3.0f);
            s.ellipse (11.5f, 20.5f, 5.0f, 3.0f);
            s.line (30, 15, 82, 15);
            // Two groups of three keys: 8 units apart within a group, 10 between the groups.
            for (float x : { 34.0f, 42.0f, 50.0f, 60.0f, 68.0f, 76.0f })
            {
                s.circle (x, 22.0f, 2.0f);
                s.line (x, 15.0f, x, 19.0f);
            }
            break;

        case Emblem::guitar: // a bass: small solid body, long neck, tuners in a row
            s.path.startNewSubPath (8.0f, 30.0f);
            s.path.cubicTo (2.0f, 24.0f, 6.0f, 12.0f, 14.0f, 13.0f);
            s.path.cubicTo (20.0f, 14.0f, 22.0f, 17.0f, 28.0f, 15.0f);
            s.path.cubicTo (32.0f, 13.0f, 33.0f, 8.0f, 38.0f, 9.0f);
            s.path.cubicTo (41.0f, 11.0f, 37.0f, 16.0f, 40.0f, 19.0f);
            s.path.lineTo (40.0f, 25.0f);
            s.path.cubicTo (43.0f, 30.0f, 38.0f, 36.0f, 32.0f, 34.0f);
            s.path.cubicTo (24.0f, 32.0f, 16.0f, 36.0f, 8.0f, 30.0f);
            s.path.closeSubPath();
            s.line (40, 20.5f, 84, 20.5f);
            s.line (40, 23.5f, 84, 23.5f);
            s.poly ({ { 84, 19 }, { 97, 17 }, { 97, 22 }, { 84, 25 } }, true);
            for (float x : { 87.0f, 90.5f, 94.0f })
                s.circle (x, 14.5f, 1.4f);
            s.rect (16, 17.5f, 4, 5, 1.0f);
            s.rect (21, 21.5f, 4, 5, 1.0f);
            s.line (12, 22, 92, 22);
            break;

        case Emblem::acousticGuitar:
            s.path.startNewSubPath (6.0f, 22.0f);
            s.path.cubicTo (6.0f, 7.0f, 22.0f, 6.0f, 27.0f, 14.0f);
            s.path.cubicTo (30.0f, 18.0f, 34.0f, 18.0f, 37.0f, 15.0f);
            s.path.cubicTo (42.0f, 9.0f, 56.0f, 11.0f, 56.0f, 22.0f);
            s.path.cubicTo (56.0f, 33.0f, 42.0f, 35.0f, 37.0f, 29.0f);
            s.path.cubicTo (34.0f, 26.0f, 30.0f, 26.0f, 27.0f, 30.0f);
            s.path.cubicTo (22.0f, 38.0f, 6.0f, 37.0f, 6.0f, 22.0f);
            s.path.closeSubPath();
            s.circle (40, 22, 5);
            s.rect (13, 19, 4, 6, 1.0f);
            s.line (56, 20, 84, 20);
            s.line (56, 24, 84, 24);
            s.poly ({ { 84, 19 }, { 95, 16 }, { 95, 28 }, { 84, 25 } }, true);
            s.line (15, 21, 88, 21);
            s.line (15, 23, 88, 23);
            break;

        case Emblem::electricGuitar:
            s.path.startNewSubPath (12.0f, 31.0f);
            s.path.cubicTo (3.0f, 26.0f, 6.0f, 11.0f, 16.0f, 12.0f);
            s.path.cubicTo (22.0f, 12.0f, 25.0f, 16.0f, 31.0f, 14.0f);
            s.path.cubicTo (37.0f, 12.0f, 38.0f, 5.0f, 44.0f, 7.0f);
            s.path.cubicTo (47.0f, 9.0f, 43.0f, 15.0f, 47.0f, 18.0f);
            s.path.lineTo (47.0f, 26.0f);
            s.path.cubicTo (51.0f, 31.0f, 46.0f, 39.0f, 38.0f, 36.0f);
            s.path.cubicTo (30.0f, 33.0f, 22.0f, 38.0f, 12.0f, 31.0f);
            s.path.closeSubPath();
            s.rect (20, 17.5f, 4, 9, 1.0f);
            s.rect (30, 17.5f, 4, 9, 1.0f);
            s.line (47, 20, 82, 20);
            s.line (47, 24, 82, 24);
            s.poly ({ { 82, 19 }, { 96, 13 }, { 94, 22 }, { 82, 25 } }, true);
            s.line (14, 21, 88, 21);
            s.line (14, 23, 88, 23);
            s.circle (15, 27.5f, 1.6f);
            s.circle (21, 31.5f, 1.6f);
            break;

        case Emblem::drums:
            s.ellipse (24, 12, 52, 10);
            s.line (24, 17, 24, 34);
            s.line (76, 17, 76, 34);
            s.path.startNewSubPath (24.0f, 34.0f);
            // The control points at y = 41 take the bottom of the shell down to about 39. The
            // contour stays open, because the ellipse above already forms the rim.
            s.path.cubicTo (24.0f, 41.0f, 76.0f, 41.0f, 76.0f, 34.0f);
            s.poly ({ { 30, 21 }, { 36, 32 }, { 42, 21 }, { 48, 32 }, { 54, 21 }, { 60, 32 }, { 66, 21 }, { 72, 32 } });
            s.line (10, 2, 46, 15);
            s.line (90, 2, 56, 15);
            s.circle (46.5f, 15.2f, 1.4f);
            s.circle (55.5f, 15.2f, 1.4f);
            break;

        case Emblem::percussion:
            s.circle (28, 22, 15);
            s.circle (28, 22, 11.5f);
            for (int k = 0; k < 6; ++k)
            {
                const float a = juce::MathConstants<float>::twoPi * (float) k / 6.0f + 0.5f;
                // The radius 13.25 is midway between the rings at 11.5 and 15, which centres the
                // small discs in the frame. They are 60 degrees apart, turned by 0.5 radians so
                // that none lies level with the centre.
                s.circle (28.0f + 13.25f * std::cos (a), 22.0f + 13.25f * std::sin (a), 2.0f);
            }
            s.ellipse (57, 4, 12, 17, -12.0f);
            s.line (64, 20.5f, 67, 40);
            s.ellipse (75, 9, 12, 17, 12.0f);
            s.line (79, 25.5f, 76, 42);
            break;

        case Emblem::misc:
            s.star (42, 22, 19, 4.5f);
            s.star (74, 10, 8, 2.0f);
            s.star (78, 33, 6, 1.6f);
            break;
    }
    return s.path;
}

// Painted from back to front, each layer partly transparent over the last, so changing the order
// changes the look. `textRows` is in the coordinates of `g`, not relative to `area`.
void drawGlass (juce::Graphics& g, juce::Rectangle<float> area, const GlassLook& look, juce::Point<float> glowCentre)
{
    juce::Path shape;
    shape.addRoundedRectangle (area, look.corner);
    g.setGradientFill (juce::ColourGradient (glassTop(), 0.0f, area.getY(), glassBottom(), 0.0f, area.getBottom(), false));
    g.fillPath (shape);
    {
        // The fills below are plain rectangles, and the clip holds them inside the rounded
        // corners. It ends with this block, so the frame at the end is drawn without it.
        juce::Graphics::ScopedSaveState save (g);
        g.reduceClipRegion (shape);
        // The backlight behind the glass, strongest around the emblem.
        g.setGradientFill (juce::ColourGradient (lineGlow().withAlpha (0.16f), glowCentre, lineGlow().withAlpha (0.0f),
                                                 glowCentre.translated (area.getWidth() * 0.45f, 0.0f), true));
        g.fillRect (area);
        // Fine scan lines, as on a real panel.
        g.setColour (Palette::black.withAlpha (0.16f));
        // Starting from a whole number keeps each line on one pixel row instead of smearing it
        // over two. An area that begins at 0.5 gets lines at 1, 3, 5 and so on.
        for (float y = std::floor (area.getY()) + 1.0f; y < area.getBottom(); y += 2.0f)
            g.fillRect (area.getX(), y, area.getWidth(), 1.0f);
        // A reflection across the upper left.
        juce::Path sheen;
        sheen.startNewSubPath (area.getX(), area.getY());
        sheen.lineTo (area.getX() + area.getWidth() * 0.62f, area.getY());
        sheen.quadraticTo (area.getX() + area.getWidth() * 0.35f, area.getY() + area.getHeight() * 0.3f,
                           area.getX(), area.getY() + area.getHeight() * 0.55f);
        sheen.closeSubPath();
        g.setGradientFill (juce::ColourGradient (Palette::white.withAlpha (0.075f), area.getX(), area.getY(),
                                                 Palette::white.withAlpha (0.0f), area.getX() + area.getWidth() * 0.3f,
                                                 area.getY() + area.getHeight() * 0.5f, false));
        g.fillPath (sheen);
        // An empty range, as the list icons pass, means no band. The band comes after the
        // backlight and the reflection so that it dims them too, and text on it keeps its
        // contrast.
        if (! look.textRows.isEmpty())
        {
            g.setColour (Palette::black.withAlpha (0.35f));
            g.fillRect (area.getX(), look.textRows.getStart(), area.getWidth(), look.textRows.getLength());
        }
    }
    SkinLook::depthFrame (g, area, look.corner, 1.2f);
}

// The target must already hold its background, because the glow is mixed with the pixels it finds.
// A caller that painted that background should have ended its own Graphics first, since pixels are
// written directly here.
void drawEmblem (juce::Image& target, juce::Rectangle<float> box, Emblem emblem, float lineWidth, float glowRadius)
{
    auto design = emblemPath (emblem);
    if (design.isEmpty())
        return;
    // The smaller ratio keeps the proportions and lets the whole design fit. A box of 50 x 44 at
    // the origin gives min (0.5, 1) = 0.5, and centring puts the emblem at y = 11 to 33.
    const float s = juce::jmin (box.getWidth() / 100.0f, box.getHeight() / 44.0f);
    // Applied before stroking, so that `lineWidth` remains in pixels of the target whatever the
    // scale.
    design.applyTransform (juce::AffineTransform::scale (s).translated (box.getCentreX() - 50.0f * s, box.getCentreY() - 22.0f * s));
    juce::Path stroke;
    // The stroke becomes an outline that can be filled, used both for the glow's mask and for the
    // sharp lines.
    juce::PathStrokeType (lineWidth, juce::PathStrokeType::curved, juce::PathStrokeType::rounded).createStrokedPath (stroke, design);

    // The glow: the lines blurred, laid on in the backlight's colour.
    const int radius = juce::jmax (1, juce::roundToInt (glowRadius));
    // Three blur passes carry the light up to three radii outwards, so the margin leaves room for
    // it; radius 3 gives 11 pixels. Cutting to the target's bounds keeps the pixel writes below
    // inside the image.
    const auto area = stroke.getBounds().getSmallestIntegerContainer().expanded (radius * 3 + 2).getIntersection (target.getBounds());
    if (area.isEmpty())
        return;
    // Created cleared, so that pixels outside the stroke read as zero.
    juce::Image mask (juce::Image::SingleChannel, area.getWidth(), area.getHeight(), true, juce::SoftwareImageType());
    {
        juce::Graphics m (mask);
        m.setColour (juce::Colours::white);
        // Moves the area's corner to the mask's origin; the same offset is added back when the
        // glow is written.
        m.fillPath (stroke, juce::AffineTransform::translation ((float) -area.getX(), (float) -area.getY()));
    }
    const int w = area.getWidth(), h = area.getHeight();
    // Floating point, because repeated averaging in 8 bits would round the faint outer glow away.
    std::vector<float> field ((size_t) (w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            field[(size_t) (y * w + x)] = mask.getPixelAt (x, y).getFloatAlpha();
    boxBlur (field, w, h, radius, 3);
    {
        // This access to the pixels ends with the block, before a Graphics is opened on the same
        // image.
        juce::Image::BitmapData data (target, juce::Image::BitmapData::readWrite);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
            {
                // The blur thins out narrow lines, so it is amplified, capped at 1 and then
                // limited to 0.8 opacity. A value of 0.25 becomes 0.45 and then 0.36; from about
                // 0.56 upwards the result stays at 0.8.
                const float a = juce::jmin (1.0f, field[(size_t) (y * w + x)] * 1.8f) * 0.8f;
                if (a <= 0.0f)
                    continue;
                const int tx = area.getX() + x, ty = area.getY() + y;
                data.setPixelColour (tx, ty, data.getPixelColour (tx, ty).overlaidWith (lineGlow().withAlpha (a)));
            }
    }

    // Drawn after the glow, which would otherwise tint the lines.
    juce::Graphics g (target);
    g.setColour (lineCore());
    g.fillPath (stroke);
    // A hotter centre along each line.
    juce::Path centre;
    // Stroked from the same centre lines at 0.4 of the width, so it lies in the middle of each
    // line; a width of 2 gives 0.8 pixels.
    juce::PathStrokeType (lineWidth * 0.4f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded).createStrokedPath (centre, design);
    g.setColour (Palette::white.withAlpha (0.5f));
    g.fillPath (centre);
}
} // namespace CategoryEmblems
