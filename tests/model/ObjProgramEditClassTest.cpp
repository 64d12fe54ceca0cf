/*
 * Exercises the edit copy of a program on one channel: loading a whole program, replacing single
 * parts from received object messages, reading and writing fields, and building the parameter
 * table from the lists behind the layers. Messages enter through the model, which picks the buffer
 * by channel, while whole programs are set on the buffer directly. Layers are kept apart from the
 * program bytes, so replacing one leaves those bytes as they were. The change code is set at once
 * but its broadcast arrives later, so the tests that check delivery must run the message loop. The
 * parameter table is a snapshot and follows the bytes only when it is loaded again.
 */
#include "model/ObjProgramEditClass.h"
#include "link/SevenInEight.h"
#include "model/VX7Class.h"
#include "model/ProgramBuilder.h"
#include "support/MessageLoop.h"
#include "support/Bytes.h"

#include <gtest/gtest.h>

namespace
{
/** An object message as the model receives it: without its F0, with its F7. */
juce::MemoryBlock received (int command, int channel, int part, int subPart, const juce::MemoryBlock& data, int operation = 1)
{
    // Packing puts one extra byte before every group of up to seven. 318 data bytes are 45 full
    // groups and 3 left over, so 45 * 8 + 4 = 364; with the 11 head bytes and the F7 the message
    // is 376 bytes, the exact size the layer test relies on.
    juce::MemoryBlock packed;
    SevenInEight::appendPacked (data.getData(), data.getSize(), packed);
    // The end mark goes in after packing, because it is part of the message and not of the data;
    // packed with the data, its top bit would be moved into a group's extra byte.
    packed.append ("\xF7", 1);
    const juce::uint8 head[] = { 0x07, 0x46, 0x03, 0x00, (juce::uint8) command, 0, 0, (juce::uint8) channel, (juce::uint8) part, (juce::uint8) subPart, (juce::uint8) operation };
    juce::MemoryBlock m (head, sizeof (head));
    m.append (packed.getData(), packed.getSize());
    return m;
}

// Records the change code as it stands when a broadcast is delivered, not when the change was
// made. It unregisters itself on destruction, so it must be destroyed before the buffer it listens
// to; as a local of a test body it goes before the fixture's model.
struct EditChangeCodes : juce::ChangeListener
{
    std::vector<int> codes;
    ObjProgramEditClass& edit;
    explicit EditChangeCodes (ObjProgramEditClass& e) : edit (e) { edit.addChangeListener (this); }
    ~EditChangeCodes() override { edit.removeChangeListener (this); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override { codes.push_back (edit.getChangeCode()); }
};

// The members are built in the order they are declared: the model needs the lock, and the
// reference needs the model. The buffer is the one of channel 3, so messages in these tests must
// carry channel 3 to reach it.
struct EditBuffer : ::testing::Test
{
    juce::CriticalSection lock;
    VX7Class model { lock };
    ObjProgramEditClass& edit = *model.programEdit[3];
};
} // namespace

TEST_F (EditBuffer, LoadingCopiesTheLayersBelowTheCountAndKeepsTheRest)
{
    ProgramBuilder eight (8, "Eight");
    for (int l = 0; l < 8; ++l)
        eight.setLayer (l, 2, 10 + l).setLayerName (l, "Old " + std::to_string (l));
    edit.setProgramData (eight.block());
    ASSERT_EQ (edit.getLayerCount(), 8);

    // The second load has fewer layers on purpose: indexes 0 to 2 must change from 10-12 to 50-52,
    // while 3 to 7 show whether a load clears what it does not copy.
    ProgramBuilder three (3, "Three");
    for (int l = 0; l < 3; ++l)
        three.setLayer (l, 2, 50 + l).setLayerName (l, "New " + std::to_string (l));
    edit.setProgramData (three.block());
    EXPECT_EQ (edit.getName(), "Three               ");
    EXPECT_EQ (edit.getLayerCount(), 3);
    for (int l = 0; l < 3; ++l)
        EXPECT_EQ (edit.getLayer (l)->getKeyZoneLow(), 50 + l);
    // Layers at and above the count keep the older program's bytes; readers honour the count.
    for (int l = 3; l < 8; ++l)
        EXPECT_EQ (edit.getLayer (l)->getName().trimEnd(), juce::String ("Old ") + juce::String (l));
    EXPECT_EQ (edit.getLayer (32), nullptr);
    EXPECT_EQ (edit.getLayerData (-1).getSize(), 0u);

    // A program shorter than its layers: the missing bytes of the layer read as 0.
    auto cut = three.bytes();
    // The layers start at byte 249, so this keeps the first 100 bytes of layer 0 and nothing of
    // layers 1 and 2, although the count still says 3. Layer 0 keeps its byte 2, the low key 50,
    // and layer 1 must read 0 rather than the 51 left from the load before.
    cut.resize (249 + 100);
    edit.setProgramData (juce::MemoryBlock (cut.data(), cut.size()));
    EXPECT_EQ (edit.getLayerData (0).getSize(), 318u);
    EXPECT_EQ (edit.getLayer (0)->getKeyZoneLow(), 50);
    EXPECT_EQ (edit.getLayer (0)->getLevel(), 0);
    EXPECT_EQ (edit.getLayer (1)->getKeyZoneLow(), 0);
}

TEST_F (EditBuffer, ReceivedPartsReplaceLayersAndTheArpeggiatorWithTheirChangeCodes)
{
    ProgramBuilder two (2);
    two.setLayer (0, 2, 11).setLayer (1, 2, 22);
    edit.setProgramData (two.block());
    // A copy taken before any message, to show later that a received layer goes to the separate
    // layer store and is not written back into the program bytes.
    const auto programBefore = edit.getProgramData();
    EditChangeCodes changes (edit);

    // A layer message must be exactly 376 bytes: 318 bytes of data.
    const auto layer = received (2, 3, 1, 1, filled (318, 0x41));
    ASSERT_EQ (layer.getSize(), 376u);
    // The refused messages each carry a different fill byte, so if one were taken by mistake the
    // bytes found in the layer would tell which.
    model.handleObjectMessage (received (2, 3, 1, 1, filled (317, 0x42))); // 375 bytes: ignored
    model.handleObjectMessage (received (2, 3, 1, 1, filled (319, 0x43))); // 377 bytes: ignored
    model.handleObjectMessage (received (2, 3, 1, 1, filled (318, 0x44), 3)); // a write, not data: ignored
    model.handleObjectMessage (layer);
    EXPECT_EQ (edit.getLayer (1)->getKeyZoneLow(), 0x41);
    EXPECT_EQ (edit.getLayerData (1), filled (318, 0x41));
    EXPECT_EQ (edit.getLayer (0)->getKeyZoneLow(), 11) << "only the one layer changes";
    EXPECT_EQ (edit.getProgramData(), programBefore) << "the program bytes stay";
    EXPECT_EQ (model.programEdit[2]->getLayerData (1).getSize(), 0u) << "another channel's buffer stays";

    // Part 4 stores nothing; part 6 is the arpeggiator.
    model.handleObjectMessage (received (2, 3, 4, 0, filled (5, 1)));
    // The last two values have their top bit set, which a message byte cannot carry; they come
    // back intact only if unpacking restores that bit from the group's extra byte.
    const juce::uint8 arp[] = { 1, 2, 3, 0x80, 0xFF };
    model.handleObjectMessage (received (2, 3, 6, 0, juce::MemoryBlock (arp, sizeof (arp))));
    EXPECT_EQ (edit.getArpData(), juce::MemoryBlock (arp, sizeof (arp)));
    EXPECT_EQ (edit.getChangeCode(), 36);

    // Layer 31 is the last one; 32 names none.
    edit.setLayerData (31, filled (10, 7));
    // An index past the last layer must not change the code either: it stays 31 from the call
    // before, since a layer's change code is its index.
    edit.setLayerData (32, filled (10, 8));
    EXPECT_EQ (edit.getLayer (31)->getKeyZoneLow(), 7);
    EXPECT_EQ (edit.getLayer (31)->getLevel(), 0) << "a short received layer reads 0 past its end";
    EXPECT_EQ (edit.getChangeCode(), 31);
    edit.signalPart4();

    // Only the last code is waited for. The codes set earlier in the test may never be seen by the
    // listener, so checking for a full sequence here would fail or depend on timing.
    ASSERT_TRUE (runMessageLoopUntil ([&] { return ! changes.codes.empty() && changes.codes.back() == 33; }, 2000));
    // Broadcasts coalesce; each carries the code set last before it was delivered.
    EXPECT_EQ (edit.getChangeCode(), 33);
}

TEST_F (EditBuffer, TheCommonPartsReplaceTheCommonBytesButKeepTheLayout)
{
    ProgramBuilder two (2);
    two.set (80, 0xFD).setLayer (0, 2, 11).setLayer (1, 2, 22);
    edit.setProgramData (two.block());
    const auto before = edit.getProgramData();
    EditChangeCodes changes (edit);
    // Fetches the program bytes anew on each call, so it sees the latest replacement. The cast to
    // unsigned matters because the block hands out plain char: 0xFD could otherwise come back as
    // -3.
    auto byteAt = [&] (int i) { return (int) (juce::uint8) edit.getProgramData()[(size_t) i]; };

    // Part 0, the first 157 bytes: taken whole, all but the layer count.
    auto head = filled (157, 0x21);
    head[80] = 7;
    // Byte 60 is the layer count. Taking the 9 would make readers look for layers this two-layer
    // program does not have, so the count must still be 2 afterwards.
    head[60] = 9;
    model.handleObjectMessage (received (2, 3, 0, 0, filled (156, 0x22)));
    model.handleObjectMessage (received (2, 3, 0, 0, filled (158, 0x23)));
    EXPECT_EQ (edit.getProgramData(), before) << "a part of another size is not the common block";
    model.handleObjectMessage (received (2, 3, 0, 0, head));
    // The count is 1 and not 3, so the two parts of the wrong size were not counted as
    // replacements either.
    EXPECT_EQ (edit.getCommonReplacementCount(), 1);
    EXPECT_EQ (edit.getChangeCode(), ObjProgramEditClass::changeCommon);
    EXPECT_EQ (byteAt (80), 7);
    EXPECT_EQ (byteAt (0), 0x21);
    EXPECT_EQ (byteAt (156), 0x21);
    EXPECT_EQ (edit.getLayerCount(), 2) << "the copy's layers follow its own count";
    EXPECT_EQ (byteAt (157), (int) (juce::uint8) before[157]);

    // Part 2, the 92 bytes up to the first layer (a message of exactly 118 bytes): all but the
    // organ-mode mark, which chose the window that edits the copy.
    auto tail = filled (92, 0x55);
    // This lands on byte 157, where 'x' means organ mode. The part covers bytes 157 to 248, and
    // the checks below look at 158 and 248 to show that everything after the mark is taken, up to
    // the byte before layer 0.
    tail[0] = 'x';
    ASSERT_EQ (received (2, 3, 2, 0, tail).getSize(), 118u);
    model.handleObjectMessage (received (2, 3, 2, 0, filled (91, 0x56)));
    EXPECT_EQ (edit.getCommonReplacementCount(), 1);
    model.handleObjectMessage (received (2, 3, 2, 0, tail));
    EXPECT_EQ (edit.getCommonReplacementCount(), 2);
    EXPECT_EQ (byteAt (158), 0x55);
    EXPECT_EQ (byteAt (248), 0x55);
    EXPECT_FALSE (edit.isOrganMode());
    EXPECT_EQ (edit.getLayer (0)->getKeyZoneLow(), 11);
    EXPECT_EQ (edit.getProgramData().getSize(), before.getSize());
    EXPECT_EQ (edit.getLayerData (1), juce::MemoryBlock (before.begin() + 249 + 318, 318)) << "the layers stay";

    // A buffer shorter than the part takes what fits; another channel's buffer is not touched.
    edit.setProgramData (filled (100, 0));
    // Only bytes 0 to 99 of the 157 have room. The buffer must not grow to fit the rest, as its
    // size tells the getters which fields exist.
    model.handleObjectMessage (received (2, 3, 0, 0, head));
    EXPECT_EQ (edit.getProgramData().getSize(), 100u);
    EXPECT_EQ (byteAt (80), 7);
    EXPECT_EQ (model.programEdit[4]->getCommonReplacementCount(), 0);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return ! changes.codes.empty() && changes.codes.back() == 32; }, 2000));
}

