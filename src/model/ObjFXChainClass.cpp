/*
 * Turns effect algorithm numbers into 4-character ids and those into categories, and steps through
 * the variable-length records of a stored chain. walkUnits does the stepping for both parseUnits
 * and readUnitIds and leaves its result in the public unit fields, which describe one chain at a
 * time. getControlBlockSize continues from the endOfUnits found there. The first
 * getChainsInCategory call runs fileChains, which walks many chains and so overwrites those
 * fields; a caller that still needs them must parse its chain again.
 */
#include "ObjFXChainClass.h"

namespace
{
    // Both ends belong to the range: { 4, 15, "Rvrb" } covers twelve algorithms. An id needs
    // exactly four characters, padded with blanks, because the table builder copies four without
    // looking for a terminator.
    struct IdRange { int first, last; const char* id; };

    // Every algorithm not listed has four blanks; 601-1500 have none.
    const IdRange idRanges[] = {
        { 1, 2, "Rvrb" }, { 3, 3, "GRvb" }, { 4, 15, "Rvrb" }, { 50, 52, "RvCm" }, { 53, 55, "Vocl" },
        { 56, 56, "RvCm" }, { 100, 103, "Lvrb" }, { 104, 104, "GLvb" }, { 105, 106, "DlyR" },
        { 150, 156, "Dly " }, { 170, 174, "Dly " }, { 190, 192, "Dly " }, { 200, 203, "Chor" },
        { 225, 227, "Flng" }, { 250, 251, "Phsr" }, { 253, 259, "Phsr" }, { 270, 272, "Trem" },
        { 275, 278, "Pan " }, { 280, 282, "Ster" }, { 284, 284, "Filt" }, { 285, 285, "Guit" },
        { 290, 296, "TWX " }, { 297, 297, "Roto" }, { 298, 298, "TWXa" }, { 299, 299, "TWXb" },
        { 300, 305, "Dist" }, { 306, 307, "Shpr" }, { 308, 308, "QntA" }, { 309, 309, "QntF" },
        { 310, 316, "Guit" }, { 317, 317, "DstC" }, { 318, 318, "DstF" }, { 319, 319, "DstC" },
        { 320, 320, "DstF" }, { 321, 321, "FShp" }, { 322, 322, "ShpR" }, { 323, 323, "Dist" },
        { 327, 327, "Guit" }, { 330, 337, "Cmpr" }, { 340, 340, "Expd" }, { 341, 342, "CmpX" },
        { 343, 344, "Gate" }, { 345, 345, "Cmpr" }, { 347, 348, "Cmpr" }, { 350, 354, "EQ  " },
        { 360, 368, "Filt" }, { 370, 371, "Enhc" }, { 372, 373, "Stim" }, { 374, 375, "Expd" },
        { 380, 380, "RMod" }, { 381, 382, "Pchr" }, { 383, 383, "PchR" }, { 384, 384, "FPch" },
        { 385, 386, "Freq" }, { 387, 387, "PLFO" }, { 388, 389, "Mod " }, { 390, 390, "Kaos" },
        { 392, 396, "Snth" }, { 400, 402, "CDly" }, { 403, 403, "CDRv" }, { 404, 404, "CRvb" },
        { 405, 407, "CDly" }, { 408, 408, "CDRv" }, { 409, 412, "PchC" }, { 420, 422, "CDly" },
        { 423, 423, "CDRv" }, { 425, 427, "CDly" }, { 428, 428, "CDRv" }, { 429, 430, "PchC" },
        { 450, 452, "FDly" }, { 453, 453, "FDRv" }, { 454, 454, "FRvb" }, { 455, 457, "FDly" },
        { 458, 458, "FDRv" }, { 459, 461, "PchF" }, { 470, 472, "FDly" }, { 473, 473, "FDRv" },
        { 475, 477, "FDly" }, { 478, 478, "FDRv" }, { 479, 480, "PchF" }, { 498, 499, "Util" },
        { 500, 502, "TDst" }, { 580, 580, "TWXa" }, { 600, 600, "Reso" },
    };

    // Category numbers in the order of the effect category names.
    enum { reverb = 1, chorus, flanger, phaser, tremolo, panner, organ, delay, echo, distortion,
           // No id below uses echo (9) or drums (14), but both must keep their places: the numbers
           // are matched against fxCategoryName, and eq has to come out as 17, equal to
           // numCategories.
           compressor, enhancer, filter, drums, pitcher, guitar, eq };

