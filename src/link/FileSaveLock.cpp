#include "FileSaveLock.h"
#include "UnsavedFiles.h"
#include "WindowsHeader.h"

// Compiled on its own, outside the unity batches: the platform headers' macros stay here.
#if ! JUCE_WINDOWS
 #include <cerrno>
 #include <fcntl.h>
 #include <sys/file.h>
 #include <unistd.h>
#endif

namespace
{
/** How often a save that waits tries the lock again. */
constexpr int retryMs = 2;
} // namespace

juce::File FileSaveLock::lockFileOf (const juce::File& file)
{
    return file.getSiblingFile ("." + file.getFileName() + ".lock");
}

// Both forms lock the file through one open handle of its own, so two saves in one process
// (each with its own handle) keep each other out as two processes do.
FileSaveLock::FileSaveLock (const juce::File& file, int waitMs)
{
    if (! take (file, waitMs))
        UnsavedFiles::note (file);
}

bool FileSaveLock::take (const juce::File& file, int waitMs)
{
    const auto lockFile = lockFileOf (file);
    // A save makes the folder it writes into; its lock needs it first.
    if (! lockFile.getParentDirectory().createDirectory())
        return false;
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + juce::jmax (0, waitMs);

   #if JUCE_WINDOWS
    const auto h = CreateFileW (lockFile.getFullPathName().toWideCharPointer(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    for (;;)
    {
        OVERLAPPED firstByte {};
        if (LockFileEx (h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &firstByte))
        {
            handle = h;
            return true;
        }
        if (GetLastError() != ERROR_LOCK_VIOLATION || juce::Time::getMillisecondCounterHiRes() >= deadline)
            break;
        juce::Thread::sleep (retryMs);
    }
    CloseHandle (h);
   #else
    int fd = -1;
    do
        fd = ::open (lockFile.getFullPathName().toRawUTF8(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    for (;;)
    {
        // flock, not fcntl: its lock belongs to this open file, not to the whole process.
        if (::flock (fd, LOCK_EX | LOCK_NB) == 0)
        {
            descriptor = fd;
            return true;
        }
        if ((errno != EWOULDBLOCK && errno != EINTR) || juce::Time::getMillisecondCounterHiRes() >= deadline)
            break;
        juce::Thread::sleep (retryMs);
    }
    ::close (fd);
   #endif
    return false;
}

FileSaveLock::~FileSaveLock()
{
   #if JUCE_WINDOWS
    if (handle != nullptr)
    {
        OVERLAPPED firstByte {};
        UnlockFileEx (handle, 0, 1, 0, &firstByte);
        CloseHandle (handle);
    }
   #else
    if (descriptor >= 0)
    {
        ::flock (descriptor, LOCK_UN);
        ::close (descriptor);
    }
   #endif
}

bool FileSaveLock::isHeld() const noexcept
{
   #if JUCE_WINDOWS
    return handle != nullptr;
   #else
    return descriptor >= 0;
   #endif
}
