/*
 * Finds where each numbered object starts inside one contiguous block of tagged bytes, then reads,
 * replaces and cuts payloads through that table of offsets. Indexing walks the block forward once,
 * number by number, and an entry's size follows from the distance to the next number's offset, so
 * an entry whose successor has no tag reads as empty. The block is either the bank's own or
 * outside bytes read in place, and every edit goes through ownData, which first copies outside
 * bytes in. Edits record the old hash, change the bytes and then shift all later offsets, in that
 * order, because sizes and hashes depend on offsets that still match the block.
 */
#include "ObjBank.h"
#include "ByteHash.h"
#include "ObjBankFormat.h"

#include <cstring>

#if defined(__SSE2__)
 #include <emmintrin.h>
#endif
#if JUCE_INTEL && (defined(__GNUC__) || defined(__clang__))
 #include <immintrin.h>
 #define VX9_HAVE_AVX2_SCAN 1
#else
 #define VX9_HAVE_AVX2_SCAN 0
#endif

namespace
{
    // How one type's entries are measured. headerSkip leads from the start of the tag to the
    // payload, the category offsets count from the payload, and the last two turn the distance
    // between two payload starts into a size.
    struct TypeConstants
    {
        int headerSkip, categoryOffset, subCategoryOffset, sizeAdd, sizeSubtract;
    };

    // Programs and setups subtract 48 in all (closing sub-tag, end tag, next start tag,
    // next sub-tag); FX chains 68, which leaves their last 20 payload bytes outside the entry.
    TypeConstants constantsFor (int type)
    {
        // With the values for 138, payloads starting at 24 and 172 are 148 apart, so the first
        // entry has 148 + 20 - 68 = 100 bytes. With those for 156 the same distance gives 148 - 68
        // = 80, and 20 more bytes stay outside.
        switch (type)
        {
            case 138: return { 24, 30, 31, 20, 68 };
            case 155: return { 24, 26, 26, 20, 68 };
            case 156: return { 24, 26, 26, 0, 68 };
            default:  return { 14, 50, 50, 0, 28 };
        }
    }

#if VX9_HAVE_AVX2_SCAN
    bool haveAvx2()
    {
        // Asked of the processor once and kept, since a search runs for number after number while
        // a bank is indexed.
        static const bool have = __builtin_cpu_supports ("avx2");
        return have;
    }

    /** Steps from `i` 64 bytes at a time until a step holds a candidate (a position with
        `first`, and `anchor` nine bytes on); returns that step's start with its candidates
        in `mask`, or where fewer than 73 bytes are left with `mask` 0. */
    __attribute__ ((target ("avx2"))) int skipToCandidatesAvx2 (const juce::uint8* bytes, int i, int end, juce::uint8 first,
                                                                juce::uint8 anchor, juce::uint64& mask)
    {
        const __m256i firsts = _mm256_set1_epi8 ((char) first), anchors = _mm256_set1_epi8 ((char) anchor);
        // Counted in offsets, not pointers: an empty bank's bytes may be null.
        for (; i + 64 + 9 <= end; i += 64)
        {
            // The furthest load starts at p + 41 and ends at p + 72, which is why the loop needs
            // 73 bytes from i on.
            const auto* p = bytes + i;
            const __m256i low = _mm256_and_si256 (_mm256_cmpeq_epi8 (_mm256_loadu_si256 ((const __m256i*) p), firsts),
                                                  _mm256_cmpeq_epi8 (_mm256_loadu_si256 ((const __m256i*) (p + 9)), anchors));
            const __m256i high = _mm256_and_si256 (_mm256_cmpeq_epi8 (_mm256_loadu_si256 ((const __m256i*) (p + 32)), firsts),
                                                   _mm256_cmpeq_epi8 (_mm256_loadu_si256 ((const __m256i*) (p + 41)), anchors));
            // Most steps hold no candidate: one test says so before the masks are made.
            if (_mm256_testz_si256 (low, low) && _mm256_testz_si256 (high, high))
                continue;
            // Bit k stands for position i + k. The low half passes through a 32-bit unsigned type
            // first, as a set top bit would otherwise be sign-extended over the high half.
            mask = (juce::uint64) (juce::uint32) _mm256_movemask_epi8 (low) | ((juce::uint64) (juce::uint32) _mm256_movemask_epi8 (high) << 32);
            return i;
        }
        mask = 0;
        return i;
    }
#endif
}