    // A second of 0 means the id has one category only. Ids without a row, such as "Util" or
    // "Snth", file their chain nowhere.
    struct IdCategories { const char* id; int first, second; };
    const IdCategories idCategories[] = {
        { "Rvrb", reverb, 0 }, { "GRvb", reverb, 0 }, { "Lvrb", reverb, 0 }, { "RMod", reverb, 0 },
        { "CRvb", chorus, reverb }, { "CDRv", chorus, reverb }, { "DlyR", reverb, delay },
        { "Dly ", delay, 0 }, { "FDly", delay, 0 }, { "CDly", chorus, delay }, { "Chor", chorus, 0 },
        { "Flng", flanger, 0 }, { "PchF", flanger, 0 }, { "FShp", flanger, 0 },
        { "FRvb", flanger, reverb }, { "FDRv", flanger, reverb }, { "Phsr", phaser, 0 }, { "PLFO", phaser, 0 },
        { "Trem", tremolo, 0 }, { "Pan ", panner, 0 }, { "Ster", panner, 0 },
        { "TWXa", organ, 0 }, { "TWXb", organ, 0 }, { "TWX ", organ, 0 },
        { "Dist", distortion, 0 }, { "Kaos", distortion, 0 }, { "DstC", distortion, chorus },
        { "Cmpr", compressor, 0 }, { "CmpX", compressor, 0 }, { "RvCm", reverb, compressor },
        { "Enhc", enhancer, 0 }, { "Filt", filter, 0 }, { "Freq", pitcher, 0 },
        { "PchC", pitcher, chorus }, { "Pchr", pitcher, chorus }, { "GLvb", guitar, 0 }, { "Guit", guitar, 0 },
        { "EQ  ", eq, 0 },
    };

    // Both offsets count from the marker position m, not from the start of the chain: with m = 22
    // the count is byte 371 and the first unit starts at 372.
    constexpr int unitCountOffset = 349;
    constexpr int firstUnitOffset = 350;
}

ObjFXChainClass::ObjFXChainClass() : ObjBankHolder (type) {}
ObjFXChainClass::~ObjFXChainClass() = default;

const std::vector<char>& ObjFXChainClass::getUnitIdTable()
{
    // Built once, on the first call. The ids lie back to back without terminators, so algorithm 4
    // occupies bytes 16-19 and the whole table 6004 bytes.
    static const std::vector<char> table = [] {
        std::vector<char> t ((size_t) unitIdCount * 4, ' ');
        for (const auto& r : idRanges)
            for (int a = r.first; a <= r.last; ++a)
                std::copy (r.id, r.id + 4, t.begin() + 4 * a);
        return t;
    }();
    return table;
}

juce::String ObjFXChainClass::unitIdText (int algorithm)
{
    if (algorithm < 0 || algorithm >= unitIdCount)
        return "    ";
    // The explicit length is essential, since without it the string would run on into the ids that
    // follow.
    return juce::String (getUnitIdTable().data() + 4 * algorithm, 4);
}

juce::Array<int> ObjFXChainClass::categoriesOfUnitId (const juce::String& unitId)
{
    juce::Array<int> result;
    // Blanks and case count in the comparison. "CDRv" yields { 2, 1 }, chorus before reverb; a
    // blank or unlisted id yields an empty array.
    for (const auto& c : idCategories)
        if (unitId == c.id)
        {
            result.add (c.first);
            if (c.second != 0)
                result.add (c.second);
        }
    return result;
}

int ObjFXChainClass::findHeaderMarker (int n) const
{
    if (! bank.exists (n))
        return -1;
    // The first match wins. At m = 20 the test covers bytes 18-20, so the marker's two zeros may
    // be the last two bytes of the name.
    for (int m = 20; m <= 59; ++m)
        if (bank.getEntryByte (n, m - 2) == 0 && bank.getEntryByte (n, m - 1) == 0 && bank.getEntryByte (n, m) == 0x14)
            return m;
    return -1;
}

