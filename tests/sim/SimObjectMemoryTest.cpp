/*
 * Checks the instrument object store by type and number: factory names and sizes first, then
 * storing and removing. Each test-made memory starts from the factory objects, so a change stays
 * in that instance. The last lines reach the same kind of store through a simulated instrument.
 */
#include "sim/SimObjectMemory.h"
#include "sim/SimulatedInstrument.h"

#include <gtest/gtest.h>

TEST (SimObjectMemory, HoldsTheFactoryObjectsWhole)
{
    SimObjectMemory memory;
    EXPECT_EQ (memory.getName (138, 1).trimEnd(), "Concert Grand");
    EXPECT_EQ (memory.getName (155, 1).trimEnd(), "Piano Strings Stage");
    EXPECT_EQ (memory.storedNumbers (156).size(), 128);
    EXPECT_FALSE (memory.holds (138, 4096));

    // An FX chain is kept with its control block, as the instrument stores it.
    const auto chain = memory.getObject (156, 1);
    ASSERT_EQ (chain.getSize(), 434u);
    EXPECT_EQ (juce::String (static_cast<const char*> (chain.getData()) + 426, 8), " Wet/Dry");

    juce::MemoryBlock mine (64, true);
    // The name fills the first 20 bytes, so 14 letters need 6 blanks.
    mine.copyFrom ("Stored By Hand      ", 0, 20);
    memory.store (138, 4096, mine);
    EXPECT_EQ (memory.getName (138, 4096), "Stored By Hand      ");
    memory.remove (138, 1);
    EXPECT_FALSE (memory.holds (138, 1));
    EXPECT_TRUE (memory.getObject (138, 1).isEmpty());

    auto sim = std::make_shared<SimulatedInstrument>();
    EXPECT_TRUE (sim->getObjectMemory().holds (168, 64)) << "the simulator's own memory";
    EXPECT_TRUE (&sim->getObjectMemory() == &sim->getObjectMemory());
}
