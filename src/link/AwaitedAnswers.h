#pragma once

#include <juce_core/juce_core.h>

#include <array>

/** The answers the program waits for. Each request for an edit buffer or a master block that
    it sends is noted; the data messages that answer one are told from what the instrument
    sends unasked, so that they pass where the instrument's own traffic is ignored (the
    window after a playing-mode change).

    A request for a part answers with that part alone, and the first answer retires it. A
    request for a whole edit buffer (program or multi, part 0) answers part by part: every
    part of that buffer answers it, until a program's last part (6) or until none has come
    for `graceMs`. A request nothing answers goes after `graceMs` too.

    Plain data with no lock of its own: the link uses it under its lock. */
class AwaitedAnswers
{
public:
    static constexpr juce::uint32 graceMs = 3000;
    static constexpr int capacity = 64;

    /** Notes a prepared object message the program sends (four placeholder bytes, then the
        command, the number, p1, p2, p3 and the operation); only requests (operation 0) for
        a channel's program edit buffer, the master object or the multi edit buffer count. */
    void noteSent (const juce::uint8* prepared, size_t size, juce::uint32 nowMs);

    /** Whether an incoming object message (without its F0: byte 4 the command, 7 the
        channel, 8 the part, 9 the sub-part, 10 the operation) is a data message answering a
        noted request; a whole answer's part keeps its request waiting, a single one
        retires it. */
    bool takeAnswer (const juce::uint8* payload, size_t size, juce::uint32 nowMs);

private:
    struct Request
    {
        int command = 0, channel = 0, part = 0, subPart = 0;
        bool whole = false;
        juce::uint32 lastSeenMs = 0;
        bool inUse = false;
    };
    std::array<Request, capacity> requests {};

    static bool expired (const Request& r, juce::uint32 nowMs) { return ! r.inUse || nowMs - r.lastSeenMs > graceMs; }
};