ObjBank::ObjBank() = default;

// Outside bytes are not freed here, because the bank only points at them.
ObjBank::~ObjBank()
{
    offsets.clear();
    data.reset();
    tag.reset();
}

// Type, number limit and search tag keep their values, but with no offsets left every number reads
// as absent.
void ObjBank::clear()
{
    changedEntries.clear();
    offsets.clear();
    data.reset();
    external = nullptr;
    externalSize = 0;
}

void ObjBank::indexBankInPlace (int newType, const void* bytes, size_t size, int highestNumber)
{
    // The type's constants and tags are set up over no bytes, then the outside bytes are
    // indexed where they are; they are copied in only when an edit changes them.
    indexBank (newType, juce::MemoryBlock(), highestNumber);
    // The type is checked again because indexBank returns early for one without a format and
    // leaves the previous search tag in place, which must not be searched for here. The size must
    // fit an int, as offsets are ints.
    if (bytes == nullptr || size == 0 || size >= (size_t) std::numeric_limits<int>::max() || ObjBankFormat::findType (newType) == nullptr)
        return;
    external = static_cast<const char*> (bytes);
    externalSize = size;
    // indexBank has already limited highestNumber and stored it plus one, so this is the limited
    // value.
    indexLoadedBytes (numberLimit - 1);
}

// Every edit takes its block from here. The copy keeps each byte at its position, so the offsets
// stay valid, but pointers into the outside bytes no longer show what the bank holds.
juce::MemoryBlock& ObjBank::ownData()
{
    if (external != nullptr)
    {
        // The copy has to come before external is cleared, since it reads through that pointer.
        data.replaceAll (external, externalSize);
        external = nullptr;
        externalSize = 0;
    }
    return data;
}

char* ObjBank::writableBytes()
{
    return static_cast<char*> (ownData().getData());
}

juce::MemoryBlock ObjBank::getData() const
{
    return external != nullptr ? juce::MemoryBlock (external, externalSize) : data;
}

void ObjBank::indexBank (int newType, const juce::MemoryBlock& block, int highestNumber)
{
    // The explicit copy is a temporary and so selects the overload that takes the block over.
    // Passing block itself would call this function again without end.
    indexBank (newType, juce::MemoryBlock (block), highestNumber);
}

void ObjBank::indexBank (int newType, const void* bytes, size_t size, int highestNumber)
{
    // Null or zero-length input leaves this block empty, and the bank then has the right type with
    // every number absent.
    juce::MemoryBlock block;
    if (bytes != nullptr && size > 0)
        block.append (bytes, size);
    indexBank (newType, std::move (block), highestNumber);
}

void ObjBank::indexBank (int newType, juce::MemoryBlock&& block, int highestNumber)
{
    // Offsets and recorded changes of the former contents go first, as they mean nothing for the
    // new block.
    clear();
    highestNumber = juce::jlimit (0, 9998, highestNumber); // four digits hold N + 1
    numberLimit = highestNumber + 1;
    offsets.assign ((size_t) highestNumber + 1, 0);
    type = newType;
    sizeAdd = 0;
    hiddenTail = 0;

    // Without a format there is no tag to search for. The offsets stay zero and the given block is
    // dropped.
    const auto* info = ObjBankFormat::findType (newType);
    if (info == nullptr)
        return;

    const auto c = constantsFor (newType);
    headerSkip = c.headerSkip;
    categoryOffset = c.categoryOffset;
    subCategoryOffset = c.subCategoryOffset;
    sizeAdd = c.sizeAdd;
    sizeSubtract = c.sizeSubtract;
    const int framing = ObjBankFormat::hasSubTags (*info) ? 48 : 28;
    // What remains of the subtraction after the real framing is payload that the entry does not
    // show: 68 - 0 - 48 = 20 for type 156, and 68 - 20 - 48 = 0 for type 138.
    hiddenTail = sizeSubtract - sizeAdd - framing;

    // Built for number 0 as a template. Indexing overwrites only its four digits instead of making
    // a new tag for each number.
    const auto templ = ObjBankFormat::startTag (*info, 0);
    tag.replaceAll (templ.data(), templ.size());
    tagLength = (int) templ.size();
    searchPosition = 0;
    tagList = {};
    // A block too large for int positions is not taken, which leaves the bank empty.
    if (block.getSize() < (size_t) std::numeric_limits<int>::max())
        data = std::move (block);
    indexLoadedBytes (highestNumber);
}

