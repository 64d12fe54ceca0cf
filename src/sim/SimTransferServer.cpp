/*
 * Builds replies to object-transfer requests out of SimObjectMemory and keeps a queue of held
 * replies that is handed out piecemeal. A request goes through answer, which times buildAnswer;
 * that one consults the test settings, fetches the object and ends in infoReply, dataReply or
 * refusal. Callers check isRequest first, since buildAnswer indexes the request without testing
 * its size. One lock guards the settings, the queue and the totals, and it is not held while the
 * object is fetched or the reply is built. The pace is only stored here; answer does not act on
 * it.
 */
#include "SimTransferServer.h"
#include "SimObjectMemory.h"
#include "link/SevenInEight.h"

#include <algorithm>

#if JUCE_WINDOWS
 #include <windows.h>
#else
 #include <ctime>
#endif

namespace
{
    // Assigns m, so it must run before anything is appended. Type and number each take two bytes
    // of 7 bits, low part first: 4096 goes as 00 20. They land at bytes 8 and 10, where
    // buildAnswer also reads them in a request.
    void appendTransferHead (SimTransferServer::Bytes& m, int status, int type, int n)
    {
        m = { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x5A, (juce::uint8) status, 0x00,
              (juce::uint8) (type & 0x7F), (juce::uint8) ((type >> 7) & 0x7F),
              (juce::uint8) (n & 0x7F), (juce::uint8) ((n >> 7) & 0x7F) };
    }

    void appendField21 (SimTransferServer::Bytes& m, int v)
    {
        m.push_back ((juce::uint8) (v & 0x7F));
        m.push_back ((juce::uint8) ((v >> 7) & 0x7F));
        m.push_back ((juce::uint8) ((v >> 14) & 0x7F));
    }

    // Reads a number of 7-bit digits, lowest first, so the loop starts at the last digit: 00 20
    // gives 32 << 7 = 4096. Digits past the end of the message count as 0.
    int simField (const SimTransferServer::Bytes& m, size_t k, int digits)
    {
        int v = 0;
        for (int i = digits - 1; i >= 0; --i)
            v = (v << 7) | (k + (size_t) i < m.size() ? m[k + (size_t) i] & 0x7F : 0);
        return v;
    }

    // What the memory keeps of an object less the name head the chunks leave out.
    int bodyStart (int type) { return type == 149 ? 0 : SimTransferServer::nameHead; }

    struct UserRange
    {
        int type, first, count;
        const char* label;
    };
    constexpr UserRange userRanges[] = {
        { 138, 4096, 8, "User Program" },
        { 155, 4096, 4, "User Multi" },
        { 156, 4096, 4, "User FX Chain" },
        { 133, 4096, 2, "User Key Map" },
    };
}

//==============================================================================
SimTransferServer::Bytes SimTransferServer::infoReply (int type, int n, int total, const juce::String& name)
{
    Bytes m;
    appendTransferHead (m, 5, type, n);
    appendField21 (m, total);
    m.push_back (0);
    // A system-exclusive data byte cannot carry more than 7 bits: such characters go as blanks.
    for (int i = 0; i < nameHead; ++i)
    {
        const auto c = i < name.length() ? (int) name[i] : ' ';
        m.push_back ((juce::uint8) (c > 127 ? ' ' : c));
    }
    m.push_back (0xF7);
    return m;
}

SimTransferServer::Bytes SimTransferServer::dataReply (int type, int n, int offset, const void* bytes, size_t count)
{
    Bytes m;
    appendTransferHead (m, 1, type, n);
    appendField21 (m, offset);
    // The count is that of the unpacked bytes; the packed data that follows is longer.
    appendField21 (m, (int) count);
    juce::MemoryBlock packed;
    SevenInEight::appendPacked (bytes, count, packed);
    const auto* p = static_cast<const juce::uint8*> (packed.getData());
    m.insert (m.end(), p, p + packed.getSize());
    // The checksum adds the bytes before packing and sends the low 14 bits of the sum, low part
    // first: a sum of 300 goes as 2C 02.
    int sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum += static_cast<const juce::uint8*> (bytes)[i];
    m.push_back ((juce::uint8) (sum & 0x7F));
    m.push_back ((juce::uint8) ((sum >> 7) & 0x7F));
    m.push_back (0xF7);
    return m;
}

