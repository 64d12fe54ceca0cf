// Draws every skin image of the program into PNG files: vx9_skingen <output folder>.
// A file is rewritten only when its bytes change, so an unchanged skin is not embedded again.
#include "SkinRegistry.h"

#include <juce_graphics/juce_graphics.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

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
    juce::PNGImageFormat png;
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

        juce::MemoryOutputStream encoded;
        if (! png.writeImageToStream (image, encoded))
        {
            std::fprintf (stderr, "vx9_skingen: cannot encode %s\n", entry.fileName);
            return 1;
        }
        const auto file = folder.getChildFile (entry.fileName);
        juce::MemoryBlock old;
        if (file.existsAsFile() && file.loadFileAsData (old) && old == encoded.getMemoryBlock())
            continue;
        // Written aside and renamed over the old file.
        if (! file.replaceWithData (encoded.getData(), encoded.getDataSize()))
        {
            std::fprintf (stderr, "vx9_skingen: cannot write %s\n", file.getFullPathName().toRawUTF8());
            return 1;
        }
    }
    return 0;
}
