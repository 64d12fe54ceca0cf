// The built VST3 and LV2 plug-ins, loaded through the framework's own hosting classes as
// a host would load them.
#include "link/PlugBank.h"
#include "link/ProgramFolder.h"
#include "TestPaths.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#if defined(VX9_VST3_BUNDLE)
namespace
{
#if defined(VX9_LV2_BUNDLE)
const char* const lv2Uri = "https://orvanne.example/plugins/vx9lt";
#endif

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
    {
        EXPECT_EQ (names[5], "Hosted 5                ");
    }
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

#if defined(VX9_LV2_BUNDLE)
/** The framework's LV2 host keeps a state as Turtle text, the plug-in's own state a string
    literal in it: the literal's text, or -1 when there is none. */
juce::Range<int> stateTextRange (const juce::String& turtle)
{
    const int tag = turtle.indexOf (":StateString>");
    const int open = tag < 0 ? -1 : turtle.indexOfChar (tag, '"');
    const int close = open < 0 ? -1 : turtle.indexOfChar (open + 1, '"');
    return close < 0 ? juce::Range<int> (-1, -1) : juce::Range<int> (open + 1, close);
}

juce::String stateTextOf (juce::AudioPluginInstance& p)
{
    juce::MemoryBlock block;
    p.getStateInformation (block);
    const auto turtle = block.toString();
    const auto range = stateTextRange (turtle);
    return range.getStart() < 0 ? juce::String() : turtle.substring (range.getStart(), range.getEnd());
}
#endif
} // namespace

TEST (PluginHost, Vst3ThroughTheFrameworksHost)
{
    juce::VST3PluginFormat format;
   #if JUCE_WINDOWS
    // The framework's host on Windows takes a VST3 only as its module file, which the
    // bundle holds in Contents/x86_64-win/ (hosts that follow the bundle layout find it there).
    const juce::File bundle (VX9_VST3_BUNDLE);
    checkPlugIn (format, bundle.getChildFile ("Contents/x86_64-win").getChildFile (bundle.getFileName()).getFullPathName(), true);
   #else
    checkPlugIn (format, VX9_VST3_BUNDLE, true);
   #endif
}

#if defined(VX9_LV2_BUNDLE)
TEST (PluginHost, Lv2ThroughTheFrameworksHost)
{
    juce::LV2PluginFormat format;
    format.searchPathsForPlugins (juce::FileSearchPath (juce::File (VX9_LV2_BUNDLE).getParentDirectory().getFullPathName()), true);
    checkPlugIn (format, lv2Uri, false);
}
// A damaged or hostile state text from an LV2 host goes through the plug-in's own restore
// and leaves the host running and the bank as it was.
TEST (PluginHost, Lv2HostileStateTextLeavesTheBank)
{
    // The plug-in starts from a bank of its own, so that a reset to the default would show.
    const auto bankFile = ProgramFolder::getBankStateFile();
    PlugBank renamed;
    renamed.loadDefaultBank();
    renamed.setRecordName (7, "Kept through it all");
    juce::MemoryBlock renamedChunk;
    renamed.writeBankState (renamedChunk);
    ASSERT_TRUE (ProgramFolder::writeFileData (bankFile, renamedChunk));
    juce::LV2PluginFormat format;
    format.searchPathsForPlugins (juce::FileSearchPath (juce::File (VX9_LV2_BUNDLE).getParentDirectory().getFullPathName()), true);
    auto plugin = load (format, lv2Uri);
    bankFile.deleteFile();
    ASSERT_NE (plugin, nullptr);

    juce::MemoryBlock block;
    plugin->getStateInformation (block);
    const auto turtle = block.toString();
    const auto range = stateTextRange (turtle);
    ASSERT_GE (range.getStart(), 0) << turtle;
    const auto good = turtle.substring (range.getStart(), range.getEnd());
    ASSERT_EQ (good, renamedChunk.toBase64Encoding());
    const auto withText = [&] (const juce::String& text) {
        const auto state = turtle.substring (0, range.getStart()) + text + turtle.substring (range.getEnd());
        plugin->setStateInformation (state.toRawUTF8(), (int) state.getNumBytesAsUTF8());
    };

    const auto count = good.upToFirstOccurrenceOf (".", false, false);
    const auto body = good.fromFirstOccurrenceOf (".", false, false);
    const juce::String hostile[] = {
        "-1.",
        "",
        "18446744073709551615." + body,        // 2^64 - 1: what "-1." asked the framework for
        "4294967296." + body,                  // past any int
        "99999." + body,                       // more than the bytes given
        good.substring (0, good.length() / 2), // a cut state
        count + ".",                           // a count and no bytes
        "." + body,                            // bytes and no count
    };
    for (const auto& text : hostile)
    {
        withText (text);
        EXPECT_EQ (stateTextOf (*plugin), good) << "state text \"" << text.substring (0, 40) << "\"";
    }

    // A whole state still restores.
    PlugBank defaults;
    defaults.loadDefaultBank();
    juce::MemoryBlock defaultChunk;
    defaults.writeBankState (defaultChunk);
    withText (defaultChunk.toBase64Encoding());
    EXPECT_EQ (stateTextOf (*plugin), defaultChunk.toBase64Encoding());
}
#endif
#else
TEST (PluginHost, BuiltOnlyOutsideSanitizerBuilds)
{
    GTEST_SKIP() << "the plug-ins are not built in this configuration";
}
#endif
