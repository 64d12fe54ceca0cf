#include "sim/SimObjectMemory.h"
#include "sim/SimArpBlocks.h"
#include "sim/SimProgramEditBuffers.h"
#include "sim/SimulatedInstrument.h"
#include "link/MidiInputPort.h"
#include "link/MidiOutputPort.h"
#include "model/VX7Class.h"
#include "model/ProgramBuilder.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

namespace
{
using Message = std::vector<juce::uint8>;

Message editBufferRequest (int channel, int part = 0, int operation = 0)
{
    return { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x02, 0, 0, (juce::uint8) channel, (juce::uint8) part, 0, (juce::uint8) operation, 0xF7 };
}

ProgramBuilder layered()
{
    ProgramBuilder b (3, "Layered");
    for (int l = 0; l < 3; ++l)
        b.setLayer (l, 2, 30 + l).setLayer (l, 208, 90 + l).setLayerName (l, "Part " + std::to_string (l));
    b.set (100, 0x55).set (200, 0x66);
    b.addEntry (1, 0, "Cutoff").addEntry (2, 3, "Res").addRow (1, 1, 0, 14).addRow (1, 2, 3, 17).addRow (2, 1, 0, 18).addRow (3, 2, 0, 24);
    b.setTail ({ 0x10, 0x20, 0x30, 0xF0 });
    return b;
}

/** Hands each answer to the model as the link does: without its F0. */
void deliver (VX7Class& model, const std::vector<Message>& answers)
{
    for (auto& m : answers)
        model.handleObjectMessage (m.data() + 1, (int) m.size() - 1);
}

struct SimEditBuffers : ::testing::Test
{
    SimObjectMemory memory; // the factory programs, with 1 and 300 replaced
    SimProgramEditBuffers sim;
    juce::CriticalSection lock;
    VX7Class model { lock };

    SimEditBuffers()
    {
        memory.store (138, 1, ProgramBuilder (1, "First").block());
        memory.store (138, 300, layered().block());
        memory.remove (138, 77);
    }

    void handle (const Message& m, std::vector<Message>& answers)
    {
        sim.handle (m, [this]() -> SimObjectMemory& { return memory; }, answers);
    }
};
} // namespace

TEST_F (SimEditBuffers, AnswersARequestPartByPartFromTheSelectedProgram)
{
    std::vector<Message> answers;
    handle (programSelect (4, 300), answers);
    EXPECT_TRUE (answers.empty());
    handle (editBufferRequest (4), answers);

    // Parts 0, 1 (one per layer), 2, 4, 5 and 6, each a data message of channel 4.
    ASSERT_EQ (answers.size(), 8u);
    const int parts[][2] = { { 0, 0 }, { 1, 0 }, { 1, 1 }, { 1, 2 }, { 2, 0 }, { 4, 0 }, { 5, 0 }, { 6, 0 } };
    for (size_t i = 0; i < answers.size(); ++i)
    {
        SCOPED_TRACE (i);
        const auto& m = answers[i];
        EXPECT_EQ (Message (m.begin(), m.begin() + 6), (Message { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x02 }));
        EXPECT_EQ (m[8], 4);
        EXPECT_EQ (m[9], parts[i][0]);
        EXPECT_EQ (m[10], parts[i][1]);
        EXPECT_EQ (m[11], 1);
        EXPECT_EQ (m.back(), 0xF7);
        for (size_t b = 1; b + 1 < m.size(); ++b)
            ASSERT_LT (m[b], 0x80) << "byte " << b;
    }
    // The sizes the model takes: a layer 376 bytes and part 2 118 bytes, without the F0.
    EXPECT_EQ (answers[1].size() - 1, 376u);
    EXPECT_EQ (answers[4].size() - 1, 118u);

    // The channel's buffer in the model first holds another program of three layers.
    auto& edit = *model.programEdit[4];
    ProgramBuilder other (3, "Other");
    for (int l = 0; l < 3; ++l)
        other.setLayer (l, 2, 1);
    edit.setProgramData (other.block());
    deliver (model, answers);

    const auto program = layered().bytes();
    for (int l = 0; l < 3; ++l)
    {
        const auto* begin = program.data() + 249 + 318 * l;
        EXPECT_EQ (edit.getLayerData (l), juce::MemoryBlock (begin, 318)) << l;
    }
    EXPECT_EQ (edit.getLayer (2)->getName().trimEnd(), "Part 2");
    // Part 6 is the channel's own arpeggiator block, which a select starts from preset 1.
    EXPECT_EQ (edit.getArpData(), SimArpBlocks::presetBlock (memory, 1));
    EXPECT_GT (edit.getArpData().getSize(), 56u);
    EXPECT_EQ (edit.getChangeCode(), 36);
    EXPECT_EQ (sim.getProgram (4), juce::MemoryBlock (program.data(), program.size()));
    EXPECT_EQ (model.programEdit[5]->getLayerData (0).getSize(), 0u) << "no other channel's buffer";
}

