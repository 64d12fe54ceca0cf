/*
 * Turns one parameter set into seven controller triples, and writes triples into a MIDI buffer,
 * leaving out those with a bad channel or controller number.
 */
#include "AddressBurst.h"

AddressBurst::AddressBurst (int channel, int a1, int a2, int a3, int a4, int a5, int v)
    : value (juce::jlimit (minValue, maxValue, v))
{
    // The offset moves the value into 0 to 16383, so quotient and remainder each fit seven bits:
    // 100 becomes 8292, sent as 64 and 100.
    const int biased = value + 8192;
    triples = { { { channel, 110, a1 },
                  { channel, 111, a2 },
                  { channel, 112, a3 },
                  { channel, 113, a4 },
                  { channel, 114, a5 },
                  { channel, 118, biased / 128 },
                  { channel, 119, biased % 128 } } };
}

void AddressBurst::addController (juce::MidiBuffer& buffer, int channel, int controller, int data)
{
    if (channel < 0 || channel > 15 || controller < 0 || controller > 127)
        return;
    buffer.addEvent (juce::MidiMessage::controllerEvent (channel + 1, controller, juce::jlimit (0, 127, data)), 0);
}

void AddressBurst::addTriples (juce::MidiBuffer& buffer, const Triple* t, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        addController (buffer, t[i].channel, t[i].controller, t[i].data);
}
