#pragma once

#include "link/MidiCntrState.h"
#include "model/ProgramLayout.h"

/** Program 1 with its lists replaced: 39 named entries and 39 rows, one per entry, so that
    the parameter table has rows to scroll. */
inline juce::MemoryBlock fullTableProgram (MidiCntrState& state)
{
    auto program = state.model.programBank->bank.copyEntry (1);
    const ProgramLayout p (program);
    const int listStart = p.getLayersEnd();
    program.setSize ((size_t) listStart);
    juce::MemoryBlock lists;
    auto put = [&] (std::initializer_list<int> bytes) {
        for (int b : bytes)
        {
            const char c = (char) (b & 0xFF);
            lists.append (&c, 1);
        }
    };
    put ({ 0, 0, 0, 39 });
    for (int i = 0; i < 39; ++i)
    {
        const juce::String name = "Parameter " + juce::String (i + 1);
        put ({ 0, 0, 0, 60 + i, 0, i, 0, name.length() });
        lists.append (name.toRawUTF8(), (size_t) name.length());
    }
    put ({ 0, 0, 0, 39 });
    for (int i = 0; i < 39; ++i)
        put ({ i % 13, 60 + i, i, 1 + i });
    program.append (lists.getData(), lists.getSize());
    return program;
}