TEST_F (SimEditBuffers, AChannelWithoutASelectHoldsProgramOneAndOtherMessagesGoUnanswered)
{
    std::vector<Message> answers;
    handle (editBufferRequest (0), answers);
    ASSERT_EQ (answers.size(), 6u) << "one layer";
    deliver (model, answers);
    EXPECT_EQ (model.programEdit[0]->getLayerData (0).getSize(), 318u);
    const auto programOne = sim.getProgram (0);
    EXPECT_EQ (ProgramLayout (programOne).getName(), "First               ");

    answers.clear();
    handle (editBufferRequest (0, 1), answers);      // a request for one layer
    handle (editBufferRequest (0, 0, 1), answers);   // data, not a request
    handle (editBufferRequest (0x20), answers);      // a stored program, not an edit buffer
    handle (programSelect (16, 300), answers);       // no channel 16
    handle ({ 0xF0, 0x07, 0x46, 0x03, 0xF7 }, answers);
    handle ({}, answers);
    EXPECT_TRUE (answers.empty());

    // A program the instrument does not hold leaves the buffer empty: the answer carries
    // the parts of an empty program and no layers.
    handle (programSelect (2, 77), answers);
    handle (editBufferRequest (2), answers);
    EXPECT_EQ (answers.size(), 5u);
}

// A layer message replaces that layer of the channel's copy, and the next answer carries it.
TEST_F (SimEditBuffers, ALayerMessageReplacesThatLayerOfTheChannelsCopy)
{
    std::vector<Message> answers;
    handle (programSelect (4, 300), answers);
    const juce::MemoryBlock before = sim.getProgram (4);
    juce::MemoryBlock layer ((size_t) ProgramLayout::layerSize);
    for (int i = 0; i < ProgramLayout::layerSize; ++i)
        layer[(size_t) i] = (char) (i * 13);
    auto layerMessage = [] (int channel, int subPart, int operation, const juce::MemoryBlock& bytes) {
        juce::MemoryBlock out;
        VX7Class::buildObjectMessage (out, 2, channel, 1, subPart, bytes, operation);
        // As the link sends it: its header, then the message from the command on.
        Message m { 0xF0, 0x07, 0x46, 0x03, 0x00 };
        m.insert (m.end(), static_cast<const juce::uint8*> (out.getData()) + 4, static_cast<const juce::uint8*> (out.getData()) + out.getSize());
        return m;
    };
    auto store = [&] (const Message& m) { return sim.storeLayer (m, [this]() -> SimObjectMemory& { return memory; }); };

    // What changes nothing: another size, a layer past 31 or past the program's three, a
    // request, another channel number, another part.
    const juce::MemoryBlock shortLayer (layer.getData(), layer.getSize() - 1);
    auto otherPart = layerMessage (4, 1, 1, layer);
    otherPart[9] = 2;
    for (const auto& m : { layerMessage (4, 1, 1, shortLayer), layerMessage (4, 32, 1, layer), layerMessage (4, 3, 1, layer),
                           layerMessage (4, 1, 0, layer), layerMessage (16, 1, 1, layer), otherPart, Message { 0xF0, 0xF7 } })
    {
        EXPECT_TRUE (store (m).isEmpty());
        EXPECT_EQ (sim.getProgram (4), before);
    }

    EXPECT_EQ (store (layerMessage (4, 1, 1, layer)), "layer 4 1");
    const auto after = sim.getProgram (4);
    ASSERT_EQ (after.getSize(), before.getSize());
    EXPECT_EQ (juce::MemoryBlock (static_cast<const char*> (after.getData()) + ProgramLayout::layerOffset (1), (size_t) ProgramLayout::layerSize), layer);
    EXPECT_EQ (juce::MemoryBlock (after.getData(), (size_t) ProgramLayout::layerOffset (1)),
               juce::MemoryBlock (before.getData(), (size_t) ProgramLayout::layerOffset (1)))
        << "only that layer";

    answers.clear();
    handle (editBufferRequest (4), answers);
    ASSERT_EQ (answers.size(), 8u);
    deliver (model, answers);
    EXPECT_EQ (model.programEdit[4]->getLayerData (1), layer);

    // A channel that has seen no select takes program 1 first, which has one layer.
    EXPECT_EQ (store (layerMessage (9, 0, 1, layer)), "layer 9 0");
    const auto programOne = sim.getProgram (9);
    EXPECT_EQ (ProgramLayout (programOne).getName().trimEnd(), "First");
}

