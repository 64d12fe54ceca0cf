#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>

/** One parameter set on the instrument: seven controller messages on one channel that
    carry a five-byte address and a 14-bit value.

        110 = a1 (kind), 111 = a2 (part), 112 = a3, 113 = a4, 114 = a5 (parameter),
        118 = (value + 8192) div 128, 119 = (value + 8192) mod 128

    Only -8192..8191 fits in the two data bytes, so the value is clamped to that range
    when the burst is built and no data byte above 127 can ever leave. */
class AddressBurst
{
public:
    static constexpr int minValue = -8192;
    static constexpr int maxValue = 8191;
    static constexpr int numMessages = 7;

    /** One controller message: MIDI channel 0-15, controller number, data. */
    struct Triple
    {
        int channel, controller, data;
        bool operator== (const Triple& o) const { return channel == o.channel && controller == o.controller && data == o.data; }
    };
    using Triples = std::array<Triple, numMessages>;

    AddressBurst (int channel, int a1, int a2, int a3, int a4, int a5, int value);

    const Triples& getTriples() const { return triples; }
    int getValue() const { return value; }

    /** Adds the seven messages at sample position 0, in order. */
    void addTo (juce::MidiBuffer& buffer) const { addTriples (buffer, triples.data(), triples.size()); }

    /** Adds controller messages for triples, at position 0 in the given order (MIDI
        channel = channel + 1). A triple whose channel is not 0-15 is left out; data
        outside 0-127 is clamped into it. */
    static void addTriples (juce::MidiBuffer& buffer, const Triple* t, size_t count);
    static void addController (juce::MidiBuffer& buffer, int channel, int controller, int data);

private:
    int value;
    Triples triples;
};
