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
} // namespace ShellSkin
