#pragma once

// Cuts a fuzz input into the messages an instrument sends, hands them to the link's two
// input callbacks and checks after each what a message of its kind must leave behind.

#include "link/MidiCntrState.h"

#include <cstdint>

namespace IncomingMessages
{
inline void check (bool condition)
{
    if (! condition)
        __builtin_trap();
}

/** What the reply buffer holds is always one whole instrument message without its F0:
    header bytes in place, no status byte inside, F7 at the end. */
inline void checkReply (MidiCntrState& state)
{
    auto& fifo = state.getReplyBuffer();
    if (fifo.getStateWord() != FIFO_Class::replyStored)
        return;
    const auto reply = fifo.getReply();
    auto* r = static_cast<const juce::uint8*> (reply.getData());
    const size_t n = reply.getSize();
    check (n >= 3 && r[1] == 0x46 && r[2] == 0x03 && r[n - 1] == 0xF7);
    for (size_t i = 0; i + 1 < n; ++i)
        check (r[i] < 0x80);
}

/** A whole channel message as the input callback takes it: its data bytes (missing ones 0). */
struct ChannelMessage
{
    int type = 0, channel = 0, data1 = 0, data2 = 0;
    bool valid = false;
};

inline ChannelMessage readChannelMessage (const uint8_t* m, size_t n)
{
    ChannelMessage c;
    if (n == 0 || m[0] < 0x80 || m[0] >= 0xF0)
        return c;
    const int length = juce::MidiMessage::getMessageLengthFromFirstByte (m[0]);
    c.type = m[0] & 0xF0;
    c.channel = m[0] & 0x0F;
    c.data1 = length > 1 && n > 1 ? m[1] : 0;
    c.data2 = length > 2 && n > 2 ? m[2] : 0;
    c.valid = c.data1 < 0x80 && c.data2 < 0x80;
    return c;
}

/** Notes set and clear their flags, controllers their rows, program changes load the
    program the bank select and number name when the bank holds it. */
inline void checkChannelMessage (MidiCntrState& state, const ChannelMessage& m, int programBefore, bool programExisted)
{
    if (! m.valid)
        return;
    const juce::ScopedLock sl (state.stateLock);
    if (m.type == 0x90 || m.type == 0x80)
        check (state.noteActive[(size_t) m.data1] == (m.type == 0x90 && m.data2 > 0));
    else if (m.type == 0xB0 && m.data1 == 123)
        for (auto active : state.noteActive)
            check (! active);
    else if (m.type == 0xB0 && m.data1 != 0)
        check (m.data1 == 32 ? state.bankSelect[(size_t) m.channel] == m.data2
                             : state.controlMap.getValue (256 + 128 * m.channel + m.data1) == m.data2);
    else if (m.type == 0xC0)
    {
        const int wanted = state.bankSelect[(size_t) m.channel] * 128 + m.data1;
        check (state.lastProgramNumber[(size_t) m.channel] == wanted);
        if (wanted != programBefore && programExisted)
            check (state.loadedProgram[(size_t) m.channel] == wanted);
    }
}

/** Each message: one length byte (1-64), then that many bytes; bit 7 of the length byte
    sends the piece through the partial-message callback. Program changes go in only when
    `withProgramChanges` (loading a program is the model's reaction, not reading). */
inline void feed (MidiCntrState& state, const uint8_t* data, size_t size, bool withProgramChanges)
{
    size_t pos = 0;
    while (pos < size)
    {
        const auto head = data[pos++];
        const size_t length = juce::jmin ((size_t) (head & 0x3F) + 1, size - pos);
        if (length == 0)
            break;
        const auto* m = data + pos;
        pos += length;
        if ((head & 0x80) != 0)
        {
            state.handlePartialSysexMessage (nullptr, m, (int) length, 0.0);
        }
        else
        {
            const auto c = readChannelMessage (m, length);
            if (c.type == 0xC0 && ! withProgramChanges)
                continue;
            int programBefore = 0;
            bool programExisted = false;
            if (c.type == 0xC0 && c.valid)
            {
                const juce::ScopedLock sl (state.stateLock);
                const int wanted = state.bankSelect[(size_t) c.channel] * 128 + c.data1;
                programBefore = state.lastProgramNumber[(size_t) c.channel];
                programExisted = state.model.programBank->exists (wanted);
            }
            state.handleIncomingMidiMessage (nullptr, juce::MidiMessage (m, (int) length));
            checkChannelMessage (state, c, programBefore, programExisted);
        }
        if (std::find (m, m + length, (uint8_t) 0xF7) != m + length)
            checkReply (state);
        check (state.sysexAssembly.getNumBytes() <= SysExAssembler::maxMessageSize);
    }
}
} // namespace IncomingMessages
