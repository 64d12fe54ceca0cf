#pragma once

#include <juce_core/juce_core.h>

/** A read-only view of one program's bytes in the instrument's own layout: the common
    block, up to 32 layers of 318 bytes from byte 249, then the virtual-parameter entry
    list and the assignment list. Multi-byte numbers are big-endian.

    Every read is bounded by the view: a position outside it reads as 0, and the two lists
    are walked only as far as they lie wholly inside it, so a corrupt count or length never
    reaches the bytes of another object. The bank, the edit buffers and the virtual
    parameter table all read the lists through here, so they agree on every count. */
class ProgramLayout
{
public:
    static constexpr int nameLength = 20;
    static constexpr int categoryByte = 30;
    static constexpr int subCategoryByte = 31;
    static constexpr int infoStart = 25;
    static constexpr int infoLength = 133;
    static constexpr int layerCountByte = 60;
    static constexpr int organModeByte = 157;
    static constexpr int firstLayer = 249;
    /** The common block travels in two parts of an edit-buffer answer: part 0 its first
        157 bytes, part 2 the 92 up to the first layer. */
    static constexpr int commonHeadSize = 157;
    static constexpr int commonTailSize = firstLayer - commonHeadSize;
    static constexpr int layerSize = 318;
    static constexpr int maxLayers = 32;
    static constexpr int layerNameStart = 290;
    static constexpr int listHeadSize = 4;
    static constexpr int entryHeadSize = 8;
    static constexpr int assignmentRowSize = 4;

    ProgramLayout() = default;
    ProgramLayout (const void* bytes, int numBytes) noexcept;
    explicit ProgramLayout (const juce::MemoryBlock& block) noexcept;
    /** A view must not outlive its bytes: no views of temporaries. */
    explicit ProgramLayout (juce::MemoryBlock&&) = delete;

    int size() const noexcept { return numBytes; }
    const juce::uint8* bytes() const noexcept { return data; }

    // Raw reads, 0 outside the view ----------------------------------------------------
    int byteAt (int position) const noexcept;         // signed
    int unsignedByteAt (int position) const noexcept;
    int wordAt (int position) const noexcept;         // unsigned 16 bits, 0 unless both bytes are inside
    int signedWordAt (int position) const noexcept;

    /** Text of `length` bytes from `position`: every byte of value 1-127 (1-255 when not
        `sevenBit`) as a character, the others left out. */
    juce::String textAt (int position, int length, bool sevenBit = true) const;

    /** `count` bytes from `position`, cut to what lies inside the view. */
    juce::MemoryBlock copyRange (int position, int count) const;

    // Common block ---------------------------------------------------------------------
    juce::String getName() const { return textAt (0, nameLength); }
    bool isOrganMode() const noexcept { return unsignedByteAt (organModeByte) == 'x'; }

    /** The layer count byte brought into 0-32: a negative count reads as no layers, one
        above 32 as 32. */
    int getLayerCount() const noexcept;
    static int layerOffset (int layer) noexcept { return firstLayer + layerSize * layer; }
    /** Byte b of layer l; 0 for a layer outside 0-31 or a byte outside the layer. */
    int getLayerByte (int layer, int b) const noexcept;
    int getLayerWord (int layer, int b) const noexcept;
    juce::String getLayerName (int layer) const;

    // Virtual-parameter lists ----------------------------------------------------------
    /** P: where the entry list starts. One zero byte stands behind the last layer, except
        with 32 layers, where the list follows directly. 0 for an empty view. */
    int getLayersEnd() const noexcept;
    static int layersEndFor (int layerCount) noexcept;

    int getVptEntriesSize() const noexcept;
    int getVptAssignmentsOffset() const noexcept { return getLayersEnd() + getVptEntriesSize(); }
    int getVptAssignmentsSize() const noexcept;
    juce::MemoryBlock copyVptEntries() const { return copyRange (getLayersEnd(), getVptEntriesSize()); }
    juce::MemoryBlock copyVptAssignments() const { return copyRange (getVptAssignmentsOffset(), getVptAssignmentsSize()); }

    /** One entry of an entry list: its offset within the list, id, value and text length. */
    struct Entry
    {
        int offset = 0, id = 0, value = 0, length = 0;
    };

    /** Walks an entry list held in `list` (the list's bytes from its head on): the full
        16-bit count, each entry sized by its full 16-bit length, and only the entries that
        lie wholly inside `list`. Calls visit (index, entry) for each; returns the list's
        size (head plus complete entries), or the bytes there are when fewer than the head. */
    template <typename Visit>
    static int walkEntries (const ProgramLayout& list, Visit&& visit)
    {
        if (list.size() < listHeadSize)
            return list.size();
        const int count = list.wordAt (2);
        int e = listHeadSize;
        for (int i = 0; i < count; ++i)
        {
            if (e + entryHeadSize > list.size())
                break;
            const Entry entry { e, list.wordAt (e + 2), list.wordAt (e + 4), list.wordAt (e + 6) };
            if (entry.length > list.size() - e - entryHeadSize)
                break;
            visit (i, entry);
            e += entryHeadSize + entry.length;
        }
        return e;
    }

    /** The number of complete rows of an assignment list held in `list`. */
    static int assignmentRowCount (const ProgramLayout& list) noexcept;
    /** The rows of this program's assignment list; 0 when the list is shorter than
        `minimumSize` bytes (the edit buffers and the virtual parameter table take 20). */
    int getVptRowCount (int minimumSize) const noexcept;
    /** Where byte b (0-3) of assignment row r stands in these bytes; -1 for a row the list
        does not have (a list shorter than `minimumSize` has none) or another byte. */
    int vptRowBytePosition (int r, int b, int minimumSize) const noexcept;

    /** The view from position on, cut to `count` bytes (or to the end when count is -1). */
    ProgramLayout sub (int position, int count = -1) const noexcept;

private:
    const juce::uint8* data = nullptr;
    int numBytes = 0;
};
