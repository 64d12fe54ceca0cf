#pragma once

/** The sizes of the list grids' shared pictures. Header-only, with no framework types, so
    that the skin generator can include it. */
namespace ListSkin
{
constexpr int backgroundWidth = 246, backgroundHeight = 360;
constexpr int thumbWidth = 25, thumbHeight = 43;
/** The thumb's grip spans this much of its picture's width from the left. */
constexpr int thumbGripWidth = 16;
} // namespace ListSkin
