#include "SevenInEight.h"

#include <cstring>

#if JUCE_INTEL && (defined(__GNUC__) || defined(__clang__))
 #include <immintrin.h>
 #define VX9_HAVE_BMI2_PATH 1
#else
 #define VX9_HAVE_BMI2_PATH 0
#endif

namespace
{
constexpr juce::uint64 lowSevenBits = 0x7F7F7F7F7F7F7F7FULL;
constexpr juce::uint64 highBits = 0x8080808080808080ULL;

// The 7 bytes of a group as the low 56 bits of a little-endian number, and back.
inline juce::uint64 readGroup (const juce::uint8* p, size_t n)
{
    juce::uint64 v = 0;
    for (size_t i = n; i-- > 0;)
        v = (v << 8) | p[i];
    return v;
}

inline void writeBytes (juce::uint64 v, juce::uint8* out, size_t n)
{
    for (size_t i = 0; i < n; ++i, v >>= 8)
        out[i] = (juce::uint8) v;
}

// Spreads 56 bits over eight bytes of 7 bits, and gathers them again.
inline juce::uint64 spread (juce::uint64 x)
{
    x = (x & 0x000000000FFFFFFFULL) | ((x << 4) & 0x0FFFFFFF00000000ULL);
    x = (x & 0x00003FFF00003FFFULL) | ((x << 2) & 0x3FFF00003FFF0000ULL);
    x = (x & 0x007F007F007F007FULL) | ((x << 1) & 0x7F007F007F007F00ULL);
    return x;
}

inline juce::uint64 gather (juce::uint64 x)
{
    x = (x & 0x007F007F007F007FULL) | ((x & 0x7F007F007F007F00ULL) >> 1);
    x = (x & 0x00003FFF00003FFFULL) | ((x & 0x3FFF00003FFF0000ULL) >> 2);
    x = (x & 0x000000000FFFFFFFULL) | ((x & 0x0FFFFFFF00000000ULL) >> 4);
    return x;
}

/** One packed group of m bytes (m <= 8) unpacked byte by byte: byte j is
    ((p[j] >> j) | (p[j + 1] << (7 - j))) & 0xFF, which also fixes what a packed
    byte with its top bit set gives. */
inline void unpackGroupExactly (const juce::uint8* p, size_t m, juce::uint8* out)
{
    for (size_t j = 0; j + 1 < m; ++j)
        out[j] = (juce::uint8) ((p[j] >> j) | (p[j + 1] << (7 - j)));
}

inline juce::uint64 load64 (const juce::uint8* p)
{
    juce::uint64 v;
    std::memcpy (&v, p, 8);
    return juce::ByteOrder::swapIfBigEndian (v);
}

inline void store64 (juce::uint8* p, juce::uint64 v)
{
    v = juce::ByteOrder::swapIfBigEndian (v);
    std::memcpy (p, &v, 8);
}

// The full groups. The eight-byte loads and stores may reach one byte beyond a
// group, so the last group always goes the byte-wise way.
void packGroupsPortable (const juce::uint8* data, size_t groups, juce::uint8* out)
{
    size_t g = 0;
    for (; g + 1 < groups; ++g)
        store64 (out + 8 * g, spread (load64 (data + 7 * g) & 0x00FFFFFFFFFFFFFFULL));
    for (; g < groups; ++g)
        store64 (out + 8 * g, spread (readGroup (data + 7 * g, 7)));
}

void unpackGroupsPortable (const juce::uint8* packed, size_t groups, juce::uint8* out)
{
    for (size_t g = 0; g < groups; ++g)
    {
        const auto v = load64 (packed + 8 * g);
        if ((v & highBits) != 0)
            unpackGroupExactly (packed + 8 * g, 8, out + 7 * g);
        else if (g + 1 < groups)
            store64 (out + 7 * g, gather (v));
        else
            writeBytes (gather (v), out + 7 * g, 7);
    }
}

#if VX9_HAVE_BMI2_PATH
__attribute__ ((target ("bmi2"))) void packGroupsBmi2 (const juce::uint8* data, size_t groups, juce::uint8* out)
{
    size_t g = 0;
    // Four groups at a time while a fifth follows (the eight-byte loads reach into it).
    for (; g + 4 < groups; g += 4)
    {
        const auto* d = data + 7 * g;
        const auto v0 = load64 (d), v1 = load64 (d + 7), v2 = load64 (d + 14), v3 = load64 (d + 21);
        auto* o = out + 8 * g;
        store64 (o, _pdep_u64 (v0, lowSevenBits));
        store64 (o + 8, _pdep_u64 (v1, lowSevenBits));
        store64 (o + 16, _pdep_u64 (v2, lowSevenBits));
        store64 (o + 24, _pdep_u64 (v3, lowSevenBits));
    }
    for (; g + 1 < groups; ++g)
        store64 (out + 8 * g, _pdep_u64 (load64 (data + 7 * g), lowSevenBits));
    for (; g < groups; ++g)
        store64 (out + 8 * g, _pdep_u64 (readGroup (data + 7 * g, 7), lowSevenBits));
}

__attribute__ ((target ("bmi2"))) void unpackGroupsBmi2 (const juce::uint8* packed, size_t groups, juce::uint8* out)
{
    size_t g = 0;
    // Four groups at a time while a fifth follows (the eight-byte stores reach into it).
    for (; g + 4 < groups; g += 4)
    {
        const auto* p = packed + 8 * g;
        const auto v0 = load64 (p), v1 = load64 (p + 8), v2 = load64 (p + 16), v3 = load64 (p + 24);
        if (((v0 | v1 | v2 | v3) & highBits) != 0)
            break;
        auto* o = out + 7 * g;
        store64 (o, _pext_u64 (v0, lowSevenBits));
        store64 (o + 7, _pext_u64 (v1, lowSevenBits));
        store64 (o + 14, _pext_u64 (v2, lowSevenBits));
        store64 (o + 21, _pext_u64 (v3, lowSevenBits));
    }
    for (; g < groups; ++g)
    {
        const auto v = load64 (packed + 8 * g);
        if ((v & highBits) != 0)
            unpackGroupExactly (packed + 8 * g, 8, out + 7 * g);
        else if (g + 1 < groups)
            store64 (out + 7 * g, _pext_u64 (v, lowSevenBits));
        else
            writeBytes (_pext_u64 (v, lowSevenBits), out + 7 * g, 7);
    }
}

bool haveBmi2()
{
    static const bool have = __builtin_cpu_supports ("bmi2");
    return have;
}

// Four groups at a time in one 32-byte register, where the processor has no VBMI: two
// multiply-adds join each group's 7-bit fields into two 28-bit halves (the packed bytes'
// top bits are clear, so they pass as the signed operand), a shift joins the halves, and
// a shuffle closes up each lane's 7 bytes.
__attribute__ ((target ("avx2,bmi2"))) void unpackGroupsAvx2 (const juce::uint8* packed, size_t groups, juce::uint8* out)
{
    const __m256i pairs = _mm256_set1_epi16 ((short) 0x8001), quads = _mm256_set1_epi32 (0x40000001);
    const __m256i high = _mm256_set1_epi8 ((char) 0x80), low28 = _mm256_set1_epi64x (0x0FFFFFFF),
                  next28 = _mm256_set1_epi64x (0x00FFFFFFF0000000LL);
    const __m256i closeUp = _mm256_setr_epi8 (0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, -1, -1,
                                              0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, -1, -1);
    size_t g = 0;
    // While a fifth group follows: each half's store writes two bytes beyond its 14, which
    // the next store writes over.
    for (; g + 4 < groups; g += 4)
    {
        const __m256i x = _mm256_loadu_si256 (reinterpret_cast<const __m256i*> (packed + 8 * g));
        if (! _mm256_testz_si256 (x, high))
            break;
        const __m256i halves = _mm256_madd_epi16 (_mm256_maddubs_epi16 (pairs, x), quads);
        const __m256i joined = _mm256_or_si256 (_mm256_and_si256 (halves, low28), _mm256_and_si256 (_mm256_srli_epi64 (halves, 4), next28));
        const __m256i bytes = _mm256_shuffle_epi8 (joined, closeUp);
        _mm_storeu_si128 (reinterpret_cast<__m128i*> (out + 7 * g), _mm256_castsi256_si128 (bytes));
        _mm_storeu_si128 (reinterpret_cast<__m128i*> (out + 7 * g + 14), _mm256_extracti128_si256 (bytes, 1));
    }
    unpackGroupsBmi2 (packed + 8 * g, groups - g, out + 7 * g);
}

bool haveAvx2()
{
    static const bool have = __builtin_cpu_supports ("avx2") && haveBmi2();
    return have;
}

// Eight groups at a time in one 64-byte register: each group's 7 bytes are moved into a
// lane of their own, and a multishift picks the eight 7-bit fields out of every lane.
// Whatever is left goes the bit-deposit way.
#define VX9_VBMI_TARGET __attribute__ ((target ("avx512f,avx512bw,avx512vbmi")))

// Byte 8g + j of a lane picks data byte 7g + j (its eighth byte repeats the seventh, and
// is never read); and back, byte i of the output picks byte i % 7 of lane i / 7.
struct VbmiTables
{
    alignas (64) juce::uint8 groupLanes[64];
    alignas (64) juce::uint8 laneBytes[64];
};

constexpr VbmiTables makeVbmiTables()
{
    VbmiTables t {};
    for (int i = 0; i < 64; ++i)
    {
        t.groupLanes[i] = (juce::uint8) (i / 8 * 7 + (i % 8 < 6 ? i % 8 : 6));
        t.laneBytes[i] = (juce::uint8) (i / 7 * 8 + i % 7);
    }
    return t;
}

constexpr VbmiTables vbmiTables = makeVbmiTables();

VX9_VBMI_TARGET void packGroupsVbmi (const juce::uint8* data, size_t groups, juce::uint8* out)
{
    const __m512i lanes = _mm512_load_si512 (vbmiTables.groupLanes), fields = _mm512_set1_epi64 (0x312A231C150E0700LL), low7 = _mm512_set1_epi8 (0x7F);
    constexpr __mmask64 fiftySix = 0x00FFFFFFFFFFFFFFULL;
    size_t g = 0;
    for (; g + 8 <= groups; g += 8)
    {
        // A whole load while the bytes are there, a masked one only at the end.
        const __m512i in = g + 10 <= groups ? _mm512_loadu_si512 (data + 7 * g) : _mm512_maskz_loadu_epi8 (fiftySix, data + 7 * g);
        const __m512i spread = _mm512_multishift_epi64_epi8 (fields, _mm512_permutexvar_epi8 (lanes, in));
        _mm512_storeu_si512 (out + 8 * g, _mm512_and_si512 (spread, low7));
    }
    packGroupsBmi2 (data + 7 * g, groups - g, out + 8 * g);
}

VX9_VBMI_TARGET void unpackGroupsVbmi (const juce::uint8* packed, size_t groups, juce::uint8* out)
{
    const __m512i bytes = _mm512_load_si512 (vbmiTables.laneBytes), high = _mm512_set1_epi8 ((char) 0x80);
    constexpr __mmask64 fiftySix = 0x00FFFFFFFFFFFFFFULL;
    size_t g = 0;
    for (; g + 8 <= groups; g += 8)
    {
        __m512i x = _mm512_loadu_si512 (packed + 8 * g);
        // A byte with its top bit set is unpacked exactly, the slow way.
        if (_mm512_test_epi8_mask (x, high) != 0)
            break;
        // The 7-bit fields of each lane gathered into its low 56 bits, as gather () does.
        x = _mm512_or_si512 (_mm512_and_si512 (x, _mm512_set1_epi64 (0x007F007F007F007FLL)),
                             _mm512_srli_epi64 (_mm512_and_si512 (x, _mm512_set1_epi64 (0x7F007F007F007F00LL)), 1));
        x = _mm512_or_si512 (_mm512_and_si512 (x, _mm512_set1_epi64 (0x00003FFF00003FFFLL)),
                             _mm512_srli_epi64 (_mm512_and_si512 (x, _mm512_set1_epi64 (0x3FFF00003FFF0000LL)), 2));
        x = _mm512_or_si512 (_mm512_and_si512 (x, _mm512_set1_epi64 (0x000000000FFFFFFFLL)),
                             _mm512_srli_epi64 (_mm512_and_si512 (x, _mm512_set1_epi64 (0x0FFFFFFF00000000LL)), 4));
        // A whole store while the next block's bytes follow (they are written over next), a
        // masked one only at the end: masked stores are slow on some processors.
        const __m512i gathered = _mm512_permutexvar_epi8 (bytes, x);
        if (g + 10 <= groups)
            _mm512_storeu_si512 (out + 7 * g, gathered);
        else
            _mm512_mask_storeu_epi8 (out + 7 * g, fiftySix, gathered);
    }
    unpackGroupsBmi2 (packed + 8 * g, groups - g, out + 7 * g);
}

bool haveVbmi()
{
    static const bool have = __builtin_cpu_supports ("avx512f") && __builtin_cpu_supports ("avx512bw")
                             && __builtin_cpu_supports ("avx512vbmi") && haveBmi2();
    return have;
}
#endif
} // namespace

