/*
 * Translates a five-number burst address into a kind of field and its parameter number. targetOf
 * checks the address's ranges and looks its last number up in the table for that kind; whatever
 * matches no rule comes out as Kind::none. The zone is checked but not returned, so a caller has
 * to take it from the address.
 */
#include "SimAssignmentBursts.h"

namespace
{
using SimAssignmentBursts::Kind;

struct AssignmentFieldAddress
{
    int n, field;
};

// Sent parameter -> field of a continuous controller entry.
constexpr AssignmentFieldAddress controllerAddresses[] = { { 14, 7 }, { 0, 0 }, { 1, 2 }, { 2, 3 }, { 7, 6 }, { 5, 4 }, { 6, 5 } };

// Sent parameter -> field of a switch or key-trigger entry; 1 is the companion destination,
// which follows the destination.
constexpr AssignmentFieldAddress switchAddresses[] = {
    { 17, 7 }, { 6, 6 },   { 0, 0 },   { 1, 0 },   { 2, 2 },   { 3, 3 },   { 4, 4 },   { 5, 5 },   { 20, 18 },
    { 18, 9 }, { 19, 8 },  { 21, 10 }, { 22, 11 }, { 23, 12 }, { 24, 13 }, { 25, 14 }, { 26, 15 }, { 27, 16 },
    { 28, 17 },
};

constexpr AssignmentFieldAddress riffAddresses[] = {
    { 0, 257 },  { 1, 260 },  { 2, 262 },  { 3, 263 },  { 4, 264 },  { 5, 265 },  { 6, 266 },  { 7, 267 },
    { 8, 268 },  { 9, 269 },  { 10, 270 }, { 11, 271 }, { 12, 272 }, { 13, 273 }, { 14, 276 }, { 16, 278 },
    { 21, 288 }, { 22, 290 }, { 23, 291 }, { 24, 274 }, { 25, 275 },
};

// The table's length is deduced from the argument; a parameter the table lacks gives -1, which
// targetOf turns into Kind::none.
template <size_t N>
int assignmentFieldOf (const AssignmentFieldAddress (&table)[N], int n)
{
    for (const auto& f : table)
        if (f.n == n)
            return f.field;
    return -1;
}

constexpr int assignmentCommonKind = 4, assignmentZoneKind = 5, assignmentControllers = 30, assignmentSwitches = 30;
constexpr int assignmentSectionCount = 15, assignmentFirstSection = 26;
} // namespace

SimAssignmentBursts::Target SimAssignmentBursts::targetOf (const SimMultiBursts::Address& a)
{
    if (a[0] == assignmentCommonKind && a[1] == 0)
    {
        if (a[2] == 0 && a[3] == 0 && a[4] == 2)
            return { Kind::common, assignmentSectionCount };
        if (a[2] == 1 && a[3] >= 0 && a[3] <= 2 && a[4] >= 0 && a[4] <= 2)
            return { Kind::common, assignmentFirstSection + 4 * a[3] + a[4] };
        return { Kind::none, 0 };
    }
    if (a[0] != assignmentZoneKind || a[1] < 0 || a[1] > 15)
        return { Kind::none, 0 };
    if (a[2] == 2 && a[3] >= 0 && a[3] < assignmentControllers)
        if (const int f = assignmentFieldOf (controllerAddresses, a[4]); f >= 0)
            return { Kind::controller, 10 * a[3] + f };
    if (a[2] == 3 && a[3] >= 0 && a[3] < assignmentSwitches)
        if (const int f = assignmentFieldOf (switchAddresses, a[4]); f >= 0)
            return { Kind::switcher, 100 * a[3] + f };
    if (a[2] == 6 && a[3] == 0)
        if (const int f = assignmentFieldOf (riffAddresses, a[4]); f >= 0)
            return { Kind::riff, f };
    return { Kind::none, 0 };
}

int SimAssignmentBursts::riffTempoWord (int value)
{
    // 120 becomes 12000, while 19 and below are source numbers and stay as they are.
    return value >= 20 ? value * 100 : value;
}

const char* SimAssignmentBursts::recordName (Kind kind)
{
    switch (kind)
    {
        case Kind::controller: return "setup-controller";
        case Kind::switcher: return "setup-switch";
        case Kind::riff: return "setup-riff";
        case Kind::common: return "setup-common";
        case Kind::none: break;
    }
    // Kind::none has no record line and gives an empty name.
    return "";
}
