// The parameter table's reads and writes over arbitrary program bytes: every cell text of
// rows in and around the table, then a controller and an entry value stored into rows in
// and around it and the table read again, as the window does after a pick. The program
// keeps its size, a stored byte reads back while the lists stay where they were, and the
// cells stay empty beyond the rows.
#include "editors/program/vptGrid.h"
#include "model/ObjProgramEditClass.h"
#include "model/ProgramLayout.h"

namespace
{
void checkParameterTable (bool condition)
{
    if (! condition)
        __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static juce::CriticalSection lock;
    static ObjProgramEditClass edit (lock);
    if (size < 2)
        return 0;
    const int value = (int) (juce::int8) data[0];
    juce::MemoryBlock program (data + 1, size - 1);
    edit.setProgramData (program);
    edit.loadVirtualParameters();
    edit.loadFxChainParameters (1, program);

    const int rows = edit.getVptRowCount();
    for (int r : { -1, 0, 1, rows - 1, rows, vptGrid::rowCapacity - 1, vptGrid::rowCapacity })
    {
        const auto table = edit.getVirtualParameters();
        for (int column = -1; column <= vptGrid::numColumns; ++column)
        {
            const auto text = vptGrid::cellText (table, rows, r, column);
            checkParameterTable (r >= 0 && r < rows ? true : text.isEmpty());
        }
        const auto listsAt = [&] {
            const auto bytes = edit.getProgramData();
            return ProgramLayout (bytes).getVptAssignmentsOffset();
        };
        const int before = listsAt();
        edit.setVptRowByte3 (r, value);
        edit.setVptRowByte2 (r, -value);
        edit.rereadProgramVirtualParameters();
        checkParameterTable ((int) edit.getProgramData().getSize() == (int) program.getSize());
        // In a damaged program the rows may lie over the head of an entry that did not fit;
        // a write there can move the lists, and the row read back is another one.
        if (r >= 0 && r < rows && listsAt() == before && edit.getVptRowCount() == rows)
        {
            checkParameterTable (edit.getVptRowByte3 (r) == value);
            checkParameterTable (edit.getVirtualParameters().getRowController (r) == value);
        }
    }
    return 0;
}
