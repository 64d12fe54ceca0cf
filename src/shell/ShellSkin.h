#pragma once

#include "kit/CaptionSkin.h"

/** The sizes of the hub's own images, shared by the skin generator and the hub's painter.
    Header-only, with no framework types, so that the generator can include it. */
namespace ShellSkin
{
constexpr int logoWidth = 564, logoHeight = 62;
/** The logo as the hub draws it, at (width - 261, 23). */
constexpr int logoShownWidth = 225, logoShownHeight = 24;

constexpr int footerWidth = 10, footerHeight = 68;
/** The band of the footer image that the hub stretches along its bottom edge. */
constexpr Band footerBand { 0, 48, 10, 20 };

// The keyboard drawer's pictures.
constexpr int whiteKeyWidth = 60, whiteKeyHeight = 390;
constexpr int blackKeyWidth = 39, blackKeyHeight = 237;
/** The octave strip's miniature of the whole note range. */
constexpr int octaveStripWidth = 269, octaveStripHeight = 18;
/** The drawer's header band, drawn stretched to 600 x 51 and unscaled beside itself. */
constexpr int drawerBandWidth = 400, drawerBandHeight = 30;
constexpr int drawerBandStretchedWidth = 600, drawerBandStretchedHeight = 51;
/** The drawer's side panel, drawn squeezed to 40 pixels high. */
constexpr int sidePanelWidth = 1440, sidePanelHeight = 78, sidePanelShownHeight = 40;

/** The octave strip's x, in unscaled units of 25 per octave, of a note's left edge. */
constexpr int octaveStripOffsets[12] { 0, 4, 6, 9, 10, 11, 14, 16, 20, 22, 23, 26 };
constexpr int noteToStripPosition (int note)
{
    return 25 * (note / 12) + octaveStripOffsets[((note % 12) + 12) % 12];
}

/** The mixer's program slots: a strip's category slot and a channel button. */
constexpr int nameSlotWidth = 58, categorySlotHeight = 18, channelSlotHeight = 44;

/** The About panel's picture; the version label and the link sit calm at its top left. */
constexpr int aboutWidth = 1024, aboutHeight = 768;
} // namespace ShellSkin
