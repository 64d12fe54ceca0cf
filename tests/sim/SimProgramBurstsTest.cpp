/*
 * Checks two ways of driving the simulator: bursts that edit a program in place, and text lines
 * that become commands. SimProgramBursts::apply() takes a channel, a five-part address and a
 * value, changes the program block and returns one line per byte written; an address it can't
 * place changes nothing and returns no lines. SimCommandFile::parseLine() judges a single line,
 * while poll() reads new lines from a file and passes each command to its handler. The tests
 * compare whole blocks, so a stray write is caught too.
 */
#include "sim/SimCommandFile.h"
#include "sim/SimProgramBursts.h"
#include "sim/SimulatedInstrument.h"

#include "model/ProgramBuilder.h"
#include "model/ProgramLayout.h"

#include <gtest/gtest.h>

namespace
{
/** A program of two layers, zero-filled. */
juce::MemoryBlock twoLayerProgram()
{
    juce::MemoryBlock program ((size_t) ProgramLayout::layersEndFor (2), true);
    program[ProgramLayout::layerCountByte] = 2;
    return program;
}
} // namespace

// Each address the panels send lands at the byte that the panels read.
TEST (SimProgramBursts, AddressesLandAtTheBytesThePanelsRead)
{
    struct Case
    {
        SimProgramBursts::Address address;
        int before, value;
        std::vector<std::pair<int, int>> after; // program position, byte
        juce::StringArray lines;
    };
    const int layer1 = ProgramLayout::layerOffset (1);
    // Negative values are stored as two's complement bytes: -12 becomes 0xF4, reported as 244.
    // Two-byte values go high byte first: 300 is 1 * 256 + 44, so 133 gets 1 and 134 gets 44.
    // Addresses ending in 24 to 28 change single bits of byte 61 and keep the others: clearing bit
    // 1 of 0x13 gives 0x11. Layer lines name the position within the layer, whereas the expected
    // position counts from the program's start. A line is returned even for a byte that already
    // had its value, as with the 0 at layer position 142.
    const Case cases[] = {
        { { 1, 0, 1, 0, 19 }, 0, -12, { { 78, 0xF4 } }, { "program-byte 3 78 244" } },
        { { 1, 0, 1, 0, 3 }, 0, 12, { { 62, 12 } }, { "program-byte 3 62 12" } },
        { { 1, 0, 1, 0, 22 }, 0, -10, { { 83, 0xF6 } }, { "program-byte 3 83 246" } },
        { { 1, 0, 1, 0, 24 }, 0x10, 1, { { 61, 0x11 } }, { "program-byte 3 61 17" } },
        { { 1, 0, 1, 0, 25 }, 0x13, 0, { { 61, 0x11 } }, { "program-byte 3 61 17" } },
        { { 1, 0, 1, 0, 26 }, 0, 1, { { 61, 0x08 } }, { "program-byte 3 61 8" } },
        { { 1, 0, 1, 0, 27 }, 0, 1, { { 61, 0x10 } }, { "program-byte 3 61 16" } },
        { { 1, 0, 1, 0, 28 }, 0x08, 0, { { 61, 0x00 } }, { "program-byte 3 61 0" } },
        { { 1, 0, 1, 0, 2 }, 0, 0x13, { { 61, 0x13 } }, { "program-byte 3 61 19" } },
        { { 1, 0, 5, 0, 0 }, 0, 3, { { 108, 3 } }, { "program-byte 3 108 3" } },
        { { 1, 0, 5, 0, 2 }, 0, 218, { { 111, 218 } }, { "program-byte 3 111 218" } },
        { { 1, 0, 5, 2, 1 }, 0, 300, { { 133, 1 }, { 134, 44 } }, { "program-byte 3 133 1", "program-byte 3 134 44" } },
        { { 2, 1, 1, 0, 3 }, 0, 70, { { layer1 + 2, 70 } }, { "layer-byte 3 1 2 70" } },
        { { 2, 1, 11, 0, 1 }, 0, -3, { { layer1 + 208, 0xFD } }, { "layer-byte 3 1 208 253" } },
        { { 2, 0, 10, 0, 10 }, 0, 5, { { ProgramLayout::layerOffset (0) + 143, 5 } }, { "layer-byte 3 0 142 0", "layer-byte 3 0 143 5" } },
        { { 2, 1, 10, 0, 7 }, 0, 258, { { layer1 + 138, 1 }, { layer1 + 139, 2 } }, { "layer-byte 3 1 138 1", "layer-byte 3 1 139 2" } },
        // Unknown addresses, a layer the program does not have, a part other than 0.
        { { 1, 0, 9, 9, 9 }, 0, 5, {}, {} },
        { { 2, 2, 1, 0, 3 }, 0, 5, {}, {} },
        { { 1, 1, 1, 0, 20 }, 0, 5, {}, {} },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.lines.joinIntoString (", "));
        auto program = twoLayerProgram();
        // Byte 61 is shared by several addresses, so it gets a starting value that shows whether
        // the neighbouring bits survive. Cases for other bytes start it at 0.
        program[61] = (char) c.before;
        const auto original = program;
        const auto lines = SimProgramBursts::apply (3, c.address, c.value, program);
        EXPECT_EQ (lines, c.lines);
        auto expected = original;
        // Bytes outside the case's list must stay equal to the original, which the comparison of
        // the full block checks.
        for (const auto& [position, byte] : c.after)
            expected[(size_t) position] = (char) byte;
        EXPECT_EQ (program, expected);
    }

    // A program too short for the byte keeps its bytes and names no change.
    juce::MemoryBlock shortProgram (100, true);
    EXPECT_TRUE (SimProgramBursts::apply (0, { 1, 0, 5, 0, 0 }, 3, shortProgram).isEmpty());
    // With 134 bytes the last index is 133: the high byte of the pair at 133 and 134 would fit,
    // but the low byte would not.
    juce::MemoryBlock cut (134, true);
    EXPECT_TRUE (SimProgramBursts::apply (0, { 1, 0, 5, 2, 1 }, 3, cut).isEmpty()) << "half a chain number is not written";
    EXPECT_EQ (cut, juce::MemoryBlock (134, true));
}

