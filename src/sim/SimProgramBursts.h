#pragma once

#include <juce_core/juce_core.h>

#include <array>

/** Where the simulated instrument keeps what an address burst sets in a channel's
    program: the common and FX addresses of part 0 (send kind 1) at their program bytes,
    the rows of the virtual parameter table (1, 0, 9, row, 2 or 1) at the row's controller
    or entry value, the layer addresses (send kind 2, part = the layer) at the layer's bytes. */
namespace SimProgramBursts
{
/** The five address bytes: send kind, part, then address bytes 1-3. */
using Address = std::array<int, 5>;

struct Target
{
    enum Kind { none, wholeByte, oneBit, word } kind = none;
    int position = 0; // in the program's bytes
    int bit = 0;
    int layer = -1;   // the layer, for a layer byte
    int layerOffset = 0;
};

/** The bytes the address names in a program of these bytes; `none` for an address it
    does not know or a layer the program does not have. */
Target targetOf (const Address& address, const juce::MemoryBlock& program);

/** Stores the value where the address names, inside the program only, and returns what
    changed: "program-byte <ch> <offset> <v>" or "layer-byte <ch> <layer> <offset> <v>". */
juce::StringArray apply (int channel, const Address& address, int value, juce::MemoryBlock& program);
} // namespace SimProgramBursts
