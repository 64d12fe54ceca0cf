#pragma once

#include "SimMultiBursts.h"

/** Which controller, switch, riff or common field an address burst of the setup editor's
    controller, riff and ribbon pages sets, as the instrument reads those addresses:
    (5, zone, 2, controller, n), (5, zone, 3, switch, n), (5, zone, 6, 0, n), and the
    common block's (4, 0, 1, section, n) and (4, 0, 0, 0, 2). */
namespace SimAssignmentBursts
{
enum class Kind { none, controller, switcher, riff, common };

/** The field in the model's numbering: 10 k + f of a controller, 100 k + f of a switch or
    key trigger, the riff parameter, the common parameter. */
struct Target
{
    Kind kind;
    int parameter;
};

Target targetOf (const SimMultiBursts::Address& address);

/** Tempo Source and Tempo share one address: a tempo (20 and above) is kept as hundredths,
    as the riff's tempo word holds it. */
int riffTempoWord (int value);

/** The name of the record line of a stored field: "setup-controller", "setup-switch",
    "setup-riff" or "setup-common". */
const char* recordName (Kind kind);
} // namespace SimAssignmentBursts
