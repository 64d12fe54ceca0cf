#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

/** One generated image: its file name in the skin folder, its size and the function that
    draws it into a cleared ARGB image of that size. */
struct SkinImageEntry
{
    const char* fileName;
    int width;
    int height;
    void (*draw) (juce::Image& image);
};

/** Every image that the source files of the generator register, in no particular order. */
std::vector<SkinImageEntry>& skinImageRegistry();

/** A sheet of equal cells also written cut, one file per cell, "<prefix>_<column>_<row>.png",
    so that a control decodes only the cell it shows. Cell (c, r) is the width x height
    area at (c * xPitch, r * yPitch) of the sheet. */
struct SkinSheetCut
{
    const char* sheetFileName;
    const char* cellPrefix;
    int columns, rows;
    int xPitch, yPitch;
    int width, height;
};

std::vector<SkinSheetCut>& skinSheetCuts();

struct SkinSheetCutRegistrar
{
    explicit SkinSheetCutRegistrar (const SkinSheetCut& cut) { skinSheetCuts().push_back (cut); }
};

struct SkinImageRegistrar
{
    SkinImageRegistrar (const char* fileName, int width, int height, void (*draw) (juce::Image&))
    {
        skinImageRegistry().push_back ({ fileName, width, height, draw });
    }
};

#define VX9_SKIN_JOIN2(a, b) a##b
#define VX9_SKIN_JOIN(a, b) VX9_SKIN_JOIN2 (a, b)

/** Registers an image and opens the body of its drawing function, which sees `image`.
    The build reads the file names of these lines (a literal "Name.png" first, on one
    line) to know what the generator writes, so keep that form. */
/** Declares the cut of a registered sheet (see SkinSheetCut). The build reads the sheet's
    file name, the prefix and the column and row counts from this line, so those four are
    literals on one line. */
#define VX9_SKIN_CUT(sheetFileName, cellPrefix, columns, rows, xPitch, yPitch, width, height)        \
    static const SkinSheetCutRegistrar VX9_SKIN_JOIN (skinSheetCutRegistrar_, __LINE__) {              \
        SkinSheetCut { sheetFileName, cellPrefix, columns, rows, xPitch, yPitch, width, height } }

#define VX9_SKIN_IMAGE(fileName, width, height)                                                      \
    static void VX9_SKIN_JOIN (drawSkinImage_, __LINE__) (juce::Image & image);                      \
    static const SkinImageRegistrar VX9_SKIN_JOIN (skinImageRegistrar_, __LINE__) {                   \
        fileName, width, height, &VX9_SKIN_JOIN (drawSkinImage_, __LINE__) };                         \
    static void VX9_SKIN_JOIN (drawSkinImage_, __LINE__) (juce::Image & image)
