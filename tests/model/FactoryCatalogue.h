#pragma once

// Reads a catalogue file of the factory library (tools/factory/*.txt) in the tests, so
// that the embedded banks can be checked against what the catalogue says they hold.

#include "TestPaths.h"

#include <juce_core/juce_core.h>

#include <vector>

struct CatalogueRow
{
    juce::StringArray fields;
    int number (int i) const { return fields[i].getIntValue(); }
};

inline std::vector<CatalogueRow> readFactoryCatalogue (const juce::String& name)
{
    std::vector<CatalogueRow> rows;
    juce::StringArray lines;
    juce::File (VX9_FACTORY_CATALOGUE).getChildFile (name).readLines (lines);
    for (const auto& line : lines)
    {
        const auto content = line.trim();
        if (content.isEmpty() || content.startsWithChar ('#'))
            continue;
        CatalogueRow row;
        row.fields.addTokens (content, "|", {});
        row.fields.trim();
        rows.push_back (row);
    }
    return rows;
}
