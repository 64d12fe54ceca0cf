#include "LibraryMerge.h"
#include "model/ByteHash.h"

#include <cstring>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

namespace
{
constexpr size_t nameField = 300;

/** The most cells the pairing of one set of alike entries works through; past it the rest
    of them are paired in their order. */
constexpr size_t pairingCells = (size_t) 1 << 20;

/** Numbers byte blocks: equal bytes get the same number. Hashes find the candidates; bytes decide. */
class BlockNumbers
{
public:
    int numberOf (const void* data, size_t size)
    {
        auto& candidates = byHash[hashOfBytes (data, size)];
        for (const auto& known : candidates)
            if (known.size == size && (size == 0 || std::memcmp (known.data, data, size) == 0))
                return known.number;
        candidates.push_back ({ data, size, next });
        return next++;
    }

private:
    struct Known
    {
        const void* data;
        size_t size;
        int number;
    };
    std::unordered_map<juce::uint64, std::vector<Known>> byHash;
    int next = 0;
};

/** Entries read and entries in the file that may be one entry: the same arrangement (a
    rename keeps it), or the same bytes for an entry too short to hold one. Positions in order. */
struct Alike
{
    std::vector<int> read, theirs;
};

/** Pairs the entries of one set in their order, as the file keeps them (deleted, renamed in
    place, added after): as many pairs as there can be, and of those as many unchanged ones.
    Equal entries are thus told apart by their places among their equals. */
void pairInOrder (const Alike& alike, const std::vector<int>& readBytes, const std::vector<int>& theirBytes, std::vector<int>& found)
{
    const auto& r = alike.read;
    const auto& t = alike.theirs;
    const auto same = [&] (size_t i, size_t j) { return readBytes[(size_t) r[i]] == theirBytes[(size_t) t[j]]; };
    const auto pair = [&] (size_t i, size_t j) { found[(size_t) r[i]] = t[j]; };

    // Unchanged entries at either end belong to a best pairing; only the middle needs the table.
    size_t first = 0, rEnd = r.size(), tEnd = t.size();
    for (; first < rEnd && first < tEnd && same (first, first); ++first)
        pair (first, first);
    for (; rEnd > first && tEnd > first && same (rEnd - 1, tEnd - 1); --rEnd, --tEnd)
        pair (rEnd - 1, tEnd - 1);
    const size_t rows = rEnd - first, columns = tEnd - first;
    if (rows == 0 || columns == 0)
        return;
    if ((rows + 1) * (columns + 1) > pairingCells)
    {
        for (size_t k = 0; k < rows && k < columns; ++k)
            pair (first + k, first + k);
        return;
    }

    // best[i][j]: the most a pairing of the first i of these read and the first j in the file
    // scores, 2 for an unchanged pair and 1 for a renamed one.
    const size_t width = columns + 1;
    std::vector<juce::uint32> best ((rows + 1) * width, 0);
    const auto score = [&] (size_t i, size_t j) { return same (first + i - 1, first + j - 1) ? 2u : 1u; };
    for (size_t i = 1; i <= rows; ++i)
        for (size_t j = 1; j <= columns; ++j)
            best[i * width + j] = juce::jmax (best[(i - 1) * width + j], best[i * width + j - 1], best[(i - 1) * width + j - 1] + score (i, j));
    for (size_t i = rows, j = columns; i > 0 && j > 0;)
    {
        if (best[i * width + j] == best[(i - 1) * width + j - 1] + score (i, j))
        {
            pair (first + i - 1, first + j - 1);
            --i;
            --j;
        }
        else if (best[i * width + j] == best[(i - 1) * width + j])
            --i;
        else
            --j;
    }
}
} // namespace

LibraryMerge::Result LibraryMerge::merge (const std::vector<Item>& read, const std::vector<Item>& ours, const std::vector<int>& origins,
                                          const std::vector<Item>& theirs)
{
    // Where each entry read stands in the file now, found among the entries alike to it.
    BlockNumbers wholeEntries, arrangements;
    std::vector<int> readBytes, theirBytes;
    std::map<std::pair<bool, int>, Alike> sets;
    const auto placeInSets = [&] (const std::vector<Item>& entries, std::vector<int>& bytes, std::vector<int> Alike::*side) {
        bytes.reserve (entries.size());
        for (size_t i = 0; i < entries.size(); ++i)
        {
            const auto& e = entries[i];
            bytes.push_back (wholeEntries.numberOf (e.getData(), e.getSize()));
            const bool arranged = e.getSize() > nameField;
            const auto key = arranged ? std::make_pair (true, arrangements.numberOf (static_cast<const char*> (e.getData()) + nameField, e.getSize() - nameField))
                                      : std::make_pair (false, bytes.back());
            (sets[key].*side).push_back ((int) i);
        }
    };
    placeInSets (read, readBytes, &Alike::read);
    placeInSets (theirs, theirBytes, &Alike::theirs);
    std::vector<int> found (read.size(), -1);
    for (const auto& set : sets)
        pairInOrder (set.second, readBytes, theirBytes, found);
    std::vector<bool> asRead (read.size(), false);
    for (size_t r = 0; r < read.size(); ++r)
        asRead[r] = found[r] >= 0 && readBytes[r] == theirBytes[(size_t) found[r]];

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
