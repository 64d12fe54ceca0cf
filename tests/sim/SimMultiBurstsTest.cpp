/*
 * Checks how bursts edit the zones of the current multi and how part requests are answered. An
 * address is first translated to a zone field number, then SimulatedMultiBuffer writes the value
 * into its setup bytes and returns a line describing the edit. The fixture holds a multi of five
 * zones and reads fields back through ObjMultiClass, so the tests compare model values and not raw
 * bytes.
 */
#include "model/ObjMultiClass.h"
#include "model/SetupBuilder.h"
#include "sim/SimMultiBursts.h"
#include "sim/SimObjectMemory.h"
#include "sim/SimulatedMultiBuffer.h"

#include <gtest/gtest.h>

namespace
{
struct MultiOfFiveZones
{
    MultiOfFiveZones()
    {
        const auto setup = SetupBuilder::buildSetup ("Bursts", SetupBuilder::variedZones (5));
        buffer.setSetup (juce::MemoryBlock (setup.bytes.data(), setup.bytes.size()));
    }

    int field (int z, int p) { return fieldOf (buffer.getSetup(), z, p); }
    // Loads the given bytes into a new model each time, so a result can't come from an earlier
    // load. It also lets a saved setup be compared with the current one.
    int fieldOf (const juce::MemoryBlock& setup, int z, int p)
    {
        ObjMultiClass copy (lock);
        copy.loadSetupBytes (setup);
        return copy.getParameter (z, p, 43);
    }

    juce::StringArray apply (SimMultiBursts::Address a, int value)
    {
        // The buffer gets a function that returns the object memory by reference, so the fixture
        // must outlive the call.
        return buffer.applyBurst (a, value, [this]() -> const SimObjectMemory& { return memory; });
    }

    juce::CriticalSection lock;
    SimObjectMemory memory;
    SimulatedMultiBuffer buffer;
};
} // namespace

TEST (SimMultiBursts, AddressesNameTheZoneFields)
{
    struct Case
    {
        SimMultiBursts::Address address;
        int field;
    };
    // The second number is the zone and doesn't affect the field. The step from address to field
    // varies: 0 gives 2, but 23 gives 26. A result of 0 means no field.
    const Case cases[] = {
        { { 5, 0, 0, 0, 0 }, 2 },   { { 5, 3, 0, 0, 23 }, 26 }, { { 5, 15, 0, 0, 25 }, 28 }, { { 5, 1, 0, 0, 14 }, 93 },
        { { 5, 2, 0, 0, 34 }, 95 }, { { 5, 2, 1, 0, 0 }, 31 },  { { 5, 2, 1, 0, 6 }, 38 },   { { 5, 2, 0, 0, 19 }, 22 },
        // Not a zone field of these blocks, another kind, a zone past 15, a second byte.
        { { 5, 0, 1, 0, 23 }, 0 },  { { 5, 0, 5, 0, 1 }, 0 },   { { 1, 0, 0, 0, 23 }, 0 },   { { 5, 16, 0, 0, 23 }, 0 },
        { { 5, 0, 0, 1, 23 }, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (SimMultiBursts::zoneFieldOf (c.address), c.field)
            << c.address[0] << " " << c.address[1] << " " << c.address[2] << " " << c.address[3] << " " << c.address[4];
}

TEST (SimMultiBursts, ABurstEditsTheCurrentMultiThroughTheZoneLayout)
{
    MultiOfFiveZones m;
    // This is a copy, so later edits to the buffer leave it alone.
    const auto before = m.buffer.getSetup();

    EXPECT_EQ (m.apply ({ 5, 3, 0, 0, 23 }, -1), juce::StringArray ("setup-zone 3 26 -1"));
    EXPECT_EQ (m.field (3, 26), -1);
    // A value of -300 doesn't fit in one signed byte, so this checks that both the sign and the
    // upper bits survive.
    EXPECT_EQ (m.apply ({ 5, 3, 1, 0, 0 }, -300), juce::StringArray ("setup-zone 3 31 -300"));
    EXPECT_EQ (m.field (3, 31), -300);
    EXPECT_EQ (m.apply ({ 5, 4, 0, 0, 14 }, 8191), juce::StringArray ("setup-zone 4 93 8191"));
    EXPECT_EQ (m.field (4, 93), 8191);
    EXPECT_EQ (m.buffer.getSetup().getSize(), before.getSize());
    // The same field in the next zone down and another field in the edited zone show that the
    // write stayed in its place.
    EXPECT_EQ (m.field (2, 26), m.fieldOf (before, 2, 26));
    EXPECT_EQ (m.field (3, 28), m.fieldOf (before, 3, 28));

    // Read but not stored, a zone the multi lacks, an unknown address: nothing changes.
    const auto edited = m.buffer.getSetup();
    EXPECT_TRUE (m.apply ({ 5, 3, 0, 0, 34 }, 12).isEmpty());
    // Five zones are numbered 0 to 4, so zone 5 is a valid address with nothing behind it.
    EXPECT_TRUE (m.apply ({ 5, 5, 0, 0, 23 }, 12).isEmpty());
    EXPECT_TRUE (m.apply ({ 5, 3, 2, 0, 23 }, 12).isEmpty());
    EXPECT_EQ (m.buffer.getSetup(), edited);
}

TEST (SimMultiBursts, PartRepliesFollowTheAnswerSettings)
{
    MultiOfFiveZones m;
    const std::vector<juce::uint8> zone2 { 0xF0, 0x07, 0x46, 0x03, 0x00, 11, 0, 0, 0, 2, 2, 0, 0xF7 };
    // Shows that this request is normally answered, so the empty replies below come from the
    // settings.
    EXPECT_FALSE (m.buffer.handle (zone2, m.memory).empty());

    // The drop matches the two 2s in bytes 9 and 10 of the request and is used up by one reply.
    // The second request is answered again.
    m.buffer.dropNextReply (2, 2);
    EXPECT_TRUE (m.buffer.handle (zone2, m.memory).empty());
    EXPECT_FALSE (m.buffer.handle (zone2, m.memory).empty());

    // Silence, unlike a drop, is lifted by a call and not by a request.
    m.buffer.setSilent (true);
    EXPECT_TRUE (m.buffer.handle (zone2, m.memory).empty());
    m.buffer.setSilent (false);
    EXPECT_FALSE (m.buffer.handle (zone2, m.memory).empty());

    EXPECT_EQ (m.buffer.getPace(), SimTransferServer::Pace::instant);
    m.buffer.setPace (SimTransferServer::Pace::cable);
    EXPECT_EQ (m.buffer.getPace(), SimTransferServer::Pace::cable);
}