void ObjFXChainClass::walkUnits (int n, bool recordAll)
{
    // The arrays are sized once and never shrink, so entries from unitCount upwards can still hold
    // values of a chain read earlier.
    if (unitAlgorithms.empty())
        unitAlgorithms.assign (maxUnits, 0);
    if (recordAll && unitPositions.empty())
    {
        unitPositions.assign (maxUnits, 0);
        unitLengths.assign (maxUnits, 0);
    }

    const int m = findHeaderMarker (n);
    if (m < 0)
    {
        unitCount = 0;
        endOfUnits = 0;
        return;
    }

    // A corrupt count never walks past the unit arrays, and the walk ends with the data.
    const int declared = (juce::int8) bank.getEntryByte (n, m + unitCountOffset);
    // Counted from the start of chain n, so that it compares directly with p. It marks the end of
    // the whole bank, not of this chain.
    const juce::int64 dataEnd = (juce::int64) bank.getSize() - bank.offsetOf (n);
    // The count byte is taken as signed: 200 reads as -56 and becomes 0 units, while 40 is cut to
    // 32.
    unitCount = juce::jlimit (0, maxUnits, declared);
    int p = m + firstUnitOffset;
    for (int i = 0; i < unitCount; ++i)
    {
        // Only units that begin inside the data are counted, so the count drops to the number
        // already read.
        if (p >= dataEnd)
        {
            unitCount = i;
            break;
        }
        // Eight fixed bytes plus two per parameter: a unit with 5 parameters takes 18 bytes, so
        // one at 372 is followed by the next at 390.
        const int length = 8 + 2 * bank.getEntryWord (n, p + 6);
        unitAlgorithms[(size_t) i] = bank.getEntryWord (n, p);
        if (recordAll)
        {
            unitPositions[(size_t) i] = p;
            unitLengths[(size_t) i] = length;
        }
        p += length;
    }
    endOfUnits = p;
}

void ObjFXChainClass::parseUnits (int n)
{
    walkUnits (n, true);
}

// Leaves unitPositions and unitLengths untouched; they may still belong to the chain parsed
// before.
void ObjFXChainClass::readUnitIds (int n)
{
    walkUnits (n, false);
}

// n must be the chain walked last, because endOfUnits belongs to that one. Starting from the 4
// leading bytes, each item adds 8 plus its text length: two items with 5 and 0 text bytes give 4 +
// 13 + 8 = 25.
int ObjFXChainClass::getControlBlockSize (int n) const
{
    const int count = bank.getEntryByte (n, endOfUnits + 3);
    const juce::int64 dataEnd = (juce::int64) bank.getSize() - bank.offsetOf (n);
    int size = 4;
    for (int i = 0; i < count && endOfUnits + size < dataEnd; ++i)
        size += 8 + bank.getEntryByte (n, endOfUnits + size + 7);
    return size;
}

void ObjFXChainClass::fileChains()
{
    categorised = true;
    const auto& table = getUnitIdTable();
    unitIdTable.replaceAll (table.data(), table.size());
    for (auto& list : categoryLists)
        list.clearQuick();

    // Numbers past the bank's limit hold no chain.
    const int last = juce::jmin (lastFiledChain, bank.getNumberLimit() - 1);
    for (int n = 0; n <= last; ++n)
    {
        if (! bank.exists (n))
            continue;
        const int m = findHeaderMarker (n);
        if (m < 0)
            continue;
        const int declared = (juce::int8) bank.getEntryByte (n, m + unitCountOffset);
        // Stricter than walkUnits, which accepts up to 32 units: a chain declaring none, more than
        // 15 or a negative count is not filed.
        if (declared < 1 || declared > 15)
            continue;
        readUnitIds (n);
        // A chain is added once per unit and category, so one with two "Rvrb" units stands twice
        // in the reverb list.
        for (int i = 0; i < unitCount; ++i)
            for (int category : categoriesOfUnitId (unitIdText (unitAlgorithms[(size_t) i])))
                categoryLists[category - 1].add (n);
    }
}

juce::Array<int> ObjFXChainClass::getChainsInCategory (const juce::String& categoryName)
{
    if (! categorised)
        fileChains();
    // Categories count from 1 and the lists from 0. The list is returned as a copy, so callers may
    // change it freely.
    for (int c = 1; c <= numCategories; ++c)
        if (categoryName == fxCategoryName (c))
            return categoryLists[c - 1];
    return {};
}
