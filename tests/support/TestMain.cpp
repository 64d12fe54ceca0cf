#include "link/EnvironmentVariables.h"
#include "link/MidiDevices.h"
#include "link/UnsavedFiles.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

namespace
{
/** A new, empty folder in the temporary folder, for a program folder to be made in. */
juce::File makeScratchFolder()
{
    auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                      .getChildFile ("vx9lt-test-" + juce::String::toHexString (juce::Random::getSystemRandom().nextInt64()));
    folder.createDirectory();
    return folder;
}

/** Starts every test as a process of its own would start it: tests share a process where
    starting one per test costs too much (under Wine). Each has a program folder of its own,
    made as it starts and removed as it ends, so that what one test saved is not what the
    next one finds, and no file an earlier test failed to write is still noted, waiting for
    an editor to say so. Between tests the process's own folder is named again. */
class FreshStartPerTest : public testing::EmptyTestEventListener
{
public:
    explicit FreshStartPerTest (const juce::File& processFolder) : between (processFolder) {}

    void OnTestStart (const testing::TestInfo&) override
    {
        folder = makeScratchFolder();
        EnvironmentVariables::set ("VX9LT_APPDATA", folder.getFullPathName());
        UnsavedFiles::takeMessage();
    }
    void OnTestEnd (const testing::TestInfo&) override
    {
        EnvironmentVariables::set ("VX9LT_APPDATA", between.getFullPathName());
        folder.deleteRecursively();
    }

private:
    const juce::File between;
    juce::File folder;
};
} // namespace

// Tests never touch the user's files or ports: the process and each test have a program
// folder of their own, and no test sees the machine's MIDI devices.
int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);

    const auto folder = makeScratchFolder();
    EnvironmentVariables::set ("VX9LT_APPDATA", folder.getFullPathName());
    testing::UnitTest::GetInstance()->listeners().Append (new FreshStartPerTest (folder));
    MidiDevices::setPlatformDevicesEnabled (false);

    int result = 0;
    {
        juce::ScopedJuceInitialiser_GUI juce;
        result = RUN_ALL_TESTS();
    }
    folder.deleteRecursively();
    return result;
}
