#include "link/MidiCntrState.h"
#include "model/BankBuilder.h"
#include "model/ProgramBuilder.h"
#include "link/SevenInEight.h"
#include "support/RecordingOutputPort.h"

#include <gtest/gtest.h>

namespace
{
/** A link whose program bank holds synthetic programs: 300 (every filled field set),
    301 (other values), 40 (too short for its info block), 7 only when asked for. */
struct ChannelProgram : testing::Test
{
    MidiCntrState state;
    RecordingOutputPort recorder;

    static constexpr int channel = 3;

    static ProgramBuilder full()
    {
        ProgramBuilder p (1, "Full Fields");
        p.set (83, 0xF6)         // Pan -10
            .set (80, 0xFA)      // Level -6
            .set (108, 0x03)     // insert output on (bit 0)
            .setWord (109, 1)    // insert FX chain 1
            .set (111, 0x85)     // AUX 1 level 5, output flag
            .set (112, 0x85)     // AUX 2 level 5, output flag
            .setWord (121, 0)    // no AUX 1 chain
            .setWord (133, 8191) // AUX 2 chain
            .addEntry (10, 0, "Cutoff")
            .addEntry (11, 0, "Resonance")
            .addRow (1, 10, 40, 74)  // Synth: controller 74
            .addRow (1, 11, 9, 71)
            .addRow (0, 10, 0, 20)   // Global: no list
            .addRow (0, 10, 0, 21);
        return p;
    }

    static ProgramBuilder other()
    {
        ProgramBuilder p (2, "Other Fields");
        p.set (83, 0x20).set (80, 0x00).set (108, 0x00).setWord (109, 0).set (111, 0x64).set (112, 0x78).setWord (121, 1).setWord (133, 0);
        return p;
    }

    static std::string text (const ProgramBuilder& p)
    {
        const auto b = p.bytes();
        return std::string (b.begin(), b.end());
    }

    void indexPrograms (bool withSeven)
    {
        auto bank = BankBuilder::programs().upTo (302).with (300, text (full())).with (301, text (other()))
                        .with (40, BankBuilder::payload ("Short", 40));
        if (withSeven)
            bank.with (7, text (other()));
        state.model.programBank->bank.indexBank (138, bank.block(), 8191);
    }

    /** An FX chain with no units whose control block names one parameter. */
    static std::string fxChain (const std::string& name, const std::string& parameter)
    {
        std::string p = BankBuilder::payload (name, 20);
        p.resize (28, ' ');
        p += std::string ("\0\0\x14", 3);        // header marker ending at 30
        p.resize (30 + 349, '\0');
        p += '\0';                                  // no units
        p += std::string ("\0\0\0\x01", 4);        // control block: one item
        p += std::string (7, '\0');
        p += (char) parameter.size();
        p += parameter;
        p += std::string (20, '\0');                // the bank counts the last 20 bytes out
        return p;
    }

    ChannelProgram()
    {
        indexPrograms (false);
        const auto chains = BankBuilder::fxChains().upTo (3).with (1, fxChain ("Booth", " Wet/Dry")).with (2, fxChain ("Hall", "Decay"));
        state.model.fxChainBank->bank.indexBank (156, chains.block(), 8192);
        state.getPortPair()->attachOutput (std::make_unique<SharedRecordingPort> (recorder), 0);
        juce::Array<juce::uint32> w;
        juce::Array<juce::uint64> p;
        state.takeEvents (w, p);
    }
    ~ChannelProgram() override { state.saveStateAndClosePorts(); }

    int zone (int slot) const { return state.controlMap.getValue (16 * channel + slot); }
    void setZone (int slot, int value) { state.controlMap.setValue (16 * channel + slot, value); }

    std::vector<juce::uint64> pairs()
    {
        juce::Array<juce::uint32> w;
        juce::Array<juce::uint64> p;
        state.takeEvents (w, p);
        return { p.begin(), p.end() };
    }
};
} // namespace

