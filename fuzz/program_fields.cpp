// Program field reads and the virtual-parameter parser over arbitrary program bytes: the
// bytes stand as a program on their own, and as a program between two others in a bank,
// whose reads must never reach the neighbours.
#include "model/ObjProgramBankClass.h"
#include "model/ObjProgramEditClass.h"
#include "model/ObjBankFormat.h"
#include "model/ProgramLayout.h"
#include "model/VirtualParameterTable.h"

namespace
{
void check (bool condition)
{
    if (! condition)
        __builtin_trap();
}

void readEverything (const ProgramLayout& p)
{
    (void) p.getName();
    (void) p.isOrganMode();
    const int layers = p.getLayerCount();
    check (layers >= 0 && layers <= 32);
    for (int l = -1; l <= 32; ++l)
    {
        (void) p.getLayerName (l);
        (void) p.getLayerByte (l, 2);
        (void) p.getLayerWord (l, 142);
    }
    const int at = p.getLayersEnd();
    const int entries = p.getVptEntriesSize();
    const int assignments = p.getVptAssignmentsSize();
    check (entries >= 0 && assignments >= 0);
    check (at >= p.size() ? entries == 0 : at + entries <= p.size());
    const int q = p.getVptAssignmentsOffset();
    check (q >= p.size() ? assignments == 0 : q + assignments <= p.size());

    const auto entryList = p.copyVptEntries();
    check ((int) entryList.getSize() == entries);
    VirtualParameterTable table;
    table.parseProgramEntries (entryList);
    table.parseAssignments (p.copyVptAssignments());
    table.parseFxEntries (1, juce::MemoryBlock (p.bytes(), (size_t) p.size()));

    // The table and the walk agree on the number of entries.
    int walked = 0;
    ProgramLayout::walkEntries (ProgramLayout (entryList), [&] (int, const ProgramLayout::Entry&) { ++walked; });
    check (table.getListCount (0) == (entries >= VirtualParameterTable::minimumListSize ? walked : 0));

    for (int r = -1; r <= table.getRowsToShow(); ++r)
    {
        (void) table.getParameterName (r);
        (void) table.getSubSystemName (r);
        (void) table.getAssignedControlName (r);
        (void) table.getEntryValueText (r);
    }
}
/** The edit buffer's own reads of the same bytes: they agree with the bank's view. */
void readAsEditBuffer (const ProgramLayout& p)
{
    juce::CriticalSection lock;
    ObjProgramEditClass edit (lock);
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
    const int entries = edit.getVptEntryCount();
    for (int r = 0; r <= entries; ++r)
        (void) edit.getVptEntryName (r);
    const int rows = edit.getVptRowCount();

    edit.loadVirtualParameters();
    const auto table = edit.getVirtualParameters();
    check (table.getListCount (0) == entries);
    check (table.getRowCount() == rows);

    // Writes stay inside the program. (A count that claims more entries than fit makes the
    // walk look at the bytes behind the list, so a row write may move where it ends.)
    for (int r = -1; r <= rows; ++r)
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
    readEverything (ProgramLayout (data, (int) size));
    readAsEditBuffer (ProgramLayout (data, (int) size));

    const auto* t = ObjBankFormat::findType (138);
    const std::string neighbour (400, '\x7F');
    const std::string bankText = ObjBankFormat::bankHead (*t) + ObjBankFormat::entry (*t, 1, neighbour)
                                 + ObjBankFormat::entry (*t, 2, std::string ((const char*) data, size))
                                 + ObjBankFormat::entry (*t, 3, neighbour) + ObjBankFormat::bankEnd (*t);
    ObjProgramBankClass programs;
    programs.bank.indexBank (138, bankText.data(), bankText.size(), 3);
    const auto p = programs.program (2);
    if (programs.exists (2))
    {
        check (p.size() <= (int) size); // a start tag inside the bytes ends the entry early
        check (p.bytes() == static_cast<const juce::uint8*> (programs.bank.getData().getData()) + programs.getEntryOffset (2));
    }
    readEverything (p);
    juce::MemoryBlock list;
    programs.copyVptEntries (2, list);
    check ((int) list.getSize() == programs.getVptEntriesSize (2));
    return 0;
}
