#pragma once

// What the two setup targets share: the objects whose parameters are read, and the checks
// of where the walk placed the zones.

#include "model/ObjMultiClass.h"

#include <cstdint>

namespace SetupObjects
{
inline void check (bool condition)
{
    if (! condition)
        __builtin_trap();
}

/** The object ids the setup editor reads and writes, and two that name nothing. */
inline int pickObject (const uint8_t* data, size_t size)
{
    static const int ids[] = { 3, 4, 43, 7, 37, 70, 441, 39, 41, 111, 35, 470, 13, 19, 25, 17, 23,
                               15, 21, 46, 27, 29, 31, 33, 271, 272, 311, 312, 0, -1 };
    return ids[(size > 2 ? data[2] : 0) % (sizeof (ids) / sizeof (ids[0]))];
}

/** The common part is the setup's first bytes; each zone the walk placed lies inside the setup. */
inline void checkLayout (ObjMultiClass& multi, size_t setupSize)
{
    static juce::MemoryBlock out;
    multi.copyCommonBytes (out);
    check (out.getSize() == juce::jmin (setupSize, (size_t) ObjMultiClass::commonSize));
    for (int z = -1; z <= ObjMultiClass::maxZones; ++z)
    {
        const int offset = multi.getZoneOffset (z);
        const int length = multi.getZoneLength (z);
        check (offset >= 0 && length >= 0);
        multi.copyZoneBytes (z, out);
        check (out.getSize() <= (size_t) length && (out.isEmpty() || (size_t) offset + out.getSize() <= setupSize));
    }
}

/** The parameters of one object on the first, last and outside zones. */
inline void readParameters (ObjMultiClass& multi, int id)
{
    for (int z : { 0, multi.getZoneCount() - 1, 15, 16 })
    {
        for (int p : { -1, 0, 3, 9, 17, 21, 26, 93, 100, 102, 119, 260, 276, 292, 3162, 3169, 3300 })
            (void) multi.getParameter (z, p, id);
        // Objects whose fields are numbered densely, or in blocks of 10 and 100 per item.
        if (id == 3 || id == 43 || id == 470)
            for (int p = 0; p < 40; ++p)
                (void) multi.getParameter (z, p, id);
        if (id == 35)
            for (int p = 250; p < 290; ++p)
                (void) multi.getParameter (z, p, id);
        if (id == 7 || id == 39)
            for (int k : { 0, 1, 2, 7, 1000000 })
                for (int f = 0; f < 20; ++f)
                    (void) multi.getParameter (z, id == 7 ? 10 * k + f % 10 : 100 * k + f, id);
    }
}
} // namespace SetupObjects
