#pragma once

/** Listener of the MIDI setup page: told every choice made on it, as a code (201 POLL,
    203 OK, 300 input, 301 third list, 302 output, 2012 receive, 2013 transmit) and a value. */
class MIDI_SetupListener
{
public:
    virtual ~MIDI_SetupListener() = default;
    virtual void midiSetupChanged (int code, int value) = 0;
};
