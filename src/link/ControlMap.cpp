/*
 * Holds the controller-state table as parallel columns, in which one row index addresses the slot,
 * send kind, number, group, channel, range, value, display code and label. build fills the columns
 * from two fixed layouts for zone and global rows, and by rule for the 128 controller rows of each
 * channel. After that, setValue and setLabel change single cells, while the name methods turn a
 * row's group and label into display text. Cell access goes through the lock handed to the
 * constructor.
 */
#include "ControlMap.h"
#include "model/ParDes.h"

namespace
{
// The fixed settings of one row, which build copies into the columns. labelNumber is a key for the
// name lookup, not text to show. The Pan row, for example, has key 209, send kind 1, number 58,
// range -64 to 64 and start value 0.
struct RowLayout
{
    int labelNumber, sendKind, number, minValue, maxValue, startValue, displayCode;
};

// The 16 zone rows of every channel, by slot.
const RowLayout zoneLayout[ControlMap::zoneRowsPerChannel] = {
    { 216, 12, 84, 0, 8192, 0, 2200 }, // insert FX chain
    { 201, 1, 83, 0, 1, 0, 778 },      // Insert Out
    { 202, 1, 100, 0, 1, 0, 778 },     // FX Alloc
    { 216, 13, 96, 0, 8192, 0, 2200 }, // AUX 1 FX chain
    { 204, 1, 86, 0, 100, 0, 782 },    // Aux 1 Level
    { 205, 1, 95, 0, 1, 0, 778 },      // AUX 1 Out
    { 216, 14, 108, 0, 8192, 0, 2200 },// AUX 2 FX chain
    { 207, 1, 87, 0, 120, 0, 118 },    // Aux 2 Level
    { 208, 1, 187, 0, 1, 0, 778 },     // AUX 2 Out
    { 209, 1, 58, -64, 64, 0, 107 },   // Pan
    { 210, 1, 55, -96, 24, 0, 108 },   // Level
    { 211, 2, 0, 1, 8191, 0, 2100 },   // Program
    { 212, 0, 0, 0, 1, 0, 778 },       // Solo
    { 213, 0, 0, 0, 1, 0, 778 },       // Mute
    { 215, 20, 0, 0, 31, 0, 744 },     // Program Bank
    { 217, 21, 0, 0, 127, 0, 2102 },   // Program No.
};

// The ten global rows, by slot.
const RowLayout globalLayout[ControlMap::numGlobalRows] = {
    { 410, 3, 84, 1, 127, 1, 2800 },  // the current multi
    { 400, 5, 84, 1, 2, 1, 400 },     // Playing Mode
    { 402, 6, 84, 1, 2048, 1, 2200 }, // AUX 1 Override
    { 403, 8, 84, 0, 1, 0, 778 },     // AUX 1 Ovr On/Off
    { 404, 10, 84, 0, 255, 0, 0 },    // AUX 1 Ovr Mod
    { 405, 7, 84, 1, 2048, 1, 2200 }, // AUX 2 Override
    { 406, 9, 84, 0, 1, 0, 778 },     // AUX 2 Ovr On/Off
    { 407, 11, 84, 0, 255, 0, 0 },    // AUX 2 Ovr Mod
    { 409, 22, 84, 0, 31, 1, 744 },   // Multi Bank No
    { 408, 23, 84, 0, 127, 1, 2800 }, // Multi Prog No
};
} // namespace

const std::array<int, 27> ControlMap::defaultControllerRows = { 268, 269, 278, 279, 280, 281, 282, 283, 284,
                                                                327, 329, 328, 335, 270, 273, 274, 259, 265,
                                                                336, 337, 338, 339, 341, 342, 343, 345, 346 };

// The lock stays the caller's and must outlive this object.
ControlMap::ControlMap (juce::CriticalSection& l) : lock (l) {}