// The write dialog's Main and Sub Category (1, 0, 0, 0, 0 and 1) set the program's
// category bytes, which a write then stores; the arpeggiator block keeps its bytes. The
// hidden preset box's 0, 0, 14 still picks an arpeggiator preset.
TEST_F (SimEditBuffers, CategoryBurstsSetTheProgramsCategoryNotTheArpeggiator)
{
    std::vector<Message> answers;
    handle (programSelect (2, 300), answers);
    auto mem = [this]() -> SimObjectMemory& { return memory; };
    const auto arpBefore = sim.getArpBlock (2, mem);
    const auto programBefore = sim.getProgram (2);

    EXPECT_EQ (sim.applyBurst (2, { 1, 0, 0, 0, 0 }, 7, mem), juce::StringArray ("program-byte 2 30 7"));
    EXPECT_EQ (sim.applyBurst (2, { 1, 0, 0, 0, 1 }, 3, mem), juce::StringArray ("program-byte 2 31 3"));
    const auto program = sim.getProgram (2);
    EXPECT_EQ (ProgramLayout (program).byteAt (ProgramLayout::categoryByte), 7);
    EXPECT_EQ (ProgramLayout (program).byteAt (ProgramLayout::subCategoryByte), 3);
    auto expected = programBefore;
    expected[30] = 7;
    expected[31] = 3;
    EXPECT_EQ (program, expected) << "only the two category bytes";
    EXPECT_EQ (sim.getArpBlock (2, mem), arpBefore);

    EXPECT_EQ (sim.applyBurst (2, { 1, 0, 0, 0, 14 }, 2, mem), juce::StringArray ("arp-preset 2 2"));
    EXPECT_EQ (sim.getArpBlock (2, mem), SimArpBlocks::presetBlock (memory, 2));
    EXPECT_EQ (sim.getProgram (2), expected);
}

// Through the simulated instrument's ports: the answers arrive on its input side.
TEST (SimulatedInstrument, ThreadedAnswersAnEditBufferRequest)
{
    struct Collector : juce::MidiInputCallback
    {
        juce::CriticalSection lock;
        std::vector<Message> messages;
        void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& m) override
        {
            const juce::ScopedLock sl (lock);
            messages.emplace_back (m.getRawData(), m.getRawData() + m.getRawDataSize());
        }
    } collector;

    auto sim = std::make_shared<SimulatedInstrument>();
    sim->getObjectMemory().store (138, 2, layered().block());
    auto input = sim->openInput (0, &collector);
    auto output = sim->openOutput (0);
    input->start();
    const auto select = programSelect (9, 2), request = editBufferRequest (9);
    output->sendMessageNow (juce::MidiMessage::createSysExMessage (select.data() + 1, (int) select.size() - 2));
    output->sendMessageNow (juce::MidiMessage::createSysExMessage (request.data() + 1, (int) request.size() - 2));
    ASSERT_TRUE (sim->waitUntilDelivered (5000));

    input.reset(); // returns once no delivery runs
    output.reset();
    const auto messages = collector.messages;
    ASSERT_EQ (messages.size(), 8u);
    EXPECT_EQ (messages[3][9], 1);
    EXPECT_EQ (messages[3][10], 2);
}
