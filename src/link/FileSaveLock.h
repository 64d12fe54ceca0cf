#pragma once

#include <juce_core/juce_core.h>

/** The right to read, merge and write one file, which no other save of that file (in this
    copy of the program or another one on the same folder) has while this object holds it:
    an exclusive lock on a hidden file beside it (".<name>.lock"), taken within a bounded
    wait and given up when the object goes. The lock file stays: removing it would let a
    save that is waiting on the old one and a save that makes a new one both go ahead. */
class FileSaveLock
{
public:
    /** How long a save waits for another copy's save of the same file: far longer than the
        largest file takes to be read and written, short enough that a copy stuck in its save
        cannot hold a quitting one. */
    static constexpr int saveWaitMs = 3000;

    /** Takes the lock; one not had notes the file as not saved (UnsavedFiles), as a failed
        write does. */
    explicit FileSaveLock (const juce::File& file, int waitMs = saveWaitMs);
    ~FileSaveLock();

    /** Whether the lock was had: false when another save held it for the whole wait or the
        lock file could not be made or opened. A save that does not hold it writes nothing. */
    bool isHeld() const noexcept;

    /** The lock file of a file. */
    static juce::File lockFileOf (const juce::File& file);

private:
    bool take (const juce::File& file, int waitMs);

   #if JUCE_WINDOWS
    void* handle = nullptr;
   #else
    int descriptor = -1;
   #endif

    JUCE_DECLARE_NON_COPYABLE (FileSaveLock)
};
