#pragma once

/** The numbers that the skin generator and the painters of the scroller, the key-range
    strip and the side panel share. Header-only, with no framework types, so that the
    generator (which does not link the kit) can include it. */
namespace ScrollKeysSkin
{
// The scroll bar's arrow caps and thumbs (the thumb's length runs along the bar).
constexpr int capSize = 16;
constexpr int thumbLength = 42, thumbThickness = 16;
/** The track that the vertical bar draws between its caps is this wide, then stretched. */
constexpr int trackThickness = 16;

// The key-range strip's two keyboard pictures.
constexpr int wideKeysWidth = 505, wideKeysHeight = 34;
constexpr int narrowKeysWidth = 341, narrowKeysHeight = 14;
constexpr int wideOctaveWidth = 49, narrowOctaveWidth = 35;
constexpr int wideKeyOffsets[12] = { 0, 5, 8, 12, 15, 19, 22, 29, 33, 36, 41, 43 };
constexpr int narrowKeyOffsets[12] = { 0, 4, 5, 9, 10, 15, 19, 20, 24, 25, 29, 30 };
/** 128 is the edge after the last key. */
constexpr int highestKeyEdge = 128;

constexpr bool isBlackKey (int semitone)
{
    return semitone == 1 || semitone == 3 || semitone == 6 || semitone == 8 || semitone == 10;
}

/** The left edge of `key` on the picture of width `keyboardWidth` (505, else the 341
    picture); keys outside 0-128 are taken as the nearest of them. */
constexpr int keyX (int keyboardWidth, int key)
{
    const int k = key < 0 ? 0 : (key > highestKeyEdge ? highestKeyEdge : key);
    return keyboardWidth == wideKeysWidth ? (k / 12) * wideOctaveWidth + wideKeyOffsets[k % 12]
                                          : (k / 12) * narrowOctaveWidth + narrowKeyOffsets[k % 12];
}

// The main window's side panel.
constexpr int sidePanelWidth = 22, sidePanelHeight = 768;
} // namespace ScrollKeysSkin
