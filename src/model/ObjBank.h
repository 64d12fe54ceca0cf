#pragma once

#include <juce_core/juce_core.h>

#include <map>
#include <vector>

/** One bank of stored objects of one type: a single block in the bank format (see
    ObjBankFormat.h) and, for every object number, where that object's payload starts.
    Entries are found by their start tags and sized by the distance to the next number's
    start tag; nothing adds an entry that the block does not already carry.

    Numbers outside the indexed range (negative ones included) read as absent. */
class ObjBank
{
public:
    ObjBank();
    ~ObjBank();
    ObjBank (const ObjBank&) = default;
    ObjBank& operator= (const ObjBank&) = default;
    ObjBank (ObjBank&&) = default;
    ObjBank& operator= (ObjBank&&) = default;

    /** Empties the offsets and the data (the search tag stays). */
    void clear();

    /** Copies the block in and indexes numbers 1 to highestNumber + 1 in one forward pass.
        Types without a bank format leave the bank empty. */
    void indexBank (int type, const juce::MemoryBlock& block, int highestNumber);
    void indexBank (int type, const void* data, size_t size, int highestNumber);
    /** The same, taking the block over instead of copying it. */
    void indexBank (int type, juce::MemoryBlock&& block, int highestNumber);
    /** The same over bytes that stay where they are (the embedded factory banks, which
        outlive every bank); the bank copies them in when an edit first changes them. */
    void indexBankInPlace (int type, const void* bytes, size_t size, int highestNumber);

    // Reads ---------------------------------------------------------------------------
    int getType() const noexcept { return type; }
    int getNumberLimit() const noexcept { return numberLimit; }
    /** A copy of the whole block. */
    juce::MemoryBlock getData() const;
    /** The whole block where it is, until the next edit. */
    const char* getBytes() const noexcept { return bytesOf(); }
    size_t getSize() const noexcept { return sizeOf(); }

    /** The recorded payload offset of entry n; 0 when no start tag was found or n is outside. */
    int offsetOf (int n) const noexcept;

    int getEntrySize (int n) const noexcept;
    bool exists (int n) const noexcept { return getEntrySize (n) > 20; }
    int getEntryOffset (int n) const noexcept { return exists (n) ? offsetOf (n) : -1; }

    /** One payload byte. Reads may run past the entry into the rest of the block (callers
        rely on that); 0 when the entry is shorter than 50 bytes or the byte is outside the data. */
    juce::uint8 getEntryByte (int n, int position) const noexcept;
    /** Big-endian 16 bits at position; 0 when the entry is shorter than 20 bytes or outside the data. */
    int getEntryWord (int n, int position) const noexcept;

    juce::String getEntryName (int n) const;
    int getCategory (int n) const noexcept;
    int getSubCategory (int n) const noexcept;
    int getCategoryByte (int n) const noexcept    { return (juce::int8) getEntryByte (n, categoryOffset); }
    int getSubCategoryByte (int n) const noexcept { return (juce::int8) getEntryByte (n, subCategoryOffset); }
    juce::String getCategoryName (int n) const;

    /** The entry's payload; empty when it does not exist or is shorter than 24 bytes. */
    juce::MemoryBlock copyEntry (int n) const;
    /** count bytes of the entry from payload position start; empty when the entry is shorter
        than 20 bytes or the range leaves the data. */
    juce::MemoryBlock copyEntryRange (int n, int start, int count) const;

    // Edits ---------------------------------------------------------------------------
    /** Replaces the payload of entry n; the tags stay and later entries move.
        Refused (false) when entry n has no start tag, its end cannot be found (no start tag
        for n + 1) or the tags leave no room for the entry's framing, so a store never
        inserts in front of an unknown payload. Afterwards copyEntry (n) gives the bytes back. */
    bool replaceEntry (int n, const void* bytes, size_t size);
    bool replaceEntry (int n, const juce::MemoryBlock& bytes) { return replaceEntry (n, bytes.getData(), bytes.getSize()); }
    /** replaceEntry with head followed by body as the whole payload: a type whose entries
        leave a tail outside (FX chains' 20-byte control block) gets its last bytes there. */
    bool storeEntry (int n, const juce::MemoryBlock& head, const juce::MemoryBlock& body);
    /** Cuts the payload of entry n out; it no longer exists, its tags stay. */
    void removeEntryData (int n);
    /** Adds delta to every non-zero offset from number first on. */
    void shiftOffsets (int first, int delta);

