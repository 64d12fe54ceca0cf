#pragma once

#include "TestPaths.h"

#include <juce_graphics/juce_graphics.h>

/** Keeps a picture for a person to look at, as build/artefacts/<name> (PNG). */
inline void saveArtefactPicture (const juce::Image& image, const juce::String& name)
{
    const juce::File dir (VX9_ARTEFACT_DIR);
    dir.createDirectory();
    const auto file = dir.getChildFile (name);
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat().writeImageToStream (image, out);
}
