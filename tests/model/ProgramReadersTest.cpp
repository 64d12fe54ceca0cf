/*
 * Checks that a program reads the same through the bank and through an edit buffer. Each case
 * builds the raw bytes of a program, stores them as a bank entry and reads a set of fields through
 * the bank, then copies the same entry into an edit buffer and reads the fields again. Both
 * results are compared with values written out by hand, so a change to the sample program must be
 * carried into the expected table too.
 */
#include "model/ObjProgramBankClass.h"
#include "model/ObjProgramEditClass.h"
#include "model/BankBuilder.h"
#include "model/ProgramBuilder.h"

#include <gtest/gtest.h>

namespace
{
// Layers differ by index, so a read of the wrong layer shows. The two entries take 8 + 6 and 8 + 7
// bytes with their terminating zeros, which makes the entry list 4 + 14 + 15 = 33 bytes for any
// layer count.
ProgramBuilder sampleProgram (int layers)
{
    ProgramBuilder b (layers, "Grand Piano  X");
    b.set (5, 0).set (12, 0x80).set (13, 0xFF); // left out of the name
    b.set (30, 1).set (31, 2).set (157, 'x');
    for (int l = 0; l < layers; ++l)
        b.setLayer (l, 2, 20 + l).setLayer (l, 3, 100 - l).setLayer (l, 208, 0x90).setLayerWord (l, 142, 0x1234 + l).setLayerName (l, "Layer " + std::to_string (l));
    b.addEntry (67, 0xFFFF, "Soft ").addEntry (0x0102, 5, "Bright").addRow (1, 67, 0, 7).addRow (2, 0x02, 5, 14);
    b.setTail ({ 9, 9, 9 });
    return b;
}

/** The fields every reader of a program answers, as the bank and as an edit buffer read them. */
struct Fields
{
    // The braced rows and returns fill this struct by position, and two neighbouring ints would
    // swap without a compile error, so the order must match in all of them.
    juce::String name, lastLayerName;
    int category = 0, subCategory = 0, layers = 0, entriesAt = 0, entriesSize = 0, assignmentsAt = 0;
    int lastLayerLow = 0, lastLayerHigh = 0, lastLayerLevel = 0, lastLayerKeyMap2 = 0;
    bool organ = false;

    bool operator== (const Fields& o) const
    {
        // A field missing from these tuples would never be compared.
        return std::tie (name, lastLayerName, category, subCategory, layers, entriesAt, entriesSize, assignmentsAt, lastLayerLow,
                         lastLayerHigh, lastLayerLevel, lastLayerKeyMap2, organ)
               == std::tie (o.name, o.lastLayerName, o.category, o.subCategory, o.layers, o.entriesAt, o.entriesSize, o.assignmentsAt,
                            o.lastLayerLow, o.lastLayerHigh, o.lastLayerLevel, o.lastLayerKeyMap2, o.organ);
    }
};

std::ostream& operator<< (std::ostream& os, const Fields& f)
{
    return os << f.name << "|" << f.lastLayerName << "|" << f.category << "," << f.subCategory << " layers " << f.layers << " P " << f.entriesAt
              << " size " << f.entriesSize << " Q " << f.assignmentsAt << " layer " << f.lastLayerLow << "-" << f.lastLayerHigh << " level "
              << f.lastLayerLevel << " map " << f.lastLayerKeyMap2 << (f.organ ? " organ" : "");
}

Fields fromBank (const ObjProgramBankClass& bank, int n)
{
    // A program without layers asks for layer 0 instead of -1; the short case expects zeros and an
    // empty name from that read.
    const int last = juce::jmax (0, bank.getLayerCount (n) - 1);
    return { bank.getName (n), bank.getLayerName (n, last).trimEnd(), bank.getCategory (n), bank.getSubCategory (n), bank.getLayerCount (n),
             bank.getLayersEnd (n), bank.getVptEntriesSize (n), bank.getVptAssignmentsOffset (n), bank.getLayerKeyZoneLow (n, last),
             bank.getLayerKeyZoneHigh (n, last), bank.getLayerLevel (n, last), bank.getLayerKeyMap2 (n, last), bank.isOrganMode (n) };
}

Fields fromEditBuffer (const ObjProgramEditClass& edit)
{
    const int last = juce::jmax (0, edit.getLayerCount() - 1);
    const auto* layer = edit.getLayer (last);
    // Without layers the layer object is not read, and its fields take the same zeros and empty
    // name that the bank is expected to give.
    const bool loaded = edit.getLayerCount() > 0;
    const auto data = edit.getProgramData();
    const ProgramLayout bytes (data);
    return { edit.getName(), loaded ? layer->getName().trimEnd() : juce::String(), edit.getCategory(), edit.getSubCategory(),
             edit.getLayerCount(), bytes.getLayersEnd(), edit.getVptEntriesSize(), bytes.getVptAssignmentsOffset(),
             loaded ? layer->getKeyZoneLow() : 0, loaded ? layer->getKeyZoneHigh() : 0, loaded ? layer->getLevel() : 0,
             loaded ? layer->getKeyMap2() & 0xFFFF : 0, edit.isOrganMode() };
}
} // namespace

