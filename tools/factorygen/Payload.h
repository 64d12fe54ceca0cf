#pragma once

// The bytes of one stored object as the instrument keeps them: big-endian fields, the
// name first, blank padded to 20 characters.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

class Payload
{
public:
    explicit Payload (size_t size = 0) : bytes (size, '\0') {}

    /** The 20-byte name field: the first 20 characters, padded with blanks. */
    void setName (const std::string& name, size_t position = 0)
    {
        ensure (position + 20);
        for (size_t i = 0; i < 20; ++i)
            bytes[position + i] = i < name.size() ? name[i] : ' ';
    }

    void put8 (size_t position, int value)
    {
        ensure (position + 1);
        bytes[position] = (char) (value & 0xFF);
    }

    void put16 (size_t position, int value)
    {
        put8 (position, value >> 8);
        put8 (position + 1, value);
    }

    void put32 (size_t position, int64_t value)
    {
        put16 (position, (int) (value >> 16));
        put16 (position + 2, (int) value);
    }

    void putText (size_t position, const std::string& text)
    {
        ensure (position + text.size());
        bytes.replace (position, text.size(), text);
    }

    /** Moves the last `by` of the `count` bytes from `position` on to their front. */
    void rotateRight (size_t position, size_t count, size_t by)
    {
        ensure (position + count);
        std::rotate (bytes.begin() + (std::ptrdiff_t) position, bytes.begin() + (std::ptrdiff_t) (position + count - by),
                     bytes.begin() + (std::ptrdiff_t) (position + count));
    }

    void append (const std::string& more) { bytes += more; }
    void append8 (int value) { put8 (bytes.size(), value); }
    void append16 (int value) { put16 (bytes.size(), value); }

    size_t size() const { return bytes.size(); }
    const std::string& str() const { return bytes; }

    void ensure (size_t size)
    {
        if (bytes.size() < size)
            bytes.resize (size, '\0');
    }

private:
    std::string bytes;
};

/** A small deterministic number source (the same values on every machine and compiler). */
class Sequence
{
public:
    explicit Sequence (uint32_t seed) : state (seed * 2654435761u + 1u) {}

    /** A number from low to high inclusive. */
    int next (int low, int high)
    {
        state = state * 1664525u + 1013904223u;
        const uint32_t span = (uint32_t) (high - low + 1);
        return low + (int) ((state >> 8) % span);
    }

private:
    uint32_t state;
};
