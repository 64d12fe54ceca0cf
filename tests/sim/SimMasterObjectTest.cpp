/*
 * Checks the simulated master object and the common part of a setup. SimMasterObject answers a
 * request for one of four parts with that part's block packed into seven-bit bytes, first tested
 * directly and then through a running link that updates its model from the answers. SimSetupCommon
 * maps burst addresses to an object and parameter and writes the value into the setup bytes, which
 * ObjMultiClass reads back.
 */
#include "link/FIFO_Class.h"
#include "link/SevenInEight.h"
#include "model/SetupBuilder.h"
#include "sim/SimMasterObject.h"
#include "sim/SimSetupCommon.h"
#include "support/MessageLoop.h"
#include "support/SimulatorLink.h"

#include <gtest/gtest.h>

namespace
{
std::vector<juce::uint8> masterRequest (int part)
{
    // Byte 9 chooses the part, and the 0 in byte 11 marks a request.
    return { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x04, 0x00, 0x00, 0x00, (juce::uint8) part, 0x00, 0x00, 0xF7 };
}
} // namespace

TEST (SimMasterObject, AnswersEachPartWithItsBlockAndNothingElse)
{
    // The callback supplies the program of a channel: channel 2 plays 300 and the others report 0,
    // meaning none was told.
    SimMasterObject master ([] (int channel) { return channel == 2 ? 300 : 0; });
    for (int part = 0; part < 4; ++part)
    {
        SCOPED_TRACE (part);
        const auto reply = master.answer (masterRequest (part));
        // Twelve header bytes and the closing 0xF7 make 13, so a longer reply carries data.
        // Stopping here also keeps the iterators below in range.
        ASSERT_GT (reply.size(), 13u);
        EXPECT_EQ (std::vector<juce::uint8> (reply.begin(), reply.begin() + 12),
                   (std::vector<juce::uint8> { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x04, 0x00, 0x00, 0x00, (juce::uint8) part, 0x00, 0x01 }));
        EXPECT_EQ (reply.back(), 0xF7);
        // Between the first and last byte of a sysex message the top bit must be clear, which is
        // why the block travels packed.
        for (size_t i = 1; i + 1 < reply.size(); ++i)
            EXPECT_LT (reply[i], 0x80) << i;
        juce::MemoryBlock data;
        // The length passed in still counts the closing 0xF7, and the unpacked data must equal the
        // block all the same.
        SevenInEight::unpack7BitData (reply.data() + 12, reply.size() - 12, data);
        EXPECT_EQ (data, master.block (part));
    }
    const auto tempoBlock = master.block (0);
    // MemoryBlock yields plain char, which may be signed. Without the casts the low byte 194 could
    // count as -62 and spoil 51 * 256 + 194 = 13250.
    EXPECT_EQ ((juce::uint8) tempoBlock[23] * 256 + (juce::uint8) tempoBlock[24], 13250);
    const auto channels = master.block (3);
    // Each channel takes eight bytes with its program word at offset 2, high byte first. Channel 2
    // has it at bytes 18 and 19, where 1 * 256 + 44 = 300.
    EXPECT_EQ ((juce::uint8) channels[8 * 2 + 2] * 256 + (juce::uint8) channels[8 * 2 + 3], 300);
    // A channel never told a program plays the first.
    EXPECT_EQ ((juce::uint8) channels[8 * 5 + 2] * 256 + (juce::uint8) channels[8 * 5 + 3], 1);

    auto wrong = [&] (std::vector<juce::uint8> m) { return master.answer (m).empty(); };
    EXPECT_TRUE (wrong (masterRequest (4)));
    auto data = masterRequest (0);
    data[11] = 1; // a data message, not a request
    EXPECT_TRUE (wrong (data));
    EXPECT_TRUE (wrong ({ 0xF0, 0x07, 0x46, 0x03, 0x00, 0x04, 0xF7 }));
    EXPECT_TRUE (wrong ({}));
    EXPECT_TRUE (master.block (-1).isEmpty());
}

TEST (SimMasterObject, TheLinkReadsTheMasterTempoAndTheChannelsPrograms)
{
    SimulatorLink link;
    EXPECT_EQ (link.state->model.master->getTempo(), 0);
    link.state->sendObjectMessage (FIFO_Class::buildMasterRequest());
    // The answer arrives through the message loop, so the test has to run that loop and wait for
    // the tempo to leave 0.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return link.state->model.master->getTempo() != 0; }, 5000));
    // Only whole beats remain of the 13250 hundredths.
    EXPECT_EQ (link.state->model.master->getTempo(), 132);
    EXPECT_EQ (link.state->model.master->getLastChanged(), 3);

    // Part 3 after the programs the instrument was told: the link keeps them.
    link.state->setRowValue (16 * 4 + 11, 7, true);
    link.state->sendObjectMessage (FIFO_Class::buildMasterPart3Request());
    // The value was 3 until now, so 4 can't be left over from the first answer.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return link.state->model.master->getLastChanged() == 4; }, 5000));
    EXPECT_EQ (link.state->model.master->getChannelWord (4), 7);
    EXPECT_EQ (link.state->model.master->getChannelWord (0), 1);
    EXPECT_EQ (link.state->getChannelProgram (4), 7);
    EXPECT_EQ (link.state->getChannelProgram (0), 1);
}

