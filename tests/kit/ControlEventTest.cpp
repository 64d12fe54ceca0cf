/*
 * Checks how control events are packed into one 64-bit word, how listeners are called, and how
 * posted events reach their owner. The packing tests build words with the maker functions and take
 * them apart again with the readers. The listener tests record the order of calls in a shared
 * vector. The last test joins both ends: events are posted, a change message arrives through the
 * message loop, and the owner takes the queued words and reads them.
 */
#include "kit/ControlEvent.h"
#include "kit/PendingControlEvents.h"
#include "kit/TypedListenerList.h"

#include "support/MessageLoop.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ControlEvents;

namespace
{
enum class Control { wynCont, orvContEdit, orvContChooser, grid };

struct EventRow
{
    const char* what;
    Control control;
    int kind, id, group, channel, v;
    juce::uint64 word;
    int valueBack; // bits 0-15 as read back
};

// Builds the row's event with the maker its control uses. A chooser request takes only the id and
// channel, so the row's kind is there for checking and its group and value are dropped.
ControlEvent pack (const EventRow& r)
{
    switch (r.control)
    {
        case Control::wynCont:
        case Control::orvContEdit: return makeValueEvent (r.kind, r.id, r.group, r.channel, r.v);
        case Control::orvContChooser: return makeChooserRequest (r.id, r.channel);
        case Control::grid: return makeGridEvent (r.kind, r.group, r.channel, r.v);
    }
    return 0;
}
} // namespace

TEST (ControlEvent, EachControlFillsTheWordAsItsTableSays)
{
    // From the top, the word holds the kind in 16 bits, the id in 16, the group from bit 20, the
    // channel in bits 16-19 and the value in bits 0-15. In the first row 0x0001 is kind 1, 0x0005
    // is id 5, 0x00B3 is group 11 with channel 3, and 0x0064 is 100.
    const EventRow rows[] = {
        { "value control", Control::wynCont, 1, 5, 11, 3, 100, 0x0001000500B30064ull, 100 },
        { "value control, -1 travels as 0xFFFF", Control::wynCont, 1, 2, 3, 0, -1, 0x000100020030FFFFull, 0xFFFF },
        { "value control, only the low 16 bits", Control::wynCont, 7, 9, 0, 15, 0x12345, 0x00070009000F2345ull, 0x2345 },
        { "value box edit", Control::orvContEdit, 17, 255, 43, 15, 300, 0x001100FF02BF012Cull, 300 },
        { "value box, negative value", Control::orvContEdit, 17, 12, 4, 1, -64, 0x0011000C0041FFC0ull, 0xFFC0 },
        { "chooser request: group 0, value 0", Control::orvContChooser, 19, 12, 43, 4, 77, 0x0013000C00040000ull, 0 },
        { "program grid row", Control::grid, 7, 11, 11, 2, 8192, 0x0007000B00B22000ull, 8192 },
        // Unmasked: a number past 16 bits carries into the channel and group fields.
        { "grid number past 16 bits", Control::grid, 14, 114, 114, 0, 70000, 0x000E007207211170ull, 0x1170 },
        { "grid number -1 borrows from the channel", Control::grid, 7, 11, 11, 2, -1, 0x0007000B00B1FFFFull, 0xFFFF },
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE (r.what);
        const auto e = pack (r);
        EXPECT_EQ ((juce::uint64) e, r.word) << std::hex << (juce::uint64) e;
        EXPECT_EQ (kindOf (e), r.kind);
        // The grid maker takes no id and puts the group number there as well, so the grid rows
        // give the same number for both.
        EXPECT_EQ (idOf (e), r.id);
        EXPECT_EQ (valueOf (e), r.valueBack);
        // A grid number outside 16 bits changes the fields above it: 70000 is 0x11170, whose carry
        // turns channel 0 into 1. Group and channel are therefore compared only for values that
        // fit.
        if (r.v >= 0 && r.v < 0x10000)
        {
            EXPECT_EQ (groupOf (e), r.control == Control::orvContChooser ? 0 : r.group);
            EXPECT_EQ (channelOf (e), r.channel);
        }
    }
}