// Needs the tag and the type's constants in place. It runs one number past highestNumber because
// the last entry needs a following start tag to have an end.
void ObjBank::indexLoadedBytes (int highestNumber)
{
    searchEnd = (int) sizeOf();
    searchPosition = 0;
    tagList = {};
    auto* digits = static_cast<char*> (tag.getData()) + 10;
    for (int n = 1; n <= highestNumber + 1; ++n)
    {
        // The number goes in as four digits with leading zeros, so 123 becomes 0123.
        digits[0] = (char) ('0' + n / 1000);
        digits[1] = (char) ('0' + n / 100 % 10);
        digits[2] = (char) ('0' + n / 10 % 10);
        digits[3] = (char) ('0' + n % 10);
        findEntryTag (n);
    }
    // The list holds positions in the block as it was indexed. Edits would make them stale, so it
    // is dropped here.
    tagList = {};
}

// Searches only from the end of the last tag found, so tags must stand in ascending order: one
// placed before a lower number's tag is not found. Until the list is built, the search tag must
// already hold n's digits.
void ObjBank::findEntryTag (int n)
{
    if (n < 0)
        return;
    if ((size_t) n >= offsets.size())
        offsets.resize ((size_t) n + 1, 0);
    offsets[(size_t) n] = 0;

    // A failed scan has already reached the end of the block, so the number just missed needs no
    // second look. The list is made for the numbers that follow.
    int found = tagList.built ? findListedTag (n, searchPosition) : findTagFrom (searchPosition);
    if (found < 0 && ! tagList.built)
        listTagsFrom (searchPosition);
    if (found >= 0)
    {
        // Zero can mean absent because headerSkip is added to every hit: even a tag at position 0
        // gives an offset of at least 14. After a miss searchPosition stays put, so the next
        // number starts from the same place.
        offsets[(size_t) n] = found + headerSkip;
        searchPosition = found + headerSkip;
    }
}

int ObjBank::findTagFrom (int start) const noexcept
{
    // Candidates are positions holding the tag's first character with its '>' nine bytes
    // on (every start tag has both); only they get the full comparison. Thirty-two or sixteen
    // positions are tested at a time, as the processor allows.
    const auto* bytes = reinterpret_cast<const juce::uint8*> (bytesOf());
    const auto* tagBytes = static_cast<const juce::uint8*> (tag.getData());
    // The anchor is read at index 9, so a shorter tag cannot be searched for. A bank that was
    // never indexed has length 0 and stops here.
    if (tagLength < 10 || start < 0)
        return -1;
    const juce::uint8 first = tagBytes[0], anchor = tagBytes[9];
    int i = start;
#if VX9_HAVE_AVX2_SCAN
    if (haveAvx2())
    {
        for (juce::uint64 mask = 0;; i += 64)
        {
            i = skipToCandidatesAvx2 (bytes, i, searchEnd, first, anchor, mask);
            if (mask == 0)
                break;
            // Clearing the lowest set bit each time visits candidates in ascending position, so
            // the first full match is also the earliest in the block.
            for (auto m = mask; m != 0; m &= m - 1)
                if (const int candidate = i + __builtin_ctzll (m); matchTagAt (candidate))
                    return candidate;
        }
    }
#endif
#if defined(__SSE2__)
    const __m128i firsts = _mm_set1_epi8 ((char) first), anchors = _mm_set1_epi8 ((char) anchor);
    auto candidates = [&] (const juce::uint8* p) {
        return (juce::uint32) _mm_movemask_epi8 (_mm_and_si128 (_mm_cmpeq_epi8 (_mm_loadu_si128 ((const __m128i*) p), firsts),
                                                                _mm_cmpeq_epi8 (_mm_loadu_si128 ((const __m128i*) (p + 9)), anchors)));
    };
    // After the wider scan has run, fewer than 73 bytes remain and this loop is passed over. It
    // does the work on processors without the wider instructions.
    while (i + 64 + 9 <= searchEnd)
    {
        const auto* p = bytes + i;
        const juce::uint64 mask = (juce::uint64) candidates (p) | ((juce::uint64) candidates (p + 16) << 16)
                                  | ((juce::uint64) candidates (p + 32) << 32) | ((juce::uint64) candidates (p + 48) << 48);
        for (auto m = mask; m != 0; m &= m - 1)
        {
            const int candidate = i + __builtin_ctzll (m);
            if (matchTagAt (candidate))
                return candidate;
        }
        i += 64;
    }
#endif
    // Takes the remaining bytes one at a time. matchTagAt refuses positions where the tag would
    // run past the end.
    for (; i < searchEnd; ++i)
        if (bytes[i] == first && matchTagAt (i))
            return i;
    return -1;
}

