#include "model/subObjMltCommon.h"

#include <gtest/gtest.h>

namespace
{
juce::MemoryBlock pattern (size_t size, int seed = 0)
{
    juce::MemoryBlock m (size);
    for (size_t i = 0; i < size; ++i)
        m[i] = (char) ((i * 5 + (size_t) seed) & 0xFF);
    return m;
}

struct Common
{
    Common() { common.setData (pattern (462)); }
    juce::MemoryBlock data() const { return common.getData(); }
    int byte (int i) const { return (juce::uint8) common.getData()[i]; }
    subObjMltCommon common;
};
} // namespace

TEST (subObjMltCommon, CommonParameterBlockOfAnyOtherSizeStoresNothing)
{
    Common c;
    const auto before = c.data();
    c.common.setCommonParameters (pattern (393, 1));
    c.common.setCommonParameters (pattern (395, 1));
    c.common.setCommonParameters ({});
    EXPECT_EQ (c.data(), before);

    c.common.setCommonParameters (pattern (394, 1));
    const auto expected = pattern (394, 1);
    EXPECT_EQ (0, memcmp (c.data().begin() + 68, expected.getData(), 394));
    EXPECT_EQ (0, memcmp (c.data().getData(), before.getData(), 68));
}

TEST (subObjMltCommon, NameAndInformation)
{
    Common c;
    juce::MemoryBlock name ("Piano\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 20);
    const auto before = c.data();
    c.common.setNameAndInfo (name, pattern (44, 9));
    EXPECT_EQ (c.common.getName(), "Piano               ");
    EXPECT_EQ (0, memcmp (c.data().begin() + 20, before.begin() + 20, 442)); // 44 bytes: no information

    c.common.setNameAndInfo (juce::MemoryBlock ("A much longer name than twenty", 30), pattern (45, 9));
    EXPECT_EQ (c.common.getName(), "A much longer name t");
    const auto info = pattern (45, 9);
    EXPECT_EQ (0, memcmp (c.data().begin() + 23, info.getData(), 45));
    EXPECT_EQ (c.common.getZoneCount(), juce::jmin ((int) (juce::uint8) info[44], 16));

    // NUL bytes in the stored data are left out of the name; blanks are kept.
    juce::MemoryBlock raw ("Ab\0 c", 5);
    c.common.setData (raw);
    EXPECT_EQ (c.common.getName(), "Ab c");
}

TEST (subObjMltCommon, ZoneCountIsNeverAboveSixteen)
{
    Common c;
    for (int stored : { 0, 4, 16, 17, 200, 255 })
    {
        c.common.setZoneCount (stored);
        EXPECT_EQ (c.byte (67), stored);
        EXPECT_EQ (c.common.getZoneCount(), juce::jmin (stored, 16));
    }
}

TEST (subObjMltCommon, FieldsByParameterNumber)
{
    Common c;
    const std::pair<int, int> fields[] = { { 15, 38 }, { 16, 39 }, { 22, 46 }, { 24, 48 }, { 26, 26 }, { 27, 27 },
                                           { 28, 28 }, { 30, 30 }, { 31, 31 }, { 32, 32 }, { 34, 34 }, { 35, 35 },
                                           { 36, 36 } };
    for (auto [number, position] : fields)
    {
        EXPECT_EQ (c.common.getParameter (number), c.byte (position)) << number;
        c.common.setParameter (number, 0x1F3); // the low 8 bits
        EXPECT_EQ (c.byte (position), 0xF3) << number;
        EXPECT_EQ (c.common.getParameter (number), 0xF3) << number;
    }
    const auto before = c.data();
    for (int number : { 29, 33, 37, 14, 0, -1, 25, 23 })
    {
        EXPECT_EQ (c.common.getParameter (number), 0) << number;
        c.common.setParameter (number, 1);
    }
    EXPECT_EQ (c.data(), before);
}

TEST (subObjMltCommon, FieldsByCommonId)
{
    Common c;
    // Signed words, high byte first.
    c.common.setById (3300, -1);
    EXPECT_EQ (c.byte (102), 0xFF);
    EXPECT_EQ (c.byte (103), 0xFF);
    EXPECT_EQ (c.common.getById (3300), -1);
    c.common.setById (3415, 1000);
    EXPECT_EQ (c.byte (164), 0x03);
    EXPECT_EQ (c.byte (165), 0xE8);
    EXPECT_EQ (c.common.getById (3415), 1000);
    c.common.setById (3162, -8192);
    EXPECT_EQ (c.common.getAux1Chain(), -8192);
    c.common.setById (3164, 8192);
    EXPECT_EQ (c.common.getById (3164), 8192);

    // Derived 3000 + n: 0 while byte 70 + n is 0, whatever byte 86 + n holds.
    juce::MemoryBlock m (462, true);
    m[73] = 0;
    m[89] = 50;
    m[74] = 10;
    m[90] = 20;
    c.common.setData (m);
    EXPECT_EQ (c.common.getById (3003), 0);
    EXPECT_EQ (c.common.getById (3004), 30);

    // Read-only ranges and 3169, which stores byte 303 but reads 0.
    c.common.setData (pattern (462));
    const auto before = c.data();
    for (int id : { 3000, 3015, 3100, 3115, 3200, 3215, 3016, 3116, 3316, 3500, 2999, 3170, 0, -3300 })
        c.common.setById (id, 1);
    EXPECT_EQ (c.data(), before);
    EXPECT_EQ (c.common.getById (3105), c.byte (209));
    EXPECT_EQ (c.common.getById (3207), c.byte (245));
    EXPECT_EQ (c.common.getById (3016), 0);
    EXPECT_EQ (c.common.getById (3416), 0);
    c.common.setById (3169, 77);
    EXPECT_EQ (c.byte (303), 77);
    EXPECT_EQ (c.common.getById (3169), 0);
    EXPECT_EQ (c.common.getAux2Override(), 77);

    const std::pair<int, int> bytes[] = { { 3167, 301 }, { 3171, 307 }, { 3173, 309 }, { 3174, 312 }, { 3175, 313 } };
    for (auto [id, position] : bytes)
    {
        c.common.setById (id, 0x180);
        EXPECT_EQ (c.byte (position), 0x80) << id;
        EXPECT_EQ (c.common.getById (id), 0x80) << id;
    }
}

TEST (subObjMltCommon, ShortDataReadsZeroAndStoresNothing)
{
    subObjMltCommon common;
    EXPECT_EQ (common.getData(), juce::MemoryBlock (462, true)); // before any setup: zeros
    common.setData ({});
    EXPECT_EQ (common.getZoneCount(), 0);
    EXPECT_EQ (common.getById (3300), 0);
    EXPECT_EQ (common.getName(), "");
    common.setById (3300, 5);
    common.setCommonParameters (pattern (394));
    EXPECT_EQ (common.getData().getSize(), 0u);

    common.setData (pattern (103)); // the word at 102 has only its first byte
    common.setById (3300, -1);
    EXPECT_EQ (common.getById (3300), 0);
    EXPECT_EQ (common.getData(), pattern (103));
    common.setNameAndInfo (juce::MemoryBlock ("Name", 4), pattern (45));
    EXPECT_EQ (common.getName().substring (0, 4), "Name");
    EXPECT_EQ (common.getData().getSize(), 103u);
}
