// The edit buffer's reads and writes over arbitrary program bytes: they agree with the
// bytes' own layout, and no write leaves the program. One edit buffer serves every input;
// each input replaces its program.
#include "model/ObjProgramEditClass.h"
#include "model/ProgramLayout.h"

namespace
{
void check (bool condition)
{
    if (! condition)
        __builtin_trap();
}

/** The edit buffer takes the bytes as its program; its reads agree with the layout's. */
void readAsEditBuffer (const ProgramLayout& p)
{
    static juce::CriticalSection lock;
    static ObjProgramEditClass edit (lock);
    edit.setProgramData (juce::MemoryBlock (p.bytes(), (size_t) p.size()));
    check (edit.getLayerCount() == p.getLayerCount());
    check (edit.getVptEntriesSize() == p.getVptEntriesSize());
    for (int l = 0; l < ObjProgramEditClass::numLayers; ++l)
    {
        const auto* layer = edit.getLayer (l);
        (void) layer->getName();
        (void) layer->getKeyMap1();
        (void) layer->getLevel();
        (void) layer->getByte7Bit5();
    }
    (void) edit.getName();
    (void) edit.getInfoBytes();
    (void) edit.getAux2FxChain();
    // Each row and entry read walks the lists from their start, so only the rows at both
    // ends and just outside are read and written: that is where a read or write could leave.
    const int entries = edit.getVptEntryCount();
    for (int r : { -1, 0, 1, entries - 1, entries })
        (void) edit.getVptEntryName (r);
    const int rows = edit.getVptRowCount();

    edit.loadVirtualParameters();
    const auto table = edit.getVirtualParameters();
    check (table.getListCount (0) == entries);
    check (table.getRowCount() == rows);

    // Writes stay inside the program. (A count that claims more entries than fit makes the
    // walk look at the bytes behind the list, so a row write may move where it ends.)
    for (int r : { -1, 0, 1, rows - 1, rows })
    {
        (void) edit.getVptRowByte2 (r);
        edit.setVptRowByte3 (r, 5);
    }
    edit.setInsertFxChain (300);
    check (edit.getProgramData().getSize() == (size_t) p.size());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    readAsEditBuffer (ProgramLayout (data, (int) size));
    return 0;
}
