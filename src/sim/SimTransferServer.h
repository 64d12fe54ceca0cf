#pragma once

#include <juce_core/juce_core.h>

#include <deque>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

class SimObjectMemory;

/** How the simulated instrument answers object-transfer requests from its memory, with
    the settings tests choose: the pace of its replies, held replies released a few bytes
    at a time, silence, refusals, empty announcements and a reply dropped once.
    Thread-safe: the simulator's threads and the tests both reach it. */
class SimTransferServer
{
public:
    using Bytes = std::vector<juce::uint8>;

    enum class Pace
    {
        instant, // every reply at once
        cable,   // at the cable's 3125 bytes per second, in pieces
        held     // kept until the test releases bytes
    };

    static constexpr int cableBytesPerSecond = 3125;
    /** Pieces a paced reply is cut into, as a driver hands over long messages. */
    static constexpr size_t pieceSize = 256;
    static constexpr int nameHead = 20;
    static constexpr int maxChunk = 2048;

    // Reply builders, shared by the simulator, the tests, fuzz seeds and the benchmark ---------
    static Bytes infoReply (int type, int n, int total, const juce::String& name);
    /** Object data: offset, the chunk's size and its bytes packed 7 in 8, then a checksum
        of two bytes and F7. */
    static Bytes dataReply (int type, int n, int offset, const void* bytes, size_t count);
    /** A refusal with a code that the program does not read. */
    static Bytes refusal (int type, int n, int code = 4);

    /** The user objects the instrument holds besides its factory library: programs
        4096-4103, multis 4096-4099, FX chains 4096-4099 and key maps 4096-4097, copies of
        small factory objects under names of their own, the same every time. */
    static void addUserObjects (SimObjectMemory& memory);

    /** A transfer request (single object or chunk). */
    static bool isRequest (const Bytes& message);
    /** The reply to a request from the memory, with the settings applied; empty when the
        instrument stays silent or drops it. */
    Bytes answer (const Bytes& request, const SimObjectMemory& memory);

    // Settings ------------------------------------------------------------------------------
    void setPace (Pace pace);
    Pace getPace() const;
    void setSilent (bool silent);
    void setRefuseAll (bool refuse);
    void refuse (int type, int n);
    void announceEmpty (int type, int n);
    /** The next reply to the request for (type, n) (offset -1: the object request, else the
        chunk at that offset) is not sent; the one after it is. */
    void dropNextReply (int type, int n, int offset = -1);

    // Held replies ------------------------------------------------------------------------
    void hold (Bytes reply);
    /** Takes up to count bytes of the first held reply, never past its end. */
    Bytes release (size_t count);
    size_t heldBytes() const;

    /** Thread CPU time spent building replies, in seconds, and the bytes of every reply built. */
    double getReplyBuildSeconds() const;
    juce::int64 getBytesServed() const;
    static double threadCpuSeconds();

private:
    Bytes buildAnswer (const Bytes& request, const SimObjectMemory& memory);

    mutable juce::CriticalSection lock;
    Pace pace = Pace::cable;
    bool silent = false, refuseAll = false;
    std::set<std::pair<int, int>> refused, empty;
    std::set<std::tuple<int, int, int>> drops;
    std::deque<Bytes> held;
    size_t heldOffset = 0;
    double buildSeconds = 0.0;
    juce::int64 bytesServed = 0;
};
