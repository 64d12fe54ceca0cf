#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <atomic>
#include <functional>
#include <memory>

/** The bank of 64 arrangements that a host sees as the processor's programs, and the
    current arrangement record.

    An arrangement record is 300 bytes (big-endian numbers): 0-23 the name, blank padded;
    24-55 the 16 channel programs; 56-57 the current multi; 58 the playing mode; 59-66 the
    AUX 1 and AUX 2 override chain, on/off and modulation; 67-299 carried unchanged. Each
    field mirrors a ControlMap row. Used only as a data holder.

    A host reads chunks on its own thread and must never wait for the message thread: the
    slots are an immutable version of the whole bank chunk, replaced whole by each change. A
    reader takes the version in force with one atomic add and hands it back with another,
    never a lock; a version is written again only once every reader that took it has handed
    it back. The bank's own lock orders the changes and guards the current record. The caller
    may hold stateLock when it calls in, never the other way round: row readers and writers
    are called outside the bank's lock. */
class PlugBank : public juce::Component
{
public:
    static constexpr int numSlots = 64;
    static constexpr int recordSize = 300;
    static constexpr int nameLength = 24;
    static constexpr int bankSize = numSlots * recordSize;

    static constexpr const char* bankTag = "VX9LT_Plugin_Bank";
    static constexpr const char* arrangementTag = "VX9LTPluginSettings";
    static constexpr const char* versionText = "Version100";
    static constexpr int bankTagLength = 17;
    static constexpr int arrangementTagLength = 19;
    static constexpr int versionLength = 10;
    /** "VX9LT_Plugin_Bank" + "Version100" + 64 records. */
    static constexpr int bankChunkSize = bankTagLength + versionLength + bankSize;
    /** "VX9LTPluginSettings" + "Version100" + one record. */
    static constexpr int arrangementStateSize = arrangementTagLength + versionLength + recordSize;

    /** Reads one ControlMap row's value / writes one. */
    using RowReader = std::function<int (int row)>;
    using RowWriter = std::function<void (int row, int value)>;

    PlugBank();
    ~PlugBank() override;

    static bool isSlot (int slot) { return slot >= 0 && slot < numSlots; }

    /** The 64 default arrangements. */
    void loadDefaultBank();

    /** Writes bytes 0-23 of the slot: blanks for an empty name, else the name cut or padded
        to 24 characters, each stored as its name character code. */
    void setRecordName (int slot, const juce::String& name);
    /** The 24 name bytes as characters, blanks included; empty outside the bank. */
    juce::String getRecordName (int slot) const;
    /** The first 23 name bytes (the program-name field of a program preset file). */
    juce::MemoryBlock getRecordNameBytes (int slot) const;

    /** Copies the first 300 bytes of `record` into the slot; a shorter record changes nothing. */
    bool setRecord (int slot, const juce::MemoryBlock& record);
    bool setRecord (int slot, const void* record, size_t size);
    juce::MemoryBlock getRecord (int slot) const;

    /** Fills the current record from the live rows (starting from the slot's record when
        there is no current record yet) and returns a copy; the slot is not changed. */
    juce::MemoryBlock makeRecordFromState (int slot, const juce::String& name, const RowReader& values);
    /** The current record becomes `record` and its fields are written into their rows as
        they are; nothing is sent. False (nothing changes) for a record under 300 bytes. */
    bool applyRecordToState (const juce::MemoryBlock& record, const RowWriter& values);

    juce::MemoryBlock getCurrentRecord() const;
    /** A copy of the 64 slots, taken whole. */
    juce::MemoryBlock getBankData() const;

    // State chunks ---------------------------------------------------------------
    /** Appends the bank chunk: tag, version text, the 64 slots. */
    void writeBankState (juce::MemoryBlock& out) const;
    /** Reads a bank chunk: from slot 0 on, as many whole records as the data holds (at most
        64); false and no change when it is shorter than one record or lacks the tag. */
    bool readBankState (const void* data, size_t size);
    /** Appends an arrangement state: tag, version text, the record. */
    static void writeArrangementState (const juce::MemoryBlock& record, juce::MemoryBlock& out);
    /** The record of an arrangement state: long enough and with the tag, else an empty block. */
    static juce::MemoryBlock readArrangementState (const void* data, size_t size);

    /** The first position p below `limit` at which `tag` lies whole inside the block, or -1. */
    static int findTagInBlock (const char* tag, const void* block, size_t size, int limit);

private:
    /** The rows a record mirrors, in record order: 16 programs, then the global fields. */
    static constexpr int numRecordRows = 16 + 8;

    /** One whole bank chunk (tag, version text, the 64 slots), unchanged while readers may
        hold it. `released` counts the readers that handed it back; `taken`, set when it is
        replaced, how many took it while it was in force. */
    struct Version
    {
        juce::uint8 chunk[(size_t) bankChunkSize] {};
        std::atomic<juce::uint64> released { 0 };
        juce::uint64 taken = 0;
    };
    /** Versions that readers may still hold besides the one in force; a change finds a free
        one among them, so it waits only while every one of them is being read. */
    static constexpr int maxVersions = 16;
    /** The word readers add to: the version in force above `countBits`, below them how many
        readers have taken it. */
    static constexpr int countBits = 48;
    static constexpr juce::uint64 countMask = (juce::uint64 (1) << countBits) - 1;

    /** Calls `read (chunk)` with the chunk in force, which stays unchanged until it returns.
        Never blocks. */
    template <typename Read>
    void readChunk (Read&& read) const;
    /** Under the bank's lock: a copy of the chunk in force is changed by `change` (given the
        slots) and put in force whole. */
    template <typename Change>
    void changeSlots (Change&& change);
    /** Under the bank's lock: a version that is neither in force nor held by a reader. */
    int freeVersion();
    /** Under the bank's lock: the slot's bytes in the version in force. */
    const juce::uint8* publishedSlot (int slot) const;
    static void writeName (juce::uint8* dest, const juce::String& name);

    mutable juce::CriticalSection bankLock;
    std::array<std::unique_ptr<Version>, (size_t) maxVersions> versions;
    mutable std::atomic<juce::uint64> inForce { 0 };
    int publishedIndex = -1;
    juce::MemoryBlock currentRecord;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PlugBank)
};
