/*
 * Parses the byte lists of a program and its FX chains into growable columns and turns assignment
 * rows into display texts. The parse methods fill four parameter lists and the assignment rows;
 * the name lookup then joins the two by searching the lists for a row's id. Counts, not column
 * sizes, mark what is current, since a shorter block leaves old cells behind. Program entries
 * should be parsed before assignments, because only parseAssignments derives the number of rows to
 * show from both counts.
 */
#include "VirtualParameterTable.h"
#include "ProgramLayout.h"

VirtualParameterTable::VirtualParameterTable()
{
    clear();
}

void VirtualParameterTable::clear()
{
    for (auto& list : lists)
    {
        list.ids.clearQuick();
        list.values.clearQuick();
        list.names.clearQuick();
        list.ids.insertMultiple (0, 0, slotsPerList);
        list.values.insertMultiple (0, 0, slotsPerList);
        for (int i = 0; i < slotsPerList; ++i)
            list.names.add ({});
        list.count = 0;
        list.head = 0;
    }
    for (auto* column : { &subSystems, &uniqueIds, &entryValues, &controllers })
    {
        column->clearQuick();
        column->insertMultiple (0, 0, slotsPerList);
    }
    rowCount = 0;
    assignmentHead = 0;
    rowsToShow = 0;
}

void VirtualParameterTable::setCell (juce::Array<int>& column, int slot, int value)
{
    // Grows the column with zeros up to the slot, so a list longer than 39 entries still fits:
    // writing slot 40 into 39 cells adds two zeros, then overwrites the last one.
    while (column.size() <= slot)
        column.add (0);
    column.set (slot, value);
}

void VirtualParameterTable::parseList (ParameterList& list, const juce::MemoryBlock& block)
{
    // The count drops to 0 before the size test, so a block under 20 bytes leaves an empty list.
    // Its old cells stay, hidden by the count, and getListHead keeps giving the old head.
    list.count = 0;
    if ((int) block.getSize() < minimumListSize)
        return;

    const ProgramLayout bytes (block);
    list.head = bytes.wordAt (0);
    ProgramLayout::walkEntries (bytes, [&] (int i, const ProgramLayout::Entry& entry) {
        // An entry's text may begin with a control byte below 15; it is then skipped, and
        // the text's m bytes are taken one further on.
        const int textStart = entry.offset + ProgramLayout::entryHeadSize;
        const int first = entry.length > 0 && bytes.byteAt (textStart) < 15 ? textStart + 1 : textStart;
        setCell (list.ids, i, entry.id);
        setCell (list.values, i, entry.value > 127 ? -1 : entry.value);
        while (list.names.size() <= i)
            list.names.add ({});
        list.names.set (i, bytes.textAt (first, entry.length));
        list.count = i + 1;
    });
    // Names left from a longer earlier list are blanked. Ids and values are not, and the count
    // alone keeps readers off them.
    for (int i = list.count; i < list.names.size(); ++i)
        list.names.set (i, {});
}

void VirtualParameterTable::parseProgramEntries (const juce::MemoryBlock& block)
{
    parseList (lists[programList], block);
}

void VirtualParameterTable::parseFxEntries (int list, const juce::MemoryBlock& block)
{
    // List 0 is refused, so an FX block can't overwrite the program's own list.
    if (list >= 1 && list < numLists)
        parseList (lists[list], block);
}

void VirtualParameterTable::parseAssignments (const juce::MemoryBlock& block)
{
    // With a block under 6 bytes the rows end up empty, while the rows to show still follow the
    // program list.
    rowCount = 0;
    if ((int) block.getSize() >= minimumAssignmentsSize)
    {
        const ProgramLayout bytes (block);
        assignmentHead = bytes.wordAt (0);
        const int rows = ProgramLayout::assignmentRowCount (bytes);
        for (int i = 0; i < rows; ++i)
        {
            const int at = ProgramLayout::listHeadSize + ProgramLayout::assignmentRowSize * i;
            setCell (subSystems, i, bytes.byteAt (at));
            setCell (uniqueIds, i, bytes.byteAt (at + 1));
            setCell (entryValues, i, bytes.byteAt (at + 2));
            setCell (controllers, i, bytes.byteAt (at + 3));
        }
        rowCount = rows;
    }
    // The larger count wins: 12 program parameters and 5 assignment rows give 12, and the name
    // getters return empty texts for the rows past the fifth.
    rowsToShow = juce::jmax (lists[programList].count, rowCount);
}