TEST_F (EditBuffer, FieldGettersAndTheFxChainSetters)
{
    // The values are picked to expose sign and bit handling. Byte 62 is signed, so 0xF4 reads -12,
    // while byte 63 is unsigned and reads 200. Byte 61 is 0x15, bits 0, 2 and 4, so three of its
    // five flags read 1. Byte 111 is 0x85, which splits into a send of 5 and a high bit of 1.
    ProgramBuilder b (1);
    b.setWord (32, 0xFF38).set (61, 0x15).set (62, 0xF4).set (63, 200).set (65, 127).set (78, 0xFE).set (80, 0x81).set (82, 0xC0).set (83, 0xF6)
        .set (108, 0x06).setWord (109, 0x8005).set (111, 0x85).set (112, 0x7F).set (115, 3).set (116, 250).set (120, 1).setWord (121, 12).set (132, 0)
        .setWord (133, 300);
    edit.setProgramData (b.block());
    EXPECT_EQ (edit.getPortamentoAttack(), -200);
    EXPECT_EQ (edit.getDrumRemapFlag(), 1);
    EXPECT_EQ (edit.getLegatoPlayFlag(), 0);
    EXPECT_EQ (edit.getSongFlag(), 1);
    EXPECT_EQ (edit.getMonoSampleXfadeFlag(), 0);
    EXPECT_EQ (edit.getMonophonicFlag(), 1);
    EXPECT_EQ (edit.getPitchBendRangeDown(), -12);
    EXPECT_EQ (edit.getOutGain(), 200);
    EXPECT_EQ (edit.getPortamento(), 127);
    EXPECT_EQ (edit.getPitchBendRangeUp(), 2);
    EXPECT_EQ (edit.getOutPanMode(), -127);
    EXPECT_EQ (edit.getOutPan(), 192);
    EXPECT_EQ (edit.getGlobalsFlag(), -10);
    EXPECT_EQ (edit.getInsertOutputFlag(), 0);
    EXPECT_EQ (edit.getAux1OutputFlag(), 1);
    EXPECT_EQ (edit.getAux2OutputFlag(), 1);
    EXPECT_EQ (edit.getInsertFxChain(), -32763);
    EXPECT_EQ (edit.getAux1FxChain(), 12);
    EXPECT_EQ (edit.getAux2FxChain(), 300);
    EXPECT_EQ (edit.getAux1Send(), 5);
    EXPECT_EQ (edit.getAux1SendHighBit(), 1);
    EXPECT_EQ (edit.getAux2Send(), 127);
    EXPECT_EQ (edit.getAux2SendHighBit(), 0);
    EXPECT_EQ (edit.getAux1Mod(), 3);
    EXPECT_EQ (edit.getAux2Mod(), 250);
    EXPECT_EQ (edit.getAux1PrePost(), 1);
    EXPECT_EQ (edit.getAux2PrePost(), 0);
    EXPECT_EQ (edit.getInfoBlock().getSize(), 133u);
    // The info block starts at program byte 25, so an index into it is the program offset less 25.
    // Its 133 bytes end at byte 157, the organ-mode mark.
    EXPECT_EQ (edit.getInfoBytes()[61 - 25], 0x15);
    EXPECT_EQ (ObjProgramEditClass::categoryName (5), "STRINGS/PAD");
    EXPECT_EQ (ObjProgramEditClass::categoryName (12), "12");

    // The chain numbers go in big-endian.
    edit.setInsertFxChain (300);
    // 32767 is 0x7FFF, so its two bytes differ and a swapped order would show, as it would with
    // 300, which is 0x012C.
    edit.setAux1FxChain (32767);
    auto data = edit.getProgramData();
    EXPECT_EQ ((juce::uint8) data[109], 0x01);
    EXPECT_EQ ((juce::uint8) data[110], 0x2C);
    EXPECT_EQ ((juce::uint8) data[121], 0x7F);
    EXPECT_EQ ((juce::uint8) data[122], 0xFF);

    // A buffer of 110 bytes or fewer takes no insert chain; an empty one reads 0 everywhere.
    edit.setProgramData (juce::MemoryBlock (data.getData(), 110));
    // The insert chain occupies bytes 109 and 110. With 110 bytes only the high half would fit,
    // and the setter writes nothing rather than half a number.
    edit.setInsertFxChain (1);
    EXPECT_EQ (edit.getProgramData(), juce::MemoryBlock (data.getData(), 110));
    edit.setProgramData ({});
    edit.setAux2FxChain (5);
    EXPECT_EQ (edit.getProgramData().getSize(), 0u);
    EXPECT_EQ (edit.getOutGain(), 0);
    EXPECT_EQ (edit.getName(), "");
    EXPECT_EQ (edit.getVptEntriesSize(), 0);
    EXPECT_EQ (edit.getInfoBlock().getSize(), 0u);
}

