#pragma once

#include <juce_core/juce_core.h>

#include <memory>

/** The disk steps that a save of the program's files is made of, each with a result the save
    checks: the platform's own, or another put in their place (tests put in one that fails or
    stops at a given step). A written byte counts only once the disk took it: a short write,
    a flush or a close that fails is a failed save. */
class DiskWriter
{
public:
    virtual ~DiskWriter() = default;

    /** A file open for writing. Destroyed before close() succeeded, it is closed and what it
        holds is of no use. */
    class Output
    {
    public:
        virtual ~Output() = default;
        /** Writes on until every byte went out or the disk took no more: the bytes written. */
        virtual size_t write (const void* data, size_t size) = 0;
        /** Moves what was written from the system's caches onto the disk itself. */
        virtual bool flushToDisk() = 0;
        virtual bool close() = 0;
    };

    /** Opens a file that does not exist yet (null when it exists or cannot be made). */
    virtual std::unique_ptr<Output> create (const juce::File& file) = 0;
    /** Gives the file a second name, `link`, beside it: false where the file system has no
        such links. */
    virtual bool link (const juce::File& file, const juce::File& link) = 0;
    /** Renames `from` over `to` in one step: whatever stood at `to` is gone only as the new
        file takes its place. */
    virtual bool replace (const juce::File& from, const juce::File& to) = 0;

    /** The steps the saves take: the platform's, unless others were put in their place. */
    static DiskWriter& current();
    /** Puts `writer` in place of the platform's until it is called again; null puts the
        platform's back. */
    static void use (DiskWriter* writer);
};
