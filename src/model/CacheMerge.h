#pragma once

#include "ObjBank.h"

#include <juce_core/juce_core.h>

#include <optional>

/** A bank's cache written over a file that another running copy of the program may have
    written since this copy read it: what this copy changed (the entries it received,
    stored or removed since it read or last wrote the file) goes over what the file holds
    now, and every other entry stays as the file has it. */
class CacheMerge
{
public:
    struct Result
    {
        /** The bank to write. */
        juce::MemoryBlock block;
        /** Another copy changed an entry that this one changed too, to other bytes: this
            copy's entry is written, the file should be kept aside first. */
        bool overwritesOtherCopy = false;
        /** The file held entries that no program or setup is; they are the factory's now. */
        bool damaged = false;
    };

    /** `file` must be a whole bank of the bank's type. Nothing when a changed number has no
        place in the file's bank (its tags are missing), so that the caller writes its own. */
    static std::optional<Result> merge (const ObjBank& ours, const juce::MemoryBlock& file);
};