TEST (ControlEvent, GroupElevenPutsStatusBytesOfTheChannelInBits16To31)
{
    for (int channel = 0; channel < 16; ++channel)
    {
        const auto e = makeGridEvent (steppedOrRowChosen, 11, channel, 4096);
        // Group 11 is 0xB in the upper four bits of the low byte and the channel fills the lower
        // four, so channel 2 gives 0xB2, the MIDI control change status for that channel.
        EXPECT_EQ ((int) (((juce::uint64) e >> 16) & 0xFFFF), 0xB0 + channel);
        EXPECT_EQ (channelOf (e), channel);
        EXPECT_EQ (groupOf (e), 11);
    }
}

TEST (ControlEvent, SignedValueReadsBits0To15AsASigned16BitNumber)
{
    // Bit 15 is the sign: -64 travels as 0xFFC0 and reads back as 65472 - 65536 = -64, while
    // 0x8000 becomes -32768.
    const struct { int value, back; } rows[] = { { -1, -1 }, { -64, -64 }, { 0, 0 }, { 127, 127 }, { 0x7FFF, 0x7FFF }, { 0x8000, -0x8000 } };
    for (auto r : rows)
        EXPECT_EQ (signedValueOf (makeValueEvent (valueDragged, 1, 15, 3, r.value)), r.back) << r.value;
}

namespace
{
// Appends its tag to a vector shared by several recorders, so the vector's contents show the order
// of the calls.
struct Recorder
{
    int tag;
    std::vector<int>* calls;
    void called() { calls->push_back (tag); }
};
} // namespace

TEST (TypedListenerList, AddsEachListenerOnceAndCallsTheLastAddedFirst)
{
    std::vector<int> calls;
    Recorder a { 1, &calls }, b { 2, &calls }, c { 3, &calls };
    TypedListenerList<Recorder> list;
    list.add (&a);
    list.add (&b);
    // Neither the repeated add nor the null one counts, and the repeat does not move the listener:
    // it is still called last.
    list.add (&a);
    list.add (nullptr);
    list.add (&c);
    EXPECT_EQ (list.size(), 3);
    list.call ([] (Recorder& r) { r.called(); });
    EXPECT_EQ (calls, (std::vector<int> { 3, 2, 1 }));
}

TEST (TypedListenerList, AListenerAddedDuringTheWalkWaitsForTheNextOne)
{
    std::vector<int> calls;
    Recorder a { 1, &calls }, late { 9, &calls };
    TypedListenerList<Recorder> list;
    list.add (&a);
    // The list grows while it is being walked, and the new listener must not be reached until the
    // next walk, where it comes first as the last one added.
    list.call ([&] (Recorder& r) { r.called(); list.add (&late); });
    EXPECT_EQ (calls, (std::vector<int> { 1 }));
    calls.clear();
    list.call ([] (Recorder& r) { r.called(); });
    EXPECT_EQ (calls, (std::vector<int> { 9, 1 }));
}

namespace
{
// Takes the whole queue on each message from its source, so one merged message can deliver several
// events without losing one.
struct Owner : juce::ChangeListener
{
    PendingControlEvents* source = nullptr;
    int messages = 0;
    juce::Array<ControlEvent> taken;
    void changeListenerCallback (juce::ChangeBroadcaster* from) override
    {
        if (from != source)
            return;
        ++messages;
        taken.addArray (source->takePendingEvents());
    }
};
} // namespace

TEST (PendingControlEvents, TheOwnerTakesEveryEventInOrderEvenWhenBroadcastsMerge)
{
    PendingControlEvents control;
    Owner owner;
    owner.source = &control;
    control.addChangeListener (&owner);
    control.postEvent (makeValueEvent (valueBoxEdited, 1, 4, 0, 10));
    control.postEvent (makeValueEvent (valueBoxEdited, 1, 4, 0, 11));
    control.postEvent (makeChooserRequest (1, 0));
    // Waits for the events and not for a number of messages, since three posts may arrive as a
    // single change. The assertion also guards the indexing below.
    ASSERT_TRUE (runMessageLoopUntil ([&] { return owner.taken.size() == 3; }, 2000));
    EXPECT_EQ (valueOf (owner.taken[0]), 10);
    EXPECT_EQ (valueOf (owner.taken[1]), 11);
    EXPECT_EQ (kindOf (owner.taken[2]), (int) valueChooserRequested);
    EXPECT_TRUE (control.pending.isEmpty());
    EXPECT_GE (owner.messages, 1);
    // The owner is destroyed before the control, so it must leave the listener list first.
    control.removeChangeListener (&owner);
}