SimTransferServer::Bytes SimTransferServer::refusal (int type, int n, int code)
{
    Bytes m;
    appendTransferHead (m, 3, type, n);
    m.push_back ((juce::uint8) (code & 0x7F));
    m.push_back (0xF7);
    return m;
}

void SimTransferServer::addUserObjects (SimObjectMemory& memory)
{
    for (const auto& range : userRanges)
    {
        // The smallest factory objects, so that a receive at the cable's pace takes seconds.
        std::vector<std::pair<size_t, int>> bySize;
        // Skipping numbers from range.first up keeps user objects stored by an earlier call from
        // serving as sources.
        for (int n : memory.storedNumbers (range.type))
            if (n < range.first)
                bySize.push_back ({ memory.getObject (range.type, n).getSize(), n });
        // Pairs order by size and then by number, so equal sizes still give the same choice every
        // time.
        std::sort (bySize.begin(), bySize.end());
        for (int i = 0; i < range.count && i < (int) bySize.size(); ++i)
        {
            auto object = memory.getObject (range.type, bySize[(size_t) i].second);
            // Padding to nameHead overwrites the whole factory name and gives memcpy its full 20
            // bytes: "User Program 1" gets 6 blanks.
            const auto name = (juce::String (range.label) + " " + juce::String (i + 1)).paddedRight (' ', nameHead);
            if (object.getSize() >= (size_t) nameHead)
                std::memcpy (object.getData(), name.toRawUTF8(), (size_t) nameHead);
            memory.store (range.type, range.first + i, object);
        }
    }
}

//==============================================================================
bool SimTransferServer::isRequest (const Bytes& m)
{
    // Byte 4 may hold any value. An object request needs 13 bytes: the head, type, number and F7.
    // A chunk request adds three bytes each for offset and size, hence 19.
    if (m.size() < 13 || m[0] != 0xF0 || m[1] != 0x07 || m[2] != 0x46 || m[3] != 0x03 || m[5] != 0x5A)
        return false;
    return m[6] == 0x20 || (m[6] == 0 && m.size() >= 19);
}

SimTransferServer::Bytes SimTransferServer::answer (const Bytes& request, const SimObjectMemory& memory)
{
    // CPU time of this thread leaves out time spent waiting. Requests that end in silence or a
    // drop add their time too, but no bytes.
    const double before = threadCpuSeconds();
    auto reply = buildAnswer (request, memory);
    const double spent = threadCpuSeconds() - before;
    const juce::ScopedLock sl (lock);
    buildSeconds += spent;
    bytesServed += (juce::int64) reply.size();
    return reply;
}

SimTransferServer::Bytes SimTransferServer::buildAnswer (const Bytes& request, const SimObjectMemory& memory)
{
    const bool chunk = request[6] == 0;
    const int type = simField (request, 8, 2);
    const int n = simField (request, 10, 2);
    // An object request gets -1, the default offset of dropNextReply, which no chunk offset can
    // equal because simField never returns a negative number.
    const int offset = chunk ? simField (request, 12, 3) : -1;
    {
        const juce::ScopedLock sl (lock);
        // Erasing the entry makes the drop happen once. While silent is set the erase is not
        // reached, so a pending drop outlasts the silence.
        if (silent || drops.erase ({ type, n, offset }) > 0)
            return {};
        if (refuseAll || refused.count ({ type, n }) > 0)
            return refusal (type, n);
    }
    const auto object = memory.getObject (type, n);
    const int start = bodyStart (type);
    // An object shorter than its name head gives a negative body and is refused. One with nothing
    // but the head is announced with total 0, and any chunk of it is refused.
    const int body = (int) object.getSize() - start;
    if (object.isEmpty() || body < 0)
        return refusal (type, n);
    const auto* bytes = static_cast<const juce::uint8*> (object.getData());

    if (! chunk)
    {
        bool announcesEmpty = false;
        {
            const juce::ScopedLock sl (lock);
            announcesEmpty = empty.count ({ type, n }) > 0;
        }
        juce::String name;
        // With start 0 there is no name head to read; the name stays empty and infoReply sends
        // blanks.
        for (int i = 0; start > 0 && i < nameHead; ++i)
            name += (juce::juce_wchar) bytes[i];
        // Announcing empty changes only the total; chunk requests for the object are still served.
        return infoReply (type, n, announcesEmpty ? 0 : body, name);
    }
    if (offset >= body)
        return refusal (type, n);
    // Offsets count from the body, not from the object's start. With a body of 5000, a request for
    // 2048 at offset 4096 gets the remaining 904.
    const int size = juce::jmin (simField (request, 15, 3), maxChunk, body - offset);
    return dataReply (type, n, offset, bytes + start + offset, (size_t) juce::jmax (0, size));
}