// The parameter table's bursts: (1, 0, 9, row, 2) the row's controller, (.., 1) its entry
// value, only in a row the assignment list has, and only in a list of at least 20 bytes.
TEST (SimProgramBursts, ParameterTableAddressesLandInTheAssignmentRows)
{
    const auto fourRows = ProgramBuilder (1).addRow (1, 10, 64, 14).addRow (4, 11, 0, 17).addRow (2, 12, 5, 18).addRow (3, 13, 6, 19);
    // The list has 4 bytes before its rows and 4 bytes per row, so four rows make 20 bytes. Within
    // a row the entry value is at +2 and the controller at +3: row 1's controller lies at rows + 4
    // + 3.
    const int rows = fourRows.assignmentsOffset() + 4;
    struct Case
    {
        SimProgramBursts::Address address;
        int value;
        int position, byte; // -1: nothing changes
    };
    // The value -1 wraps to 0xFF in its byte. Rows count from 0, so row 4 is the first one past
    // the end of this program.
    const Case cases[] = {
        { { 1, 0, 9, 1, 2 }, 20, rows + 4 + 3, 20 },
        { { 1, 0, 9, 0, 1 }, -1, rows + 2, 0xFF },
        { { 1, 0, 9, 3, 2 }, 127, rows + 12 + 3, 127 },
        { { 1, 0, 9, 4, 2 }, 20, -1, 0 },  // a row the program does not have
        { { 1, 0, 9, 1, 3 }, 20, -1, 0 },  // no such byte
        { { 1, 0, 9, 1, 0 }, 20, -1, 0 },
        { { 1, 1, 9, 1, 2 }, 20, -1, 0 },  // another part
        { { 2, 0, 9, 1, 2 }, 20, -1, 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.address[3]) + " " + juce::String (c.address[4]));
        auto program = fourRows.block();
        const auto original = program;
        const auto lines = SimProgramBursts::apply (5, c.address, c.value, program);
        auto expected = original;
        if (c.position >= 0)
        {
            expected[(size_t) c.position] = (char) c.byte;
            EXPECT_EQ (lines, juce::StringArray ("program-byte 5 " + juce::String (c.position) + " " + juce::String (c.byte)));
        }
        else
        {
            EXPECT_TRUE (lines.isEmpty());
        }
        EXPECT_EQ (program, expected);
    }

    // Three rows make a list of 16 bytes: too short to count, so nothing is written.
    auto threeRows = ProgramBuilder (1).addRow (1, 10, 64, 14).addRow (4, 11, 0, 17).addRow (2, 12, 5, 18).block();
    const auto before = threeRows;
    // Row 0 does exist here, so it is the list's length of 4 + 3 * 4 bytes that stops the write,
    // not the row number.
    EXPECT_TRUE (SimProgramBursts::apply (0, { 1, 0, 9, 0, 2 }, 20, threeRows).isEmpty());
    EXPECT_EQ (threeRows, before);
}