// One table of field reads across programs of 1, 2 and 32 layers and a 60-byte program
// (whose fields past its end read as 0), each read by the bank and by an edit buffer.
TEST (ProgramReaders, FieldReadsAcrossLayerCountsAndAShortProgram)
{
    auto shortProgram = sampleProgram (1).bytes();
    // Cuts just before byte 60, the layer count, so the count reads as 0 and the entry list
    // position becomes 249 + 0 + 1 = 250.
    shortProgram.resize (60);
    struct Case
    {
        const char* what;
        std::vector<juce::uint8> bytes;
        Fields expected;
    };
    // Seventeen characters: bytes 5, 12 and 13 of the 20-byte name are dropped rather than
    // replaced by spaces, and the trailing spaces stay.
    const char* name = "GrandPiano       ";
    // The entry list starts at 249 + 318 per layer, plus one zero byte below 32 layers: 568, 886
    // and 10425. The assignment list follows 33 bytes later. Level byte 0x90 is read as signed,
    // hence -112.
    const Case cases[] = {
        { "1 layer", sampleProgram (1).bytes(), { name, "Layer 0", 1, 2, 1, 568, 33, 601, 20, 100, -112, 0x1234, true } },
        { "2 layers", sampleProgram (2).bytes(), { name, "Layer 1", 1, 2, 2, 886, 33, 919, 21, 99, -112, 0x1235, true } },
        { "32 layers", sampleProgram (32).bytes(), { name, "Layer 31", 1, 2, 32, 10425, 33, 10458, 51, 69, -112, 0x1234 + 31, true } },
        { "60 bytes", shortProgram, { name, "", 1, 2, 0, 250, 0, 250, 0, 0, 0, 0, false } },
    };

    auto bank = BankBuilder::programs();
    for (int i = 0; i < 4; ++i)
        bank.with (i + 1, std::string (cases[i].bytes.begin(), cases[i].bytes.end()));
    bank.upTo (5);
    ObjProgramBankClass programs;
    programs.bank.indexBank (138, bank.block(), 8191);

    juce::CriticalSection lock;
    for (int i = 0; i < 4; ++i)
    {
        const auto& c = cases[i];
        SCOPED_TRACE (c.what);
        EXPECT_EQ (fromBank (programs, i + 1), c.expected);

        ObjProgramEditClass edit (lock);
        edit.setProgramData (programs.bank.copyEntry (i + 1));
        EXPECT_EQ (fromEditBuffer (edit), c.expected);

        // The entry list the bank hands out is the one the program holds.
        juce::MemoryBlock list;
        programs.copyVptEntries (i + 1, list);
        ASSERT_EQ ((int) list.getSize(), c.expected.entriesSize);
        // The short program's empty list is placed at 250, beyond its 60 bytes, so no pointer to
        // it may be formed.
        if (! list.isEmpty())
        {
            EXPECT_EQ (0, memcmp (list.getData(), c.bytes.data() + c.expected.entriesAt, list.getSize()));
        }
    }
}
