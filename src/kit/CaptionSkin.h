#pragma once

/** The sizes of the caption buttons' sprite, part of the hub's skin (ShellSkin.h). They
    live under the pages because the library manager's window shows the close button too.
    Header-only, with no framework types, so that the skin generator can include it. */
namespace ShellSkin
{
/** A band of one of the hub's images. */
struct Band
{
    int x, y, width, height;
};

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
} // namespace ShellSkin