TEST (SimCommandFile, ASelectorEditLineAsksForTheSelectorsEditRequest)
{
    const auto command = SimCommandFile::parseLine (" selector-edit ");
    ASSERT_TRUE (command.has_value());
    EXPECT_EQ (command->kind, SimCommandFile::Command::selectorEdit);
    for (const char* line : { "selector-edit now", "selector", "selector-edit 1" })
        EXPECT_FALSE (SimCommandFile::parseLine (line).has_value()) << line;

    // Read from a file, the line calls the handler once.
    const auto file = juce::File::createTempFile ("commands");
    int calls = 0;
    SimCommandFile commands (file, [] (const juce::MidiMessage&) {}, [] {});
    commands.setSelectorEditHandler ([&] { ++calls; });
    file.replaceWithText ("selector-edit\nprobe\n");
    commands.poll();
    EXPECT_EQ (calls, 1);
    // Nothing was appended since the last poll, so the line must not run a second time.
    commands.poll();
    EXPECT_EQ (calls, 1);
    // createTempFile() only picks a name and leaves the deleting to the caller, unlike
    // juce::TemporaryFile, which deletes its file when it goes out of scope.
    file.deleteFile();
}

TEST (SimCommandFile, SetupButtonAndCompareLinesGoToTheApplication)
{
    // The button line needs exactly one number. 10000 and -1 are outside the accepted range, and a
    // second number or a trailing word makes the whole line invalid.
    for (const char* line : { "setup-button", "setup-button 10000", "setup-button -1", "setup-button 970 1", "compare-multi now" })
        EXPECT_FALSE (SimCommandFile::parseLine (line).has_value()) << line;

    const auto file = juce::File::createTempFile ("commands");
    std::vector<juce::String> calls;
    SimCommandFile commands (file, [] (const juce::MidiMessage&) {}, [] {});
    // The selector-edit line in the file must not arrive here, or the list would gain an "other"
    // entry. The remaining calls keep the order of the lines.
    commands.setApplicationHandler ([&] (const SimCommandFile::Command& c) {
        calls.push_back (c.kind == SimCommandFile::Command::setupButton ? "button " + juce::String (c.milliseconds)
                         : c.kind == SimCommandFile::Command::compareMulti ? juce::String ("compare")
                                                                            : juce::String ("other"));
    });
    file.replaceWithText ("setup-button 970\ncompare-multi\nselector-edit\n setup-button 1116 \n");
    commands.poll();
    EXPECT_EQ (calls, (std::vector<juce::String> { "button 970", "compare", "button 1116" }));
    file.deleteFile();
}

