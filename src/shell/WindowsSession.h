#pragma once

/** What the program needs to know of the Windows session it runs in; on other platforms
    both are false. */
namespace WindowsSession
{
/** Whether the program runs under Wine rather than Windows itself. */
bool isWine();
/** Whether the session is ending (the user logging off, the machine shutting down). */
bool isEnding();
} // namespace WindowsSession
