#pragma once

#include "ProgramLayout.h"
#include "SubObjLayerClass.h"
#include "SubObjProgramCommClass.h"
#include "VirtualParameterTable.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

/** The program one MIDI channel plays: the program's bytes, a copy of each layer, and the
    arpeggiator block received from the instrument, with the program's virtual-parameter
    table. Parts received from the instrument replace layers and the arpeggiator block;
    each replacement sets a change code and broadcasts a change.

    Received parts are written on the MIDI input thread while the link holds its lock;
    this buffer takes the same lock around every write and every read, and hands readers
    copies made under it, so no reader sees a half-written buffer. Every getter yields 0
    (or an empty text or block) where its position lies outside the data; every setter
    writes only inside it. */
class ObjProgramEditClass : public juce::Component,
                            public juce::ChangeBroadcaster
{
public:
    static constexpr int numLayers = 32;

    // Change codes (0-31: that layer was replaced).
    static constexpr int changeCommon = 32;
    static constexpr int changePart4 = 33;
    static constexpr int changeArp = 36;

    explicit ObjProgramEditClass (const juce::CriticalSection& lock);
    ~ObjProgramEditClass() override;

    // Loading and replacing ------------------------------------------------------------
    /** The block becomes the program bytes, and each layer below the layer count becomes
        that layer's copy (layers at or above the count keep their bytes). No broadcast. */
    void setProgramData (const juce::MemoryBlock& block);
    /** The bytes become layer l (0-31; other numbers name no layer); change code l. */
    void setLayerData (int l, const juce::MemoryBlock& block);
    /** The bytes replace the arpeggiator block; change code 36. */
    void setArpData (const juce::MemoryBlock& block);
    /** Common bytes the instrument sent (part 0 at offset 0, part 2 at 157) replace the
        program bytes from `offset` on, inside the data; the layer count and the organ-mode
        mark stay, since the layers and lists of this copy, and the window that edits it,
        follow them. Change code 32. */
    void setCommonBytes (int offset, const juce::MemoryBlock& block);
    /** The instrument sent message part 4 (change code 33); nothing is stored. */
    void signalPart4();

    /** Rebuilds the virtual-parameter table from the program bytes: always emptied first,
        then filled from each list that is at least 20 bytes long. */
    void loadVirtualParameters();
    /** Parses the program's own two lists again after an edit of their bytes; the FX
        chains' lists stay as they are. */
    void rereadProgramVirtualParameters();
    /** An FX chain's parameter list (at least 10 bytes) into FX list 1, 2 or 3. */
    void loadFxChainParameters (int which, const juce::MemoryBlock& block);

    int getChangeCode() const;
    /** How often the arpeggiator block and layer l (0 outside 0-31) were replaced. Several
        parts can arrive before one change message is handled, so a listener that compares
        these with what it last saw misses none, whatever change code it reads. */
    int getArpReplacementCount() const;
    int getLayerReplacementCount (int l) const;
    /** How often common bytes were received (setCommonBytes). */
    int getCommonReplacementCount() const;
    /** Copies of layer l's bytes (empty outside 0-31), of the arpeggiator block and of the program bytes. */
    juce::MemoryBlock getLayerData (int l) const;
    juce::MemoryBlock getArpData() const;
    juce::MemoryBlock getProgramData() const;

    /** Layer l's copy (null outside 0-31). Its getters take this buffer's lock. */
    const SubObjLayerClass* getLayer (int l) const { return l >= 0 && l < numLayers ? layers[l] : nullptr; }
    /** A copy of the virtual-parameter table, taken under the lock. */
    VirtualParameterTable getVirtualParameters() const;
    const SubObjProgramCommClass& getCommon() const noexcept { return common; }

    // Program fields -------------------------------------------------------------------
    juce::String getName() const       { return read ([] (const ProgramLayout& p) { return p.getName(); }); }
    int getCategory() const            { return signedByte (ProgramLayout::categoryByte); }
    int getSubCategory() const         { return signedByte (ProgramLayout::subCategoryByte); }
    static juce::String categoryName (int category);
    juce::MemoryBlock getInfoBlock() const;
    juce::Array<juce::uint8> getInfoBytes() const;
    /** The layer count byte brought into 0-32 (a corrupt count reads as the nearest valid one, or none). */
    int getLayerCount() const          { return read ([] (const ProgramLayout& p) { return p.getLayerCount(); }); }
    int getPortamentoAttack() const    { return signedWord (32); }
    int getDrumRemapFlag() const       { return bit (61, 0); }
    int getLegatoPlayFlag() const      { return bit (61, 1); }
    int getSongFlag() const            { return bit (61, 2); }
    int getMonoSampleXfadeFlag() const { return bit (61, 3); }
    int getMonophonicFlag() const      { return bit (61, 4); }
    int getPitchBendRangeDown() const  { return signedByte (62); }
    int getOutGain() const             { return unsignedByte (63); }
    int getPortamento() const          { return unsignedByte (65); }
    int getOutPan() const              { return unsignedByte (82); }
    int getPitchBendRangeUp() const    { return -signedByte (78); }
    int getOutPanMode() const          { return signedByte (80); }
    int getGlobalsFlag() const         { return signedByte (83); }
    int getInsertOutputFlag() const    { return bit (108, 0); }
    int getAux1OutputFlag() const      { return bit (108, 1); }
    int getAux2OutputFlag() const      { return bit (108, 2); }
    int getInsertFxChain() const       { return signedWord (109); }
    int getAux1FxChain() const         { return signedWord (121); }
    int getAux2FxChain() const         { return signedWord (133); }
    int getAux1Send() const            { return unsignedByte (111) & 0x7F; }
    int getAux2Send() const            { return unsignedByte (112) & 0x7F; }
    int getAux1SendHighBit() const     { return bit (111, 7); }
    int getAux2SendHighBit() const     { return bit (112, 7); }
    int getAux1Mod() const             { return unsignedByte (115); }
    int getAux2Mod() const             { return unsignedByte (116); }
    int getAux1PrePost() const         { return bit (120, 0); }
    int getAux2PrePost() const         { return bit (132, 0); }
    bool isOrganMode() const           { return read ([] (const ProgramLayout& p) { return p.isOrganMode(); }); }

    /** n (0-32767) big-endian into the chain's two bytes; nothing unless both are inside. */
    void setInsertFxChain (int n) { setWord (109, n); }
    void setAux1FxChain (int n)   { setWord (121, n); }
    void setAux2FxChain (int n)   { setWord (133, n); }
    /** The low 8 bits of v into program byte `position`; nothing outside the data. No broadcast. */
    void setProgramByte (int position, int v);

    // Virtual-parameter lists in the program bytes ------------------------------------
    int getVptEntriesSize() const      { return read ([] (const ProgramLayout& p) { return p.getVptEntriesSize(); }); }
    int getVptAssignmentsSize() const  { return read ([] (const ProgramLayout& p) { return p.getVptAssignmentsSize(); }); }
    /** The number of entries (0 when the entry list is shorter than 20 bytes). */
    int getVptEntryCount() const;
    /** Entry r's text, every byte but 0 (empty when the list is shorter than 20 bytes). */
    juce::String getVptEntryName (int r) const;
    /** The number of assignment rows (0 when the list is shorter than 20 bytes). */
    int getVptRowCount() const;
    /** Row r's entry value and assigned controller; 0 outside the rows. */
    int getVptRowByte2 (int r) const { return rowByte (r, 2); }
    int getVptRowByte3 (int r) const { return rowByte (r, 3); }
    /** Write them, only for a row of a list at least 20 bytes long. */
    void setVptRowByte2 (int r, int v) { setRowByte (r, 2, v); }
    void setVptRowByte3 (int r, int v) { setRowByte (r, 3, v); }

protected:
    const juce::CriticalSection& lock;

    VirtualParameterTable virtualParameters;
    SubObjProgramCommClass common;
    juce::OwnedArray<SubObjLayerClass> layers;
    juce::MemoryBlock arpData;
    int changeCode = 0;
    juce::MemoryBlock programData;
    int arpReplacements = 0;
    int commonReplacements = 0;
    std::array<int, numLayers> layerReplacements {};

private:
    void announce (int code);
    /** The program's entry and assignment lists into the table (caller holds the lock). */
    void parseProgramVirtualParameters();

    /** r (the program bytes), under the lock. */
    template <typename Read>
    auto read (Read&& r) const -> decltype (r (std::declval<const ProgramLayout&>()))
    {
        const juce::ScopedLock sl (lock);
        return r (ProgramLayout (programData));
    }
    int signedByte (int position) const   { return read ([=] (const ProgramLayout& p) { return p.byteAt (position); }); }
    int unsignedByte (int position) const { return read ([=] (const ProgramLayout& p) { return p.unsignedByteAt (position); }); }
    int signedWord (int position) const   { return read ([=] (const ProgramLayout& p) { return p.signedWordAt (position); }); }
    /** The entry list, when it is at least 20 bytes long (else an empty view); under the lock. */
    ProgramLayout entryList() const noexcept;
    int bit (int position, int b) const { return (unsignedByte (position) >> b) & 1; }
    void setWord (int position, int value);
    /** Where byte b of assignment row r stands; -1 outside the rows. */
    int rowPosition (int r, int b) const;
    int rowByte (int r, int b) const;
    void setRowByte (int r, int b, int v);

    JUCE_DECLARE_NON_COPYABLE (ObjProgramEditClass)
};
