#pragma once

#include <juce_graphics/juce_graphics.h>

#include <iterator>
#include <map>
#include <tuple>

/** Whether painters draw from their caches. Off, each paints from scratch, so that a test
    can hold the cached pictures against the uncached ones. Message thread only. */
inline bool& kitPaintCachesEnabled()
{
    static bool enabled = true;
    return enabled;
}

class KitPaintCache;
/** The pictures of stretched skin pieces that every control shares. Message thread only. */
KitPaintCache& kitScaledPieces();

/** Whether a context draws at one physical pixel per unit, so that a picture rendered at its
    own size looks as painting in place would. Other scales paint in place. */
inline bool paintsAtUnitScale (juce::Graphics& g)
{
    return g.getInternalContext().getPhysicalPixelScaleFactor() == 1.0f;
}

/** Whether `area` is less than a quarter of `whole`. */
inline bool isSmallPartOf (juce::Rectangle<int> area, juce::Rectangle<int> whole)
{
    return (double) area.getWidth() * area.getHeight() < 0.25 * (double) whole.getWidth() * whole.getHeight();
}

/** Draws a kept picture at (0, 0) within the clip. An image is clipped by cutting every gap
    between the dirty areas out of an edge table of its whole size: for a few small areas (a
    row of meters) that costs far more than copying them, so those are filled from the
    picture, which clips as a list of rectangles. The fill reads pixels more slowly, so most
    of a picture is drawn. */
inline void drawKeptPicture (juce::Graphics& g, const juce::Image& picture, float alpha = 1.0f)
{
    const auto bounds = picture.getBounds();
    const auto area = g.getClipBounds().getIntersection (bounds);
    if (area.isEmpty())
        return;
    if (isSmallPartOf (area, bounds))
    {
        g.setTiledImageFill (picture, 0, 0, alpha);
        g.fillRect (area);
    }
    else
    {
        g.setOpacity (alpha);
        g.drawImageAt (picture, 0, 0);
    }
}

/** A copy of `area` of `source`: RGB when every pixel of it is opaque, so that drawing it
    is a copy rather than a blend; otherwise ARGB as it was. */
inline juce::Image opaqueCopy (const juce::Image& source, juce::Rectangle<int> area)
{
    // The whole of a source is scanned and converted where it is: no copy of it is made first.
    const bool whole = area == source.getBounds();
    auto piece = whole ? source : source.getClippedImage (area).createCopy();
    if (! piece.isValid() || piece.getFormat() != juce::Image::ARGB || ! kitPaintCachesEnabled())
        return whole ? piece.createCopy() : piece;
    {
        const juce::Image::BitmapData pixels (piece, juce::Image::BitmapData::readOnly);
        for (int y = 0; y < pixels.height; ++y)
        {
            const auto* line = reinterpret_cast<const juce::PixelARGB*> (pixels.getLinePointer (y));
            for (int x = 0; x < pixels.width; ++x)
                if (line[x].getAlpha() != 255)
                    return whole ? piece.createCopy() : piece;
        }
    }
    return piece.convertedToFormat (juce::Image::RGB);
}

/** The key of a face from what it depends on: sizes, bounds, flags. */
struct FaceKey
{
    juce::uint64 value = 1469598103934665603ull;
    FaceKey& add (juce::int64 v)
    {
        value = (value ^ (juce::uint64) v) * 1099511628211ull;
        return *this;
    }
    FaceKey& add (juce::Rectangle<int> r) { return add (r.getX()).add (r.getY()).add (r.getWidth()).add (r.getHeight()); }
    FaceKey& add (const juce::String& text) { return add ((juce::int64) text.hashCode64()); }
    /** Where each component of a list shows, or that it does not. */
    template <typename Components>
    FaceKey& addShown (const Components& components)
    {
        for (auto* c : components)
            add (c->isVisible() ? c->getBounds() : juce::Rectangle<int> (-1, -1, 0, 0));
        return *this;
    }
};

/** A component's face rendered once into a picture of its size and then only blitted, until
    the key of what it depends on changes; RGB when the face covers every pixel, so that the
    blit is a copy. Off the unit scale, or with the caches off, it is painted in place. */
