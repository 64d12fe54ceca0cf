/*
 * Checks how AwaitedAnswers tells the answer to a request the program sent from a message the
 * instrument sends by itself. The first test replays short scripts of timed steps, where a step
 * either notes a sent request or offers a received message and compares the verdict with the
 * expected one. Times are handed in as plain numbers, so nothing here waits on a clock. The second
 * test covers messages too short to hold a command and more requests than the list has places for.
 */
#include "link/AwaitedAnswers.h"
#include "link/FIFO_Class.h"
#include "link/ObjectMessage.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Bytes = std::vector<juce::uint8>;

/** An object message from the instrument without its F0: header, command, number 0,
    channel, part, sub-part, operation, one data byte, F7. */
Bytes incoming (int command, int channel, int part, int subPart, int operation = ObjectMessage::dataOperation)
{
    // Each argument is cut to one byte, so channel, part and sub-part must stay below 128 to
    // remain valid MIDI data bytes.
    return { 0x07, 0x46, 0x03, 0x00, (juce::uint8) command, 0, 0, (juce::uint8) channel, (juce::uint8) part,
             (juce::uint8) subPart, (juce::uint8) operation, 0x01, 0xF7 };
}

// One timed event of a script. The kind of step isn't stored: a non-empty sent block makes it a
// request, and anything else is replayed as a received message.
struct Step
{
    juce::uint32 atMs;
    juce::MemoryBlock sent; // a request the program sends, or nothing
    Bytes received;         // else a message from the instrument
    // Read for received messages only: true when the message must be taken as an answer.
    bool passes = false;
};

// The false here is never compared, because a step with a request skips the check.
Step send (juce::uint32 at, const juce::MemoryBlock& request) { return { at, request, {}, false }; }
Step receive (juce::uint32 at, Bytes message, bool passes) { return { at, {}, std::move (message), passes }; }

constexpr int program = ObjectMessage::programCommand, master = ObjectMessage::masterCommand, multi = ObjectMessage::multiCommand;
} // namespace