TEST_F (EditBuffer, VirtualParameterListsInTheProgramBytes)
{
    ProgramBuilder b (32);
    // The first name has a zero in its middle and a byte above 127: the zero is skipped instead of
    // ending the name, and 0xE9 is read as the character of that code. An entry takes 8 bytes plus
    // its name with the closing zero, so both entries are 15 bytes long.
    b.addEntry (1, 2, std::vector<juce::uint8> { 'L', 'e', 0xE9, 'v', 0, 'l', 0 }).addEntry (7, 0, "Second");
    b.addRow (1, 1, 3, 14).addRow (4, 7, 9, 17).addRow (2, 7, 0, 18).addRow (0, 0, 0, 0);
    edit.setProgramData (b.block());
    // With 32 layers the lists stand at 10425, as the bank reports.
    const auto loaded = edit.getProgramData();
    EXPECT_EQ (ProgramLayout (loaded).getLayersEnd(), 10425);
    EXPECT_EQ (edit.getVptEntriesSize(), 4 + 15 + 15);
    EXPECT_EQ (edit.getVptAssignmentsSize(), 4 + 16);
    EXPECT_EQ (edit.getVptEntryCount(), 2);
    EXPECT_EQ (edit.getVptEntryName (0), juce::String ("Le") + juce::String::charToString (0xE9) + "vl");
    EXPECT_EQ (edit.getVptEntryName (1), "Second");
    EXPECT_EQ (edit.getVptEntryName (2), "");
    EXPECT_EQ (edit.getVptRowCount(), 4);
    EXPECT_EQ (edit.getVptRowByte2 (1), 9);
    EXPECT_EQ (edit.getVptRowByte3 (1), 17);
    EXPECT_EQ (edit.getVptRowByte3 (4), 0);
    // Changed before the table is loaded, so the name checked below must come from 22 and not from
    // the 17 the row was built with.
    edit.setVptRowByte3 (1, 22);
    edit.setVptRowByte2 (4, 5); // no row 4: nothing
    EXPECT_EQ (edit.getVptRowByte3 (1), 22);
    EXPECT_EQ (edit.getProgramData().getSize(), b.block().getSize());

    edit.loadVirtualParameters();
    auto table = edit.getVirtualParameters();
    EXPECT_EQ (table.getRowCount(), 4);
    EXPECT_EQ (table.getParameterName (1), "Second");
    EXPECT_EQ (table.getAssignedControlName (1), "CONTROLLER #22");
    EXPECT_EQ (table.getListCount (0), edit.getVptEntryCount()) << "the table and the buffer count alike";

    // FX chain lists of 10 bytes or more are parsed (20 or more hold entries); shorter ones are not.
    ProgramBuilder fx (1);
    fx.addEntry (40, 1, "Fx Param");
    const auto fxProgram = fx.block();
    const auto fxList = ProgramLayout (fxProgram).copyVptEntries();
    edit.loadFxChainParameters (1, fxList);
    // The same list cut to 9 bytes, one below the least that is parsed, so list 2 stays empty
    // while list 1 has its entry.
    edit.loadFxChainParameters (2, juce::MemoryBlock (fxList.getData(), 9));
    EXPECT_EQ (edit.getVirtualParameters().getListName (1, 0), "Fx Param");
    EXPECT_EQ (edit.getVirtualParameters().getListCount (2), 0);
}

