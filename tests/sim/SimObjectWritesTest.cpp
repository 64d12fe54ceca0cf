/*
 * Checks how a name message turns an edit buffer into a stored object, and how a command file line
 * switches the refusal of transfers. A message picks the program of a channel or the multi buffer;
 * take() copies that buffer into the object memory under the message's number, with the message's
 * name, and returns the line describing the write. An empty line means that nothing was stored.
 * Edit buffers are filled from the same memory that later receives the writes.
 */
#include "sim/SimCommandFile.h"
#include "sim/SimObjectMemory.h"
#include "sim/SimObjectWrites.h"
#include "sim/SimProgramEditBuffers.h"
#include "sim/SimulatedMultiBuffer.h"

#include <gtest/gtest.h>

namespace
{
using Bytes = SimObjectWrites::Bytes;

// Builds a 31-byte message. The number travels as two 7-bit halves, so 4200 becomes 32 and 104 (32
// * 128 + 104). The name takes 16 bytes from index 12: a shorter one is filled with blanks, a
// longer one is cut.
Bytes simNameMessage (int command, int n, int p1, const std::string& name, int operation = 0x11)
{
    Bytes m { 0xF0, 0x07, 0x46, 0x03, 0x00, (juce::uint8) command, (juce::uint8) (n >> 7), (juce::uint8) (n & 0x7F),
              (juce::uint8) p1, 0, 0, (juce::uint8) operation };
    for (size_t i = 0; i < 16; ++i)
        m.push_back ((juce::uint8) (i < name.size() ? name[i] : ' '));
    m.insert (m.end(), { 0, 0, 0xF7 });
    return m;
}

/** The object with its 20-byte head replaced by the name, blank padded. */
juce::MemoryBlock simRenamedObject (juce::MemoryBlock object, const juce::String& name)
{
    // The message carries 16 name characters but the object's head has 20, so the last four are
    // blanks. The block must hold at least 20 bytes; it is passed by value, so the caller's object
    // keeps its name.
    const auto head = name.paddedRight (' ', 20);
    std::memcpy (object.getData(), head.toRawUTF8(), 20);
    return object;
}
} // namespace

TEST (SimObjectWrites, OnlyANameMessageWrites)
{
    auto cut = simNameMessage (2, 4096, 0, "A");
    // Dropping one name byte leaves the start and the closing F7 in place, so the length alone has
    // to give it away.
    cut.erase (cut.begin() + 20);
    auto foreign = simNameMessage (2, 4096, 0, "A");
    foreign[1] = 0x08;
    struct Case
    {
        const char* what;
        Bytes message;
        bool writes;
    };
    const Case cases[] = {
        { "program", simNameMessage (2, 4096, 3, "A"), true },    { "multi", simNameMessage (11, 4096, 0, "A"), true },
        { "another operation", simNameMessage (2, 4096, 0, "A", 1), false },
        { "another command", simNameMessage (4, 4096, 0, "A"), false }, { "cut short", cut, false },
        { "another maker", foreign, false },                         { "nothing", {}, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ (SimObjectWrites::isNameMessage (c.message), c.writes) << c.what;
}

TEST (SimObjectWrites, StoresTheEditBufferUnderTheNumberAndTheName)
{
    SimObjectMemory memory;
    SimProgramEditBuffers programs;
    SimulatedMultiBuffer multi;
    programs.setProgram (5, memory.getObject (138, 9));
    multi.setSetup (memory.getObject (155, 2));

    struct Case
    {
        const char* what;
        Bytes message;
        int type, number;
        juce::MemoryBlock expected; // empty: nothing stored
        const char* line;
    };
    // The expected objects are built here, before the first write. Channel 5 was given program 9,
    // while channel 6 was left unset and falls back to program 1. Channel 16 is just past the
    // range 0 to 15.
    const Case cases[] = {
        { "the channel's program", simNameMessage (2, 4200, 5, "Strings"), 138, 4200,
          simRenamedObject (memory.getObject (138, 9), "Strings"), "write 138 4200 Strings" },
        { "a channel still empty holds program 1", simNameMessage (2, 4201, 6, "Empty Channel"), 138, 4201,
          simRenamedObject (memory.getObject (138, 1), "Empty Channel"), "write 138 4201 Empty Channel" },
        { "the multi edit buffer", simNameMessage (11, 4300, 0, "My Multi"), 155, 4300,
          simRenamedObject (memory.getObject (155, 2), "My Multi"), "write 155 4300 My Multi" },
        { "a channel out of range", simNameMessage (2, 4202, 16, "No"), 138, 4202, {}, "" },
        { "number 0", simNameMessage (2, 0, 1, "No"), 138, 0, {}, "" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        EXPECT_EQ (SimObjectWrites::take (c.message, programs, multi, memory), c.line);
        EXPECT_EQ (memory.getObject (c.type, c.number), c.expected);
    }
    // The edit buffers keep their own names.
    EXPECT_EQ (programs.getProgram (5), memory.getObject (138, 9));

    // A multi buffer that was given no setup writes multi 1, as an unset channel does with program
    // 1.
    SimulatedMultiBuffer untouched;
    EXPECT_EQ (SimObjectWrites::take (simNameMessage (11, 4301, 0, "First"), programs, untouched, memory), "write 155 4301 First");
    EXPECT_EQ (memory.getObject (155, 4301), simRenamedObject (memory.getObject (155, 1), "First"));
}

TEST (SimCommandFile, RefusingTransfersIsSwitchedByALine)
{
    struct Case
    {
        const char* line;
        int on; // -1: no command
    };
    const Case cases[] = { { "refuse-transfers on", 1 }, { " refuse-transfers off ", 0 }, { "refuse-transfers", -1 },
                           { "refuse-transfers yes", -1 }, { "refuse-transfers on off", -1 } };
    for (const auto& c : cases)
    {
        const auto command = SimCommandFile::parseLine (c.line);
        ASSERT_EQ (command.has_value(), c.on >= 0) << c.line;
        if (command)
        {
            EXPECT_EQ (command->kind, SimCommandFile::Command::refuseTransfers) << c.line;
            EXPECT_EQ (command->on, c.on == 1) << c.line;
        }
    }

    juce::TemporaryFile temp;
    std::vector<bool> switched;
    // The last handler receives the switch. The probe line between the two goes to the empty third
    // handler, so it must leave no entry in the list.
    SimCommandFile commands (temp.getFile(), [] (const juce::MidiMessage&) {}, [] {}, [&] (bool on) { switched.push_back (on); });
    temp.getFile().replaceWithText ("refuse-transfers on\nprobe\nrefuse-transfers off\n");
    commands.poll();
    EXPECT_EQ (switched, (std::vector<bool> { true, false }));
}
