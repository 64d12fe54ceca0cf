#pragma once

// A program of the parameter table's tests: two parameters of its own, six assignment rows
// over every sub-system kind and controller form, and three chains whose lists name more.
#include "link/MidiCntrState.h"
#include "model/ProgramBuilder.h"
#include "sim/SimulatedInstrument.h"

#include <string>
#include <utility>
#include <vector>

inline constexpr int tableChannel = 4;

/** An FX chain's parameter list, in the form of the program's entry list. */
inline juce::MemoryBlock fxParameterList (const std::vector<std::pair<int, std::string>>& entries)
{
    std::vector<juce::uint8> b { 0, 0, 0, (juce::uint8) entries.size() };
    for (const auto& [id, name] : entries)
    {
        b.insert (b.end(), { 0, 0, 0, (juce::uint8) id, 0, 0, 0, (juce::uint8) (name.size() + 1) });
        b.insert (b.end(), name.begin(), name.end());
        b.push_back (0);
    }
    return juce::MemoryBlock (b.data(), b.size());
}

/** Two program parameters and six rows: one of them (id 40) named only by the AUX 1 chain. */
inline juce::MemoryBlock tableProgram()
{
    return ProgramBuilder (1)
        .addEntry (10, 64, "Cutoff")
        .addEntry (11, 0, "Resonance")
        .addRow (1, 10, 64, 14)     // Synth, KNOB 1
        .addRow (4, 11, 0xFF, 17)   // Prg Insert, no entry value, KNOB 2
        .addRow (2, 40, 33, 18)     // Aux 1, KNOB 3
        .addRow (0, 64, 0, 127)     // Global, named by its id
        .addRow (5, 30, 5, 5)       // Layer Insert 1
        .addRow (12, 31, 0, 0xFF)   // Layer Insert 8, no controller
        .block();
}

/** The program in the channel's edit buffer with the three chains' lists, as a program load
    leaves it, and in the simulated instrument's copy when there is one. */
inline void loadTableProgram (MidiCntrState& state, const juce::MemoryBlock& program, SimulatedInstrument* sim = nullptr,
                              int channel = tableChannel)
{
    auto& edit = *state.model.programEdit[channel];
    edit.setProgramData (program);
    edit.loadVirtualParameters();
    edit.loadFxChainParameters (1, fxParameterList ({ { 50, "Drive" }, { 51, "Tone Of The Insert" } }));
    edit.loadFxChainParameters (2, fxParameterList ({ { 40, "Reverb Time" }, { 10, "Chain Cutoff" } }));
    edit.loadFxChainParameters (3, fxParameterList ({ { 70, "Delay Feedback" }, { 71, "Delay Mix Level" } }));
    state.rebuildChannelCcTables (channel);
    if (sim != nullptr)
        sim->getProgramEditBuffers().setProgram (channel, program);
}

