#include "DiskWriter.h"
#include "WindowsHeader.h"

#include <atomic>
#include <filesystem>
#include <utility>

// Compiled on its own, outside the unity batches: the system headers' macros stay here.
#if ! JUCE_WINDOWS
 #include <cerrno>
 #include <cstdio>
 #include <fcntl.h>
 #include <unistd.h>
#endif

namespace
{
/** The framework's file stream is not used: its flush drops the result of writing its
    buffer, and it counts as failed only a write that returns -1, so a short write on a full
    disk passes for a whole one. */
class PlatformOutput final : public DiskWriter::Output
{
public:
   #if JUCE_WINDOWS
    using Handle = HANDLE;
    static Handle none() { return INVALID_HANDLE_VALUE; }

    static Handle open (const juce::File& file)
    {
        return CreateFileW (file.getFullPathName().toWideCharPointer(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    }

    size_t write (const void* data, size_t size) override
    {
        size_t done = 0;
        while (done < size)
        {
            DWORD n = 0;
            const auto piece = (DWORD) juce::jmin (size - done, (size_t) (1 << 30));
            if (! WriteFile (handle, static_cast<const char*> (data) + done, piece, &n, nullptr) || n == 0)
                break;
            done += n;
        }
        return done;
    }

    bool flushToDisk() override { return FlushFileBuffers (handle) != 0; }

    bool close() override { return CloseHandle (std::exchange (handle, none())) != 0; }
   #else
    using Handle = int;
    static Handle none() { return -1; }

    static Handle open (const juce::File& file)
    {
        int fd;
        do
            fd = ::open (file.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        while (fd < 0 && errno == EINTR);
        return fd;
    }

    size_t write (const void* data, size_t size) override
    {
        size_t done = 0;
        while (done < size)
        {
            const auto n = ::write (handle, static_cast<const char*> (data) + done, juce::jmin (size - done, (size_t) (1 << 30)));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += (size_t) n;
        }
        return done;
    }

    bool flushToDisk() override
    {
        int result;
        do
            result = ::fsync (handle);
        while (result != 0 && errno == EINTR);
        return result == 0;
    }

    // Linux closes the descriptor even when close reports EINTR: it is never closed twice.
    bool close() override { return ::close (std::exchange (handle, none())) == 0; }
   #endif

    explicit PlatformOutput (Handle h) : handle (h) {}

    ~PlatformOutput() override
    {
        if (handle != none())
            close();
    }

private:
    Handle handle;
};

class PlatformDiskWriter final : public DiskWriter
{
public:
    std::unique_ptr<Output> create (const juce::File& file) override
    {
        const auto handle = PlatformOutput::open (file);
        if (handle == PlatformOutput::none())
            return nullptr;
        return std::make_unique<PlatformOutput> (handle);
    }

    bool link (const juce::File& file, const juce::File& link) override
    {
        std::error_code error;
        std::filesystem::create_hard_link (std::filesystem::u8path (file.getFullPathName().toStdString()),
                                           std::filesystem::u8path (link.getFullPathName().toStdString()), error);
        return ! error;
    }

    bool replace (const juce::File& from, const juce::File& to) override
    {
        // On Windows a scanner or an indexer may hold the file for a moment.
        for (int attempt = 0; attempt < 5; ++attempt)
        {
           #if JUCE_WINDOWS
            // MOVEFILE_REPLACE_EXISTING refuses a folder at `to`, and a name that shares the
            // old file (a kept copy) keeps it.
            if (MoveFileExW (from.getFullPathName().toWideCharPointer(), to.getFullPathName().toWideCharPointer(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
                return true;
            juce::Thread::sleep (100);
           #else
            if (std::rename (from.getFullPathName().toRawUTF8(), to.getFullPathName().toRawUTF8()) == 0)
                return true;
            if (errno != EINTR)
                return false;
           #endif
        }
        return false;
    }
};

std::atomic<DiskWriter*>& chosen()
{
    static std::atomic<DiskWriter*> writer { nullptr };
    return writer;
}
} // namespace

DiskWriter& DiskWriter::current()
{
    static PlatformDiskWriter platform;
    auto* writer = chosen().load();
    return writer != nullptr ? *writer : platform;
}

void DiskWriter::use (DiskWriter* writer)
{
    chosen().store (writer);
}
