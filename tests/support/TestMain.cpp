#include "link/EnvironmentVariables.h"
#include "link/MidiDevices.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

// Every test process gets a program folder of its own, and sees no MIDI devices of
// the machine: tests never touch the user's files or ports.
int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);

    auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                      .getChildFile ("vx9lt-test-" + juce::String::toHexString (juce::Random::getSystemRandom().nextInt64()));
    folder.createDirectory();
    EnvironmentVariables::set ("VX9LT_APPDATA", folder.getFullPathName());
    MidiDevices::setPlatformDevicesEnabled (false);

    int result = 0;
    {
        juce::ScopedJuceInitialiser_GUI juce;
        result = RUN_ALL_TESTS();
    }
    folder.deleteRecursively();
    return result;
}
