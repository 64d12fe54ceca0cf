/*
 * Keeps four controller lists per channel as flat byte blocks, with one count byte per list and
 * channel. rebuildChannel empties a channel's counts, clears its controller labels and walks the
 * parameter table; each accepted row goes through add, which appends the controller and also
 * writes its name and value to the ControlMap. Lookups read only as far as the counts, so bytes
 * left from an earlier program do no harm.
 */
#include "ChannelCcTables.h"
#include "ControlMap.h"
#include "model/VirtualParameterTable.h"

#include <bitset>

ChannelCcTables::ChannelCcTables()
{
    for (int k = 0; k < numLists; ++k)
    {
        // Zero filling makes all lists start empty.
        counts[k].setSize (numChannels, true);
        lists[k].setSize (numChannels * listStride, true);
    }
}

ChannelCcTables::~ChannelCcTables() = default;

void ChannelCcTables::add (int list, int controller, int channel, const juce::String& name, ControlMap& controlMap, int rowBase, int entryValue)
{
    if (list < 1 || list > numLists || channel < 0 || channel >= numChannels || controller < 0 || controller > 127)
        return;
    auto* count = static_cast<juce::int8*> (counts[list - 1].getData()) + channel;
    // The count is a signed byte, so a list stops at 127 entries; one more would wrap it to a
    // negative number.
    if (*count < 0 || *count >= listStride - 1)
        return;
    // Each channel owns 128 consecutive bytes: the sixth entry of channel 2 lands at 2 * 128 + 5 =
    // 261.
    static_cast<juce::uint8*> (lists[list - 1].getData())[channel * listStride + *count] = (juce::uint8) controller;
    controlMap.setLabel (rowBase + controller, name);
    controlMap.setValue (rowBase + controller, entryValue);
    ++*count;
}

void ChannelCcTables::addToList1 (int c, int ch, const juce::String& n, ControlMap& r, int b, int v) { add (1, c, ch, n, r, b, v); }
void ChannelCcTables::addToList2 (int c, int ch, const juce::String& n, ControlMap& r, int b, int v) { add (2, c, ch, n, r, b, v); }
void ChannelCcTables::addToList3 (int c, int ch, const juce::String& n, ControlMap& r, int b, int v) { add (3, c, ch, n, r, b, v); }
void ChannelCcTables::addToList4 (int c, int ch, const juce::String& n, ControlMap& r, int b, int v) { add (4, c, ch, n, r, b, v); }

int ChannelCcTables::getCount (int list, int channel) const noexcept
{
    if (list < 1 || list > numLists || channel < 0 || channel >= numChannels)
        return 0;
    return static_cast<const juce::int8*> (counts[list - 1].getData())[channel];
}

int ChannelCcTables::entry (int list, int channel, int index) const noexcept
{
    if (list < 1 || list > numLists || channel < 0 || channel >= numChannels || index < 0 || index >= listStride)
        return 0;
    return static_cast<const juce::uint8*> (lists[list - 1].getData())[channel * listStride + index];
}

bool ChannelCcTables::isListed (int channel, int controller) const noexcept
{
    for (int list = 1; list <= numLists; ++list)
        for (int i = 0, n = getCount (list, channel); i < n; ++i)
            if (entry (list, channel, i) == controller)
                return true;
    return false;
}

int ChannelCcTables::listForSubSystem (int subSystem) noexcept
{
    // The codes don't follow list order: sub-system 4 goes to list 2, while 2 and 3 move up to
    // lists 3 and 4.
    switch (subSystem)
    {
        case 1: return 1; // Synth
        case 4: return 2; // Prg Insert
        case 2: return 3; // Aux 1
        case 3: return 4; // Aux 2
        default: return 0;
    }
}

void ChannelCcTables::rebuildChannel (int channel, const VirtualParameterTable& table, ControlMap& controlMap)
{
    if (channel < 0 || channel >= numChannels)
        return;
    // Resetting the counts is enough to empty the lists; the old controller bytes are overwritten
    // as add appends.
    for (auto& c : counts)
        static_cast<juce::int8*> (c.getData())[channel] = 0;
    // Only the labels are cleared. A controller the new program doesn't assign keeps its last
    // value in the ControlMap.
    for (int controller = 0; controller < 128; ++controller)
        controlMap.setLabel (ControlMap::controllerRow (channel, controller), {});

    // Shared by all four lists, so the first row that names a controller wins. If a Synth row and
    // a later Aux 1 row both use 20, only list 1 gets it.
    std::bitset<128> taken;
    taken.set (0);
    taken.set (32);
    const int rowBase = ControlMap::controllerRow (channel, 0);
    for (int i = 0; i < table.getRowCount(); ++i)
    {
        const int controller = table.getRowController (i);
        if (controller < 0 || controller > 127)
            continue;
        const int list = listForSubSystem (table.getRowSubSystem (i));
        // A row without a list is skipped before its controller is marked, so a later row can
        // still claim that controller.
        if (list == 0 || taken.test ((size_t) controller))
            continue;
        add (list, controller, channel, table.getParameterName (i), controlMap, rowBase, table.getEntryValue (i));
        taken.set ((size_t) controller);
    }
}