//==============================================================================
juce::String VirtualParameterTable::getParameterName (int row) const
{
    if (row < 0 || row >= rowCount)
        return {};
    // The range test above allows the unchecked read: parseAssignments fills all four columns for
    // its rows before it sets rowCount.
    const int id = uniqueIds.getUnchecked (row);
    // Lists are searched in order, the program list first, whatever the row's sub-system. An id
    // present in several lists takes the first name found.
    for (const auto& list : lists)
        for (int i = 0; i < list.count; ++i)
            if (list.ids.getUnchecked (i) == id)
                return list.names[i];
    return {};
}

juce::String VirtualParameterTable::getSubSystemName (int row) const
{
    if (row < 0 || row >= rowCount)
        return {};
    return vptSubSystemName (subSystems.getUnchecked (row));
}

juce::String VirtualParameterTable::getAssignedControlName (int row) const
{
    if (row < 0 || row >= rowCount)
        return {};
    // For example, controller 127 on a parameter with id 64 reads "SW.PEDAL 1a".
    const int controller = controllers.getUnchecked (row);
    // 127 stands for "the controller whose number is the parameter's id".
    return physicalControllerName (controller == 127 ? uniqueIds.getUnchecked (row) : controller);
}

int VirtualParameterTable::getEntryValue (int row) const
{
    return row >= 0 && row < rowCount ? entryValues.getUnchecked (row) : 0;
}

juce::String VirtualParameterTable::getEntryValueText (int row) const
{
    const int value = getEntryValue (row);
    return value < 0 ? juce::String ("---") : juce::String (value);
}

//==============================================================================
int VirtualParameterTable::getListCount (int list) const noexcept
{
    return list >= 0 && list < numLists ? lists[list].count : 0;
}

int VirtualParameterTable::getListHead (int list) const noexcept
{
    return list >= 0 && list < numLists ? lists[list].head : 0;
}

int VirtualParameterTable::getListId (int list, int slot) const noexcept
{
    return list >= 0 && list < numLists && slot < lists[list].count ? cell (lists[list].ids, slot) : 0;
}

int VirtualParameterTable::getListValue (int list, int slot) const noexcept
{
    return list >= 0 && list < numLists && slot < lists[list].count ? cell (lists[list].values, slot) : 0;
}

juce::String VirtualParameterTable::getListName (int list, int slot) const
{
    return list >= 0 && list < numLists && slot >= 0 && slot < lists[list].count ? lists[list].names[slot] : juce::String();
}

juce::String VirtualParameterTable::vptSubSystemName (int subSystem)
{
    switch (subSystem)
    {
        case 0: return "Global";
        case 1: return "Synth";
        case 2: return "Aux 1";
        case 3: return "Aux 2";
        case 4: return "Prg Insert";
        default: break;
    }
    // 5 to 12 map to Layer Insert 1 to 8; numbers outside 0 to 12 give an empty text.
    if (subSystem >= 5 && subSystem <= 12)
        return "Layer Insert " + juce::String (subSystem - 4);
    return {};
}

juce::String VirtualParameterTable::physicalControllerName (int controller)
{
    switch (controller)
    {
        case 1: return "MOD WHEEL";
        case 2: return "BREATH";
        case 3: return "KNOB 4";
        case 9: return "KNOB 5";
        case 11: return "CC PEDAL";
        case 14: return "KNOB 1";
        case 17: return "KNOB 2";
        case 18: return "KNOB 3";
        case 24: return "SLIDER 1";
        case 25: return "SLIDER 2";
        case 26: return "SLIDER 3";
        case 27: return "SLIDER 4";
        case 28: return "SLIDER 5";
        case 29: return "VARIATION";
        case 64: return "SW.PEDAL 1a";
        case 66: return "SW.PEDAL 2a";
        case 67: return "SW.PEDAL 2b";
        case 85: return "SWITCH 1";
        case 86: return "SWITCH 2";
        case 87: return "SWITCH 3";
        case 89: return "SWITCH 4";
        case 90: return "SWITCH 5";
        default: break;
    }
    // A negative number reads "NONE"; one without a name above, such as 5, reads "CONTROLLER #5".
    if (controller < 0)
        return "NONE";
    return "CONTROLLER #" + juce::String (controller);
}
