#include "SkinImage.h"

#include "VX9Resources.h"

juce::Image loadSkinCell (const char* prefix, int column, int row)
{
    const auto name = juce::String (prefix) + "_" + juce::String (column) + "_" + juce::String (row) + "_png";
    int size = 0;
    const auto* data = VX9Resources::getNamedResource (name.toRawUTF8(), size);
    // The lookup goes by a hash of the name: a name of no cell could land on another resource.
    if (data == nullptr || VX9Resources::getNamedResourceOriginalFilename (name.toRawUTF8()) == nullptr)
        return {};
    // Not kept in the image cache: the control that shows the cell holds it as long as it shows it.
    return juce::ImageFileFormat::loadFrom (data, (size_t) size);
}

#if __has_include(<png.h>)
 #include <png.h>
 #include <csetjmp>
 #include <cstring>
 #include <utility>
 #include <vector>

namespace
{
struct PngSource
{
    const png_byte* data;
    size_t size, position;
};

extern "C" void readPngBytes (png_structp png, png_bytep out, size_t count)
{
    auto& source = *static_cast<PngSource*> (png_get_io_ptr (png));
    if (count > source.size - source.position)
        png_error (png, "cut short");
    std::memcpy (out, source.data + source.position, count);
    source.position += count;
}

extern "C" void stopOnPngError (png_structp png, png_const_charp)
{
    png_longjmp (png, 1);
}

extern "C" void ignorePngWarning (png_structp, png_const_charp) {}

/** Where the decoded rows go: plain bytes, `lineStride` apart. */
struct RgbRows
{
    png_byte* first;
    size_t lineStride;
    int width, height;
};

/** The decoding itself, with nothing in its frame that a jump out of the library would skip:
    false on any error or on a pixel that is not opaque. */
bool decodeRows (png_structp png, png_infop info, PngSource& source, const RgbRows& pixels, png_byte* row)
{
    if (setjmp (png_jmpbuf (png)) != 0)
        return false;
    png_set_read_fn (png, &source, readPngBytes);
    png_read_info (png, info);
    // A colour key makes some pixels see-through.
    if ((int) png_get_image_width (png, info) != pixels.width || (int) png_get_image_height (png, info) != pixels.height
        || png_get_valid (png, info, PNG_INFO_tRNS) != 0)
        return false;
    const bool withAlpha = png_get_color_type (png, info) == PNG_COLOR_TYPE_RGB_ALPHA;
    if (juce::PixelRGB::indexB == 0)
        png_set_bgr (png);
    png_read_update_info (png, info);
    for (int y = 0; y < pixels.height; ++y)
    {
        auto* line = pixels.first + (size_t) y * pixels.lineStride;
        if (! withAlpha)
        {
            png_read_row (png, line, nullptr);
            continue;
        }
        png_read_row (png, row, nullptr);
        for (int x = 0; x < pixels.width; ++x)
        {
            if (row[4 * x + 3] != 0xFF)
                return false;
            std::memcpy (line + 3 * x, row + 4 * x, 3);
        }
    }
    return true;
}

/** The size from the header of a PNG of the kind decodeOpaqueImage takes; 0 x 0 for any other. */
std::pair<int, int> opaquePngSize (const png_byte* bytes, size_t size)
{
    static constexpr png_byte signature[8] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
    constexpr size_t headerEnd = 8 + 8 + 13; // the signature, then the header chunk's length, name and fields
    if (bytes == nullptr || size < headerEnd || std::memcmp (bytes, signature, 8) != 0 || std::memcmp (bytes + 12, "IHDR", 4) != 0)
        return {};
    const auto field = [bytes] (size_t at) { return ((png_uint_32) bytes[at] << 24) | ((png_uint_32) bytes[at + 1] << 16) | ((png_uint_32) bytes[at + 2] << 8) | bytes[at + 3]; };
    const auto width = field (16), height = field (20);
    const int depth = bytes[24], colourType = bytes[25], interlace = bytes[28];
    if (width == 0 || height == 0 || width > 8192 || height > 8192 || depth != 8 || interlace != PNG_INTERLACE_NONE
        || (colourType != PNG_COLOR_TYPE_RGB && colourType != PNG_COLOR_TYPE_RGB_ALPHA))
        return {};
    return { (int) width, (int) height };
}
} // namespace

bool decodeOpaquePixels (const void* data, size_t size, int width, int height, juce::uint8* pixels, size_t lineStride)
{
    const auto* bytes = static_cast<const png_byte*> (data);
    if (pixels == nullptr || width < 1 || lineStride < (size_t) width * 3 || opaquePngSize (bytes, size) != std::pair<int, int> (width, height))
        return false;
    auto* png = png_create_read_struct (PNG_LIBPNG_VER_STRING, nullptr, stopOnPngError, ignorePngWarning);
    auto* info = png != nullptr ? png_create_info_struct (png) : nullptr;
    bool decoded = false;
    if (info != nullptr)
    {
        std::vector<png_byte> row ((size_t) width * 4);
        PngSource source { bytes, size, 0 };
        decoded = decodeRows (png, info, source, { pixels, lineStride, width, height }, row.data());
    }
    png_destroy_read_struct (&png, info != nullptr ? &info : nullptr, nullptr);
    return decoded;
}

juce::Image decodeOpaqueImage (const void* data, size_t size)
{
    const auto [width, height] = opaquePngSize (static_cast<const png_byte*> (data), size);
    if (width == 0)
        return {};
    juce::Image image (juce::Image::RGB, width, height, false);
    bool decoded = false;
    {
        juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);
        decoded = decodeOpaquePixels (data, size, width, height, pixels.data, (size_t) pixels.lineStride);
    }
    return decoded ? image : juce::Image();
}
#else
bool decodeOpaquePixels (const void*, size_t, int, int, juce::uint8*, size_t)
{
    return false;
}

juce::Image decodeOpaqueImage (const void*, size_t)
{
    return {};
}
#endif