//==============================================================================
void SimTransferServer::setPace (Pace p)
{
    const juce::ScopedLock sl (lock);
    pace = p;
}

SimTransferServer::Pace SimTransferServer::getPace() const
{
    const juce::ScopedLock sl (lock);
    return pace;
}

void SimTransferServer::setSilent (bool s)
{
    const juce::ScopedLock sl (lock);
    silent = s;
}

void SimTransferServer::setRefuseAll (bool r)
{
    const juce::ScopedLock sl (lock);
    refuseAll = r;
}

void SimTransferServer::refuse (int type, int n)
{
    const juce::ScopedLock sl (lock);
    // Entries stay for the server's lifetime, unlike those in drops.
    refused.insert ({ type, n });
}

void SimTransferServer::announceEmpty (int type, int n)
{
    const juce::ScopedLock sl (lock);
    empty.insert ({ type, n });
}

void SimTransferServer::dropNextReply (int type, int n, int offset)
{
    const juce::ScopedLock sl (lock);
    drops.insert ({ type, n, offset });
}

void SimTransferServer::hold (Bytes reply)
{
    const juce::ScopedLock sl (lock);
    held.push_back (std::move (reply));
}

SimTransferServer::Bytes SimTransferServer::release (size_t count)
{
    const juce::ScopedLock sl (lock);
    Bytes piece;
    if (count == 0 || held.empty())
        return piece;
    const auto& front = held.front();
    // heldOffset counts the bytes already taken from the first reply. With two replies of 300
    // bytes held, calls of release (256) give 256, then 44, then 256 from the second.
    const size_t n = juce::jmin (count, front.size() - heldOffset);
    piece.assign (front.begin() + (long) heldOffset, front.begin() + (long) (heldOffset + n));
    heldOffset += n;
    if (heldOffset >= front.size())
    {
        // Removing a used-up reply and resetting the offset go together, so heldOffset always
        // refers to the current front.
        held.pop_front();
        heldOffset = 0;
    }
    return piece;
}

size_t SimTransferServer::heldBytes() const
{
    const juce::ScopedLock sl (lock);
    size_t total = 0;
    for (const auto& m : held)
        total += m.size();
    // The subtraction cannot wrap: heldOffset stays below the front reply's size, and is 0 when
    // the queue is empty.
    return total - heldOffset;
}

double SimTransferServer::getReplyBuildSeconds() const
{
    const juce::ScopedLock sl (lock);
    return buildSeconds;
}

juce::int64 SimTransferServer::getBytesServed() const
{
    const juce::ScopedLock sl (lock);
    return bytesServed;
}

double SimTransferServer::threadCpuSeconds()
{
   #if JUCE_WINDOWS
    FILETIME created, exited, kernel, user;
    if (! GetThreadTimes (GetCurrentThread(), &created, &exited, &kernel, &user))
        return 0.0;
    // FILETIME counts units of 100 ns in two 32-bit halves; the high half is widened before the
    // shift so that its bits are kept.
    auto ticks = [] (const FILETIME& t) { return ((juce::uint64) t.dwHighDateTime << 32) | t.dwLowDateTime; };
    return (double) (ticks (kernel) + ticks (user)) * 1.0e-7;
   #else
    // A failed clock call yields 0.0, as on Windows.
    timespec t {};
    if (clock_gettime (CLOCK_THREAD_CPUTIME_ID, &t) != 0)
        return 0.0;
    return (double) t.tv_sec + (double) t.tv_nsec * 1.0e-9;
   #endif
}
