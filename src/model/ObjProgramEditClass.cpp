/*
 * Keeps an editable program as three separate stores: the program bytes, one copy per layer and
 * the arpeggiator block, plus a parameter table parsed from the program bytes. Received parts are
 * written under the lock, counted, then announced; direct byte edits are neither counted nor
 * announced. Loading a program fills the bytes and the layer copies but not the table, so
 * loadVirtualParameters has to follow it, and the FX chain lists after that.
 */
#include "ObjProgramEditClass.h"
#include "ObjBank.h"
#include "ProgramLayout.h"

ObjProgramEditClass::ObjProgramEditClass (const juce::CriticalSection& l) : lock (l)
{
    // All layer objects are made here and later loads only replace their data, so a pointer from
    // getLayer stays valid as long as this object.
    for (int i = 0; i < numLayers; ++i)
        layers.add (new SubObjLayerClass (lock));
}

ObjProgramEditClass::~ObjProgramEditClass() = default;

void ObjProgramEditClass::announce (int code)
{
    {
        const juce::ScopedLock sl (lock);
        changeCode = code;
    }
    // Sent once this method's own hold on the lock has ended. JUCE merges pending messages, and
    // changeCode keeps just the latest code, hence the replacement counters.
    sendChangeMessage();
}

//==============================================================================
void ObjProgramEditClass::setProgramData (const juce::MemoryBlock& block)
{
    const juce::ScopedLock sl (lock);
    copyBlock (programData, block);
    // p is a view into programData, so the lock must stay held until the last layer is copied out.
    const ProgramLayout p (programData);
    for (int l = 0; l < p.getLayerCount(); ++l)
    {
        // Bytes past the end of a short program read as 0.
        juce::MemoryBlock layer ((size_t) ProgramLayout::layerSize, true);
        const auto available = p.copyRange (ProgramLayout::layerOffset (l), ProgramLayout::layerSize);
        layer.copyFrom (available.getData(), 0, available.getSize());
        layers[l]->data = layer;
    }
}

void ObjProgramEditClass::setLayerData (int l, const juce::MemoryBlock& block)
{
    if (l < 0 || l >= numLayers)
        return;
    {
        const juce::ScopedLock sl (lock);
        // Only the layer's copy changes; the same layer inside programData keeps its old bytes, so
        // the two can differ from here on.
        copyBlock (layers[l]->data, block);
        ++layerReplacements[(size_t) l];
    }
    announce (l);
}

void ObjProgramEditClass::setCommonBytes (int offset, const juce::MemoryBlock& block)
{
    {
        const juce::ScopedLock sl (lock);
        const int size = (int) programData.getSize();
        // The end is cut to the program's size: 10 bytes at offset 157 of a 160-byte program give
        // end 160, and three bytes are written.
        const int end = juce::jmin (size, offset + (int) block.getSize());
        // Leaves the whole method, so a block that misses the data is neither counted nor
        // announced.
        if (offset < 0 || offset >= end)
            return;
        const auto* from = static_cast<const char*> (block.getData());
        // A protected position still uses up its source byte, which keeps the bytes after it
        // aligned.
        for (int i = offset; i < end; ++i)
            if (i != ProgramLayout::layerCountByte && i != ProgramLayout::organModeByte)
                programData[(size_t) i] = from[i - offset];
        ++commonReplacements;
    }
    announce (changeCommon);
}

void ObjProgramEditClass::setArpData (const juce::MemoryBlock& block)
{
    {
        const juce::ScopedLock sl (lock);
        copyBlock (arpData, block);
        ++arpReplacements;
    }
    announce (changeArp);
}

int ObjProgramEditClass::getArpReplacementCount() const
{
    const juce::ScopedLock sl (lock);
    return arpReplacements;
}

int ObjProgramEditClass::getLayerReplacementCount (int l) const
{
    const juce::ScopedLock sl (lock);
    return l >= 0 && l < numLayers ? layerReplacements[(size_t) l] : 0;
}

int ObjProgramEditClass::getCommonReplacementCount() const
{
    const juce::ScopedLock sl (lock);
    return commonReplacements;
}

void ObjProgramEditClass::signalPart4() { announce (changePart4); }

void ObjProgramEditClass::loadVirtualParameters()
{
    const juce::ScopedLock sl (lock);
    // Always rebuilt: a program whose lists are short must not keep the previous
    // program's parameters. The FX lists are refilled after this by the chain loads.
    virtualParameters.clear();
    // Runs under the same hold as the clear, so no reader can copy the table while it is empty.
    parseProgramVirtualParameters();
}

void ObjProgramEditClass::rereadProgramVirtualParameters()
{
    const juce::ScopedLock sl (lock);
    parseProgramVirtualParameters();
}

void ObjProgramEditClass::parseProgramVirtualParameters()
{
    const ProgramLayout p (programData);
    const auto entries = p.copyVptEntries();
    const auto assignments = p.copyVptAssignments();
    const auto minimum = (size_t) VirtualParameterTable::minimumListSize;
    // A list that is too short is passed on as an empty block instead of being skipped, so the
    // table gets both calls on every parse.
    virtualParameters.parseProgramEntries (entries.getSize() >= minimum ? entries : juce::MemoryBlock());
    virtualParameters.parseAssignments (assignments.getSize() >= minimum ? assignments : juce::MemoryBlock());
}

