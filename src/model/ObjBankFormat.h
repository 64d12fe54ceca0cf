#pragma once

// The byte format of an object bank, shared by the bank store, the data-model root and
// the build-time generator of the factory library (which links no framework code).
//
//   head    <type name>Bank>                           e.g. "Prog*Bank>"
//   entry   <type name><data word>><nnnn>              e.g. "Prog*Dat*>0001"
//           [sub-tag]                                  programs, setups, FX chains only
//           payload (possibly empty; begins with the 20-byte name, algorithms excepted)
//           [closing sub-tag]
//           <<type name><data word><nnnn>              e.g. "<Prog*Dat*0001"
//   end     <<type name>Bank                           e.g. "<Prog*Bank"

#include <cstdio>
#include <string>

namespace ObjBankFormat
{
    struct TypeInfo
    {
        int type;
        const char* typeName;      // 5 characters
        const char* dataWord;      // 4 characters
        const char* subTag;        // 10 characters, or empty
        const char* closingSubTag; // 10 characters, or empty
        int highestIndexed;        // passed to indexBank at start-up; 0 = never indexed
        const char* cacheFile;     // file name in the program folder, or empty
    };

    inline constexpr TypeInfo types[] = {
        { 138, "Prog*", "Dat*", "Prog_Dat*>", "<Prog_Dat*", 8191, "O_ProgramData.dat" },
        { 155, "Set**", "Dat*", "Set*-Dat*>", "<Set*-Dat*", 8191, "O_SetupData.dat" },
        { 156, "FX***", "Data", "FX*-*Data>", "<FX*-*Data", 8192, "O_FX_Chain_Data.dat" },
        { 133, "KeyM*", "Dat*", "", "", 8192, "O_KeyMap_Data.dat" },
        { 103, "IntT*", "Dat*", "", "", 127, "O_Pat_Int_Data.dat" },
        { 163, "PatS*", "Dat*", "", "", 8191, "O_Pat_Shift_Data.dat" },
        { 164, "PatV*", "Dat*", "", "", 8191, "O_Pat_Vel_Data.dat" },
        { 168, "Arp *", "Dat*", "", "", 8191, "O_Arp_Data.dat" },
        { 112, "Song*", "Dat*", "", "", 0, "O_Song_Data.dat" },
        { 149, "Alg**", "Data", "", "", 0, "O_Alg_Data.dat" },
        { 158, "Samp*", "Dat*", "", "", 0, "" },
    };

    /** The type's row, or null for a type without a bank format (151 FX presets, unknown codes). */
    inline const TypeInfo* findType (int type)
    {
        for (const auto& t : types)
            if (t.type == type)
                return &t;
        return nullptr;
    }

    inline bool hasSubTags (const TypeInfo& t) { return t.subTag[0] != 0; }

    inline std::string fourDigits (int n)
    {
        char digits[8];
        std::snprintf (digits, sizeof (digits), "%04d", n % 10000);
        return digits;
    }

    inline std::string bankHead (const TypeInfo& t)  { return std::string (t.typeName) + "Bank>"; }
    inline std::string bankEnd (const TypeInfo& t)   { return "<" + std::string (t.typeName) + "Bank"; }
    inline std::string startTag (const TypeInfo& t, int n) { return std::string (t.typeName) + t.dataWord + ">" + fourDigits (n); }
    inline std::string endTag (const TypeInfo& t, int n)   { return "<" + std::string (t.typeName) + t.dataWord + fourDigits (n); }

    /** One whole entry: start tag, sub-tag, payload, closing sub-tag, end tag. */
    inline std::string entry (const TypeInfo& t, int n, const std::string& payload)
    {
        return startTag (t, n) + t.subTag + payload + t.closingSubTag + endTag (t, n);
    }

    constexpr int tagLength = 14;
    constexpr int subTagLength = 10;
    constexpr int nameLength = 20;
    constexpr int firstUserNumber = 4096; // 1-4095 are the factory range
}
