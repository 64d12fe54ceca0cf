#pragma once

#include <juce_core/juce_core.h>

#include <fstream>
#include <string>

/** How many times the threads of this process named `name` have gone to sleep and woken
    since they started (their voluntary context switches); -1 where the system does not
    tell, or no such thread runs. */
inline long long threadWakeups (const juce::String& name)
{
#if JUCE_LINUX
    long long total = -1;
    for (const auto& task : juce::File ("/proc/self/task").findChildFiles (juce::File::findDirectories, false))
    {
        if (task.getChildFile ("comm").loadFileAsString().trim() != name)
            continue;
        std::ifstream status (task.getChildFile ("status").getFullPathName().toStdString());
        for (std::string line; std::getline (status, line);)
            if (line.rfind ("voluntary_ctxt_switches:", 0) == 0)
                total = juce::jmax (0LL, total) + std::stoll (line.substr (24));
    }
    return total;
#else
    juce::ignoreUnused (name);
    return -1;
#endif
}
