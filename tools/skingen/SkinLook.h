#pragma once

#include "Palette.h"

#include <juce_graphics/juce_graphics.h>

/** The drawing pieces of the common look, shared by every group of images. Light comes
    from the top left; every random texture is seeded, so the output never changes. */
namespace SkinLook
{
/** A lightly brushed anodised texture of w x h: a vertical gradient from `top` to
    `bottom` with fine horizontal streaks of strength `grain` (0-1). When top and bottom
    are the same the texture tiles vertically without a seam. */
juce::Image brushedTexture (int w, int h, juce::Colour top, juce::Colour bottom, float grain, int seed);

/** The same, brushed vertically (streaks run top to bottom); tiles horizontally when
    `left` and `right` are the same. */
juce::Image brushedTextureVertical (int w, int h, juce::Colour left, juce::Colour right, float grain, int seed);

/** Fills `shape` with a brushed surface laid over its bounds. */
void fillBrushed (juce::Graphics& g, const juce::Path& shape, juce::Colour top, juce::Colour bottom, float grain, int seed);

/** A soft bevel along the inside of `shape`: light on the top-left edges, shade on the
    bottom-right ones, `width` pixels wide. */
void softBevel (juce::Graphics& g, const juce::Path& shape, float width, float lightAlpha, float shadeAlpha);

/** Shade cast inside `shape` by its upper-left rim, as in a recess. */
void innerShadow (juce::Graphics& g, const juce::Path& shape, int radius, juce::Point<int> offset, float alpha);

/** A soft shadow of `shape` below it (draw before the shape). */
void dropShadow (juce::Graphics& g, const juce::Path& shape, int radius, juce::Point<int> offset, float alpha);

/** A machined knob cap of radius r at (cx, cy): turned concentric grain, a conical
    sheen from the top-left light, a bevelled rim and an anti-aliased edge. */
void machinedCap (juce::Image& image, float cx, float cy, float r, int seed);

/** Horizontal grip ridges across `area`, `pitch` pixels apart. */
void gripRidges (juce::Graphics& g, juce::Rectangle<float> area, float pitch);

/** A frame with depth around `area`: a dark outer line, a lit top-left lip and a shaded
    bottom-right one, `thickness` wide. */
void depthFrame (juce::Graphics& g, juce::Rectangle<float> area, float corner, float thickness);

/** Copies the left-to-right mirror of `source` into `target` (same size). */
void mirrorHorizontally (const juce::Image& source, juce::Image& target);
} // namespace SkinLook
