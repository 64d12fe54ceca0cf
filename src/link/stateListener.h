#pragma once

/** Told that `MidiCntrState` appended an event to one of its queues. Called on the
    thread that appended it, under the state lock: only schedule work here. */
class stateListener
{
public:
    virtual ~stateListener() = default;
    virtual void stateChanged() = 0;
};
