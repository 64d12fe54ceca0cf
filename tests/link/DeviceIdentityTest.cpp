#include "link/DeviceIdentity.h"
#include "support/SimulatorLink.h"

#include <gtest/gtest.h>

namespace
{
using Bytes = std::vector<juce::uint8>;

/** An identity reply with the given family and member codes (low byte first each). */
Bytes reply (int familyLow, int familyHigh, int memberLow, int memberHigh)
{
    return { 0xF0, 0x7E, 0x00, 0x06, 0x02, 0x07, (juce::uint8) familyLow, (juce::uint8) familyHigh,
             (juce::uint8) memberLow, (juce::uint8) memberHigh, 0x01, 0x00, 0x09, 0x00, 0xF7 };
}

/** What the link sends after each identity message: the master part 3 request alone (naming
    the instrument edits nothing on it). */
std::vector<Bytes> identityAnswer()
{
    return { { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x04, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0xF7 } };
}
} // namespace

TEST (DeviceIdentity, ThreadedRepliesNameTheDeviceThroughTheInput)
{
    const juce::String previous = "earlier device";
    struct Case
    {
        const char* what;
        Bytes message;
        juce::String name;
        bool connected;
        bool isReply = true; // the connected word's mark: a reply, not an echoed request
    };
    const Case cases[] = {
        { "the edited model", reply (0x46, 0x00, 3, 0), "ORVANNE VX9 LT", true },
        { "its sibling", reply (0x46, 0x00, 2, 0), "ORVANNE T8100", false },
        { "family 46 member 1", reply (0x46, 0x00, 1, 0), "ORVANNE VX9", false },
        { "family 46 unknown member", reply (0x46, 0x00, 9, 0), DeviceIdentity::unknownDevice, false },
        { "family 41 member 3", reply (0x41, 0x00, 3, 0), "VX9 LT", true },
        { "family 41 member 1", reply (0x41, 0x00, 1, 0), "ORVANNE CALDA", false },
        { "family 41 unknown member", reply (0x41, 0x00, 2, 0), DeviceIdentity::unknownDevice, false },
        { "family 42", reply (0x42, 0x00, 1, 0), "ORVANNE CALDA LT", false },
        { "family 42 unknown member", reply (0x42, 0x00, 3, 0), DeviceIdentity::unknownDevice, false },
        { "family 44", reply (0x44, 0x00, 3, 0), "ORVANNE NL8", false },
        { "family 44 unknown member", reply (0x44, 0x00, 1, 0), DeviceIdentity::unknownDevice, false },
        { "high family, 0A", reply (0x00, 0x40, 0, 0x0A), "ORVANNE VX7MN", false },
        { "high family, 0B", reply (0x00, 0x40, 0, 0x0B), "ORVANNE NL2", false },
        { "high family, 0F", reply (0x00, 0x40, 0, 0x0F), "ORVANNE VX7R", false },
        { "high family, 10", reply (0x00, 0x40, 0, 0x10), "ORVANNE NL3", false },
        { "high family, 13", reply (0x00, 0x40, 0, 0x13), "ORVANNE BELLUN", false },
        { "high family, 40", reply (0x00, 0x40, 0, 0x40), "ORVANNE VX7", false },
        { "high family, unknown member", reply (0x00, 0x40, 0, 0x77), DeviceIdentity::unknownDevice, false },
        // The low-byte tests come later and win.
        { "unknown high member, then family 46 member 1", reply (0x46, 0x40, 1, 0x77), "ORVANNE VX9", false },
        { "known high member, then family 46 member 3", reply (0x46, 0x40, 3, 0x0F), "ORVANNE VX9 LT", true },
        { "known high member, then an unknown low member", reply (0x44, 0x40, 7, 0x0A), DeviceIdentity::unknownDevice, false },
        { "nothing matches", reply (0x10, 0x00, 3, 0), previous, false },
        // Short replies read their missing bytes as 0.
        { "short: member missing", { 0xF0, 0x7E, 0x00, 0x06, 0x02, 0x07, 0x46, 0xF7 }, DeviceIdentity::unknownDevice, false },
        { "short: no codes at all", { 0xF0, 0x7E, 0x00, 0x06, 0xF7 }, previous, false, false },
        { "the request echoed back", { 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 }, previous, false, false },
    };

    SimulatorLink link;
    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Start from an earlier name and an off-line instrument.
        {
            const juce::ScopedLock sl (link.state->stateLock);
            link.state->connectedDeviceName = previous;
        }
        link.state->instrumentConnected = false;
        link.sim->clearReceived();
        link.takeEvents();

        link.deliver (c.message);
        EXPECT_EQ (link.state->getConnectedDeviceName(), c.name);
        EXPECT_EQ (link.state->instrumentConnected.load(), c.connected);
        // Every identity message is answered with the connected word and the master part 3
        // request; the word's data 1 tells a reply from an echo.
        EXPECT_EQ (link.takeEvents().words, (std::vector<juce::uint32> { c.isReply ? 0x03000100u : 0x03000000u }));
        EXPECT_EQ (link.receivedUpToMarker(), identityAnswer());
    }
}

TEST (DeviceIdentity, ThreadedAConnectedInstrumentStaysConnectedUntilTheNextRequest)
{
    SimulatorLink link;
    link.deliver (reply (0x46, 0x00, 3, 0));
    EXPECT_TRUE (link.state->instrumentConnected.load());
    link.deliver (reply (0x46, 0x00, 2, 0)); // naming another device does not clear it
    EXPECT_TRUE (link.state->instrumentConnected.load());
    EXPECT_EQ (link.state->getConnectedDeviceName(), "ORVANNE T8100");

    ASSERT_EQ (link.received (2).size(), 2u); // master part 3 after each reply
    link.takeEvents();
    link.state->sendIdentityRequest();
    // The simulator answers the request: on-line again once master part 3 has been asked for.
    const auto sent = link.received (4);
    ASSERT_EQ (sent.size(), 4u);
    EXPECT_EQ (sent[2], (std::vector<juce::uint8> { 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 }));
    EXPECT_EQ (std::vector<Bytes> (sent.begin() + 3, sent.end()), identityAnswer());
    EXPECT_TRUE (link.state->instrumentConnected.load());
    EXPECT_EQ (link.state->getConnectedDeviceName(), "ORVANNE VX9 LT");
    EXPECT_EQ (link.takeEvents().words, (std::vector<juce::uint32> { 0x04000000u, 0x03000100u }));
}