// Chains all tags of one number in block order. If number 7 stands at 100 and 900, its chain is
// 100 then 900, and a search from 300 gives 900.
void ObjBank::listTagsFrom (int start)
{
    tagList.built = true;
    // Only the numbers being indexed are listed, so a small bank lists a small table.
    const size_t numbers = (size_t) numberLimit + 1;
    tagList.head.assign (numbers, -1);
    // The last listed index of each number, so that a further tag is appended without walking the
    // chain.
    std::vector<int> tail (numbers, -1);
    const auto* bytes = bytesOf();
    const int prefix = tagLength - 4;
    if (prefix < 1 || start < 0)
        return;
    for (int i = start; i + tagLength <= searchEnd;)
    {
        // The length covers only positions where a whole tag still fits. The loop condition keeps
        // it at 1 or more.
        const auto* hit = static_cast<const char*> (std::memchr (bytes + i, static_cast<const char*> (tag.getData())[0],
                                                                 (size_t) (searchEnd - tagLength + 1 - i)));
        if (hit == nullptr)
            break;
        const int p = (int) (hit - bytes);
        i = p + 1;
        if (std::memcmp (hit, tag.getData(), (size_t) prefix) != 0)
            continue;
        int number = 0;
        // A character that is not a digit turns the number into -1, which ends the loop and
        // rejects the hit.
        for (int d = prefix; d < tagLength && number >= 0; ++d)
            number = hit[d] >= '0' && hit[d] <= '9' ? number * 10 + (hit[d] - '0') : -1;
        if (number < 0 || (size_t) number >= numbers)
            continue;
        const int index = (int) tagList.positions.size();
        tagList.positions.push_back (p);
        tagList.next.push_back (-1);
        if (tail[(size_t) number] < 0)
            tagList.head[(size_t) number] = index;
        else
            tagList.next[(size_t) tail[(size_t) number]] = index;
        tail[(size_t) number] = index;
    }
}

int ObjBank::findListedTag (int n, int start)
{
    if (n < 0 || (size_t) n >= tagList.head.size())
        return -1;
    // A reference, so that passed positions are dropped from the chain for good. That is allowed
    // because the search position never moves back during indexing.
    auto& at = tagList.head[(size_t) n];
    while (at >= 0 && tagList.positions[(size_t) at] < start)
        at = tagList.next[(size_t) at];
    return at >= 0 ? tagList.positions[(size_t) at] : -1;
}

bool ObjBank::matchTagAt (int position) const noexcept
{
    if (position < 0 || tagLength <= 0 || (size_t) position + (size_t) tagLength > sizeOf())
        return false;
    return std::memcmp (bytesOf() + position, tag.getData(), (size_t) tagLength) == 0;
}

//==============================================================================
int ObjBank::offsetOf (int n) const noexcept
{
    return n >= 0 && (size_t) n < offsets.size() ? offsets[(size_t) n] : 0;
}

// The distance covers payload and framing together. It is negative when n has a tag but n + 1 has
// none, which the callers' minimum checks turn into an absent entry.
int ObjBank::rawDistance (int n) const noexcept
{
    return offsetOf (n + 1) - offsetOf (n);
}

int ObjBank::getEntrySize (int n) const noexcept
{
    if (offsetOf (n) == 0)
        return 0;
    // An entry cut down to its framing, or one without an end, would come out at or below zero and
    // is reported as 0.
    return juce::jmax (0, rawDistance (n) + sizeAdd - sizeSubtract);
}

juce::uint8 ObjBank::getEntryByte (int n, int position) const noexcept
{
    const int offset = offsetOf (n);
    // The minimum of 50 applies to the distance including framing, not to the entry size.
    if (offset == 0 || rawDistance (n) < 50)
        return 0;
    // Widened to 64 bits so that a large position cannot overflow the sum before the range check.
    const juce::int64 at = (juce::int64) offset + position;
    if (at < 0 || at >= (juce::int64) sizeOf())
        return 0;
    return reinterpret_cast<const juce::uint8*> (bytesOf())[at];
}

