#include "WindowsSession.h"

// Compiled on its own, outside the unity batches: the Windows header's macros stay here.
#include "link/WindowsHeader.h"

bool WindowsSession::isWine()
{
   #if JUCE_WINDOWS
    // Wine's own ntdll has this export; Windows' has not.
    const auto ntdll = GetModuleHandleW (L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress (ntdll, "wine_get_version") != nullptr;
   #else
    return false;
   #endif
}

bool WindowsSession::isEnding()
{
   #if JUCE_WINDOWS
    return GetSystemMetrics (SM_SHUTTINGDOWN) != 0;
   #else
    return false;
   #endif
}
