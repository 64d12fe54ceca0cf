/*
 * Builds and recognises program and bank preset files in memory, then moves them between disk and
 * a PlugBank. The make routines put a big-endian header in front of a chunk, and the find routines
 * check such bytes and return an offset into them, or -1. The read and write routines join these
 * to ProgramFolder's file access, so a file's layout is decided only by the make and find pair.
 * Nothing here locks or keeps state between calls.
 */
#include "PresetFiles.h"
#include "FileMan.h"
#include "ProgramFolder.h"

#include <cstring>

namespace
{
constexpr int fxVersion = 1;
constexpr int pluginVersion = 0x00010000;

// Stores the high byte first whatever the machine's own order: a program file's size field, 389 -
// 8 = 381, becomes 00 00 01 7D.
void putInt (juce::uint8* at, int value)
{
    const auto v = (juce::uint32) value;
    at[0] = (juce::uint8) (v >> 24);
    at[1] = (juce::uint8) (v >> 16);
    at[2] = (juce::uint8) (v >> 8);
    at[3] = (juce::uint8) v;
}

int getInt (const juce::uint8* at)
{
    return (int) juce::ByteOrder::bigEndianInt (at);
}

/** The common fields of both headers: magic, size of the rest, kind, version, id, plug-in version. */
void writeHeader (juce::uint8* file, int fileSize, const char* kind, int count)
{
    std::memcpy (file, "CcnK", 4);
    // The size field leaves out the magic and itself, 4 bytes each.
    putInt (file + 4, fileSize - 8);
    std::memcpy (file + 8, kind, 4);
    putInt (file + 12, fxVersion);
    std::memcpy (file + 16, "VX9L", 4);
    putInt (file + 20, pluginVersion);
    putInt (file + 24, count);
}

// Reads the first 20 bytes unchecked, so callers test the length first. The size field and the two
// version numbers are not compared, so a file differing only there still matches.
bool headerMatches (const juce::uint8* file, const char* kind)
{
    return std::memcmp (file, "CcnK", 4) == 0 && std::memcmp (file + 8, kind, 4) == 0
           && std::memcmp (file + 16, "VX9L", 4) == 0;
}
} // namespace

juce::MemoryBlock PresetFiles::makeProgramPresetFile (const PlugBank& bank, int slot)
{
    // Zero-filled, so header bytes that nothing below writes, and the rest of a short name, are
    // zero.
    juce::MemoryBlock file ((size_t) programFileSize, true);
    auto* f = static_cast<juce::uint8*> (file.getData());
    writeHeader (f, programFileSize, "FPCh", numParameters);

    // Program name field (28 bytes): 23 name bytes, a blank, 4 zero bytes.
    const auto name = bank.getRecordNameBytes (slot);
    // The limit of 23 stops a long name at byte 50, just before the blank at 28 + 23 = 51.
    std::memcpy (f + 28, name.getData(), juce::jmin (name.getSize(), (size_t) 23));
    f[51] = ' ';

    putInt (f + 56, PlugBank::arrangementStateSize);
    juce::MemoryBlock chunk;
    PlugBank::writeArrangementState (bank.getRecord (slot), chunk);
    std::memcpy (f + programHeaderSize, chunk.getData(), chunk.getSize());
    return file;
}

int PresetFiles::findProgramPresetRecord (const void* data, size_t size)
{
    // This one length check covers the fixed offsets read below. A longer file passes, and its
    // extra bytes are ignored here.
    if (data == nullptr || size < (size_t) programFileSize)
        return -1;
    const auto* f = static_cast<const juce::uint8*> (data);
    // The tag is looked for where the layout puts it: a name that holds the tag's text
    // cannot move the record.
    if (! headerMatches (f, "FPCh") || getInt (f + 56) != PlugBank::arrangementStateSize
        || std::memcmp (f + programHeaderSize, PlugBank::arrangementTag, (size_t) PlugBank::arrangementTagLength) != 0)
        return -1;
    // The version text is stepped over without being compared.
    return programHeaderSize + PlugBank::arrangementTagLength + PlugBank::versionLength;
}

juce::MemoryBlock PresetFiles::makeBankPresetFile (const PlugBank& bank, int form)
{
    juce::MemoryBlock chunk;
    bank.writeBankState (chunk);
    return makeBankPresetFileOfChunk (chunk, form);
}

juce::MemoryBlock PresetFiles::makeBankPresetFile (const juce::MemoryBlock& slots, int form)
{
    juce::MemoryBlock chunk (PlugBank::bankTag, (size_t) PlugBank::bankTagLength);
    chunk.append (PlugBank::versionText, (size_t) PlugBank::versionLength);
    // Zero-filled to full bank size first, so short input leaves empty trailing records and the
    // chunk length stays the same for any input.
    juce::MemoryBlock records ((size_t) PlugBank::bankSize, true);
    records.copyFrom (slots.getData(), 0, juce::jmin (slots.getSize(), (size_t) PlugBank::bankSize));
    chunk.append (records.getData(), records.getSize());
    return makeBankPresetFileOfChunk (chunk, form);
}

