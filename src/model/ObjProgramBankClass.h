#pragma once

#include "ObjBankHolder.h"
#include "ProgramLayout.h"

/** All stored programs (object type 138) in one bank, with typed reads of program n.
    Every read is bounded by the program's own entry: a corrupt count or length reads as
    0 (or as the nearest valid count) and never reaches the neighbouring program's bytes.
    A number that the bank does not hold yields 0, false, an empty text or an empty block. */
class ObjProgramBankClass : public ObjBankHolder
{
public:
    static constexpr int type = 138;

    ObjProgramBankClass() : ObjBankHolder (type) {}
    ~ObjProgramBankClass() override;

    /** The bytes of program n as a bounded view (empty when n does not exist). The view
        lives as long as the bank's data is not changed. */
    ProgramLayout program (int n) const noexcept;

    bool exists (int n) const noexcept { return bank.exists (n); }
    int getEntryOffset (int n) const noexcept { return bank.getEntryOffset (n); }

    juce::String getName (int n) const { return program (n).getName(); }
    int getCategory (int n) const noexcept { return program (n).byteAt (ProgramLayout::categoryByte); }
    int getSubCategory (int n) const noexcept { return program (n).byteAt (ProgramLayout::subCategoryByte); }
    bool isOrganMode (int n) const noexcept { return program (n).isOrganMode(); }
    juce::String getEngineName (int n) const { return isOrganMode (n) ? "TWX" : "ORBA"; }

    int getLayerCount (int n) const noexcept { return program (n).getLayerCount(); }
    int getLayerByte (int n, int layer, int b) const noexcept { return program (n).getLayerByte (layer, b); }
    juce::String getLayerName (int n, int layer) const { return program (n).getLayerName (layer); }
    int getLayerKeyMap2 (int n, int layer) const noexcept { return program (n).getLayerWord (layer, 142); }
    int getLayerKeyZoneLow (int n, int layer) const noexcept { return getLayerByte (n, layer, 2); }
    int getLayerKeyZoneHigh (int n, int layer) const noexcept { return getLayerByte (n, layer, 3); }
    int getLayerLevel (int n, int layer) const noexcept { return getLayerByte (n, layer, 208); }

    int getLayersEnd (int n) const noexcept { return program (n).getLayersEnd(); }
    int getVptEntriesSize (int n) const noexcept { return program (n).getVptEntriesSize(); }
    int getVptAssignmentsOffset (int n) const noexcept { return program (n).getVptAssignmentsOffset(); }
    /** The block is refilled with the bytes of program n's entry list (empty when absent). */
    void copyVptEntries (int n, juce::MemoryBlock& block) const { block = program (n).copyVptEntries(); }

    JUCE_DECLARE_NON_COPYABLE (ObjProgramBankClass)
};
