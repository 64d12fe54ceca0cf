#pragma once

#include <juce_events/juce_events.h>

#include <atomic>
#include <functional>
#include <memory>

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

/** Runs the message loop until what was posted before the call has been delivered, and what
    that posted in turn, `hops` deep: each hop waits (2 s at most) for a marker posted behind
    it, as messages arrive in the order they were posted. A chain of posts takes as long as
    its work, which a slow or busy machine (Wine above all) stretches past any fixed time. */
inline void deliverPostedMessages (int hops = 8)
{
    for (int i = 0; i < hops; ++i)
    {
        auto arrived = std::make_shared<std::atomic<bool>> (false);
        juce::MessageManager::callAsync ([arrived] { *arrived = true; });
        const auto end = juce::Time::getMillisecondCounter() + 2000;
        while (! *arrived && juce::Time::getMillisecondCounter() < end)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (0);
        if (! *arrived)
            return;
    }
}

/** Runs the message loop for `ms` milliseconds, then until what was posted by then has been
    delivered (deliverPostedMessages). */
inline void runMessageLoopFor (int ms)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (ms);
    deliverPostedMessages();
}

/** The program folder of this test process. */
inline juce::File testProgramFolder()
{
    return juce::File (juce::SystemStats::getEnvironmentVariable ("VX9LT_APPDATA", {})).getChildFile ("PlugLT VX9 LT");
}