int ObjBank::getEntryWord (int n, int position) const noexcept
{
    const int offset = offsetOf (n);
    if (offset == 0 || rawDistance (n) < 20)
        return 0;
    const juce::int64 at = (juce::int64) offset + position;
    if (at < 0 || at + 1 >= (juce::int64) sizeOf())
        return 0;
    const auto* bytes = reinterpret_cast<const juce::uint8*> (bytesOf());
    return bytes[at] * 256 + bytes[at + 1];
}

juce::String ObjBank::getEntryName (int n) const
{
    if (getEntrySize (n) < 25 || (size_t) offsetOf (n) + 20 > sizeOf())
        return {};
    const auto* bytes = bytesOf() + offsetOf (n);
    char name[21];
    int length = 0;
    // Compared as signed, so NULs and bytes from 128 up are dropped and the rest close up. The
    // text is not terminated, hence the explicit length below.
    for (int i = 0; i < 20; ++i)
        if ((juce::int8) bytes[i] > 0)
            name[length++] = bytes[i];
    return juce::String (name, (size_t) length);
}

int ObjBank::getCategory (int n) const noexcept
{
    // A size of 24 means a distance of at least 24 + 28 = 52, so the byte read below passes its
    // own minimum of 50.
    return getEntrySize (n) < 24 ? 0 : getCategoryByte (n);
}

int ObjBank::getSubCategory (int n) const noexcept
{
    return getEntrySize (n) < 24 ? 0 : getSubCategoryByte (n);
}

juce::String ObjBank::getCategoryName (int n) const
{
    if (type != 138 || getEntrySize (n) < 24)
        return {};
    return programCategoryName (getCategoryByte (n));
}

juce::MemoryBlock ObjBank::copyEntry (int n) const
{
    const int size = getEntrySize (n);
    // Stricter than exists: an entry of 21 to 23 bytes exists but is not copied.
    if (size < 24 || ! exists (n) || (size_t) offsetOf (n) + (size_t) size > sizeOf())
        return {};
    return juce::MemoryBlock (bytesOf() + offsetOf (n), (size_t) size);
}

juce::MemoryBlock ObjBank::copyEntryRange (int n, int start, int count) const
{
    const int offset = offsetOf (n);
    if (offset == 0 || rawDistance (n) < 20 || start < 0 || count <= 0)
        return {};
    const juce::int64 begin = (juce::int64) offset + start;
    // Only the end of the whole block limits the range, so bytes behind the visible entry, such as
    // a hidden tail, can be read this way.
    if (begin + count > (juce::int64) sizeOf())
        return {};
    return juce::MemoryBlock (bytesOf() + begin, (size_t) count);
}

//==============================================================================
bool ObjBank::replaceEntry (int n, const void* bytes, size_t size)
{
    // Refused: no start tag, no next start tag to end the entry, or tags so close together
    // that the entry has no room for its own framing (a damaged block).
    const int offset = offsetOf (n);
    const int framing = framingSize();
    if (! hasPlace (n))
        return false;
    if (size > (size_t) std::numeric_limits<int>::max() / 2 - sizeOf())
        return false;
    // Must come before any byte changes, since it hashes what the entry holds now.
    noteChange (n);

    // A payload too short to carry the hidden tail (an empty FX chain entry) gets one, so
    // that the stored bytes lie wholly inside the entry as the bank sees it.
    const int payloadBefore = rawDistance (n) - framing;
    // An empty entry of type 156 has a distance of 48 and gets 20 bytes of padding. Storing 100
    // bytes then makes the distance 168, and 168 - 68 gives 100 again. With 5 bytes present, 15
    // are added in front of them.
    const int pad = payloadBefore < hiddenTail ? hiddenTail - payloadBefore : 0;

    // An object of the same size (a receive run over objects the bank holds) is written in
    // place, without moving the rest of the block.
    if (size > 0 && pad == 0 && (int) size == getEntrySize (n) && (size_t) offset + size <= sizeOf())
    {
        std::memcpy (writableBytes() + offset, bytes, size);
        return true;
    }

    // Cuts only the visible bytes and moves later offsets back; a hidden tail stays and ends up
    // behind the inserted payload. The shift further down then counts only what was inserted.
    removeEntryData (n);
    if (size > 0)
        ownData().insert (bytes, size, (size_t) offset);
    if (pad > 0)
    {
        const juce::HeapBlock<char> zeros ((size_t) pad, true);
        ownData().insert (zeros.get(), (size_t) pad, (size_t) offset + size);
    }
    shiftOffsets (n + 1, (int) size + pad);
    return true;
}

