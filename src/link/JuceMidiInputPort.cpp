/*
 * Passes start and stop on to the MIDI input it owns, if there is one, and stops it on
 * destruction.
 */
#include "JuceMidiInputPort.h"

JuceMidiInputPort::JuceMidiInputPort (std::unique_ptr<juce::MidiInput> device) : input (std::move (device)) {}

JuceMidiInputPort::~JuceMidiInputPort()
{
    stop();
}

void JuceMidiInputPort::start()
{
    if (input != nullptr)
        input->start();
}

void JuceMidiInputPort::stop()
{
    if (input != nullptr)
        input->stop();
}
