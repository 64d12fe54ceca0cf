#include "PendingControlEvents.h"

void PendingControlEvents::postEvent (ControlEvent event)
{
    pending.add (event);
    sendChangeMessage();
}

juce::Array<ControlEvent> PendingControlEvents::takePendingEvents()
{
    juce::Array<ControlEvent> taken;
    // The swap leaves `pending` empty, so events posted during handling wait for the next take.
    taken.swapWith (pending);
    return taken;
}
