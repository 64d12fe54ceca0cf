#pragma once

// Writes small banks in the bank text format, spelled out here on its own (not through
// the program's format helpers) so that the tests check the format as well as the store.

#include <juce_core/juce_core.h>

#include <cstdio>
#include <map>
#include <string>

struct BankBuilder
{
    std::string typeName, dataWord, subTag, closingSubTag;

    BankBuilder (std::string type, std::string word, std::string sub = {}, std::string closing = {})
        : typeName (std::move (type)), dataWord (std::move (word)), subTag (std::move (sub)), closingSubTag (std::move (closing)) {}

    static BankBuilder programs()  { return { "Prog*", "Dat*", "Prog_Dat*>", "<Prog_Dat*" }; }
    static BankBuilder setups()    { return { "Set**", "Dat*", "Set*-Dat*>", "<Set*-Dat*" }; }
    static BankBuilder fxChains()  { return { "FX***", "Data", "FX*-*Data>", "<FX*-*Data" }; }
    static BankBuilder keyMaps()   { return { "KeyM*", "Dat*" }; }
    static BankBuilder arps()      { return { "Arp *", "Dat*" }; }

    /** Payloads by number; numbers 1..last get an entry (empty when not given),
        numbers listed in `missing` get none at all. */
    std::map<int, std::string> payloads;
    std::vector<int> missing;
    int last = 0;

    BankBuilder& with (int n, std::string payload) { payloads[n] = std::move (payload); return *this; }
    BankBuilder& upTo (int n) { last = n; return *this; }
    BankBuilder& without (int n) { missing.push_back (n); return *this; }

    static std::string digits (int n)
    {
        char d[8];
        std::snprintf (d, sizeof (d), "%04d", n);
        return d;
    }

    std::string entry (int n, const std::string& payload) const
    {
        return typeName + dataWord + ">" + digits (n) + subTag + payload + closingSubTag
               + "<" + typeName + dataWord + digits (n);
    }

    std::string text() const
    {
        std::string s = typeName + "Bank>";
        for (int n = 1; n <= last; ++n)
        {
            if (std::find (missing.begin(), missing.end(), n) != missing.end())
                continue;
            auto it = payloads.find (n);
            s += entry (n, it == payloads.end() ? std::string() : it->second);
        }
        return s + "<" + typeName + "Bank";
    }

    juce::MemoryBlock block() const
    {
        const auto s = text();
        return juce::MemoryBlock (s.data(), s.size());
    }

    /** A payload: the name padded with blanks to 20 characters, then `length - 20` bytes
        that count up from `fill` (so every byte says where it came from). */
    static std::string payload (const std::string& name, int length, int fill = 1)
    {
        std::string p = name.substr (0, 20);
        p.resize (20, ' ');
        for (int i = 20; i < length; ++i)
            p += (char) ((fill + i) & 0x7F);
        return p.substr (0, (size_t) length);
    }
};