TEST_F (ChannelProgram, LoadingFillsTheZoneRowsFromTheProgram)
{
    for (int slot : { 2, 12, 13 })
        setZone (slot, 1);
    for (int slot : { 0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 14, 15 })
        setZone (slot, 77);

    state.setChannelProgram (300, channel);

    const std::pair<int, int> expected[] = { { 0, 1 },  { 1, 1 },   { 2, 1 },  { 3, 0 },  { 4, 5 },   { 5, 1 },
                                             { 6, 8191 }, { 7, 5 }, { 8, 1 },  { 9, -10 }, { 10, -6 }, { 11, 300 },
                                             { 12, 1 }, { 13, 1 },  { 14, 2 }, { 15, 44 } };
    for (auto [slot, value] : expected)
        EXPECT_EQ (zone (slot), value) << "slot " << slot;
    EXPECT_EQ (state.loadedProgram[channel], 300);
    EXPECT_EQ (state.getChannelProgram (channel), 300);
    EXPECT_EQ (state.model.programEdit[channel]->getName().trimEnd(), "Full Fields");
    // Loading sends nothing and posts nothing.
    EXPECT_TRUE (pairs().empty());

    // The program's assignment labels its controller row; its insert chain fills FX list 1.
    EXPECT_EQ (state.controlMap.getLabel (256 + 128 * channel + 74), "Cutoff");
    EXPECT_EQ (state.controlMap.getValue (256 + 128 * channel + 74), 40);
    const auto vpt = state.model.programEdit[channel]->getVirtualParameters();
    EXPECT_EQ (vpt.getListCount (1), 1);
    EXPECT_EQ (vpt.getListName (1, 0).trim(), "Wet/Dry");
    EXPECT_EQ (vpt.getListCount (2), 0);

    // Another program replaces the fill; other channels keep theirs.
    state.setChannelProgram (301, channel);
    const std::pair<int, int> second[] = { { 0, 0 }, { 1, 0 }, { 3, 1 }, { 4, 100 }, { 5, 0 }, { 6, 0 }, { 7, 120 },
                                           { 8, 0 }, { 9, 32 }, { 10, 0 }, { 11, 301 }, { 14, 2 }, { 15, 45 } };
    for (auto [slot, value] : second)
        EXPECT_EQ (zone (slot), value) << "slot " << slot;
    EXPECT_TRUE (state.controlMap.getLabel (256 + 128 * channel + 74).isEmpty());
    EXPECT_EQ (state.model.programEdit[channel]->getVirtualParameters().getListCount (2), 1);
    EXPECT_EQ (state.getChannelProgram (channel + 1), 1);
}

TEST_F (ChannelProgram, TheSameProgramTwiceIsNotReloadedButStillSentAndPosted)
{
    const int row = 16 * channel + 11;
    state.setChannelProgramAndNotify (row, 300, true);
    setZone (9, 5); // would go back to -10 on a reload
    state.setChannelProgramAndNotify (row, 300, true);
    EXPECT_EQ (zone (9), 5);

    const std::vector<juce::uint8> select { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x20, (juce::uint8) channel, 0x02, 0x2C, 0xF7 };
    ASSERT_TRUE (recorder.waitForMessages (2, 2000));
    EXPECT_EQ (recorder.messages(), (std::vector<std::vector<juce::uint8>> { select, select }));
    const auto p = pairs();
    ASSERT_EQ (p.size(), 2u);
    for (auto pair : p)
    {
        EXPECT_EQ (LinkEvents::rowOf (pair), row);
        EXPECT_EQ (LinkEvents::valueOf (pair), 300);
    }

    // Through the general setter, without sending.
    state.setRowValue (row, 301, false);
    EXPECT_EQ (zone (11), 301);
    EXPECT_EQ (pairs().size(), 1u);
}

