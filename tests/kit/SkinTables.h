#pragma once

#include <juce_graphics/juce_graphics.h>

#include "VX9Resources.h"

#include <functional>
#include <vector>

/** The skin tables that the skin tests check, filled per source file: the literal size of
    every generated image, and every rectangle a painter takes from an image. */
struct SkinSizeRow
{
    const char* resource; // the embedded name, such as "KnobStrip_png"
    int width;
    int height;
};

struct SourceRectRow
{
    const char* resource;
    juce::String use;
    juce::Rectangle<int> source;
    /** A rectangle that reaches past its image on purpose, kept as the painter takes it. */
    bool keptOverreach = false;
};

std::vector<SkinSizeRow>& skinSizeRows();

/** The embedded image of that name ("KnobStrip_png"), or a null image when there is none. */
inline juce::Image decodeSkinResource (const char* resource)
{
    int size = 0;
    const auto* data = VX9Resources::getNamedResource (resource, size);
    return data == nullptr ? juce::Image() : juce::ImageCache::getFromMemory (data, size);
}
std::vector<std::function<std::vector<SourceRectRow>()>>& sourceRectSources();

struct SkinSizeRegistrar
{
    explicit SkinSizeRegistrar (std::initializer_list<SkinSizeRow> rows)
    {
        skinSizeRows().insert (skinSizeRows().end(), rows.begin(), rows.end());
    }
};

struct SourceRectRegistrar
{
    explicit SourceRectRegistrar (std::function<std::vector<SourceRectRow>()> rows)
    {
        sourceRectSources().push_back (std::move (rows));
    }
};