class CachedFace
{
public:
    CachedFace() = default;
    /** A face whose render covers every pixel with opaque colour is composed straight into
        an RGB picture, with no transparent picture to convert first. */
    enum Cover { mayShowThrough, coversEveryPixel };
    explicit CachedFace (Cover c) : cover (c) {}
    /** For a face whose cover changes with what lies under it. */
    void setCover (Cover c) { cover = c; }

    template <typename Render>
    void draw (juce::Graphics& g, int width, int height, juce::uint64 key, Render&& render)
    {
        if (! kitPaintCachesEnabled() || ! paintsAtUnitScale (g) || width < 1 || height < 1)
        {
            render (g);
            return;
        }
        compose (width, height, key, render);
        drawKeptPicture (g, picture);
    }

    /** Composes the picture that `draw` with the same arguments would blit, and draws
        nothing: for a page that composes its face before it first shows. */
    template <typename Render>
    void prepare (int width, int height, juce::uint64 key, Render&& render)
    {
        if (kitPaintCachesEnabled() && width > 0 && height > 0)
            compose (width, height, key, render);
    }

    void forget() { picture = {}; }

private:
    template <typename Render>
    void compose (int width, int height, juce::uint64 key, Render& render)
    {
        if (picture.isValid() && picture.getWidth() == width && picture.getHeight() == height && key == pictureKey)
            return;
        // The old picture goes first, so that the two are never held at once.
        picture = {};
        if (cover == coversEveryPixel)
        {
            juce::Image composed (juce::Image::RGB, width, height, true);
            {
                juce::Graphics pg (composed);
                render (pg);
            }
            picture = composed;
        }
        else
        {
            juce::Image composed (juce::Image::ARGB, width, height, true);
            {
                juce::Graphics pg (composed);
                render (pg);
            }
            picture = opaqueCopy (composed, composed.getBounds());
        }
        pictureKey = key;
    }

    Cover cover = mayShowThrough;
    juce::Image picture;
    juce::uint64 pictureKey = 0;
};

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
            found = entries.emplace (key, Entry { image, 0, {} }).first;
        }
        found->second.lastUse = ++uses;
        lastKey = key;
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

    /** Draws `source`'s part `from` stretched into `to`, through a picture scaled once per
        source, part and size; the picture keeps its source, so that no other image can take
        its place. Off the unit scale, or with the caches off, drawn in place. */
    void drawScaled (juce::Graphics& g, const juce::Image& source, juce::Rectangle<int> from, juce::Rectangle<int> to)
    {
        if (to.isEmpty() || from.isEmpty() || ! source.isValid())
            return;
        if (! kitPaintCachesEnabled() || ! paintsAtUnitScale (g) || to.getWidth() * to.getHeight() > maxScaledPixels)
        {
            g.drawImage (source, to.getX(), to.getY(), to.getWidth(), to.getHeight(), from.getX(), from.getY(), from.getWidth(),
                         from.getHeight());
            return;
        }
        FaceKey id;
        id.add ((juce::int64) (juce::pointer_sized_int) source.getPixelData()).add (from);
        const auto& picture = get ({ scaledKind, (int) (id.value >> 32), (int) id.value, to.getWidth(), to.getHeight() },
                                   juce::Image::ARGB, [&] (juce::Graphics& pg) {
                                       pg.drawImage (source, 0, 0, to.getWidth(), to.getHeight(), from.getX(), from.getY(),
                                                     from.getWidth(), from.getHeight());
                                   });
        entries.find (lastKey)->second.source = source;
        g.drawImageAt (picture, to.getX(), to.getY());
    }

    size_t size() const { return entries.size(); }
    /** Drops every picture, and the sources the scaled ones keep. */
    void clear() { entries.clear(); }
    /** Lets every picture of more than `pixels` pixels go. */
    void releaseLargerThan (int pixels)
    {
        for (auto i = entries.begin(); i != entries.end();)
            i = i->first.width * i->first.height > pixels ? entries.erase (i) : std::next (i);
    }

private:
    static constexpr int scaledKind = -1;
    /** Larger stretches are drawn in place: a picture of them would cost more memory than time. */
    static constexpr int maxScaledPixels = 1 << 18;

    struct Entry
    {
        juce::Image image;
        juce::uint64 lastUse;
        juce::Image source;
    };
    Key lastKey {};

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
