// Program field reads and the virtual-parameter parser over arbitrary program bytes: the
// bytes stand as a program on their own, and as a program between two others in a bank,
// whose reads must never reach the neighbours. (program_edit reads them as an edit buffer.)
#include "model/ObjProgramBankClass.h"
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
    static VirtualParameterTable table;
    table.clear();
    table.parseProgramEntries (entryList);
    table.parseAssignments (p.copyVptAssignments());
    table.parseFxEntries (1, juce::MemoryBlock (p.bytes(), (size_t) p.size()));

    // The table and the walk agree on the number of entries.
    int walked = 0;
    ProgramLayout::walkEntries (ProgramLayout (entryList), [&] (int, const ProgramLayout::Entry&) { ++walked; });
    check (table.getListCount (0) == (entries >= VirtualParameterTable::minimumListSize ? walked : 0));

    // Each row's texts are looked up by its number alone: the rows at both ends and just
    // outside them are where a lookup could leave its arrays.
    const int rows = table.getRowsToShow();
    for (int r : { -1, 0, 1, rows - 2, rows - 1, rows })
    {
        (void) table.getParameterName (r);
        (void) table.getSubSystemName (r);
        (void) table.getAssignedControlName (r);
        (void) table.getEntryValueText (r);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    readEverything (ProgramLayout (data, (int) size));

    // The bank around the bytes is built in one buffer and indexed into one bank, both
    // kept from input to input.
    static const auto* t = ObjBankFormat::findType (138);
    static const std::string neighbour (400, '\x7F');
    static const std::string front = ObjBankFormat::bankHead (*t) + ObjBankFormat::entry (*t, 1, neighbour)
                                     + ObjBankFormat::startTag (*t, 2) + t->subTag;
    static const std::string back = std::string (t->closingSubTag) + ObjBankFormat::endTag (*t, 2)
                                    + ObjBankFormat::entry (*t, 3, neighbour) + ObjBankFormat::bankEnd (*t);
    static std::string bankText;
    bankText.assign (front).append ((const char*) data, size).append (back);
    static ObjProgramBankClass programs;
    programs.bank.indexBank (138, bankText.data(), bankText.size(), 3);
    const auto p = programs.program (2);
    if (programs.exists (2))
    {
        check (p.size() <= (int) size); // a start tag inside the bytes ends the entry early
        check (p.bytes() == reinterpret_cast<const juce::uint8*> (programs.bank.getBytes()) + programs.getEntryOffset (2));
    }
    readEverything (p);
    juce::MemoryBlock list;
    programs.copyVptEntries (2, list);
    check ((int) list.getSize() == programs.getVptEntriesSize (2));
    return 0;
}
