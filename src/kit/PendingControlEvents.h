#pragma once

#include "ControlEvent.h"

#include <juce_events/juce_events.h>

/** The pending-list way of reporting: a control appends its ControlEvents here and
    broadcasts a change. Several broadcasts can arrive as one change message, so the owner,
    in its change callback, takes the whole list at once and handles it in order. */
class PendingControlEvents : public juce::ChangeBroadcaster
{
public:
    /** Appends the word and broadcasts a change. */
    void postEvent (ControlEvent event);

    /** Copies and empties the list. */
    juce::Array<ControlEvent> takePendingEvents();

    /** The list itself, for owners that read it in place. */
    juce::Array<ControlEvent> pending;
};
