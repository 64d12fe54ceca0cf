#pragma once

#include <juce_core/juce_core.h>

#include <utility>

/** A control's list of typed listeners: adding is add-if-absent under the control's lock,
    there is no removal, and a call walks from the last added listener to the first.
    The walk takes no lock: adding and calling both happen on the message thread. The
    listeners are not owned. */
template <typename Listener>
class TypedListenerList
{
public:
    void add (Listener* listener)
    {
        if (listener == nullptr)
            return;
        const juce::ScopedLock sl (lock);
        listeners.addIfNotAlreadyThere (listener);
    }

    /** Calls `callback (listener)` on every listener, last added first. A listener added
        from inside a callback is not called by this walk. */
    template <typename Callback>
    void call (Callback&& callback) const
    {
        callWhile ([] { return true; }, std::forward<Callback> (callback));
    }

    /** As call, but stops as soon as `keepGoing()` is false, checked before each listener:
        a listener may delete the control (and this list) from its callback. */
    template <typename Check, typename Callback>
    void callWhile (Check&& keepGoing, Callback&& callback) const
    {
        for (int i = listeners.size(); --i >= 0;)
        {
            if (! keepGoing())
                return;
            if (i < listeners.size())
                callback (*listeners.getUnchecked (i));
        }
    }

    int size() const { return listeners.size(); }
    bool contains (Listener* listener) const { return listeners.contains (listener); }

private:
    juce::Array<Listener*> listeners;
    juce::CriticalSection lock;
};
