#pragma once

/** The sizes of the hub's own images, shared by the skin generator and the hub's painter.
    Header-only, with no framework types, so that the generator can include it. */
namespace ShellSkin
{
constexpr int logoWidth = 564, logoHeight = 62;
/** The logo as the hub draws it, at (width - 261, 23). */
constexpr int logoShownWidth = 225, logoShownHeight = 24;

constexpr int footerWidth = 10, footerHeight = 68;
/** The band of the footer image that the hub stretches along its bottom edge. */
struct Band
{
    int x, y, width, height;
};
constexpr Band footerBand { 0, 48, 10, 20 };

/** The caption buttons' sprite: the three glyphs side by side in the top strip, their
    hover look from hoverY down. Zones: minimise x < fullScreenX, full screen up to and
    including quitX, quit beyond. */
constexpr int captionWidth = 54, captionHeight = 30, captionStripHeight = 15, captionHoverY = 16;
constexpr int fullScreenX = 20, quitX = 37;
constexpr Band captionStrip { 0, 0, captionWidth, captionStripHeight };
constexpr Band minimiseHover { 0, captionHoverY, 20, 16 };
constexpr Band fullScreenHover { fullScreenX, captionHoverY, 15, 16 };
constexpr Band quitHover { quitX, captionHoverY, 17, 16 };
/** The close-only form shows the quit glyph alone. */
constexpr Band closeOnly { 36, 0, 17, 15 };

/** The About panel's picture; the version label and the link sit calm at its top left. */
constexpr int aboutWidth = 1024, aboutHeight = 768;
} // namespace ShellSkin
