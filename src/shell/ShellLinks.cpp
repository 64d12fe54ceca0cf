/*
 * Finds the README beside the running program's file, giving an empty URL when it is not there.
 */
#include "ShellLinks.h"

juce::File ShellLinks::programFolder()
{
    return juce::File::getSpecialLocation (juce::File::currentApplicationFile).getParentDirectory();
}

juce::URL ShellLinks::readmeAddress (const juce::File& folder)
{
    const auto readme = folder.getChildFile (readmeName);
    return readme.existsAsFile() ? juce::URL (readme) : juce::URL();
}
