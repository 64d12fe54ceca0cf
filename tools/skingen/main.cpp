// Draws every skin image of the program into PNG files: vx9_skingen <output folder>.
// A file is rewritten only when its bytes change, so an unchanged skin is not embedded again.
#include "SkinRegistry.h"

#include <juce_graphics/juce_graphics.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

namespace
{
/** Encodes an image into the folder, leaving a file whose bytes would not change alone. */
bool writeImage (const juce::File& folder, const char* fileName, const juce::Image& image)
{
    juce::PNGImageFormat png;
    juce::MemoryOutputStream encoded;
    if (! png.writeImageToStream (image, encoded))
    {
        std::fprintf (stderr, "vx9_skingen: cannot encode %s\n", fileName);
        return false;
    }
    const auto file = folder.getChildFile (fileName);
    juce::MemoryBlock old;
    if (file.existsAsFile() && file.loadFileAsData (old) && old == encoded.getMemoryBlock())
        return true;
    // Written aside and renamed over the old file; on Windows that rename would also take
    // a folder standing there for the file.
    if (file.isDirectory() || ! file.replaceWithData (encoded.getData(), encoded.getDataSize()))
    {
        std::fprintf (stderr, "vx9_skingen: cannot write %s\n", file.getFullPathName().toRawUTF8());
        return false;
    }
    return true;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf (stderr, "usage: vx9_skingen <output folder>\n");
        return 2;
    }
    const juce::File folder (juce::File::getCurrentWorkingDirectory().getChildFile (juce::String::fromUTF8 (argv[1])));
    if (! folder.createDirectory())
    {
        std::fprintf (stderr, "vx9_skingen: cannot create %s\n", argv[1]);
        return 1;
    }

    auto entries = skinImageRegistry();
    std::sort (entries.begin(), entries.end(),
               [] (const SkinImageEntry& a, const SkinImageEntry& b) { return std::strcmp (a.fileName, b.fileName) < 0; });

    std::set<std::string> seen;
    for (const auto& entry : entries)
    {
        if (! seen.insert (entry.fileName).second)
        {
            std::fprintf (stderr, "vx9_skingen: %s is registered twice\n", entry.fileName);
            return 1;
        }
        juce::Image image (juce::Image::ARGB, entry.width, entry.height, true, juce::SoftwareImageType());
        entry.draw (image);
        if (image.getWidth() != entry.width || image.getHeight() != entry.height)
        {
            std::fprintf (stderr, "vx9_skingen: %s was drawn at the wrong size\n", entry.fileName);
            return 1;
        }
        if (! writeImage (folder, entry.fileName, image))
            return 1;

        for (const auto& cut : skinSheetCuts())
        {
            if (std::strcmp (cut.sheetFileName, entry.fileName) != 0)
                continue;
            for (int column = 0; column < cut.columns; ++column)
                for (int row = 0; row < cut.rows; ++row)
                {
                    const juce::Rectangle<int> area (column * cut.xPitch, row * cut.yPitch, cut.width, cut.height);
                    if (! image.getBounds().contains (area))
                    {
                        std::fprintf (stderr, "vx9_skingen: a cell of %s lies outside it\n", entry.fileName);
                        return 1;
                    }
                    // A copy of the pixels, not a drawing: the cell is the sheet's area exactly.
                    const auto cell = image.getClippedImage (area).createCopy();
                    const auto name = juce::String (cut.cellPrefix) + "_" + juce::String (column) + "_" + juce::String (row) + ".png";
                    if (! writeImage (folder, name.toRawUTF8(), cell))
                        return 1;
                }
        }
    }
    for (const auto& cut : skinSheetCuts())
        if (seen.count (cut.sheetFileName) == 0)
        {
            std::fprintf (stderr, "vx9_skingen: the cut sheet %s is not registered\n", cut.sheetFileName);
            return 1;
        }
    return 0;
}
