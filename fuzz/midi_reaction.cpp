// The model's reaction to whatever the instrument sends: program changes load programs and
// their FX chains, object messages reach the edit buffers and the master object.
// Input: byte 0 bit 0 sends object messages to the reply buffer instead; the rest are
// messages as midi_input cuts them.
#include "IncomingMessages.h"
#include "sim/HeadlessLink.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static HeadlessLink link ("vx9lt-fuzz-midi_reaction");
    auto& state = link.getState();
    {
        const juce::ScopedLock sl (state.stateLock);
        state.sysexAssembly.reset();
    }
    if (size < 1)
        return 0;
    state.transferRouting = (data[0] & 1) != 0;
    IncomingMessages::feed (state, data + 1, size - 1, true);

    // Whatever came, every channel plays a program the bank holds.
    {
        const juce::ScopedLock sl (state.stateLock);
        for (int channel = 0; channel < 16; ++channel)
            IncomingMessages::check (state.model.programBank->exists (state.loadedProgram[(size_t) channel]));
    }
    link.drainEvents();
    return 0;
}
