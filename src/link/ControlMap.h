#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <vector>

/** The table of everything that can be played or switched per MIDI channel without an
    editor: 16 zone rows per channel (0-255), one row per controller and channel
    (256-2303) and ten global rows (2304-2313), held as parallel columns.

    The shape (every column but value and label) is fixed once `build` has run and is
    read without a lock. Values and labels are written on the message thread and on the
    MIDI input thread, so every access to them takes the link's lock, which the owner
    hands in. A row outside the table reads as 0 (or the empty text) and takes no write. */
class ControlMap
{
public:
    static constexpr int numRows = 2314;
    static constexpr int zoneRowsPerChannel = 16;
    static constexpr int firstControllerRow = 256;
    static constexpr int firstGlobalRow = 2304;
    static constexpr int numGlobalRows = 10;

    // Row groups.
    static constexpr int zoneGroup = 15;
    static constexpr int controllerGroup = 17;
    static constexpr int globalGroup = 19;

    // Zone slots.
    enum ZoneSlot
    {
        insertFxChainSlot = 0,
        insertOutSlot = 1,
        fxAllocSlot = 2,
        aux1FxChainSlot = 3,
        aux1LevelSlot = 4,
        aux1OutSlot = 5,
        aux2FxChainSlot = 6,
        aux2LevelSlot = 7,
        aux2OutSlot = 8,
        panSlot = 9,
        levelSlot = 10,
        programSlot = 11,
        soloSlot = 12,
        muteSlot = 13,
        programBankSlot = 14,
        programNumberSlot = 15
    };

    // Global rows.
    enum GlobalRow
    {
        currentMultiRow = 2304,
        playingModeRow = 2305,
        aux1OverrideRow = 2306,
        aux1OverrideOnRow = 2307,
        aux1OverrideModRow = 2308,
        aux2OverrideRow = 2309,
        aux2OverrideOnRow = 2310,
        aux2OverrideModRow = 2311,
        multiBankRow = 2312,
        multiNumberRow = 2313
    };

    static constexpr int zoneRow (int channel, int slot) { return zoneRowsPerChannel * channel + slot; }
    static constexpr int controllerRow (int channel, int controller) { return firstControllerRow + 128 * channel + controller; }
    static constexpr bool isRow (int row) { return row >= 0 && row < numRows; }

    /** The 27 controller rows of channel 0 that the controllers page shows, in its order;
        on channel c add 128 * c. */
    static const std::array<int, 27> defaultControllerRows;

    /** `lock` guards the value and label columns; it may be a member of the owner that is
        constructed after this table, as it is first used by `build`. */
    explicit ControlMap (juce::CriticalSection& lock);

    /** Lays out all 2314 rows with their start values and labels. */
    void build();

    // The fixed columns.
    int getSlot (int row) const { return column (slots, row); }
    int getSendKind (int row) const { return column (sendKinds, row); }
    int getNumber (int row) const { return column (numbers, row); }
    int getGroup (int row) const { return column (groups, row); }
    int getChannel (int row) const { return column (channels, row); }
    int getMinValue (int row) const { return column (minValues, row); }
    int getMaxValue (int row) const { return column (maxValues, row); }
    int getDisplayCode (int row) const { return column (displayCodes, row); }

    // The live columns (under the lock).
    int getValue (int row) const;
    void setValue (int row, int value);
    juce::String getLabel (int row) const;
    void setLabel (int row, const juce::String& label);

    /** The row's name: a zone row's zone-parameter name, a controller row's label or
        "MIDI " and its controller number, a global row's multi-parameter name. */
    juce::String getRowName (int row) const;
    /** The name followed, for zone and controller rows, by " Ch." and the channel 1-16. */
    juce::String getRowNameWithChannel (int row) const;

private:
    static int column (const std::vector<int>& c, int row) { return isRow (row) && (size_t) row < c.size() ? c[(size_t) row] : 0; }

    juce::CriticalSection& lock;
    std::vector<int> slots, sendKinds, numbers, groups, channels, minValues, maxValues, values, displayCodes;
    juce::StringArray labels;

    JUCE_DECLARE_NON_COPYABLE (ControlMap)
};