// The lists of 19 bytes or fewer read as none; loading such a program empties the table
// rather than keeping the previous program's parameters.
TEST_F (EditBuffer, AProgramWithShortListsLeavesNoParametersOfTheLastOne)
{
    ProgramBuilder full (1);
    // Four rows are the fewest that count: 4 head bytes and 4 * 4 make 20, just above the limit.
    // With three rows the assignment list would read as none.
    full.addEntry (1, 0, "Cutoff Freq").addRow (1, 1, 0, 14).addRow (1, 1, 0, 17).addRow (1, 1, 0, 18).addRow (1, 1, 0, 24);
    edit.setProgramData (full.block());
    edit.loadVirtualParameters();
    const auto fullProgram = full.block();
    // Loaded after the program's own parameters, because loading those can empty the effect lists
    // too, as the end of this test shows for list 3.
    edit.loadFxChainParameters (3, ProgramLayout (fullProgram).copyVptEntries());
    ASSERT_EQ (edit.getVirtualParameters().getParameterName (0), "Cutoff Freq");

    ProgramBuilder shortLists (1);
    shortLists.addEntry (1, 0, "Cut").addRow (1, 1, 0, 14).addRow (1, 1, 0, 17); // 4 + 12 and 4 + 8 bytes
    edit.setProgramData (shortLists.block());
    EXPECT_EQ (edit.getVptEntryCount(), 0);
    EXPECT_EQ (edit.getVptEntryName (0), "");
    EXPECT_EQ (edit.getVptRowCount(), 0);
    // Row 0 is really there in the bytes, but the setter applies the same length limit as the
    // getters and so cannot change a row they would not report.
    edit.setVptRowByte3 (0, 99);
    EXPECT_EQ (edit.getProgramData(), shortLists.block()) << "a short assignment list takes no writes";

    edit.loadVirtualParameters();
    const auto table = edit.getVirtualParameters();
    EXPECT_EQ (table.getRowCount(), 0);
    EXPECT_EQ (table.getRowsToShow(), 0);
    EXPECT_EQ (table.getListCount (0), 0);
    EXPECT_EQ (table.getListCount (3), 0);
    EXPECT_EQ (table.getParameterName (0), "");
}
