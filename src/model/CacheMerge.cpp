/*
 * Lays the entries this copy changed over a fresh index of the file's bytes. A first pass only
 * compares, while the file's entries are still untouched; then damaged entries are replaced, and a
 * second pass writes ours. Whenever an entry has no place or cannot be stored, the whole merge
 * yields nothing.
 */
#include "CacheMerge.h"
#include "ByteHash.h"
#include "ObjBankFormat.h"
#include "VX7Class.h"

std::optional<CacheMerge::Result> CacheMerge::merge (const ObjBank& ours, const juce::MemoryBlock& file)
{
    const auto* info = ObjBankFormat::findType (ours.getType());
    if (info == nullptr)
        return std::nullopt;
    ObjBank theirs;
    theirs.indexBank (ours.getType(), file, ours.getNumberLimit() - 1);

    Result result;
    const auto& changed = ours.getChangedEntries();
    for (const auto& [n, before] : changed)
    {
        if (! theirs.hasPlace (n))
            return std::nullopt;
        const auto now = theirs.copyStoredBytes (n);
        // A conflict needs the file's entry to differ both from the hash remembered for it and
        // from our bytes, so two copies that made the same change do not clash.
        if (hashOfBytes (now) != before && ! sameBytes (now, ours.copyStoredBytes (n)))
            result.overwritesOtherCopy = true;
    }
    // Damage is mended before this copy's entries go in, so that they stay as they are.
    result.damaged = VX7Class::replaceDamagedEntries (theirs) > 0;
    for (const auto& entry : changed)
    {
        const auto bytes = ours.copyStoredBytes (entry.first);
        if (! theirs.setStoredBytes (entry.first, bytes.getData(), bytes.getSize()))
            return std::nullopt;
    }
    result.block = theirs.getData();
    return result;
}
