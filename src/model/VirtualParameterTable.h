#pragma once

#include <juce_core/juce_core.h>

/** The virtual parameters of the program in one edit buffer, in parsed form: the
    program's own parameter list, the parameter lists of its three FX chains (insert,
    AUX 1, AUX 2), and the assignment rows that tie a parameter, within a sub-system, to
    a physical controller. Answers the texts of the virtual-parameter window's columns.

    A plain record: the owner guards it (it lives inside an edit buffer). */
class VirtualParameterTable
{
public:
    static constexpr int programList = 0;
    static constexpr int numLists = 4; // the program list and FX lists 1-3
    static constexpr int slotsPerList = 39;
    static constexpr int minimumListSize = 20;
    static constexpr int minimumAssignmentsSize = 6;

    VirtualParameterTable();

    /** The program's entry list into the program list. */
    void parseProgramEntries (const juce::MemoryBlock& block);
    /** An FX chain's parameter list into FX list 1, 2 or 3; other numbers do nothing. */
    void parseFxEntries (int list, const juce::MemoryBlock& block);
    /** The program's assignment list into the rows; then the rows to show are recomputed. */
    void parseAssignments (const juce::MemoryBlock& block);
    /** Empties every list and the rows, as before the first parse. */
    void clear();

    // Column texts of row r ---------------------------------------------------------
    juce::String getParameterName (int row) const;
    juce::String getSubSystemName (int row) const;
    juce::String getAssignedControlName (int row) const;
    int getEntryValue (int row) const;
    juce::String getEntryValueText (int row) const;

    // The parsed data ---------------------------------------------------------------
    int getRowCount() const noexcept { return rowCount; }
    int getRowsToShow() const noexcept { return rowsToShow; }
    int getAssignmentHead() const noexcept { return assignmentHead; }
    int getRowSubSystem (int row) const noexcept { return cell (subSystems, row); }
    int getRowUniqueId (int row) const noexcept { return cell (uniqueIds, row); }
    int getRowController (int row) const noexcept { return cell (controllers, row); }

    int getListCount (int list) const noexcept;
    int getListHead (int list) const noexcept;
    int getListId (int list, int slot) const noexcept;
    int getListValue (int list, int slot) const noexcept;
    juce::String getListName (int list, int slot) const;

    static juce::String vptSubSystemName (int subSystem);
    static juce::String physicalControllerName (int controller);

private:
    struct ParameterList
    {
        juce::Array<int> ids, values;
        juce::StringArray names;
        int count = 0;
        int head = 0;
    };

    static int cell (const juce::Array<int>& column, int row) noexcept
    {
        return row >= 0 && row < column.size() ? column.getUnchecked (row) : 0;
    }
    static void parseList (ParameterList& list, const juce::MemoryBlock& block);
    static void setCell (juce::Array<int>& column, int slot, int value);

    ParameterList lists[numLists];
    juce::Array<int> subSystems, uniqueIds, entryValues, controllers;
    int rowCount = 0;
    int assignmentHead = 0;
    int rowsToShow = 0;
};