juce::MemoryBlock PresetFiles::makeBankPresetFileOfChunk (const juce::MemoryBlock& chunk, int form)
{
    if (form == bareChunkForm)
        return chunk;
    // The empty block is how writeBankPresetFile learns that the form is unknown.
    if (form != fxbForm)
        return {};

    juce::MemoryBlock file ((size_t) bankFileSize, true);
    auto* f = static_cast<juce::uint8*> (file.getData());
    writeHeader (f, bankFileSize, "FBCh", PlugBank::numSlots);
    putInt (f + 156, PlugBank::bankChunkSize);
    // The chunk must fit the 19387 - 160 = 19227 bytes behind the header; its length is not
    // checked here.
    std::memcpy (f + bankHeaderSize, chunk.getData(), chunk.getSize());
    return file;
}

int PresetFiles::findBankPresetChunk (const void* data, size_t size)
{
    // Tests that a whole chunk fits from the offset before comparing the tag, so a truncated file
    // is turned down without reading past its end.
    auto tagAt = [&] (size_t at) {
        return size >= at + (size_t) PlugBank::bankChunkSize
               && std::memcmp (static_cast<const juce::uint8*> (data) + at, PlugBank::bankTag, (size_t) PlugBank::bankTagLength) == 0;
    };
    if (data == nullptr)
        return -1;
    if (tagAt (0))
        return 0; // the bare chunk
    const auto* f = static_cast<const juce::uint8*> (data);
    // The length test has to come first: the header comparison and the size field at bytes 156-159
    // both lie within those 160 bytes.
    if (size >= (size_t) bankHeaderSize && headerMatches (f, "FBCh") && getInt (f + 156) == PlugBank::bankChunkSize && tagAt (bankHeaderSize))
        return bankHeaderSize;
    return -1;
}

bool PresetFiles::writeProgramPresetFile (const PlugBank& bank, const juce::File& file, int slot)
{
    // makeProgramPresetFile does not check the slot itself, so it is checked here before the file
    // is touched.
    if (! PlugBank::isSlot (slot))
        return false;
    return ProgramFolder::replaceFileWithData (file, makeProgramPresetFile (bank, slot));
}

bool PresetFiles::readProgramPresetFile (PlugBank& bank, const juce::File& file, int slot)
{
    if (! PlugBank::isSlot (slot))
        return false;
    const auto bytes = ProgramFolder::readFileData (file, ProgramFolder::smallFileLimit);
    const int record = findProgramPresetRecord (bytes.getData(), bytes.getSize());
    if (record < 0)
        return false;
    // The length passed is what remains from the record to the end of the file, which exceeds one
    // record when the file has trailing bytes.
    return bank.setRecord (slot, static_cast<const juce::uint8*> (bytes.getData()) + record, bytes.getSize() - (size_t) record);
}

bool PresetFiles::writeBankPresetFile (const PlugBank& bank, const juce::File& file, int form)
{
    const auto content = makeBankPresetFile (bank, form);
    // Catches the empty block of an unknown form, so an existing file is not replaced by nothing.
    if (content.getSize() < 10)
        return false;
    return ProgramFolder::replaceFileWithData (file, content);
}

juce::MemoryBlock PresetFiles::readBankPresetSlots (const juce::MemoryBlock& fileBytes)
{
    const int chunk = findBankPresetChunk (fileBytes.getData(), fileBytes.getSize());
    if (chunk < 0)
        return {};
    // Returns a copy of the records alone, without tag and version; PresetBankFile compares and
    // merges these slot by slot.
    return juce::MemoryBlock (static_cast<const juce::uint8*> (fileBytes.getData()) + chunk + PlugBank::bankTagLength + PlugBank::versionLength,
                              (size_t) PlugBank::bankSize);
}

bool PresetFiles::readBankPresetFile (PlugBank& bank, const juce::File& file)
{
    const auto bytes = ProgramFolder::readFileData (file, ProgramFolder::smallFileLimit);
    const int chunk = findBankPresetChunk (bytes.getData(), bytes.getSize());
    if (chunk < 0)
        return false;
    // Unlike a single record, the bank is handed over from its tag onwards, version included.
    return bank.readBankState (static_cast<const juce::uint8*> (bytes.getData()) + chunk, (size_t) PlugBank::bankChunkSize);
}

ProgramFolder::FileKind PresetFiles::bankPresetFileKind()
{
    // Uses the same test as the readers, so a file counts as a bank here exactly when they would
    // find a chunk in it. The lambda captures nothing and can outlive this call.
    return { ProgramFolder::smallFileLimit,
             [] (const juce::MemoryBlock& bytes) { return findBankPresetChunk (bytes.getData(), bytes.getSize()) >= 0; } };
}

juce::String PresetFiles::proposedPresetFileName (const juce::String& arrangementName, const juce::String& extension)
{
    // The fallback is chosen after cleaning, so a name made only of forbidden characters gets it
    // too. The extension is added as given and must bring its dot: ".fxp" gives "Arrangement.fxp".
    auto name = FileMan::legalFileName (arrangementName);
    return (name.isEmpty() ? juce::String ("Arrangement") : name) + extension;
}
