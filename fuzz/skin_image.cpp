#include "kit/SkinImage.h"
#include "../tests/support/PixelDifference.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // Pictures larger than a few controls only make each input slower: the decoder makes its
    // picture before it reads a row.
    if (size >= 24 && std::memcmp (data + 12, "IHDR", 4) == 0)
    {
        const auto field = [data] (size_t at) { return ((uint32_t) data[at] << 24) | ((uint32_t) data[at + 1] << 16) | ((uint32_t) data[at + 2] << 8) | data[at + 3]; };
        if ((uint64_t) field (16) * field (20) > 256 * 256)
            return 0;
    }
    const auto mine = decodeOpaqueImage (data, size);
    if (! mine.isValid())
        return 0;
    // What it decodes survives a write and a second read unchanged. (The framework's own
    // reader is not given hostile data: the program gives it only its embedded pictures.)
    if (mine.getFormat() != juce::Image::RGB)
        __builtin_trap();
    juce::MemoryOutputStream written;
    if (! juce::PNGImageFormat().writeImageToStream (mine, written))
        __builtin_trap();
    const auto again = decodeOpaqueImage (written.getData(), written.getDataSize());
    if (! again.isValid() || largestPixelDifference (mine, again) != 0)
        __builtin_trap();
    return 0;
}
