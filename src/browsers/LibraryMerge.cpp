#include "LibraryMerge.h"
#include "model/ByteHash.h"

#include <cstring>
#include <optional>
#include <unordered_map>

namespace
{
constexpr size_t nameField = 300;

bool sameArrangement (const LibraryMerge::Item& a, const LibraryMerge::Item& b)
{
    return a.getSize() > nameField && a.getSize() == b.getSize()
           && std::memcmp (static_cast<const char*> (a.getData()) + nameField, static_cast<const char*> (b.getData()) + nameField,
                           a.getSize() - nameField) == 0;
}

juce::uint64 arrangementHash (const LibraryMerge::Item& item)
{
    return item.getSize() > nameField ? hashOfBytes (static_cast<const char*> (item.getData()) + nameField, item.getSize() - nameField) : 0;
}
} // namespace

LibraryMerge::Result LibraryMerge::merge (const std::vector<Item>& read, const std::vector<Item>& ours, const std::vector<int>& origins,
                                          const std::vector<Item>& theirs)
{
    // Where each entry read stands in the file now: first the ones the other copy left as
    // they were, then the ones it renamed. Hashes find the candidates; bytes decide.
    std::vector<int> found (read.size(), -1);
    std::vector<bool> asRead (read.size(), false), taken (theirs.size(), false);
    for (int pass = 0; pass < 2; ++pass)
    {
        std::unordered_multimap<juce::uint64, int> index;
        for (size_t t = 0; t < theirs.size(); ++t)
            if (! taken[t])
                index.emplace (pass == 0 ? hashOfBytes (theirs[t]) : arrangementHash (theirs[t]), (int) t);
        for (size_t r = 0; r < read.size(); ++r)
        {
            if (found[r] >= 0 || (pass == 1 && read[r].getSize() <= nameField))
                continue;
            const auto range = index.equal_range (pass == 0 ? hashOfBytes (read[r]) : arrangementHash (read[r]));
            for (auto it = range.first; it != range.second; ++it)
            {
                const int t = it->second;
                if (! taken[(size_t) t] && (pass == 0 ? sameBytes (theirs[(size_t) t], read[r]) : sameArrangement (theirs[(size_t) t], read[r])))
                {
                    found[r] = t;
                    asRead[r] = pass == 0;
                    taken[(size_t) t] = true;
                    break;
                }
            }
        }
    }

    std::vector<int> kept (read.size(), -1);
    for (size_t i = 0; i < ours.size() && i < origins.size(); ++i)
        if (origins[i] >= 0 && (size_t) origins[i] < read.size())
            kept[(size_t) origins[i]] = (int) i;

    Result result;
    std::vector<std::optional<Item>> merged (theirs.begin(), theirs.end());
    std::vector<Item> revived;
    for (size_t r = 0; r < read.size(); ++r)
    {
        const int t = found[r];
        if (kept[r] < 0)
        {
            // Deleted here: gone from the file too, also when the other copy renamed it.
            if (t >= 0)
            {
                result.overwritesOtherCopy = result.overwritesOtherCopy || ! asRead[r];
                merged[(size_t) t].reset();
            }
            continue;
        }
        const auto& mine = ours[(size_t) kept[r]];
        if (sameBytes (mine, read[r]))
            continue;
        if (t < 0)
        {
            // Renamed here, deleted there: the rename is the later word.
            result.overwritesOtherCopy = true;
            revived.push_back (mine);
        }
        else
        {
            result.overwritesOtherCopy = result.overwritesOtherCopy || (! asRead[r] && ! sameBytes (theirs[(size_t) t], mine));
            merged[(size_t) t] = mine;
        }
    }

    for (auto& m : merged)
        if (m)
            result.items.push_back (std::move (*m));
    for (auto& r : revived)
        result.items.push_back (std::move (r));
    for (size_t i = 0; i < ours.size(); ++i)
        if (i >= origins.size() || origins[i] < 0)
            result.items.push_back (ours[i]);
    return result;
}
