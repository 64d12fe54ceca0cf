#pragma once

#include <juce_core/juce_core.h>

// The Windows header, lean and without its min and max macros. Only the sources compiled
// outside the unity batches include it, so that its macros stay in them.
#if JUCE_WINDOWS
 #define WIN32_LEAN_AND_MEAN
 #ifndef NOMINMAX
  #define NOMINMAX
 #endif
 #include <windows.h>
#endif