size_t SevenInEight::packedSize (size_t n)
{
    const size_t tail = n % 7;
    return n / 7 * 8 + (tail > 0 ? tail + 1 : 0);
}

size_t SevenInEight::unpackedSize (size_t m)
{
    const size_t tail = m % 8;
    return m / 8 * 7 + (tail > 1 ? tail - 1 : 0);
}

void SevenInEight::pack (const juce::uint8* data, size_t numBytes, juce::uint8* out)
{
    const size_t groups = numBytes / 7;
#if VX9_HAVE_BMI2_PATH
    if (haveVbmi())
        packGroupsVbmi (data, groups, out);
    else if (haveBmi2())
        packGroupsBmi2 (data, groups, out);
    else
#endif
        packGroupsPortable (data, groups, out);

    if (const size_t tail = numBytes % 7; tail > 0)
        writeBytes (spread (readGroup (data + 7 * groups, tail)), out + 8 * groups, tail + 1);
}

void SevenInEight::unpack (const juce::uint8* packed, size_t numBytes, juce::uint8* out)
{
    const size_t groups = numBytes / 8;
#if VX9_HAVE_BMI2_PATH
    if (haveVbmi())
        unpackGroupsVbmi (packed, groups, out);
    else if (haveAvx2())
        unpackGroupsAvx2 (packed, groups, out);
    else if (haveBmi2())
        unpackGroupsBmi2 (packed, groups, out);
    else
#endif
        unpackGroupsPortable (packed, groups, out);

    if (const size_t tail = numBytes % 8; tail > 1)
        unpackGroupExactly (packed + 8 * groups, tail, out + 7 * groups);
}

void SevenInEight::appendPacked (const void* data, size_t numBytes, juce::MemoryBlock& out)
{
    const size_t start = out.getSize();
    const size_t size = packedSize (numBytes);
    if (size == 0)
        return;
    out.setSize (start + size);
    pack (static_cast<const juce::uint8*> (data), numBytes, static_cast<juce::uint8*> (out.getData()) + start);
}

void SevenInEight::unpack7BitData (const void* packed, size_t numBytes, juce::MemoryBlock& out)
{
    auto* bytes = static_cast<const juce::uint8*> (packed);
    if (numBytes > 0 && bytes[numBytes - 1] == 0xF7)
        --numBytes;
    out.setSize (unpackedSize (numBytes));
    if (out.getSize() > 0)
        unpack (bytes, numBytes, static_cast<juce::uint8*> (out.getData()));
}

void SevenInEight::unpack7BitData (const juce::MemoryBlock& packed, juce::MemoryBlock& out)
{
    unpack7BitData (packed.getData(), packed.getSize(), out);
}
