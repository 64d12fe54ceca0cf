/*
 * Follows the object banks through a shut-down and a new start. An edited program and the bank
 * blocks are remembered, saveStateAndClosePorts writes one cache file for each of nine types, and
 * a second state must come up with the same bytes. Cache files are removed before and after, so
 * neither old ones nor the edited program can affect a result.
 */
#include "link/MidiCntrState.h"
#include "link/ProgramFolder.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

namespace
{
const int writtenTypes[] = { 138, 155, 156, 133, 103, 163, 164, 112, 149 };


void removeCaches()
{
    for (const auto& f : ProgramFolder::getDataFolder().findChildFiles (juce::File::findFiles, false, "O_*.dat"))
        f.deleteFile();
}
} // namespace

TEST (ObjectCaches, ShutDownWritesNineCachesThatStartUpReloads)
{
    removeCaches();
    juce::MemoryBlock edited;
    std::map<int, juce::MemoryBlock> saved;
    {
        MidiCntrState state;
        // An edit that only the cache can carry into the next start.
        auto program = state.model.getBank (138)->copyEntry (1);
        // The copy below overwrites the first 20 bytes, so the entry must be longer than that.
        ASSERT_GT (program.getSize(), 20u);
        program.copyFrom ("Cached program name ", 0, 20);
        // copyEntry gave a copy, so the edit counts only once it has been put back into the bank.
        ASSERT_TRUE (state.model.getBank (138)->replaceEntry (1, program));
        edited = program;
        // Taken after the edit and before shut-down, so the block of type 138 already holds the
        // new name.
        for (int type : writtenTypes)
            saved.emplace (type, state.model.getBank (type)->getData()); // (copied: an empty block cannot be assigned)
        state.saveStateAndClosePorts();
    }

    juce::StringArray names;
    for (const auto& f : ProgramFolder::getDataFolder().findChildFiles (juce::File::findFiles, false, "O_*.dat"))
        names.add (f.getFileName());
    // findChildFiles promises no order, so the names are sorted before they are compared.
    names.sort (false);
    EXPECT_EQ (names, (juce::StringArray { "O_Alg_Data.dat", "O_FX_Chain_Data.dat", "O_KeyMap_Data.dat", "O_Pat_Int_Data.dat",
                                           "O_Pat_Shift_Data.dat", "O_Pat_Vel_Data.dat", "O_ProgramData.dat", "O_SetupData.dat",
                                           "O_Song_Data.dat" }))
        << "no cache for arpeggiator presets or samples";
    for (int type : writtenTypes)
        EXPECT_EQ (bytesOf (ProgramFolder::readFileData (VX7Class::getCacheFile (type), ProgramFolder::cacheFileLimit)), bytesOf (saved[type])) << type << ": the bank's block as it is";

    {
        MidiCntrState again;
        EXPECT_EQ (bytesOf (again.model.getBank (138)->copyEntry (1)), bytesOf (edited));
        // Seven types are compared after the reload; 112 and 149 are checked only through their
        // files above.
        for (int type : { 138, 155, 156, 133, 103, 163, 164 })
            EXPECT_EQ (bytesOf (again.model.getBank (type)->getData()), bytesOf (saved[type])) << type;
        again.saveStateAndClosePorts();
    }
    removeCaches();
}
