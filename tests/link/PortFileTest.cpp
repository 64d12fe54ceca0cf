/*
 * Checks how the three MIDI port names are stored: each name is followed by its own separator
 * byte, 0x0F, 0x10 and 0x11 in turn. parsePortFile and makePortFile are tried on bytes alone and
 * also through the settings file, which a MidiCntrState reads as it is constructed. A test that
 * needs certain contents therefore writes the file before it builds the state.
 */
#include "link/MidiCntrState.h"
#include "link/ProgramFolder.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

namespace
{
// Names holding NUL bytes need this list form, since strlen in textBytes stops at the first one.
juce::MemoryBlock bytesOf (std::initializer_list<int> values)
{
    juce::MemoryBlock b;
    for (int v : values)
    {
        const auto c = (juce::uint8) v;
        b.append (&c, 1);
    }
    return b;
}

juce::MemoryBlock textBytes (const char* text)
{
    return juce::MemoryBlock (text, strlen (text));
}
} // namespace

TEST (PortFile, ParsingTable)
{
    struct Case
    {
        const char* what;
        juce::MemoryBlock bytes;
        bool ok;
        const char* in;
        const char* out;
    };
    // Parsing needs only 0x0F and 0x10; the closing 0x11 may be absent. In the case split at the
    // last 0x0F, the string literal is broken after the escape because a following B would be read
    // as one more hex digit.
    const Case cases[] = {
        { "plain", textBytes ("In\x0fOut\x10X\x11"), true, "In", "Out" },
        { "no separators", textBytes ("InOutX"), false, "", "" },
        { "0x0F at position 0", bytesOf ({ 0x0F, 'A', 0x10 }), false, "", "" },
        { "0x10 before 0x0F", bytesOf ({ 'A', 0x10, 'B', 0x0F }), false, "", "" },
        { "input name of NUL bytes", bytesOf ({ 0, 0, 'I', 0x0F, 'O', 0x10 }), false, "", "" },
        { "two 0x0F bytes: split at the last", bytesOf ({ 'A', 0x0F, 'B', 0x0F, 'C', 0x10 }), true, "A\x0f" "B", "C" },
        { "empty output name", bytesOf ({ 'A', 0x0F, 0x10 }), true, "A", "" },
    };
    for (auto& c : cases)
    {
        juce::String in, out;
        EXPECT_EQ (MidiCntrState::parsePortFile (c.bytes, in, out), c.ok) << c.what;
        if (c.ok)
        {
            EXPECT_EQ (in, juce::String (c.in)) << c.what;
            EXPECT_EQ (out, juce::String (c.out)) << c.what;
        }
    }
}

TEST (PortFile, WritesNamesWithSeparatorsAndReadsUtf8Back)
{
    const juce::StringArray names { juce::String::fromUTF8 ("Cl\xc3\xa9 \xe2\x99\xab In"), "Out", "Third" };
    const auto file = MidiCntrState::makePortFile (names);
    const juce::String expected = juce::String::fromUTF8 ("Cl\xc3\xa9 \xe2\x99\xab In");
    // Sizes count UTF-8 bytes: the first name has 8 characters but 11 bytes, which with 3, 5 and
    // the 3 separators makes 22.
    EXPECT_EQ (file.getSize(), strlen ("Cl\xc3\xa9 \xe2\x99\xab In") + 3 + 5 + 3);
    EXPECT_EQ (((const juce::uint8*) file.getData())[file.getSize() - 1], 0x11);

    juce::String in, out;
    // Parsing gives back the first two names; the third is written but not returned.
    ASSERT_TRUE (MidiCntrState::parsePortFile (file, in, out));
    EXPECT_EQ (in, expected);
    EXPECT_EQ (out, "Out");
}

TEST (PortFile, MissingFileIsWrittenWithThreeNones)
{
    MidiCntrState state;
    const auto bytes = ProgramFolder::readFileData (MidiCntrState::getPortSettingsFile(), ProgramFolder::smallFileLimit);
    EXPECT_EQ (bytes, textBytes ("NONE\x0fNONE\x10NONE\x11"));
    EXPECT_EQ (state.portNames, juce::StringArray ({ "NONE", "NONE", "NONE" }));
    state.saveStateAndClosePorts();
}

TEST (PortFile, ShortFileIsRewrittenAndUnusableFileIsLeftAlone)
{
    const auto file = MidiCntrState::getPortSettingsFile();
    {
        ASSERT_TRUE (ProgramFolder::writeFileData (file, textBytes ("AB")));
        MidiCntrState state;
        EXPECT_EQ (ProgramFolder::readFileData (file, ProgramFolder::smallFileLimit), textBytes ("NONE\x0fNONE\x10NONE\x11"));
        state.saveStateAndClosePorts();
    }
    {
        // Unlike the two-byte file above, this one stays on disk unchanged, while the names in use
        // fall back to NONE.
        ASSERT_TRUE (ProgramFolder::writeFileData (file, textBytes ("no separators here")));
        MidiCntrState state;
        EXPECT_EQ (ProgramFolder::readFileData (file, ProgramFolder::smallFileLimit), textBytes ("no separators here"));
        EXPECT_EQ (state.portNames[0], "NONE");
        state.saveStateAndClosePorts();
    }
    {
        ASSERT_TRUE (ProgramFolder::writeFileData (file, textBytes ("In\x0fOut\x10X\x11")));
        MidiCntrState state;
        EXPECT_EQ (state.portNames[0], "In");
        EXPECT_EQ (state.portNames[1], "Out");
        // Names that no device has open nothing, and stay as they are.
        EXPECT_FALSE (state.getPortPair()->inputOpen);
        // Saving keeps the first two names but writes NONE in place of the stored X.
        state.loadOrSavePortSettings (1);
        EXPECT_EQ (ProgramFolder::readFileData (file, ProgramFolder::smallFileLimit), textBytes ("In\x0fOut\x10NONE\x11"));
        state.saveStateAndClosePorts();
    }
}

// An overlong UTF-8 sequence (F0 82 82 AE stands for U+20AE, which takes three bytes) is
// not taken as UTF-8: the name reads one character per byte and survives a write.
TEST (PortFile, OverlongUtf8NamesReadOneCharacterPerByte)
{
    const juce::uint8 file[] = { 'A', 0xF0, 0x82, 0x82, 0xAE, 0x0F, 'B', 0x10, 'C', 0x11 };
    juce::String in, out;
    ASSERT_TRUE (MidiCntrState::parsePortFile (juce::MemoryBlock (file, sizeof (file)), in, out));
    // One for the A and one for each of the four bytes after it.
    EXPECT_EQ (in.length(), 5);
    EXPECT_EQ (in[1], (juce::juce_wchar) 0xF0);
    EXPECT_EQ (out, "B");
    juce::String in2, out2;
    // The file written here differs from the one read: each of the four characters now takes two
    // UTF-8 bytes, yet it reads back as the same name.
    ASSERT_TRUE (MidiCntrState::parsePortFile (MidiCntrState::makePortFile ({ in, out, "NONE" }), in2, out2));
    EXPECT_EQ (in2, in);
}
