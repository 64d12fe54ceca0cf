/*
 * Matches incoming data messages to the requests sent before them. noteSent reads a request's
 * address out of the prepared bytes and stores it in a fixed array; takeAnswer compares the same
 * byte positions of an incoming message with those entries. The caller passes the time to both,
 * and it must come from one millisecond counter.
 */
#include "AwaitedAnswers.h"
#include "ObjectMessage.h"

namespace
{
int at (const juce::uint8* bytes, size_t size, size_t i) { return i < size ? bytes[i] : 0; }

bool isAnsweredRequest (int command)
{
    return command == ObjectMessage::programCommand || command == ObjectMessage::masterCommand
           || command == ObjectMessage::multiCommand;
}

constexpr int lastProgramPart = 6;
} // namespace

void AwaitedAnswers::noteSent (const juce::uint8* prepared, size_t size, juce::uint32 nowMs)
{
    // Prepared: 4 placeholders, command, number (2 bytes), p1, p2, p3, operation.
    if (prepared == nullptr || size < 11)
        return;
    Request r;
    r.command = at (prepared, size, 4);
    r.channel = at (prepared, size, 7);
    r.part = at (prepared, size, 8);
    r.subPart = at (prepared, size, 9);
    if (at (prepared, size, 10) != ObjectMessage::requestOperation || ! isAnsweredRequest (r.command)
        || r.channel == ObjectMessage::storedObject)
        return;
    // Part 0 means the whole buffer only for program and multi requests. For the master object it
    // is an ordinary part, so one answer retires that request.
    r.whole = r.part == 0 && r.command != ObjectMessage::masterCommand;
    r.lastSeenMs = nowMs;
    r.inUse = true;

    // The same request again waits anew; otherwise a free place, or the one waiting longest.
    Request* place = nullptr;
    for (auto& q : requests)
        if (q.inUse && q.command == r.command && q.channel == r.channel && q.part == r.part && q.subPart == r.subPart)
            place = &q;
    for (auto& q : requests)
        if (place == nullptr && expired (q, nowMs))
            place = &q;
    if (place == nullptr)
    {
        place = &requests[0];
        // Ages are unsigned differences, so they stay right when the millisecond counter wraps
        // past zero.
        for (auto& q : requests)
            if (nowMs - q.lastSeenMs > nowMs - place->lastSeenMs)
                place = &q;
    }
    *place = r;
}

bool AwaitedAnswers::takeAnswer (const juce::uint8* payload, size_t size, juce::uint32 nowMs)
{
    if (payload == nullptr || at (payload, size, 10) != ObjectMessage::dataOperation)
        return false;
    const int command = at (payload, size, 4), channel = at (payload, size, 7);
    const int part = at (payload, size, 8), subPart = at (payload, size, 9);

    // The first entry that matches in array order takes the answer; a later one for the same data
    // keeps waiting.
    for (auto& r : requests)
    {
        if (expired (r, nowMs))
        {
            r.inUse = false;
            continue;
        }
        if (r.command != command || r.channel != channel)
            continue;
        if (! r.whole && r.part == part && r.subPart == subPart)
        {
            r.inUse = false;
            return true;
        }
        if (r.whole)
        {
            // Each part restarts the grace time, so a slow dump stays recognised while its gaps
            // are at most graceMs. A multi request has no closing part here and ends by time
            // alone.
            r.lastSeenMs = nowMs;
            if (command == ObjectMessage::programCommand && part == lastProgramPart)
                r.inUse = false;
            return true;
        }
    }
    return false;
}