// For type 156 a joined object of 120 bytes is split into 100 visible bytes and a tail of 20.
// Types without a hidden tail simply replace the entry, and an object shorter than the tail is
// stored as visible bytes only.
bool ObjBank::storeEntry (int n, const juce::MemoryBlock& head, const juce::MemoryBlock& body)
{
    // The object is the whole payload: an FX chain's last bytes are the tail that the
    // entry leaves outside, and they are written too.
    juce::MemoryBlock joined (head);
    joined.append (body.getData(), body.getSize());
    const size_t tail = joined.getSize() >= (size_t) hiddenTail ? (size_t) hiddenTail : 0;
    const size_t visible = joined.getSize() - tail;
    if (! replaceEntry (n, joined.getData(), visible))
        return false;
    // replaceEntry has made sure that the tail's place lies directly behind the visible bytes, so
    // this overwrites it without moving anything.
    if (tail > 0 && (size_t) offsetOf (n) + visible + tail <= sizeOf())
        std::memcpy (writableBytes() + offsetOf (n) + visible, static_cast<const char*> (joined.getData()) + visible, tail);
    return true;
}

// The offset of n stays, so a later replaceEntry can fill the entry again. An entry that is
// already empty or has no end is left alone, and no change is recorded.
void ObjBank::removeEntryData (int n)
{
    const int size = getEntrySize (n);
    if (size == 0 || (size_t) offsetOf (n) + (size_t) size > sizeOf())
        return;
    noteChange (n);
    ownData().removeSection ((size_t) offsetOf (n), (size_t) size);
    shiftOffsets (n + 1, -size);
}

bool ObjBank::hasPlace (int n) const noexcept
{
    return offsetOf (n) != 0 && offsetOf (n + 1) != 0 && rawDistance (n) >= framingSize();
}

juce::MemoryBlock ObjBank::copyStoredBytes (int n) const
{
    if (! hasPlace (n))
        return {};
    // Takes off only the framing, so unlike getEntrySize this counts the hidden tail.
    const int stored = rawDistance (n) - framingSize();
    if (stored <= 0 || (size_t) offsetOf (n) + (size_t) stored > sizeOf())
        return {};
    return juce::MemoryBlock (bytesOf() + offsetOf (n), (size_t) stored);
}

bool ObjBank::setStoredBytes (int n, const void* bytes, size_t size)
{
    if (! hasPlace (n) || size > (size_t) std::numeric_limits<int>::max() / 2 - sizeOf())
        return false;
    const int stored = rawDistance (n) - framingSize();
    if ((size_t) offsetOf (n) + (size_t) stored > sizeOf())
        return false;
    noteChange (n);
    auto& block = ownData();
    if (stored > 0)
        block.removeSection ((size_t) offsetOf (n), (size_t) stored);
    if (size > 0)
        block.insert (bytes, size, (size_t) offsetOf (n));
    // Replacing 100 stored bytes by 120 moves all later entries by 20. The offset of n itself does
    // not change.
    shiftOffsets (n + 1, (int) size - stored);
    return true;
}

// Only the first change is hashed; later edits keep that hash, so it describes the bytes from
// before the whole series. An entry without stored bytes gets the hash of an empty block.
void ObjBank::noteChange (int n)
{
    if (changedEntries.count (n) == 0)
    {
        const auto before = copyStoredBytes (n);
        changedEntries.emplace (n, hashOfBytes (before));
    }
}

void ObjBank::shiftOffsets (int first, int delta)
{
    for (size_t i = (size_t) juce::jmax (0, first); i < offsets.size(); ++i)
        if (offsets[i] != 0)
            offsets[i] += delta;
}

