#pragma once

/** The numbers of the display faces that the skin generator and the display's painter
    share. Header-only, with no framework types, so that the generator can include it. */
namespace LcdSkin
{
/** The small face, drawn whole over the component. */
constexpr int smallFaceWidth = 216, smallFaceHeight = 48;

/** The category sheet: 21 columns by 5 rows of large faces. */
constexpr int faceWidth = 212, faceHeight = 103;
constexpr int faceColumns = 21, faceRows = 5;
constexpr int faceSheetWidth = 4453, faceSheetHeight = 520;

/** The face of multis and FX chains, which display styles 1 and 2 always show. */
constexpr int sharedFaceColumn = 0, sharedFaceRow = 1;

/** The rows of a large face that the display writes its number and name over (its name
    bar); the pictures keep them calm and dark. */
constexpr int faceTextTop = 27, faceTextBottom = 51;
/** Where the pictures put a large face's emblem: the band below the text rows. */
constexpr int emblemX = 56, emblemY = 55, emblemWidth = 100, emblemHeight = 44;
} // namespace LcdSkin