void ControlMap::build()
{
    const juce::ScopedLock sl (lock);
    // assign overwrites every cell, so calling build again drops all current values. Cells that no
    // later step sets stay 0.
    for (auto* c : { &slots, &sendKinds, &numbers, &groups, &channels, &minValues, &maxValues, &values, &displayCodes })
        c->assign ((size_t) numRows, 0);
    labels.clearQuick();
    labels.ensureStorageAllocated (numRows);
    for (int row = 0; row < numRows; ++row)
        labels.add ({});

    // Writes one layout entry across all columns. It takes no lock itself and relies on build
    // holding it.
    auto lay = [this] (int row, int slot, int group, int channel, const RowLayout& l) {
        const auto r = (size_t) row;
        slots[r] = slot;
        sendKinds[r] = l.sendKind;
        numbers[r] = l.number;
        groups[r] = group;
        channels[r] = channel;
        minValues[r] = l.minValue;
        maxValues[r] = l.maxValue;
        values[r] = l.startValue;
        displayCodes[r] = l.displayCode;
        // Stored as decimal text, because the label column holds strings; getRowName parses it
        // back into the key.
        labels.set (row, juce::String (l.labelNumber));
    };

    for (int channel = 0; channel < 16; ++channel)
    {
        for (int slot = 0; slot < zoneRowsPerChannel; ++slot)
            lay (zoneRow (channel, slot), slot, zoneGroup, channel, zoneLayout[slot]);

        for (int n = 0; n < 128; ++n)
        {
            // Minimum, value and display code keep the 0 from assign, and the label stays empty
            // until setLabel names the controller.
            const auto r = (size_t) controllerRow (channel, n);
            slots[r] = n;
            sendKinds[r] = 18;
            numbers[r] = n;
            groups[r] = controllerGroup;
            channels[r] = channel;
            maxValues[r] = 127;
        }
    }

    // Global rows belong to no single channel; the 0 stored for them is only a filler, and
    // getRowNameWithChannel leaves it out.
    for (int slot = 0; slot < numGlobalRows; ++slot)
        lay (firstGlobalRow + slot, slot, globalGroup, 0, globalLayout[slot]);
}

int ControlMap::getValue (int row) const
{
    const juce::ScopedLock sl (lock);
    return column (values, row);
}

void ControlMap::setValue (int row, int value)
{
    const juce::ScopedLock sl (lock);
    // The size test also drops a write while the column is shorter than the table.
    if (isRow (row) && (size_t) row < values.size())
        values[(size_t) row] = value;
}

juce::String ControlMap::getLabel (int row) const
{
    const juce::ScopedLock sl (lock);
    return labels[row]; // a copy, taken under the lock; empty outside the table
}

void ControlMap::setLabel (int row, const juce::String& label)
{
    const juce::ScopedLock sl (lock);
    if (isRow (row) && row < labels.size())
        labels.set (row, label);
}

juce::String ControlMap::getRowName (int row) const
{
    const int group = getGroup (row);
    if (group == controllerGroup)
    {
        // One copy serves both the test and the result, so a setLabel from another thread can't
        // empty the name in between. Without a label, slot 7 reads "MIDI 7".
        const auto label = getLabel (row);
        return label.isEmpty() ? "MIDI " + juce::String (getSlot (row)) : label;
    }
    // Here the label must still be the number build stored: "209" is looked up as 209, while text
    // that doesn't start with a number would be looked up as 0.
    if (group == zoneGroup)
        return zoneParameterName (getLabel (row).getIntValue());
    if (group == globalGroup)
        return multiParameterName (getLabel (row).getIntValue());
    return {};
}

juce::String ControlMap::getRowNameWithChannel (int row) const
{
    const int group = getGroup (row);
    auto name = getRowName (row);
    // Channels are stored from 0 and shown from 1, so an unnamed controller 7 on channel 2 reads
    // "MIDI 7 Ch.3".
    if (group == zoneGroup || group == controllerGroup)
        name << " Ch." << (getChannel (row) + 1);
    return name;
}
