// The arpeggiator page's reader and the simulated instrument's arpeggiator bursts over
// blocks of any length: the page loads the bytes as a received block (any step count,
// any mode), and the same bytes take a run of bursts (parameter, step, value) in the
// simulator, whose block must always stay readable at its new step count.
#include "editors/program/Arp_Cont.h"
#include "editors/program/ArpDataReader.h"
#include "link/MidiCntrState.h"
#include "sim/SimArpBlocks.h"

namespace
{
void check (bool condition)
{
    if (! condition)
        __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static auto* framework = new juce::ScopedJuceInitialiser_GUI();
    static auto* state = new MidiCntrState();
    static auto& program = *[] { state->arpTarget = { 1, 3 }; return new Arp_Cont (state); }();
    static auto& zone = *[] { state->arpTarget = { 13, 2 }; return new Arp_Cont (state); }();
    juce::ignoreUnused (framework);

    const juce::MemoryBlock block (data, size);
    for (auto* page : { &program, &zone })
    {
        page->setSize (1200, 700);
        page->loadArpSettings (block);
        check (page->stepEditor->getStepCount() <= ArpDataReader::maxLaneSteps);
        check (page->box (10).getValue() >= 1 && page->box (10).getValue() <= 48);
    }

    if (size == 0)
        return 0;
    const size_t blockSize = juce::jmin ((size_t) data[0] * 2, size - 1);
    juce::MemoryBlock sim (data + 1, blockSize);
    for (size_t i = 1 + blockSize; i + 4 <= size; i += 4)
    {
        SimArpBlocks::apply (sim, 0, data[i + 1] % 70, data[i] % 40, (int) (juce::int8) data[i + 2] * 4 + data[i + 3] % 4);
        const ArpDataReader reader (sim);
        if (data[i] % 40 == 33)
            check (reader.size() >= 77 + 4 * reader.stepCount());
    }
    return 0;
}
