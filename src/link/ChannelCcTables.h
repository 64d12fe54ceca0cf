#pragma once

#include <juce_core/juce_core.h>

class ControlMap;
class VirtualParameterTable;

/** For each MIDI channel, the controllers that the channel's program assigns to its
    virtual parameters, in four lists by the part of the program the parameter belongs
    to: list 1 "Synth", list 2 "Prg Insert", list 3 "Aux 1", list 4 "Aux 2". A controller
    stands at most once in a channel's four lists; bank-select controllers 0 and 32 never.

    Lives inside MidiCntrState and is read and written under its stateLock. */
class ChannelCcTables
{
public:
    static constexpr int numLists = 4;
    static constexpr int numChannels = 16;
    static constexpr int listStride = 128;

    ChannelCcTables();
    ~ChannelCcTables();

    /** Appends the controller to list k of the channel and sets the label and value of its
        row in the controller-state table (rowBase + controller). Nothing for a
        channel outside 0-15, a controller outside 0-127 or a full list. */
    void addToList1 (int controller, int channel, const juce::String& name, ControlMap& controlMap, int rowBase, int entryValue);
    void addToList2 (int controller, int channel, const juce::String& name, ControlMap& controlMap, int rowBase, int entryValue);
    void addToList3 (int controller, int channel, const juce::String& name, ControlMap& controlMap, int rowBase, int entryValue);
    void addToList4 (int controller, int channel, const juce::String& name, ControlMap& controlMap, int rowBase, int entryValue);

    /** Count of list 1-4 of the channel (0 outside). */
    int getCount (int list, int channel) const noexcept;
    int getTable1Entry (int channel, int index) const noexcept { return entry (1, channel, index); }
    int getTable2Entry (int channel, int index) const noexcept { return entry (2, channel, index); }
    int getTable3Entry (int channel, int index) const noexcept { return entry (3, channel, index); }
    int getTable4Entry (int channel, int index) const noexcept { return entry (4, channel, index); }

    /** Whether the controller stands in any of the channel's four lists. */
    bool isListed (int channel, int controller) const noexcept;

    /** The list (1-4) that takes parameters of a sub-system code, 0 for none. */
    static int listForSubSystem (int subSystem) noexcept;

    /** Rebuilds the channel's four lists from its program's virtual parameters: the
        channel's controller labels are cleared first, so no name of the previous program
        stays; then each assignment row, in order, adds its controller to the list of its
        sub-system unless the controller is taken (0 and 32 always are). */
    void rebuildChannel (int channel, const VirtualParameterTable& table, ControlMap& controlMap);

private:
    void add (int list, int controller, int channel, const juce::String& name, ControlMap& controlMap, int rowBase, int entryValue);
    int entry (int list, int channel, int index) const noexcept;

    juce::MemoryBlock counts[numLists];
    juce::MemoryBlock lists[numLists];

    JUCE_DECLARE_NON_COPYABLE (ChannelCcTables)
};
