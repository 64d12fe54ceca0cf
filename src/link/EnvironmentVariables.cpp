#include "EnvironmentVariables.h"

#include <cstdlib>

void EnvironmentVariables::set (const char* name, const juce::String& value)
{
   #if JUCE_WINDOWS
    // The runtime's _wputenv_s also sets the variable in the process's Windows environment,
    // which is where the framework reads it.
    _wputenv_s (juce::String (name).toWideCharPointer(), value.toWideCharPointer());
   #else
    setenv (name, value.toRawUTF8(), 1);
   #endif
}

void EnvironmentVariables::unset (const char* name)
{
   #if JUCE_WINDOWS
    // An empty value removes the variable.
    _wputenv_s (juce::String (name).toWideCharPointer(), L"");
   #else
    unsetenv (name);
   #endif
}
