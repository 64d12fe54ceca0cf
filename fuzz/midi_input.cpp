// Random byte streams cut into random messages, fed to the link's two input callbacks.
#include "link/MidiCntrState.h"
#include "sim/HeadlessLink.h"

namespace
{
HeadlessLink& harness()
{
    static HeadlessLink link ("vx9lt-fuzz-midi_input");
    return link;
}

// What the reply buffer holds is always one whole instrument message without its F0:
// header bytes in place, no status byte inside, F7 at the end.
void checkReply (MidiCntrState& state)
{
    auto& fifo = state.getReplyBuffer();
    if (fifo.getStateWord() != FIFO_Class::replyStored)
        return;
    const auto reply = fifo.getReply();
    auto* r = static_cast<const juce::uint8*> (reply.getData());
    const size_t n = reply.getSize();
    if (n < 3 || r[1] != 0x46 || r[2] != 0x03 || r[n - 1] != 0xF7)
        __builtin_trap();
    for (size_t i = 0; i + 1 < n; ++i)
        if (r[i] >= 0x80)
            __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& state = harness().getState();
    {
        const juce::ScopedLock sl (state.stateLock);
        state.sysexAssembly.reset();
    }
    if (size < 1)
        return 0;
    const auto flags = data[0];
    state.transferRouting = (flags & 1) != 0;

    // Each message: one length byte (1-64), then that many bytes; bit 7 of the length
    // byte sends the piece through the partial-message callback.
    size_t pos = 1;
    while (pos < size)
    {
        const auto head = data[pos++];
        const size_t length = juce::jmin ((size_t) (head & 0x3F) + 1, size - pos);
        if (length == 0)
            break;
        if ((head & 0x80) != 0)
            state.handlePartialSysexMessage (nullptr, data + pos, (int) length, 0.0);
        else
            state.handleIncomingMidiMessage (nullptr, juce::MidiMessage (data + pos, (int) length));
        pos += length;
        checkReply (state);
        if (state.sysexAssembly.getNumBytes() > SysExAssembler::maxMessageSize)
            __builtin_trap();
    }

    harness().drainEvents();
    return 0;
}
