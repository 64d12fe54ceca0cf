#pragma once

#include <juce_graphics/juce_graphics.h>

#include <map>
#include <tuple>

/** Pictures that a painter composes once and then only blits: a scaled knob frame, a
    framed panel of one size. A picture is rendered at its own origin and later drawn at
    whole-pixel positions, so the pixels equal those of drawing it in place, up to a step
    of rounding. The least recently used pictures go first once `capacity` is reached.
    Message thread only. */
class KitPaintCache
{
public:
    struct Key
    {
        int kind, a, b, width, height;
        bool operator< (const Key& o) const
        {
            return std::tie (kind, a, b, width, height) < std::tie (o.kind, o.a, o.b, o.width, o.height);
        }
    };

    explicit KitPaintCache (size_t capacityToUse) : capacity (capacityToUse) {}

    /** The picture for `key`, rendered by `render (graphics)` into a cleared image of the
        key's size the first time. */
    template <typename Render>
    const juce::Image& get (const Key& key, juce::Image::PixelFormat format, Render&& render)
    {
        auto found = entries.find (key);
        if (found == entries.end())
        {
            if (entries.size() >= capacity)
                evictOldest();
            juce::Image image (format, juce::jmax (1, key.width), juce::jmax (1, key.height), true);
            {
                juce::Graphics g (image);
                render (g);
            }
            found = entries.emplace (key, Entry { image, 0 }).first;
        }
        found->second.lastUse = ++uses;
        return found->second.image;
    }

    /** Draws `source`'s part `from` into `to`. At the part's own size it is drawn as it is;
        stretched or scaled, through a picture made once under (kind, index) and the size. */
    void drawPiece (juce::Graphics& g, const juce::Image& source, juce::Rectangle<int> from, juce::Rectangle<int> to,
                    int kind, int index)
    {
        if (to.isEmpty() || from.isEmpty())
            return;
        if (to.getWidth() == from.getWidth() && to.getHeight() == from.getHeight())
        {
            g.drawImage (source, to.getX(), to.getY(), to.getWidth(), to.getHeight(), from.getX(), from.getY(),
                         from.getWidth(), from.getHeight());
            return;
        }
        const auto& picture = get ({ kind, index, 0, to.getWidth(), to.getHeight() }, juce::Image::ARGB, [&] (juce::Graphics& pg) {
            pg.drawImage (source, 0, 0, to.getWidth(), to.getHeight(), from.getX(), from.getY(), from.getWidth(), from.getHeight());
        });
        g.drawImageAt (picture, to.getX(), to.getY());
    }

    size_t size() const { return entries.size(); }

private:
    struct Entry
    {
        juce::Image image;
        juce::uint64 lastUse;
    };

    void evictOldest()
    {
        auto oldest = entries.begin();
        for (auto i = entries.begin(); i != entries.end(); ++i)
            if (i->second.lastUse < oldest->second.lastUse)
                oldest = i;
        if (oldest != entries.end())
            entries.erase (oldest);
    }

    size_t capacity;
    juce::uint64 uses = 0;
    std::map<Key, Entry> entries;
};
