#pragma once

/** The sizes of the library button's two pictures, shared by the skin generator and the
    button. Both are drawn at half size (100 x 24 and 5 x 24), so they stay crisp on a
    screen of twice the density. Header-only, without framework types. */
namespace LibButSkin
{
constexpr int bodyWidth = 200, bodyHeight = 48;
constexpr int capWidth = 10, capHeight = 48;
} // namespace LibButSkin
