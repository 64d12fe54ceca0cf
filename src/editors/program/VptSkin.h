#pragma once

/** The numbers that the skin generator and the parameter table share. Header-only, with no
    framework types, so that the generator can include it. */
namespace VptSkin
{
// The table glass: stretched over the whole grid, one row of texts every rowPitch pixels.
constexpr int glassWidth = 774, glassHeight = 540;
constexpr int rowPitch = 36;
} // namespace VptSkin