TEST (SimSetupCommon, EachAddressStoresItsModelField)
{
    struct Case
    {
        SimMultiBursts::Address address;
        int objectId, parameter;
    };
    // Object 0 means the address has no stored field. In the rows with a third number of 1, the
    // fourth number becomes the parameter and runs from 0 to 15.
    const Case cases[] = {
        { { 4, 0, 0, 0, 3 }, 3, 16 },   { { 4, 0, 0, 0, 9 }, 3, 22 },   { { 4, 0, 0, 0, 10 }, 3, 24 },
        { { 6, 0, 1, 0, 2 }, 17, 0 },   { { 6, 0, 1, 15, 2 }, 17, 15 }, { { 6, 0, 1, 7, 3 }, 23, 7 },
        { { 6, 0, 0, 0, 0 }, 272, 0 },  { { 6, 0, 0, 0, 1 }, 312, 0 },  { { 6, 0, 0, 0, 2 }, 27, 0 },
        { { 6, 0, 0, 0, 3 }, 31, 0 },   { { 6, 0, 0, 0, 6 }, 271, 0 },  { { 6, 0, 0, 0, 7 }, 311, 0 },
        // Only recorded: the allocation and the two hidden rows, and whatever else.
        { { 6, 0, 1, 3, 0 }, 0, 0 },    { { 6, 0, 1, 3, 4 }, 0, 0 },    { { 6, 0, 1, 3, 5 }, 0, 0 },
        { { 6, 0, 1, 16, 2 }, 0, 0 },   { { 6, 1, 0, 0, 0 }, 0, 0 },    { { 4, 0, 0, 0, 4 }, 0, 0 },
        { { 4, 0, 0, 1, 9 }, 0, 0 },    { { 6, 0, 0, 0, 4 }, 0, 0 },    { { 5, 0, 0, 0, 23 }, 0, 0 },
    };
    const auto setup = SetupBuilder::buildSetup ("Common", SetupBuilder::variedZones (4));
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.address[0]) + " " + juce::String (c.address[2]) + " " + juce::String (c.address[3]) + " "
                      + juce::String (c.address[4]));
        const auto field = SimSetupCommon::fieldOf (c.address);
        EXPECT_EQ (field.objectId, c.objectId);
        EXPECT_EQ (field.parameter, c.parameter);

        // A fresh copy for each case keeps one edit from hiding or causing another.
        juce::MemoryBlock bytes (setup.bytes.data(), setup.bytes.size());
        const auto lines = SimSetupCommon::apply (bytes, c.address, 1);
        if (c.objectId == 0)
        {
            EXPECT_TRUE (lines.isEmpty());
            EXPECT_EQ (bytes, juce::MemoryBlock (setup.bytes.data(), setup.bytes.size()));
            continue;
        }
        EXPECT_EQ (lines, juce::StringArray ("setup-common " + juce::String (c.objectId) + " " + juce::String (c.parameter) + " 1"));
        juce::CriticalSection lock;
        ObjMultiClass multi (lock);
        multi.loadSetupBytes (bytes);
        // Reading through the model proves that the byte position and width agree with the real
        // layout, which the returned line alone wouldn't show.
        EXPECT_EQ (multi.getParameter (0, c.parameter, c.objectId), 1);
        // Only the common block changes.
        EXPECT_EQ (juce::MemoryBlock (static_cast<const char*> (bytes.getData()) + 462, bytes.getSize() - 462),
                   juce::MemoryBlock (setup.bytes.data() + 462, setup.bytes.size() - 462));
    }
}

TEST (SimSetupCommon, ShortSetupsAndZonesThatCannotBePlacedChangeNothing)
{
    // The sizes lie on both sides of the 462-byte limit: 461 is one byte short and stores nothing,
    // while 462 is just enough.
    for (size_t size : { (size_t) 0, (size_t) 100, (size_t) 461, (size_t) 462, (size_t) 900 })
    {
        SCOPED_TRACE (size);
        juce::MemoryBlock bytes (size, true);
        const auto before = bytes;
        const bool stores = size >= 462;
        EXPECT_EQ (SimSetupCommon::apply (bytes, { 6, 0, 0, 0, 0 }, 5).size(), stores ? 1 : 0);
        // This is a zone address, so it gives no line at any of these sizes.
        EXPECT_TRUE (SimSetupCommon::apply (bytes, { 5, 0, 5, 0, 24 }, 130).isEmpty());
        // Longer setups are left out because the first call has stored a value in them.
        if (! stores)
        {
            EXPECT_EQ (bytes, before);
        }
    }
}
