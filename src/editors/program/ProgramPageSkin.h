#pragma once

/** The numbers that the skin generator and the program page share: the two info skins and
    the parts of them that the page draws. Header-only, with no framework types, so that
    the generator can include it. */
namespace ProgramPageSkin
{
// The normal-program skin: its top band stretched down, a column of it stretched to the
// page's right edge, and a strip of it stretched along the whole width below.
constexpr int normalWidth = 1006, normalHeight = 604;
constexpr int bandWidth = 960, bandHeight = 142, bandDrawnHeight = 198;
constexpr int bandColumnX = 960, bandColumnWidth = 10;
constexpr int stripY = 142, stripWidth = 100, stripHeight = 24;

// The organ-program skin: its left part, then the whole skin, then a column of it stretched
// past the skin's width.
constexpr int organWidth = 976, organHeight = 221;
constexpr int organLeftWidth = 100, organTop = 12;
constexpr int organColumnX = 956, organColumnWidth = 10;
} // namespace ProgramPageSkin
