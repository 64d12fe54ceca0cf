/*
 * Reads each factory program by three ways and expects them to agree: by number through
 * ObjProgramBankClass, through the view that program (n) returns, and through ObjProgramEditClass
 * on a copy of the entry. Layer count and list offsets are checked first, since the later steps
 * build on them. Counters filled in the loop show at the end that the programs cover the different
 * cases.
 */
#include "model/ObjBank.h"
#include "model/ObjProgramBankClass.h"
#include "model/ObjProgramEditClass.h"
#include "model/VX7Class.h"

#include <gtest/gtest.h>

#include <set>

// The factory programs are written in the program layout the readers read: whole layers,
// both virtual-parameter lists, organ-mode programs marked.
TEST (FactoryPrograms, AreWholeProgramsThatTheReadersAgreeOn)
{
    ObjProgramBankClass programs;
    programs.bank.indexBank (138, VX7Class::readFactoryBlock (138), 8191);
    juce::CriticalSection lock;
    ObjProgramEditClass edit (lock);
    ObjBank keyMaps;
    keyMaps.indexBank (133, VX7Class::readFactoryBlock (133), 8191);

    int count = 0, withParameters = 0, organ = 0;
    std::set<int> layerCounts;
    for (int n : programs.bank.buildIdList (4, 0))
    {
        SCOPED_TRACE (n);
        ++count;
        const auto p = programs.program (n);
        const int layers = programs.getLayerCount (n);
        // The count bounds the layer loop below, so a wrong one ends the test here.
        ASSERT_TRUE (layers >= 1 && layers <= 32);
        layerCounts.insert (layers);
        ASSERT_EQ (p.byteAt (60), layers) << "the stored count is in range";
        // The lists end the program: nothing behind the assignment list.
        ASSERT_EQ (p.getVptAssignmentsOffset() + p.getVptAssignmentsSize(), p.size());
        // Each list opens with a fixed word. Finding 0x0102 and 0x0003 at the computed offsets
        // shows that the offsets themselves are right.
        EXPECT_EQ (p.wordAt (programs.getLayersEnd (n)), 0x0102);
        EXPECT_EQ (p.wordAt (programs.getVptAssignmentsOffset (n)), 0x0003);
        for (int l = 0; l < layers; ++l)
        {
            EXPECT_LE (programs.getLayerKeyZoneLow (n, l), programs.getLayerKeyZoneHigh (n, l));
            // The catalogue's layer levels lie between -14 and 0 dB.
            EXPECT_GE (programs.getLayerLevel (n, l), -14);
            EXPECT_LE (programs.getLayerLevel (n, l), 0);
            // An unnamed layer (the placeholder or blanks) shows its key map's name instead.
            const auto name = programs.getLayerName (n, l);
            if (name.trim().isEmpty() || name == "LayerNameHere0123456")
            {
                EXPECT_TRUE (keyMaps.exists (programs.getLayerKeyMap2 (n, l))) << "layer " << l;
            }
            else
            {
                EXPECT_FALSE (name.trim().isEmpty());
            }
        }
        if (programs.isOrganMode (n))
        {
            ++organ;
            EXPECT_EQ (programs.getEngineName (n), "TWX");
        }

        // The edit object is used again for each program. The data has to be set before the
        // parameters are loaded, and the table fetched only after that.
        edit.setProgramData (programs.bank.copyEntry (n));
        edit.loadVirtualParameters();
        const auto table = edit.getVirtualParameters();
        EXPECT_EQ (table.getListCount (0), edit.getVptEntryCount());
        EXPECT_EQ (table.getRowCount(), edit.getVptRowCount());
        if (table.getRowCount() > 0)
            ++withParameters;
        for (int r = 0; r < table.getRowCount(); ++r)
        {
            EXPECT_FALSE (table.getParameterName (r).isEmpty()) << "row " << r << " names an entry";
            EXPECT_FALSE (table.getSubSystemName (r).isEmpty());
        }
    }
    EXPECT_GT (count, 200);
    EXPECT_GT (organ, 0);
    EXPECT_GT (withParameters, count / 2);
    // Some programs must have no rows, so that the empty table is read as well.
    EXPECT_LT (withParameters, count);
    // Both ends of the permitted range, 1 and 32 layers, have to occur.
    EXPECT_TRUE (layerCounts.count (1) && layerCounts.count (2) && layerCounts.count (32));
    EXPECT_GE (layerCounts.size(), 8u);
}
