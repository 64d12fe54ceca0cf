#pragma once

#include <juce_core/juce_core.h>

/** Where the program's links lead. The program has no web page of its own: its links open
    the README that comes with it, beside the program's file. */
namespace ShellLinks
{
constexpr const char* readmeName = "README.md";

/** The folder of the program's own file (the executable, or the plug-in's library). */
juce::File programFolder();
/** The README in `folder` as a local address; empty when there is none, and a link to an
    empty address is not shown. */
juce::URL readmeAddress (const juce::File& folder = programFolder());
} // namespace ShellLinks
