// The built VST3 and LV2 plug-ins, loaded through the framework's own hosting classes as
// a host would load them.
#include "link/PlugBank.h"
#include "link/ProgramFolder.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#if defined(VX9_VST3_BUNDLE) && defined(VX9_LV2_BUNDLE)
namespace
{
const char* const lv2Uri = "https://orvanne.example/plugins/vx9lt";

std::unique_ptr<juce::AudioPluginInstance> load (juce::AudioPluginFormat& format, const juce::String& identifier)
{
    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile (found, identifier);
    if (found.isEmpty())
    {
        ADD_FAILURE() << "no plug-in in " << identifier;
        return {};
    }
    juce::String error;
    auto instance = format.createInstanceFromDescription (*found[0], 44100.0, 512, error);
    EXPECT_NE (instance, nullptr) << error;
    return instance;
}

juce::StringArray programNames (juce::AudioPluginInstance& p)
{
    juce::StringArray names;
    for (int i = 0; i < p.getNumPrograms(); ++i)
        names.add (p.getProgramName (i));
    return names;
}

/** Loads the plug-in twice: the first instance reads a bank file of renamed slots, the
    second starts from the default bank and takes the first one's bank chunk. */
void checkPlugIn (juce::AudioPluginFormat& format, const juce::String& identifier, bool namesFromPlugIn)
{
    const auto bankFile = ProgramFolder::getBankStateFile();
    PlugBank renamed;
    renamed.loadDefaultBank();
    for (int slot = 0; slot < 64; ++slot)
        renamed.setRecordName (slot, "Hosted " + juce::String (slot));
    juce::MemoryBlock chunk;
    renamed.writeBankState (chunk);
    ASSERT_TRUE (ProgramFolder::writeFileData (bankFile, chunk));

    auto first = load (format, identifier);
    bankFile.deleteFile();
    ASSERT_NE (first, nullptr);

    EXPECT_EQ (first->getName(), "Orvanne VST");
    EXPECT_EQ (first->getTotalNumInputChannels(), 0);
    EXPECT_EQ (first->getTotalNumOutputChannels(), 0);
    EXPECT_TRUE (first->acceptsMidi());
    EXPECT_TRUE (first->producesMidi());

    ASSERT_EQ (first->getNumPrograms(), 64);
    const auto names = programNames (*first);
    if (namesFromPlugIn)
        EXPECT_EQ (names[5], "Hosted 5                ");
    else
    {
        // LV2 hosts take the program names from the bundle's presets, written at build
        // time, and list them in the order of their URIs.
        EXPECT_TRUE (names.contains ("EDM                     "));
        EXPECT_TRUE (names.contains ("Hip Hop                 "));
        EXPECT_TRUE (names.contains ("Rock                    "));
        auto unnamed = names;
        unnamed.removeString (juce::String::repeatedString ("-", 24));
        EXPECT_EQ (unnamed.size(), 3);
    }

    first->prepareToPlay (44100.0, 512);
    first->setCurrentProgram (2);
    EXPECT_EQ (first->getCurrentProgram(), 2);
    juce::AudioBuffer<float> audio (0, 512);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
    first->processBlock (audio, midi);
    EXPECT_TRUE (midi.isEmpty()) << "the plug-in sends no MIDI to the host";

    juce::MemoryBlock state;
    first->getStateInformation (state);
    first->releaseResources();
    first.reset();

    auto second = load (format, identifier);
    ASSERT_NE (second, nullptr);
    juce::MemoryBlock fresh;
    second->getStateInformation (fresh);
    EXPECT_NE (fresh, state) << "the second instance starts from the default bank";
    second->setStateInformation (state.getData(), (int) state.getSize());
    juce::MemoryBlock after;
    second->getStateInformation (after);
    EXPECT_EQ (after, state) << "the same 64 records";
}
} // namespace

TEST (PluginHost, Vst3ThroughTheFrameworksHost)
{
    juce::VST3PluginFormat format;
    checkPlugIn (format, VX9_VST3_BUNDLE, true);
}

TEST (PluginHost, Lv2ThroughTheFrameworksHost)
{
    juce::LV2PluginFormat format;
    format.searchPathsForPlugins (juce::FileSearchPath (juce::File (VX9_LV2_BUNDLE).getParentDirectory().getFullPathName()), true);
    checkPlugIn (format, lv2Uri, false);
}
#else
TEST (PluginHost, BuiltOnlyOutsideSanitizerBuilds)
{
    GTEST_SKIP() << "the plug-ins are not built in this configuration";
}
#endif