TEST_F (ChannelProgram, AProgramTheBankLacksLeavesTheChannelAsItWasUntilItArrives)
{
    state.setChannelProgram (300, channel);
    state.setChannelProgram (7, channel);
    EXPECT_EQ (state.loadedProgram[channel], 300);
    EXPECT_EQ (zone (11), 300);
    EXPECT_EQ (zone (9), -10);
    EXPECT_EQ (state.model.programEdit[channel]->getName().trimEnd(), "Full Fields");

    for (int below : { 0, -5 })
    {
        state.setChannelProgram (below, channel);
        EXPECT_EQ (state.loadedProgram[channel], 300);
    }
    state.setChannelProgram (300, 16); // no such channel
    state.setChannelProgram (300, -1);

    // Program 7 arrives: asking again loads it.
    indexPrograms (true);
    state.setChannelProgram (7, channel);
    EXPECT_EQ (state.loadedProgram[channel], 7);
    EXPECT_EQ (zone (11), 7);
    EXPECT_EQ (zone (9), 32);
    EXPECT_EQ (state.model.programEdit[channel]->getName().trimEnd(), "Other Fields");

    // A program too short for its info block is loaded but fills nothing.
    state.setChannelProgram (40, channel);
    EXPECT_EQ (state.loadedProgram[channel], 40);
    EXPECT_EQ (zone (11), 7);
}

TEST_F (ChannelProgram, SettingAnFxChainRowReloadsTheChannelsChains)
{
    state.setChannelProgram (301, channel); // insert 0, AUX 1 chain 1, AUX 2 0
    auto lists = [this] {
        const auto vpt = state.model.programEdit[channel]->getVirtualParameters();
        return std::array<int, 3> { vpt.getListCount (1), vpt.getListCount (2), vpt.getListCount (3) };
    };
    EXPECT_EQ (lists(), (std::array<int, 3> { 0, 1, 0 }));

    state.setRowValue (16 * channel + 6, 1, false); // AUX 2 chain 1
    EXPECT_EQ (zone (6), 1);
    EXPECT_EQ (lists(), (std::array<int, 3> { 0, 1, 1 }));

    state.setRowValue (16 * channel + 3, 0, false); // AUX 1 chain off; the others keep their rows' chains
    EXPECT_EQ (lists(), (std::array<int, 3> { 0, 0, 1 }));

    state.selectFxChain (1, 12, channel);
    EXPECT_EQ (lists(), (std::array<int, 3> { 1, 0, 1 }));
    EXPECT_EQ (zone (0), 0); // selecting loads the chain; the row is the setter's
}

TEST_F (ChannelProgram, SyncFromTheMasterChangesOnlyTheChannelsThatDiffer)
{
    state.setChannelProgram (300, 2);
    state.setChannelProgram (301, 5);
    juce::MemoryBlock block4 (200, true);
    auto* b = static_cast<juce::uint8*> (block4.getData());
    for (int c = 0; c < 16; ++c)
        b[8 * c + 3] = 1; // program 1 everywhere...
    b[8 * 2 + 2] = 0x01; // ...channel 2 keeps 300 (0x012C)
    b[8 * 2 + 3] = 0x2C;
    b[8 * 5 + 3] = 0x2C; // channel 5: 301 -> 300 (0x012C)
    b[8 * 5 + 2] = 0x01;
    b[8 * 9 + 2] = 0x01; // channel 9: 1 -> 301 (0x012D)
    b[8 * 9 + 3] = 0x2D;
    state.model.master->setBlock4 (block4);
    pairs();

    state.syncProgramsFromMaster();

    std::vector<std::pair<int, int>> posted;
    for (auto p : pairs())
        posted.push_back ({ LinkEvents::rowOf (p), LinkEvents::valueOf (p) });
    EXPECT_EQ (posted, (std::vector<std::pair<int, int>> { { 16 * 5 + 11, 300 }, { 16 * 9 + 11, 301 } }));
    EXPECT_EQ (state.getChannelProgram (2), 300);
    EXPECT_EQ (state.getChannelProgram (5), 300);
    EXPECT_EQ (state.getChannelProgram (9), 301);
    EXPECT_EQ (state.getChannelProgram (0), 1);
    // Nothing is sent.
    state.sendModWheel (16, 1);
    ASSERT_TRUE (recorder.waitForMessages (1, 2000));
    EXPECT_EQ (recorder.messages().size(), 1u);
}