    /** Every byte entry n holds between its tags (an FX chain's tail included); empty when
        it has none or its tags are missing. */
    juce::MemoryBlock copyStoredBytes (int n) const;
    /** Whether entry n and the number after it have their start tags, so that its bytes
        can be replaced. */
    bool hasPlace (int n) const noexcept;
    /** Replaces every byte entry n holds between its tags; false (nothing changed) when it
        has no place. */
    bool setStoredBytes (int n, const void* bytes, size_t size);

    // Changes since the last save -----------------------------------------------------------
    /** The numbers whose bytes an edit changed since the bank was indexed or last saved,
        each with the hash (hashOfBytes) of its stored bytes as they were before (what a cache file that
        no other copy rewrote still holds). */
    const std::map<int, juce::uint64>& getChangedEntries() const noexcept { return changedEntries; }
    /** The bank as it is now is what the cache file holds of it. */
    void markSaved() { changedEntries.clear(); }

    /** Entry numbers by filter mode, ascending:
        0 every number 1..limit; 1/0 existing 1-4095; 1/1 existing 4096..limit;
        1/100 every number 4096..limit; 2/c numbers 0..limit-1 whose category byte is c;
        4 existing 1..limit; anything else none. */
    juce::Array<int> buildIdList (int mode, int value) const;

    /** The search steps of indexing. */
    void findEntryTag (int n);
    bool matchTagAt (int position) const noexcept;

private:
    /** The bank's own bytes, or while `external` is set, nothing: it reads those in place. */
    juce::MemoryBlock data;
    const char* external = nullptr;
    size_t externalSize = 0;
    const char* bytesOf() const noexcept { return external != nullptr ? external : static_cast<const char*> (data.getData()); }
    size_t sizeOf() const noexcept { return external != nullptr ? externalSize : data.getSize(); }
    /** The bank's own block, the outside bytes copied in first. */
    juce::MemoryBlock& ownData();
    char* writableBytes();
    void indexLoadedBytes (int highestNumber);
    int type = 0;
    std::vector<int> offsets;
    int searchEnd = 0;
    juce::MemoryBlock tag;
    int tagLength = 0;
    int searchPosition = 0;
    int numberLimit = 0;
    int categoryOffset = 0, subCategoryOffset = 0;
    int sizeAdd = 0, sizeSubtract = 0;
    int headerSkip = 0;
    // Payload bytes in front of the closing sub-tag that lie outside the entry as the bank
    // sees it (20 for FX chains, 0 for every other type).
    int hiddenTail = 0;

    // After the first number whose tag is missing, every further miss would cost a scan to
    // the end of the block: the rest of the block is then listed by tag number once, and
    // later searches look there (positions in block order, chained by number).
    struct TagList
    {
        bool built = false;
        std::vector<int> positions, next;
        std::vector<int> head; // per number 0-9999: the first listed position not yet passed
    } tagList;
    void listTagsFrom (int start);
    int findListedTag (int n, int start);

    int rawDistance (int n) const noexcept;
    /** The bytes an entry's tags frame besides its stored bytes. */
    int framingSize() const noexcept { return sizeSubtract - sizeAdd - hiddenTail; }
    /** Keeps the hash of entry n's bytes before its first change since the last save. */
    void noteChange (int n);
    std::map<int, juce::uint64> changedEntries;
    /** The first position from start on where the search tag stands whole, or -1. */
    int findTagFrom (int start) const noexcept;

    JUCE_LEAK_DETECTOR (ObjBank)
};

// Names the bank's callers show in list rows --------------------------------------------
juce::String programCategoryName (int category);
juce::String programSubCategoryName (int category, int subCategory);
juce::String fxCategoryName (int number);
juce::String arpModeText (const ObjBank& bank, int n);

/** The destination's bytes become a copy of the source's (safe for empty blocks, which the
    framework's assignment is not). */
void copyBlock (juce::MemoryBlock& destination, const juce::MemoryBlock& source);
/** count bytes of the source from offset; empty when the source is empty or the range leaves it. */
juce::MemoryBlock copyBlockRange (const juce::MemoryBlock& source, int offset, int count);
