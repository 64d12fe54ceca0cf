/*
 * Checks that a save lock excludes a second holder of the same file, gives up after its bound and
 * records the failure in UnsavedFiles. The lock lives as long as its object, so scopes decide when
 * it is held. UnsavedFiles is shared by the tests, which is why messages are taken out before a
 * check.
 */
#include "link/FileSaveLock.h"
#include "link/ProgramFolder.h"
#include "link/UnsavedFiles.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Runs the work on the calling thread, so the result includes the time it spent blocked.
double millisecondsOf (const std::function<void()>& what)
{
    const auto start = juce::Time::getMillisecondCounterHiRes();
    what();
    return juce::Time::getMillisecondCounterHiRes() - start;
}
} // namespace

TEST (FileSaveLock, ASecondSaveOfTheFileWaitsItsBoundThenFailsReported)
{
    const auto file = ProgramFolder::getDataFolder().getChildFile ("O_ProgramData.dat");
    const auto other = ProgramFolder::getDataFolder().getChildFile ("O_SetupData.dat");
    UnsavedFiles::takeMessage();
    {
        const FileSaveLock held (file);
        ASSERT_TRUE (held.isHeld());
        EXPECT_TRUE (FileSaveLock::lockFileOf (file).existsAsFile());
        EXPECT_TRUE (UnsavedFiles::isEmpty());

        // Its own open file: a save elsewhere in this process waits as another process's does.
        const auto waited = millisecondsOf ([&] { EXPECT_FALSE (FileSaveLock (file, 200).isHeld()); });
        // The lower limit is 10 ms under the 200 ms asked for, and the upper one is loose enough
        // for a slow machine.
        EXPECT_GE (waited, 190.0);
        EXPECT_LT (waited, 2000.0) << "a bounded wait";
        EXPECT_TRUE (UnsavedFiles::takeMessage().contains ("O_ProgramData.dat")) << "reported as a failed save";

        EXPECT_TRUE (FileSaveLock (other, 0).isHeld()) << "another file's lock is its own";
    }
    // The scope above has ended and released the lock, so even a wait of 0 succeeds.
    const auto waited = millisecondsOf ([&] { EXPECT_TRUE (FileSaveLock (file, 0).isHeld()) << "given up with its holder"; });
    EXPECT_LT (waited, 200.0);
    EXPECT_TRUE (UnsavedFiles::isEmpty());
}

TEST (FileSaveLock, ALockFileThatCannotBeMadeIsAFailedSave)
{
    // A plain file stands where the folder of the file and its lock should be.
    const auto notAFolder = ProgramFolder::getDataFolder().getChildFile ("not-a-folder");
    ASSERT_TRUE (notAFolder.replaceWithText ("x"));
    const auto file = notAFolder.getChildFile ("Lib.vx9ltarrlib");
    UnsavedFiles::takeMessage();
    // The parent of the lock file is a plain file, so no lock file can be created there and
    // waiting would not help.
    EXPECT_FALSE (FileSaveLock (file, 0).isHeld());
    EXPECT_FALSE (UnsavedFiles::isEmpty());
    UnsavedFiles::takeMessage();
}
