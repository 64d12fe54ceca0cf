#pragma once

#include "BankBuilder.h"

#include <string>
#include <vector>

struct FxChainUnit
{
    int algorithm, parameters;
};

/** A chain payload: name, a header marker ending at m, the declared unit count, the units
    and a control block with the given item texts. */
inline std::string fxChainPayload (const std::vector<FxChainUnit>& units, int m = 30, int declared = -1,
                                   const std::vector<std::string>& items = { " Wet/Dry" })
{
    std::string p = BankBuilder::payload ("Chain", m + 350, 0);
    for (int i = 20; i < m + 350; ++i)
        p[(size_t) i] = 0x11;
    p[(size_t) m - 2] = 0;
    p[(size_t) m - 1] = 0;
    p[(size_t) m] = 0x14;
    p[(size_t) m + 349] = (char) (declared >= 0 ? declared : (int) units.size());
    for (const auto& u : units)
    {
        const char head[8] = { (char) (u.algorithm >> 8), (char) u.algorithm, 0, 1, 0, 0, (char) (u.parameters >> 8), (char) u.parameters };
        p.append (head, 8);
        p.append ((size_t) (2 * u.parameters), '\x05');
    }
    p.append (3, '\0');
    p += (char) items.size();
    for (const auto& text : items)
    {
        p.append (7, '\0');
        p += (char) text.size();
        p += text;
    }
    return p;
}
