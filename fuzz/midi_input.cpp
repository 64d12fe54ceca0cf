// Random byte streams cut into random messages, fed to the link's two input callbacks while
// a transfer runs: object messages go to the reply buffer, program changes are left out
// (midi_reaction has the model react to both).
#include "IncomingMessages.h"
#include "sim/HeadlessLink.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static HeadlessLink link ("vx9lt-fuzz-midi_input");
    auto& state = link.getState();
    {
        const juce::ScopedLock sl (state.stateLock);
        state.sysexAssembly.reset();
    }
    state.transferRouting = true;
    IncomingMessages::feed (state, data, size, false);
    link.drainEvents();
    return 0;
}
