#pragma once

#include <juce_core/juce_core.h>

/** Sets and clears the process's own environment variables, which the framework's
    SystemStats::getEnvironmentVariable then reads, on every platform (Windows has no
    setenv). */
namespace EnvironmentVariables
{
void set (const char* name, const juce::String& value);
void unset (const char* name);
} // namespace EnvironmentVariables
