#pragma once

#include <juce_core/juce_core.h>

#include <cstring>
#include <vector>

/** Joins the pieces of one system-exclusive message, as the MIDI input delivers them,
    up to its closing F7.

    A message starts with F0; a later F0 starts a new one and drops an unfinished one.
    Real-time bytes (F8-FF) between the pieces or inside them are not part of the message
    and are passed over. Any other status byte inside the message ends it unfinished, and
    an unfinished message is never handed on. A message growing past `maxMessageSize`
    is dropped, with the rest of it up to the next F0. */
class SysExAssembler
{
public:
    static constexpr size_t maxMessageSize = 1 << 20;

    /** Feeds bytes. For every message they complete, `onComplete (data, size)` is called
        with the whole message, F0 to F7; the assembler is already empty again then. */
    template <typename Callback>
    void feed (const juce::uint8* data, size_t size, Callback&& onComplete)
    {
        for (size_t i = 0; i < size; ++i)
        {
            const auto b = data[i];
            if (b < 0x80)
            {
                if (! assembling)
                    continue;
                // Runs of data bytes are the bulk of a long message: take them at once.
                size_t run = i + 1;
                while (run < size && data[run] < 0x80)
                    ++run;
                appendData (data + i, run - i);
                i = run - 1;
            }
            else if (b >= 0xF8)
            {
                continue;
            }
            else if (b == 0xF0)
            {
                bytes.clear();
                bytes.push_back (b);
                assembling = true;
            }
            else if (b == 0xF7 && assembling)
            {
                bytes.push_back (b);
                std::vector<juce::uint8> message;
                message.swap (bytes);
                assembling = false;
                onComplete (message.data(), message.size());
                // Keep the storage for the next message, unless the handler started one.
                if (bytes.empty() && bytes.capacity() < message.capacity())
                {
                    message.clear();
                    bytes.swap (message);
                }
            }
            else
            {
                reset();
            }
        }
    }

    /** Feeds a message that begins with F0 and may repeat, in front, what has been
        assembled so far: the framework's MIDI input hands over the whole message so far
        each time a driver buffer arrives. When the assembly holds exactly the first bytes
        of it, only the rest is fed (which gives the same result as feeding it all).

        Comparing the whole of every delivery would make a long message cost the square of
        its length, so while the rest only adds data bytes, the ends of what is held are
        compared; a delivery that would end the message is compared whole, so the message
        it ends is exactly that delivery. */
    template <typename Callback>
    void feedFromStart (const juce::uint8* data, size_t size, Callback&& onComplete)
    {
        const size_t held = bytes.size();
        if (assembling && held > 0 && held <= size && holdsStartOf (data, size))
            feed (data + held, size - held, onComplete);
        else
            feed (data, size, onComplete);
    }

    /** Drops whatever has been assembled. */
    void reset();

    /** True between an F0 and the end of its message. */
    bool isAssembling() const { return assembling; }
    size_t getNumBytes() const { return bytes.size(); }

private:
    void appendData (const juce::uint8* data, size_t n);
    static constexpr size_t endsCompared = 16;
    /** Whether the held bytes are the first bytes of `data` (held <= size). */
    bool holdsStartOf (const juce::uint8* data, size_t size) const;

    std::vector<juce::uint8> bytes;
    bool assembling = false;
};
