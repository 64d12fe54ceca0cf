#pragma once

#include "kit/ValueControlSkin.h"

/** The numbers that the skin generator and the program editor's panels share: the layer
    rows' keyboard strip and name plate, and the drawbars. Header-only, with no
    framework types, so that the generator can include it. */
namespace ProgramPanelSkin
{
// The layer rows' keyboard strip, as large as the rows show it: 128 keys on a 28-pixel octave.
constexpr int layerKeysWidth = 301, layerKeysHeight = 14;
constexpr int layerOctaveWidth = 28;
constexpr int layerKeyOffsets[12] = { 0, 3, 4, 7, 8, 12, 15, 16, 19, 20, 23, 24 };

/** The left edge of `key` on the strip; key 128 is the edge after the last key. Keys
    outside 0-128 are taken as the nearest of them. */
constexpr int layerKeyX (int key)
{
    const int k = key < 0 ? 0 : (key > 128 ? 128 : key);
    return k / 12 * layerOctaveWidth + layerKeyOffsets[k % 12];
}

// The name plate behind a layer's name; the rows draw its top-left 160 x 38.
constexpr int namePlateWidth = 216, namePlateHeight = 48;

// The drawbars' pictures are the kit's type-77 pictures.
using ValueControlSkin::drawbarHeight;
using ValueControlSkin::drawbarWidth;
} // namespace ProgramPanelSkin
