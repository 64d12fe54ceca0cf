#pragma once

#include <juce_core/juce_core.h>

#include <vector>

/** The arrangement library written over a file that another running copy of the program
    may have written since this copy read it: what this copy changed since (entries added,
    renamed or deleted) goes over the entries the file holds now, the rest as the file has
    them. An entry both copies changed is this copy's. Pure bytes, no files. */
class LibraryMerge
{
public:
    using Item = juce::MemoryBlock;

    struct Result
    {
        std::vector<Item> items;
        /** An entry that another copy changed was changed again, or deleted, by this one:
            the file should be kept aside before it is replaced. */
        bool overwritesOtherCopy = false;
    };

    /** `read`: the entries as this copy read (or last wrote) the file. `ours`: the entries it
        holds now, with `origins` naming for each the entry of `read` it came from (-1 for
        one it added). `theirs`: the entries the file holds now. An entry of `read` is found
        in `theirs` as it was, or (renamed there) by its arrangement, the bytes after its
        300-byte name field. Entries alike are paired in the order both lists keep them (as
        many pairs as there can be, as many unchanged as there can be), so equal entries are
        told apart by their places among their equals.
        The result keeps the order of `theirs`, an entry this copy renamed that the other
        deleted after them, then the entries this copy added. */
    static Result merge (const std::vector<Item>& read, const std::vector<Item>& ours, const std::vector<int>& origins,
                         const std::vector<Item>& theirs);
};