juce::Array<int> ObjBank::buildIdList (int mode, int value) const
{
    juce::Array<int> ids;
    auto addRange = [&] (int from, int to, bool existingOnly) {
        for (int n = from; n <= to; ++n)
            if (! existingOnly || exists (n))
                ids.add (n);
    };

    if (mode == 0)
        addRange (1, numberLimit, false);
    else if (mode == 1 && value == 0)
        addRange (1, ObjBankFormat::firstUserNumber - 1, true);
    else if (mode == 1 && value == 1)
        addRange (ObjBankFormat::firstUserNumber, numberLimit, true);
    else if (mode == 1 && value == 100)
        addRange (ObjBankFormat::firstUserNumber, numberLimit, false);
    else if (mode == 2)
    {
        // Absent entries and those too short to read give category byte 0, so a filter value of 0
        // lists them too, number 0 included.
        for (int n = 0; n < numberLimit; ++n)
            if (getCategoryByte (n) == value)
                ids.add (n);
    }
    else if (mode == 4)
        addRange (1, numberLimit, true);
    return ids;
}

//==============================================================================
juce::String programCategoryName (int category)
{
    static const char* const names[] = { "-----------", "PIANO", "E. PIANO", "CLAV", "ORGAN", "STRINGS/PAD",
                                         "BRASS/WIND", "SYNTH", "GUITAR/BASS", "DRUM/PERC", "MISC", "FM" };
    // A category outside the table is shown as its number, so 12 gives the text 12.
    if (category >= 0 && category < (int) juce::numElementsInArray (names))
        return names[category];
    return juce::String (category);
}

juce::String programSubCategoryName (int category, int subCategory)
{
    struct Row { int category, subCategory; const char* name; };
    static const Row rows[] = {
        { 1, 1, "German" }, { 1, 2, "Japanese" }, { 1, 3, "Triple" },
        { 2, 1, "77 Rhodes" }, { 2, 2, "73 Rhodes" }, { 2, 3, "Wurly" },
        { 3, 1, "Clavier" }, { 3, 2, "Harpsichord" }, { 3, 3, "Celeste" },
        { 4, 1, "B3" }, { 4, 2, "Farsifa" }, { 4, 3, "Vox" }, { 4, 4, "Pipe" },
        { 5, 1, "Strings" }, { 5, 2, "Pad" },
        { 8, 1, "Acoustic" }, { 8, 2, "Electric" },
        { 9, 1, "Drum" }, { 9, 2, "Perc" },
    };
    // A pair that is not listed gives an empty text: 8 and 2 give Electric, 5 and 3 nothing.
    for (const auto& r : rows)
        if (r.category == category && r.subCategory == subCategory)
            return r.name;
    return {};
}

juce::String fxCategoryName (int number)
{
    static const char* const names[] = { "------", "Reverb", "Chorus", "Flanger", "Phaser", "Tremolo", "Panner",
                                         "Organ", "Delay", "Echo", "Distortion", "Compressor", "Enhancer",
                                         "Filter", "Drums", "Pitcher", "Guitar", "EQ", "", "", "" };
    // Numbers 18 to 20 have blank names, while 21 and above or negative ones appear as digits.
    if (number >= 0 && number < (int) juce::numElementsInArray (names))
        return names[number];
    return juce::String (number);
}

juce::String arpModeText (const ObjBank& bank, int n)
{
    if (bank.getEntrySize (n) < 24)
        return {};
    // Bytes 61 and 71 may lie behind a short entry, in which case they come from whatever follows
    // it in the block. Modes other than 0 and 1 give an empty text.
    const auto mode = (juce::int8) bank.getEntryByte (n, 61);
    if (mode == 0)
        return "CLASSIC";
    if (mode == 1)
        return "STEP. SEQ: " + juce::String ((int) (juce::int8) bank.getEntryByte (n, 71));
    return {};
}

void copyBlock (juce::MemoryBlock& destination, const juce::MemoryBlock& source)
{
    // The framework's assignment hands null pointers to memcpy for an empty source.
    if (source.isEmpty())
        destination.reset();
    else
        destination = source;
}

juce::MemoryBlock copyBlockRange (const juce::MemoryBlock& source, int offset, int count)
{
    // The sum is made in size_t, so two large ints cannot overflow it. The sign checks come first
    // because a negative value would turn into a huge one.
    if (source.isEmpty() || offset < 0 || count <= 0 || (size_t) offset + (size_t) count > source.getSize())
        return {};
    return juce::MemoryBlock (static_cast<const char*> (source.getData()) + offset, (size_t) count);
}