TEST (ChannelProgramStartUp, EveryChannelStartsOnProgramOne)
{
    MidiCntrState state;
    for (int c = 0; c < 16; ++c)
    {
        EXPECT_EQ (state.loadedProgram[(size_t) c], 1) << c;
        EXPECT_EQ (state.controlMap.getValue (16 * c + 11), 1) << c;
        EXPECT_EQ (state.model.programEdit[c]->getName(), state.model.programBank->getName (1)) << c;
    }
    EXPECT_FALSE (state.model.programBank->getName (1).isEmpty());
    state.saveStateAndClosePorts();
}

namespace
{
/** One part of a channel's program edit buffer as the instrument sends it: header, command
    2, number 0, the channel, the part, sub-part 0, data operation, the bytes packed, F7. */
std::vector<juce::uint8> programPart (int channel, int part, const juce::MemoryBlock& bytes, int from, int count)
{
    std::vector<juce::uint8> m { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x02, 0, 0, (juce::uint8) channel, (juce::uint8) part, 0, 0x01 };
    juce::MemoryBlock data ((size_t) count, true);
    data.copyFrom (bytes.begin() + from, 0, (size_t) juce::jmin (count, (int) bytes.getSize() - from));
    juce::MemoryBlock packed;
    SevenInEight::appendPacked (data.getData(), data.getSize(), packed);
    m.insert (m.end(), packed.begin(), packed.end());
    m.push_back (0xF7);
    return m;
}
} // namespace

TEST_F (ChannelProgram, TheInstrumentsCommonBytesBringTheZoneRowsAlongAndPassTheModeChangeWindowWhenAskedFor)
{
    state.setChannelProgram (300, channel);
    pairs();
    // What the instrument holds after edits: the other program's common bytes.
    const auto held = other().block();
    auto answer = [&] {
        for (const auto& m : { programPart (channel, 0, held, 0, 157), programPart (channel, 2, held, 157, 92) })
            state.handleIncomingMidiMessage (nullptr, juce::MidiMessage (m.data(), (int) m.size()));
    };

    // After a mode change, parts nobody asked for are the instrument's own, and dropped.
    state.ignoreInputFor (60000);
    answer();
    EXPECT_EQ (state.model.programEdit[channel]->getCommonReplacementCount(), 0);
    EXPECT_EQ (zone (ControlMap::levelSlot), -6);
    EXPECT_TRUE (pairs().empty());

    // Asked for, they pass: the edit buffer and the rows follow, and each changed row is posted.
    state.sendObjectMessage (FIFO_Class::buildProgramEditRequest (channel));
    answer();
    EXPECT_EQ (state.model.programEdit[channel]->getCommonReplacementCount(), 2);
    EXPECT_EQ (state.model.programEdit[channel]->getOutPanMode(), 0) << "byte 80";
    const std::pair<int, int> expected[] = { { 0, 0 }, { 1, 0 }, { 3, 1 }, { 4, 100 }, { 5, 0 }, { 6, 0 },
                                             { 7, 120 }, { 8, 0 }, { 9, 32 }, { 10, 0 } };
    std::vector<juce::uint64> posted;
    for (auto [slot, value] : expected)
    {
        EXPECT_EQ (zone (slot), value) << "slot " << slot;
        posted.push_back (LinkEvents::makeControlValuePair (16 * channel + slot, value));
    }
    EXPECT_EQ (pairs(), posted);
    EXPECT_EQ (zone (ControlMap::programSlot), 300) << "the channel keeps its program";
    // The chains changed with them: AUX 1's chain now fills FX list 2.
    const auto vpt = state.model.programEdit[channel]->getVirtualParameters();
    EXPECT_EQ (vpt.getListCount (1), 0);
    EXPECT_EQ (vpt.getListCount (2), 1);

    // The same bytes again change no row and post nothing.
    state.sendObjectMessage (FIFO_Class::buildProgramEditRequest (channel));
    answer();
    EXPECT_TRUE (pairs().empty());
    state.timerCallback();
}