TEST (SimCommandFile, LinesBecomeMessagesOrAProbe)
{
    struct Case
    {
        const char* line;
        int kind; // -1 none, 0 controller, 1 program change with its bank select, 2 probe, 3 identity reply
        int channel, first, second;
    };
    // Channels in the lines run from 0 to 15 and data values from 0 to 127. A program number is
    // split into bank and program: 200 is 1 * 128 + 72, so bank 1 and program 72. The largest is
    // 16383, or 127 * 128 + 127, and 16384 is refused. The value 99999999999 doesn't fit a 32-bit
    // integer and must be refused rather than wrapped into range.
    const Case cases[] = {
        { "cc 2 24 100", 0, 2, 24, 100 }, { "  cc 15 0 0 ", 0, 15, 0, 0 }, { "pc 3 7", 1, 3, 7, 0 }, { "pc 1 200", 1, 1, 72, 1 }, { "pc 0 16383", 1, 0, 127, 127 }, { "probe", 2, 0, 0, 0 },
        { "cc 16 24 100", -1, 0, 0, 0 },  { "cc 2 128 1", -1, 0, 0, 0 },   { "cc 2 24", -1, 0, 0, 0 }, { "cc -1 2 3", -1, 0, 0, 0 },
        { "pc 1 16384", -1, 0, 0, 0 },    { "cc 1 2 3 4", -1, 0, 0, 0 },   { "", -1, 0, 0, 0 },        { "cc 1 2 99999999999", -1, 0, 0, 0 },
        { "probe now", -1, 0, 0, 0 },     { "identity", 3, 0, 0, 0 },      { "identity 1", -1, 0, 0, 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.line);
        const auto command = SimCommandFile::parseLine (c.line);
        // This has to stop the test on a mismatch, because the checks below read the command.
        ASSERT_EQ (command.has_value(), c.kind >= 0);
        if (! command)
            continue;
        EXPECT_EQ (command->kind == SimCommandFile::Command::probe, c.kind == 2);
        if (c.kind == 0)
        {
            EXPECT_TRUE (command->message.isController());
            // JUCE counts channels from 1, the command lines from 0.
            EXPECT_EQ (command->message.getChannel(), c.channel + 1);
            EXPECT_EQ (command->message.getControllerNumber(), c.first);
            EXPECT_EQ (command->message.getControllerValue(), c.second);
        }
        if (c.kind == 1)
        {
            EXPECT_TRUE (command->message.isProgramChange());
            EXPECT_EQ (command->message.getChannel(), c.channel + 1);
            EXPECT_EQ (command->message.getProgramChangeNumber(), c.first);
            ASSERT_TRUE (command->before.has_value());
            // Controller 32 is the low byte of the MIDI bank select. It is kept apart from the
            // message because it must be sent first for the program change to use that bank.
            EXPECT_TRUE (command->before->isControllerOfType (32));
            EXPECT_EQ (command->before->getChannel(), c.channel + 1);
            EXPECT_EQ (command->before->getControllerValue(), c.second);
        }
        else if (c.kind == 3)
        {
            const auto reply = SimulatedInstrument::identityReply();
            EXPECT_EQ (command->kind, SimCommandFile::Command::send);
            EXPECT_EQ (std::vector<juce::uint8> (command->message.getRawData(), command->message.getRawData() + command->message.getRawDataSize()), reply);
            EXPECT_FALSE (command->before.has_value());
        }
        else
        {
            // Controllers and probes end up here as well, since this branch belongs to the test
            // for kind 1: nothing is sent ahead of them.
            EXPECT_FALSE (command->before.has_value());
        }
    }
}

// Appended lines are read once each, a line still being written waits for its end, a
// line far too long is dropped whole.
TEST (SimCommandFile, ReadsWhatIsAppended)
{
    juce::TemporaryFile temp;
    const auto file = temp.getFile();
    std::vector<juce::MidiMessage> sent;
    int probes = 0;
    SimCommandFile commands (file, [&] (const juce::MidiMessage& m) { sent.push_back (m); }, [&] { ++probes; });
    // Polling before the test has written anything must do no harm to later reading.
    commands.poll();
    file.replaceWithText ("cc 1 7 64\npro");
    commands.poll();
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_EQ (probes, 0);
    // The first two letters complete the waiting "pro" to "probe". The long line ends in text that
    // would be a valid controller command on its own, so it shows that no tail of a dropped line
    // is parsed.
    file.appendText ("be\n" + juce::String::repeatedString ("x", 1000) + " cc 1 7 1\npc 0 5\n");
    commands.poll();
    commands.poll();
    EXPECT_EQ (probes, 1);
    // One controller from the first poll, then the bank select and program change made from "pc 0
    // 5". The second of the two polls adds nothing.
    ASSERT_EQ (sent.size(), 3u);
    EXPECT_TRUE (sent[1].isControllerOfType (32)) << "the program change's bank select comes first";
    EXPECT_TRUE (sent[2].isProgramChange());
}
