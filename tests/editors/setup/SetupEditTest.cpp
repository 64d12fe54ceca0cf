/*
 * Feeds parts straight into the edit buffer and records what SetupEdit sends when
 * setupPartReceived handles them. A reordered zone has to go out once, on a zone part only, and
 * sending it clears the flag.
 */
#include "editors/setup/SetupEdit.h"
#include "model/SetupBuilder.h"
#include "support/SentMessages.h"

#include <gtest/gtest.h>

TEST (SetupEdit, AReorderedZoneIsSentOnceWhenAZonePartArrives)
{
    MidiCntrState state;
    auto zones = SetupBuilder::variedZones (5);
    for (auto& z : zones)
        z.reorder = false;
    zones[0].reorder = true;
    const auto setup = SetupBuilder::buildSetup ("Reorder", zones);
    auto& multi = *state.model.multiEdit;
    multi.loadSetupBytes (juce::MemoryBlock (setup.bytes.data(), setup.bytes.size()));
    ASSERT_TRUE (multi.getReorderedFlag (0));
    SetupEdit editor (state);

    // A name part (code 16) sends nothing, though the flag is set.
    multi.setNameMessage (juce::MemoryBlock (20, true), {});
    EXPECT_TRUE (recordSentBy (state, [&] { editor.setupPartReceived(); }).empty());
    EXPECT_TRUE (multi.getReorderedFlag (0));

    juce::MemoryBlock zone;
    multi.getZoneData (0, zone);
    // Zone 0's bytes are handed in as zone 1's part: any zone part sets off the sending of the
    // flagged zone 0.
    multi.setZoneMessage (zone, 1);
    ASSERT_LT (multi.getChangeCode(), 16);
    const auto sent = recordSentBy (state, [&] { editor.setupPartReceived(); });
    EXPECT_FALSE (sent.empty());
    EXPECT_EQ (sent.front().front(), 0xF0);
    EXPECT_FALSE (multi.getReorderedFlag (0));
    EXPECT_TRUE (recordSentBy (state, [&] { editor.setupPartReceived(); }).empty());

    // The editor hears the buffer's broadcasts itself.
    multi.loadSetupBytes (juce::MemoryBlock (setup.bytes.data(), setup.bytes.size()));
    multi.setZoneMessage (zone, 1);
    EXPECT_FALSE (recordSentBy (state, [&] { juce::MessageManager::getInstance()->runDispatchLoopUntil (5); }).empty());
    EXPECT_FALSE (multi.getReorderedFlag (0));
}
