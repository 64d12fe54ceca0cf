#pragma once

#include "ObjBankHolder.h"

#include <vector>

/** The bank of stored FX chains (object type 156). Besides the bank it reads a chain's
    effect units and control block, and files every factory chain under the effect
    categories its units belong to, for the chain selector.

    Chain payload: name 0-19; a header marker 00 00 14 ending at m (the first position
    20-59 where it stands); the unit count at m + 349; unit records from m + 350, each
    algorithm (16 bits), 4 bytes, parameter count p (16 bits) and p 16-bit parameters;
    then the control block: 3 bytes, an item count and items of 7 bytes, a length L and
    L text bytes. */
class ObjFXChainClass : public ObjBankHolder
{
public:
    static constexpr int type = 156;
    static constexpr int numCategories = 17;
    static constexpr int maxUnits = 32;
    static constexpr int unitIdCount = 1501;
    static constexpr int lastFiledChain = 8119;

    ObjFXChainClass();
    ~ObjFXChainClass() override;

    /** The chains filed under a category ("Reverb" .. "EQ", matched exactly); the first
        call files every chain, once per run. Unknown names give an empty list. */
    juce::Array<int> getChainsInCategory (const juce::String& categoryName);

    /** m of chain n, or -1 when it does not exist or no marker stands in 20-59. */
    int findHeaderMarker (int n) const;
    /** Reads the unit list of chain n into the unit fields. */
    void parseUnits (int n);
    /** The same walk, recording only the unit count and algorithms. */
    void readUnitIds (int n);
    /** Size of the control block at the end of units (call parseUnits first). */
    int getControlBlockSize (int n) const;

    /** The 4-character id of an effect algorithm, blanks kept; four blanks outside the table. */
    static juce::String unitIdText (int algorithm);
    /** The categories (1-17) that a unit id files its chain under. */
    static juce::Array<int> categoriesOfUnitId (const juce::String& unitId);
    /** The whole id table: 1501 ids of 4 characters. */
    static const std::vector<char>& getUnitIdTable();

    // Unit fields of the chain read last.
    bool categorised = false;
    juce::Array<int> categoryLists[numCategories];
    juce::MemoryBlock unitIdTable;
    int unitCount = 0;
    std::vector<int> unitPositions, unitAlgorithms, unitLengths;
    int endOfUnits = 0;

private:
    void walkUnits (int n, bool recordAll);
    void fileChains();
};
