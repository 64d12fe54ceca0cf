/*
 * Regroups a flat list of recorded MIDI messages into bursts of seven controller messages, so that
 * tests can compare channel, address and value as one object. The reader with a flag reports
 * malformed input and carries on; the one without calls it and turns a false flag into a test
 * failure.
 */
#pragma once

#include "support/SentMessages.h"

#include <array>
#include <vector>

/** One address burst as it reached the wire: MIDI channel 0-15, its five address bytes
    and its value. */
struct SentBurst
{
    int channel;
    std::array<int, 5> address;
    int value;
    bool operator== (const SentBurst& o) const { return channel == o.channel && address == o.address && value == o.value; }
};

inline std::ostream& operator<< (std::ostream& os, const SentBurst& b)
{
    return os << "ch " << b.channel << " (" << b.address[0] << "," << b.address[1] << "," << b.address[2] << ","
              << b.address[3] << "," << b.address[4] << ") = " << b.value;
}

/** Reads the recorded messages as bursts; `wellFormed` turns false on anything else. */
inline std::vector<SentBurst> burstsOf (const Messages& messages, bool& wellFormed)
{
    static constexpr int controllers[] = { 110, 111, 112, 113, 114, 118, 119 };
    std::vector<SentBurst> out;
    wellFormed = messages.size() % 7 == 0;
    /* An incomplete tail is left out of the result; the length check above has already cleared the
       flag for it. */
    for (size_t i = 0; i + 7 <= messages.size(); i += 7)
    {
        SentBurst b { messages[i].size() == 3 ? messages[i][0] & 0x0F : -1, {}, 0 };
        int data[7] {};
        for (size_t k = 0; k < 7; ++k)
        {
            const auto& m = messages[i + k];
            if (m.size() != 3 || (m[0] & 0xF0) != 0xB0 || (m[0] & 0x0F) != b.channel || m[1] != controllers[k])
                wellFormed = false;
            data[k] = m.size() == 3 ? m[2] : 0;
        }
        for (size_t k = 0; k < 5; ++k)
            b.address[k] = data[k];
        /* Two 7-bit halves, high first, centred on 8192: 64 and 0 give 0, 0 and 0 give -8192, 127
           and 127 give 8191. */
        b.value = data[5] * 128 + data[6] - 8192;
        out.push_back (b);
    }
    return out;
}

inline std::vector<SentBurst> burstsOf (const Messages& messages)
{
    bool wellFormed = true;
    auto out = burstsOf (messages, wellFormed);
    EXPECT_TRUE (wellFormed) << "the box sent something other than whole address bursts";
    return out;
}
