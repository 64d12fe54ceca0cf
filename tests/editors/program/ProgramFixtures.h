/*
 * Builds raw program bytes for tests by cutting or growing a copied bank entry to the wanted layer
 * count and overwriting each layer.
 */
#pragma once

#include "link/MidiCntrState.h"
#include "model/ProgramLayout.h"

#include <vector>

/** Programs of chosen layers for the editor and copy-dialog tests. */
struct LayerSpec
{
    int low = 0, high = 127, level = 100, keyMap1 = 1, keyMap2 = 0, flags = 0;
    juce::String name = "Layer";
};

/** A program of factory program 1's common bytes and the given layers. */
inline juce::MemoryBlock programWithLayers (MidiCntrState& state, const std::vector<LayerSpec>& layers, int countByte = -1)
{
    auto program = state.model.programBank->bank.copyEntry (1);
    program.setSize ((size_t) ProgramLayout::layerOffset ((int) layers.size()) + 1, true);
    /* A countByte of 0 or more lets the stored count disagree with the layers present; -1 stores
       the real number. */
    program[(size_t) ProgramLayout::layerCountByte] = (char) (countByte >= 0 ? countByte : (int) layers.size());
    for (int l = 0; l < (int) layers.size(); ++l)
    {
        const auto& s = layers[(size_t) l];
        auto* layer = static_cast<juce::uint8*> (program.getData()) + ProgramLayout::layerOffset (l);
        /* setSize zeroes just the bytes it adds, so layer data inherited from entry 1 has to be
           cleared here. */
        std::fill (layer, layer + ProgramLayout::layerSize, (juce::uint8) 0);
        layer[2] = (juce::uint8) s.low;
        layer[3] = (juce::uint8) s.high;
        layer[7] = (juce::uint8) s.flags;
        /* Key map numbers are stored high byte first: 300 becomes 1 and 44. */
        layer[138] = (juce::uint8) (s.keyMap1 >> 8), layer[139] = (juce::uint8) s.keyMap1;
        layer[142] = (juce::uint8) (s.keyMap2 >> 8), layer[143] = (juce::uint8) s.keyMap2;
        layer[208] = (juce::uint8) s.level;
        for (int i = 0; i < 20; ++i)
            layer[290 + i] = (juce::uint8) (i < s.name.length() ? s.name[i] : ' ');
    }
    return program;
}
