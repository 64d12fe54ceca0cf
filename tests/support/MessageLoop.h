#pragma once

#include <juce_events/juce_events.h>

#include <functional>

/** Runs the message loop until `done` holds or `timeoutMs` have passed; true when it held. */
inline bool runMessageLoopUntil (const std::function<bool()>& done, int timeoutMs)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;
    while (! done())
    {
        if (juce::Time::getMillisecondCounter() >= end)
            return false;
        juce::MessageManager::getInstance()->runDispatchLoopUntil (2);
    }
    return true;
}

/** Runs the message loop for `ms` milliseconds. */
inline void runMessageLoopFor (int ms)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (ms);
}

/** The program folder of this test process. */
inline juce::File testProgramFolder()
{
    return juce::File (juce::SystemStats::getEnvironmentVariable ("VX9LT_APPDATA", {})).getChildFile ("PlugLT VX9 LT");
}
