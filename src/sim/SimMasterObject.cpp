/*
 * Builds the simulated instrument's replies to requests for its global data. `answer` accepts a
 * message only when `isRequest` does, has `block` lay out the raw bytes of the part asked for, and
 * packs them behind a head copied from the request. The channel programs come from the callback
 * while the block is built, so a reply shows the state at that moment.
 */
#include "SimMasterObject.h"
#include "link/SevenInEight.h"
#include "model/BigEndian.h"

namespace
{
// F0 07 46 03 device, command 4, number high, number low, p1, part, sub-part, operation 0, F7.
constexpr size_t requestSize = 13, partIndex = 9, operationIndex = 11;
} // namespace

SimMasterObject::SimMasterObject (std::function<int (int)> programs) : programOf (std::move (programs)) {}

bool SimMasterObject::isRequest (const std::vector<juce::uint8>& m)
{
    return m.size() == requestSize && m[0] == 0xF0 && m[1] == 0x07 && m[2] == 0x46 && m[3] == 0x03 && m[5] == masterCommand
           && m[partIndex] <= 3 && m[operationIndex] == 0 && m[12] == 0xF7;
}

juce::MemoryBlock SimMasterObject::block (int part) const
{
    if (part < 0 || part > 3)
        return {};
    juce::MemoryBlock b ((size_t) blockSize, true);
    auto* bytes = static_cast<juce::uint8*> (b.getData());
    if (part == 0)
        BigEndian::write (bytes, b.getSize(), tempoByte, 2, (juce::uint32) masterTempoHundredths);
    if (part == 3)
        for (int channel = 0; channel < 16; ++channel)
        {
            // A channel never told a program plays the first, as the program assumes.
            const int program = programOf ? programOf (channel) : 0;
            // The program is kept within 1 to 0x3FFF, so a 0 goes out as 1. Channel 2's record
            // starts at byte 16, which puts its program at bytes 18-19.
            BigEndian::write (bytes, b.getSize(), channelRecordSize * channel + channelProgramByte, 2,
                              (juce::uint32) juce::jlimit (1, 0x3FFF, program));
        }
    return b;
}

std::vector<juce::uint8> SimMasterObject::answer (const std::vector<juce::uint8>& m) const
{
    if (! isRequest (m))
        return {};
    const auto data = block (m[partIndex]);
    // Copies bytes 0-10, so the reply carries the request's device, part and sub-part; the
    // operation and F7 are left behind.
    std::vector<juce::uint8> reply (m.begin(), m.begin() + (long) operationIndex);
    reply[6] = reply[7] = reply[8] = 0;
    reply.push_back (1); // data
    const auto at = reply.size();
    reply.resize (at + SevenInEight::packedSize (data.getSize()));
    SevenInEight::pack (static_cast<const juce::uint8*> (data.getData()), data.getSize(), reply.data() + at);
    reply.push_back (0xF7);
    return reply;
}
