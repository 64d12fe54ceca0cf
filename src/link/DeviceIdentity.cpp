#include "DeviceIdentity.h"
#include "SysExHeader.h"

const juce::uint8 DeviceIdentity::request[6] = { 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 };

namespace
{
struct Member
{
    int code;
    const char* name;
    bool connected;
};

struct Family
{
    int code;
    Member members[3];
    int count;
};

// Families told apart by the low byte of the family code, members by the low byte of
// the member code. An unlisted member names an unknown device and ends the search.
const Family lowByteFamilies[] = {
    { 0x41, { { 1, "ORVANNE CALDA", false }, { 3, "VX9 LT", true } }, 2 },
    { 0x42, { { 1, "ORVANNE CALDA LT", false } }, 1 },
    { 0x44, { { 3, "ORVANNE NL8", false } }, 1 },
    { 0x46, { { 1, "ORVANNE VX9", false }, { 2, "ORVANNE T8100", false }, { 3, "ORVANNE VX9 LT", true } }, 3 },
};

// The older family, told apart by the high bytes; an unlisted member names an unknown
// device but lets the low-byte families still decide.
const Member highByteMembers[] = {
    { 0x0A, "ORVANNE VX7MN", false }, { 0x0B, "ORVANNE NL2", false },  { 0x0F, "ORVANNE VX7R", false },
    { 0x10, "ORVANNE NL3", false },   { 0x13, "ORVANNE BELLUN", false }, { 0x40, "ORVANNE VX7", false },
};
} // namespace

DeviceIdentity::Result DeviceIdentity::identify (const juce::uint8* reply, size_t size, const juce::String& previousName)
{
    const int familyLow = SysExHeader::byteAt (reply, size, 6);
    const int familyHigh = SysExHeader::byteAt (reply, size, 7);
    const int memberLow = SysExHeader::byteAt (reply, size, 8);
    const int memberHigh = SysExHeader::byteAt (reply, size, 9);

    Result result { previousName, false };

    if (familyHigh == 0x40)
    {
        result.name = unknownDevice;
        for (auto& m : highByteMembers)
            if (m.code == memberHigh)
                result.name = m.name;
    }

    for (auto& family : lowByteFamilies)
    {
        if (family.code != familyLow)
            continue;
        const Member* found = nullptr;
        for (int i = 0; i < family.count; ++i)
            if (family.members[i].code == memberLow)
                found = &family.members[i];
        if (found == nullptr)
        {
            result.name = unknownDevice;
            break;
        }
        result.name = found->name;
        result.connected = result.connected || found->connected;
    }
    return result;
}