void ObjProgramEditClass::loadFxChainParameters (int which, const juce::MemoryBlock& block)
{
    if (block.getSize() < 10)
        return;
    const juce::ScopedLock sl (lock);
    virtualParameters.parseFxEntries (which, block);
}

//==============================================================================
int ObjProgramEditClass::getChangeCode() const
{
    const juce::ScopedLock sl (lock);
    return changeCode;
}

juce::MemoryBlock ObjProgramEditClass::getLayerData (int l) const
{
    const juce::ScopedLock sl (lock);
    // The returned copy is built before sl is destroyed, so it is complete even if a new part is
    // waiting for the lock.
    return l >= 0 && l < numLayers ? layers[l]->data : juce::MemoryBlock();
}

juce::MemoryBlock ObjProgramEditClass::getArpData() const
{
    const juce::ScopedLock sl (lock);
    return arpData;
}

juce::MemoryBlock ObjProgramEditClass::getProgramData() const
{
    const juce::ScopedLock sl (lock);
    return programData;
}

VirtualParameterTable ObjProgramEditClass::getVirtualParameters() const
{
    const juce::ScopedLock sl (lock);
    return virtualParameters;
}

//==============================================================================
void ObjProgramEditClass::setWord (int position, int value)
{
    const juce::ScopedLock sl (lock);
    // Both bytes must fit, or neither is written. The high byte goes first: 300 is stored as 1,
    // then 44.
    if (position < 0 || position + 1 >= (int) programData.getSize())
        return;
    programData[(size_t) position] = (char) ((value >> 8) & 0xFF);
    programData[(size_t) position + 1] = (char) (value & 0xFF);
}

void ObjProgramEditClass::setProgramByte (int position, int v)
{
    const juce::ScopedLock sl (lock);
    if (position >= 0 && position < (int) programData.getSize())
        programData[(size_t) position] = (char) (v & 0xFF);
}

juce::String ObjProgramEditClass::categoryName (int category)
{
    return programCategoryName (category);
}

juce::MemoryBlock ObjProgramEditClass::getInfoBlock() const
{
    return read ([] (const ProgramLayout& p) { return p.copyRange (ProgramLayout::infoStart, ProgramLayout::infoLength); });
}

juce::Array<juce::uint8> ObjProgramEditClass::getInfoBytes() const
{
    // The block is already a private copy, so the array can be built from it without the lock.
    const auto block = getInfoBlock();
    return juce::Array<juce::uint8> (static_cast<const juce::uint8*> (block.getData()), (int) block.getSize());
}

//==============================================================================
ProgramLayout ObjProgramEditClass::entryList() const noexcept
{
    const ProgramLayout p (programData);
    const int size = p.getVptEntriesSize();
    // The result is a view into programData whose offsets count from the list's start; it holds
    // only while the caller keeps the lock.
    return size >= VirtualParameterTable::minimumListSize ? p.sub (p.getLayersEnd(), size) : ProgramLayout();
}

int ObjProgramEditClass::getVptEntryCount() const
{
    const juce::ScopedLock sl (lock);
    int count = 0;
    ProgramLayout::walkEntries (entryList(), [&] (int, const ProgramLayout::Entry&) { ++count; });
    return count;
}

juce::String ObjProgramEditClass::getVptEntryName (int r) const
{
    const juce::ScopedLock sl (lock);
    const auto list = entryList();
    juce::String name;
    // The walk has no early exit: every entry is visited and the others are passed over, so an r
    // beyond the last entry leaves the name empty.
    ProgramLayout::walkEntries (list, [&] (int i, const ProgramLayout::Entry& entry) {
        if (i != r)
            return;
        name = list.textAt (entry.offset + ProgramLayout::entryHeadSize, entry.length, false);
    });
    return name;
}

int ObjProgramEditClass::getVptRowCount() const
{
    const juce::ScopedLock sl (lock);
    return ProgramLayout (programData).getVptRowCount (VirtualParameterTable::minimumListSize);
}

int ObjProgramEditClass::rowPosition (int r, int b) const
{
    const juce::ScopedLock sl (lock);
    return ProgramLayout (programData).vptRowBytePosition (r, b, VirtualParameterTable::minimumListSize);
}

int ObjProgramEditClass::rowByte (int r, int b) const
{
    const juce::ScopedLock sl (lock);
    // The lock is re-entrant; holding it here ties the position and the byte to the same program.
    // Position -1 reads as 0.
    return ProgramLayout (programData).byteAt (rowPosition (r, b));
}

void ObjProgramEditClass::setRowByte (int r, int b, int v)
{
    const juce::ScopedLock sl (lock);
    // The position counts from the start of programData. The parsed table does not follow this
    // write until rereadProgramVirtualParameters is called.
    const int at = rowPosition (r, b);
    if (at >= 0 && at < (int) programData.getSize())
        programData[(size_t) at] = (char) (v & 0xFF);
}