TEST (AwaitedAnswers, OnlyTheAnswersToTheProgramsOwnRequestsAreTaken)
{
    // Taken from the class so that the cases at the limit follow it when it changes. The fixed
    // times in the other cases rely on a grace longer than the gaps between their steps.
    const auto grace = AwaitedAnswers::graceMs;
    struct Case
    {
        const char* what;
        std::vector<Step> steps;
    };
    // The limit is inclusive, and each part taken restarts the wait for the whole multi: the part
    // at 2 * grace comes exactly one grace after the previous one and passes, while 3 * grace + 1
    // is one millisecond too late. A refused message uses up nothing, so master part 3 still
    // passes after part 0 was turned away. In the wrap-around case the unsigned difference 0x100 -
    // 0xFFFFFF00 is 0x200, so 512 ms have gone by and the grace must cover them.
    const Case cases[] = {
        { "nothing asked: a master block, a program part and a multi part are the instrument's own",
          { receive (0, incoming (master, 0, 3, 0), false), receive (0, incoming (program, 0, 0, 0), false),
            receive (0, incoming (multi, 0, 2, 0), false) } },
        { "the master part 3 an identity reply asks for, once",
          { send (0, FIFO_Class::buildMasterPart3Request()), receive (10, incoming (master, 0, 0, 0), false),
            receive (20, incoming (master, 0, 3, 0), true), receive (30, incoming (master, 0, 3, 0), false) } },
        { "master part 0 answers its own request only",
          { send (0, FIFO_Class::buildMasterRequest()), receive (10, incoming (master, 0, 0, 0), true),
            receive (20, incoming (master, 0, 0, 0), false) } },
        { "a program edit buffer comes part by part on its channel, and ends with part 6",
          { send (0, FIFO_Class::buildProgramEditRequest (3)), receive (5, incoming (program, 4, 0, 0), false),
            receive (10, incoming (program, 3, 0, 0), true), receive (20, incoming (program, 3, 1, 0), true),
            receive (30, incoming (program, 3, 1, 1), true), receive (40, incoming (program, 3, 2, 0), true),
            receive (50, incoming (program, 3, 4, 0), true), receive (60, incoming (program, 3, 5, 0), true),
            receive (70, incoming (program, 3, 6, 0), true), receive (80, incoming (program, 3, 0, 0), false) } },
        { "only data answers: a request or a write from the instrument is not one",
          { send (0, FIFO_Class::buildProgramEditRequest (3)),
            receive (10, incoming (program, 3, 0, 0, ObjectMessage::requestOperation), false),
            receive (20, incoming (program, 3, 4, 0, ObjectMessage::writeOperation), false),
            receive (30, incoming (program, 3, 0, 0), true) } },
        { "the arpeggiator part alone",
          { send (0, FIFO_Class::buildProgramPart6Request (2)), receive (10, incoming (program, 2, 0, 0), false),
            receive (20, incoming (program, 2, 6, 0), true), receive (30, incoming (program, 2, 6, 0), false) } },
        { "one zone of the multi, and the common part",
          { send (0, FIFO_Class::buildSetupPartRequest (5)), send (0, FIFO_Class::buildSetupPart1Request()),
            receive (10, incoming (multi, 0, 2, 4), false), receive (20, incoming (multi, 0, 2, 5), true),
            receive (30, incoming (multi, 0, 1, 0), true), receive (40, incoming (multi, 0, 2, 5), false) } },
        { "the whole multi: each of its parts while they keep coming",
          { send (0, FIFO_Class::buildSetupEditRequest()), receive (10, incoming (multi, 0, 0, 0), true),
            receive (grace, incoming (multi, 0, 1, 0), true), receive (2 * grace, incoming (multi, 0, 2, 7), true),
            receive (3 * grace + 1, incoming (multi, 0, 2, 8), false) } },
        { "an answer later than the grace is the instrument's own",
          { send (0, FIFO_Class::buildMasterPart3Request()), receive (grace + 1, incoming (master, 0, 3, 0), false) } },
        { "asking again waits anew",
          { send (0, FIFO_Class::buildMasterPart3Request()), send (grace, FIFO_Class::buildMasterPart3Request()),
            receive (2 * grace, incoming (master, 0, 3, 0), true) } },
        { "a write the program sends asks for nothing",
          { send (0, ObjectMessage::prepare (program, 0, 3, 4, 0, ObjectMessage::writeOperation)),
            receive (10, incoming (program, 3, 4, 0), false) } },
        { "the counter's wrap-around",
          { send (0xFFFFFF00u, FIFO_Class::buildMasterPart3Request()), receive (0x100u, incoming (master, 0, 3, 0), true) } },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // A fresh object for each case, so no request left waiting by one script can let a message
        // pass in the next.
        AwaitedAnswers awaited;
        int n = 0;
        for (auto& step : c.steps)
        {
            // The step's index joins the case's text in a failure message, since the expectation
            // below is one line shared by all steps.
            SCOPED_TRACE (n++);
            if (! step.sent.isEmpty())
                awaited.noteSent (static_cast<const juce::uint8*> (step.sent.getData()), step.sent.getSize(), step.atMs);
            else
                EXPECT_EQ (awaited.takeAnswer (step.received.data(), step.received.size(), step.atMs), step.passes);
        }
    }
}

TEST (AwaitedAnswers, ShortMessagesAndAFullListStayBounded)
{
    AwaitedAnswers awaited;
    // Ends inside the header, before the command byte, so there is nothing to match an answer
    // against.
    const juce::uint8 shortOne[] = { 0x07, 0x46, 0x03 };
    awaited.noteSent (shortOne, sizeof (shortOne), 0);
    awaited.noteSent (nullptr, 0, 0);
    EXPECT_FALSE (awaited.takeAnswer (shortOne, sizeof (shortOne), 0));
    EXPECT_FALSE (awaited.takeAnswer (nullptr, 0, 0));

    // More requests than places: the one waiting longest gives way, the others keep theirs.
    for (int zone = 0; zone <= AwaitedAnswers::capacity; ++zone)
    {
        const auto request = FIFO_Class::buildSetupPartRequest (zone);
        // The zone doubles as the send time, which makes zone 0 the one waiting longest when the
        // request for zone capacity, one more than fits, comes in.
        awaited.noteSent (static_cast<const juce::uint8*> (request.getData()), request.getSize(), (juce::uint32) zone);
    }
    const auto first = incoming (multi, 0, 2, 0), second = incoming (multi, 0, 2, 1);
    const auto last = incoming (multi, 0, 2, AwaitedAnswers::capacity);
    // Zone 0's request is only 100 ms old here, less than the 512 ms the wrap-around case needs to
    // pass, so it is refused for its lost place and not for its age.
    EXPECT_FALSE (awaited.takeAnswer (first.data(), first.size(), 100));
    EXPECT_TRUE (awaited.takeAnswer (second.data(), second.size(), 100));
    EXPECT_TRUE (awaited.takeAnswer (last.data(), last.size(), 100));
}
