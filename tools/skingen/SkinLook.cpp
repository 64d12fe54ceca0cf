/*
 * Draws the surfaces, bevels and shadows that the skin images are put together from, partly
 * through a juce::Graphics and partly pixel by pixel. Seeded streaks supply the grain of both the
 * brushed textures and the machined cap, and the other brushed fills build on brushedTexture.
 * Nothing is kept between calls, so equal arguments give equal pictures. Shadows and caps blend
 * with what is already drawn, so whatever lies beneath them has to be painted first.
 */
#include "SkinLook.h"

#include <cmath>
#include <vector>

namespace
{
/** Streak strengths, smoothed so that neighbouring lines differ a little, not wildly. */
std::vector<float> streaks (int count, int seed, bool wrap)
{
    juce::Random random (seed);
    std::vector<float> raw ((size_t) count);
    for (auto& v : raw)
        v = random.nextFloat() * 2.0f - 1.0f;
    std::vector<float> smooth ((size_t) count);
    for (int i = 0; i < count; ++i)
    {
        // Neighbours past either end: with wrap, k = -1 of 10 becomes 9, so the first and last
        // lines blend and the pattern repeats without a step. Without wrap the end value is used
        // again.
        auto at = [&] (int k) {
            if (wrap)
                return raw[(size_t) ((k % count + count) % count)];
            return raw[(size_t) juce::jlimit (0, count - 1, k)];
        };
        smooth[(size_t) i] = 0.5f * at (i) + 0.25f * (at (i - 1) + at (i + 1));
    }
    return smooth;
}

juce::Colour shade (juce::Colour c, float amount)
{
    return amount >= 0.0f ? c.interpolatedWith (juce::Colours::white, amount)
                          : c.interpolatedWith (juce::Colours::black, -amount);
}
} // namespace

namespace SkinLook
{
juce::Image brushedTexture (int w, int h, juce::Colour top, juce::Colour bottom, float grain, int seed)
{
    juce::Image image (juce::Image::ARGB, juce::jmax (1, w), juce::jmax (1, h), false, juce::SoftwareImageType());
    const bool tiles = top == bottom;
    const int lines = image.getHeight(), length = image.getWidth();
    const auto rows = streaks (lines, seed, tiles);
    // Each line also fades in and out along its length, at its own place, so the brushing
    // reads as fine scratches rather than ruled lines.
    const auto along = streaks (length / 6 + 2, seed + 7, true);
    juce::Random random (seed + 13);
    std::vector<int> phase ((size_t) lines);
    for (auto& p : phase)
        p = random.nextInt (juce::jmax (1, (int) along.size()));
    juce::Image::BitmapData data (image, juce::Image::BitmapData::writeOnly);
    for (int y = 0; y < lines; ++y)
    {
        const float t = lines > 1 ? (float) y / (float) (lines - 1) : 0.0f;
        const auto base = top.interpolatedWith (bottom, t);
        for (int x = 0; x < length; ++x)
        {
            // One entry of along covers six pixels, shifted by the line's own phase and wrapped at
            // the end. The factor lies between 0.3 and 1, so a streak weakens but never changes
            // sign.
            const float fade = 0.65f + 0.35f * along[(size_t) ((x / 6 + phase[(size_t) y]) % (int) along.size())];
            data.setPixelColour (x, y, shade (base, grain * rows[(size_t) y] * fade));
        }
    }
    return image;
}

juce::Image brushedTextureVertical (int w, int h, juce::Colour left, juce::Colour right, float grain, int seed)
{
    // Made with width and height swapped and then transposed, which turns lines into columns and
    // top to bottom into left to right.
    const auto across = brushedTexture (h, w, left, right, grain, seed);
    juce::Image image (juce::Image::ARGB, across.getHeight(), across.getWidth(), false, juce::SoftwareImageType());
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            image.setPixelAt (x, y, across.getPixelAt (y, x));
    return image;
}

void fillBrushed (juce::Graphics& g, const juce::Path& shape, juce::Colour top, juce::Colour bottom, float grain, int seed)
{
    // Rounded outwards so that the texture also covers edges at fractions of a pixel. The
    // translation below puts its first pixel at the area's corner.
    const auto area = shape.getBounds().getSmallestIntegerContainer();
    if (area.isEmpty())
        return;
    const auto texture = brushedTexture (area.getWidth(), area.getHeight(), top, bottom, grain, seed);
    g.setFillType (juce::FillType (texture, juce::AffineTransform::translation ((float) area.getX(), (float) area.getY())));
    g.fillPath (shape);
}

// A stroke is centred on the outline, so it is drawn twice as wide and the clip keeps the inner
// half. Both gradients are clear at the middle of the bounds: the light grows from there to the
// top left, the shade to the bottom right.
void softBevel (juce::Graphics& g, const juce::Path& shape, float width, float lightAlpha, float shadeAlpha)
{
    const auto b = shape.getBounds();
    juce::Graphics::ScopedSaveState save (g);
    g.reduceClipRegion (shape);
    juce::ColourGradient light (juce::Colours::white.withAlpha (lightAlpha), b.getX(), b.getY(),
                                juce::Colours::white.withAlpha (0.0f), b.getCentreX(), b.getCentreY(), false);
    g.setGradientFill (light);
    g.strokePath (shape, juce::PathStrokeType (width * 2.0f));
    juce::ColourGradient dark (juce::Colours::black.withAlpha (0.0f), b.getCentreX(), b.getCentreY(),
                               juce::Colours::black.withAlpha (shadeAlpha), b.getRight(), b.getBottom(), false);
    g.setGradientFill (dark);
    g.strokePath (shape, juce::PathStrokeType (width * 2.0f));
}

// A rectangle with the shape as a hole, made by the even-odd rule, casts the shadow, so it falls
// inward from the shape's edge. The margin of three radii, 6 pixels for a radius of 2, keeps the
// rectangle's own outer edge from showing inside.
void innerShadow (juce::Graphics& g, const juce::Path& shape, int radius, juce::Point<int> offset, float alpha)
{
    const auto b = shape.getBounds().expanded ((float) radius * 3.0f);
    juce::Path surround;
    surround.addRectangle (b);
    surround.addPath (shape);
    surround.setUsingNonZeroWinding (false);
    juce::Graphics::ScopedSaveState save (g);
    g.reduceClipRegion (shape);
    juce::DropShadow (juce::Colours::black.withAlpha (alpha), radius, offset).drawForPath (g, surround);
}

void dropShadow (juce::Graphics& g, const juce::Path& shape, int radius, juce::Point<int> offset, float alpha)
{
    juce::DropShadow (juce::Colours::black.withAlpha (alpha), radius, offset).drawForPath (g, shape);
}

void machinedCap (juce::Image& image, float cx, float cy, float r, int seed)
{
    // Turned grain: a fine random brightness per ring of the cap.
    const int ringCount = (int) std::ceil (r * 4.0f) + 2;
    // Four rings to a pixel: a radius of 3.6 gives 15 + 2 = 17 rings, and the largest index used
    // is 14.
    const auto rings = streaks (ringCount, seed, false);
    const float lightAngle = juce::MathConstants<float>::pi * -0.75f; // towards the top left
    juce::Image::BitmapData data (image, juce::Image::BitmapData::readWrite);
    const int x0 = juce::jmax (0, (int) std::floor (cx - r - 1.0f)), x1 = juce::jmin (image.getWidth() - 1, (int) std::ceil (cx + r + 1.0f));
    const int y0 = juce::jmax (0, (int) std::floor (cy - r - 1.0f)), y1 = juce::jmin (image.getHeight() - 1, (int) std::ceil (cy + r + 1.0f));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
        {
            // 4 x 4 samples per pixel for a smooth silhouette.
            float coverage = 0.0f;
            float red = 0.0f, green = 0.0f, blue = 0.0f;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                {
                    const float px = (float) x + ((float) sx + 0.5f) / 4.0f - cx;
                    const float py = (float) y + ((float) sy + 0.5f) / 4.0f - cy;
                    const float d = std::sqrt (px * px + py * py);
                    if (d > r)
                        continue;
                    coverage += 1.0f / 16.0f;
                    const float angle = std::atan2 (py, px);
                    // Conical sheen of a turned surface: bright towards the light and opposite it.
                    const float cone = std::cos (2.0f * (angle - lightAngle));
                    // Runs from 1 at the top left to -1 at the bottom right, while cone is 1 at
                    // both. Before grain and rim the level is thus 0.55 and 0.43 there, and 0.23
                    // halfway between.
                    const float facing = std::cos (angle - lightAngle);
                    float level = 0.36f + 0.13f * cone + 0.06f * facing;
                    level += 0.035f * rings[(size_t) juce::jlimit (0, ringCount - 1, (int) (d * 4.0f))];
                    // The rim: a narrow bevel, lit at the top left, dark at the bottom right.
                    const float rim = juce::jlimit (0.0f, 1.0f, (d - (r - 2.2f)) / 2.2f);
                    level += rim * (0.22f * facing - 0.08f);
                    // A dark hairline right at the edge.
                    if (d > r - 0.8f)
                        level *= 0.55f;
                    level = juce::jlimit (0.0f, 1.0f, level);
                    const auto c = Palette::charcoal.interpolatedWith (Palette::specular, level);
                    red += c.getFloatRed() / 16.0f;
                    green += c.getFloatGreen() / 16.0f;
                    blue += c.getFloatBlue() / 16.0f;
                }
            if (coverage <= 0.0f)
                continue;
            // The sums hold only the samples inside the circle, so dividing by coverage restores
            // the true colour, and coverage becomes the alpha. With 4 of 16 samples inside, the
            // colour is laid on at a quarter.
            const auto cap = juce::Colour::fromFloatRGBA (red / coverage, green / coverage, blue / coverage, coverage);
            data.setPixelColour (x, y, data.getPixelColour (x, y).overlaidWith (cap));
        }
}

void gripRidges (juce::Graphics& g, juce::Rectangle<float> area, float pitch)
{
    // pitch must be above zero or the loop would not end. A height of 10 and a pitch of 3 give
    // pairs at 0, 3 and 6, as 9 + 1.5 passes the end.
    for (float y = area.getY(); y + 1.5f <= area.getBottom(); y += pitch)
    {
        g.setColour (Palette::black.withAlpha (0.55f));
        g.fillRect (area.getX(), y, area.getWidth(), 1.0f);
        g.setColour (Palette::white.withAlpha (0.22f));
        g.fillRect (area.getX(), y + 1.0f, area.getWidth(), 1.0f);
    }
}

void depthFrame (juce::Graphics& g, juce::Rectangle<float> area, float corner, float thickness)
{
    juce::Path outer;
    outer.addRoundedRectangle (area, corner);
    g.setColour (Palette::recess);
    g.strokePath (outer, juce::PathStrokeType (1.0f));
    juce::Path lip;
    lip.addRoundedRectangle (area.reduced (1.0f), juce::jmax (0.0f, corner - 1.0f));
    softBevel (g, lip, thickness, 0.35f, 0.6f);
}

void mirrorHorizontally (const juce::Image& source, juce::Image& target)
{
    // Source and target must not share pixels, or the second half of a row would read columns
    // already overwritten.
    for (int y = 0; y < source.getHeight(); ++y)
        for (int x = 0; x < source.getWidth(); ++x)
            target.setPixelAt (source.getWidth() - 1 - x, y, source.getPixelAt (x, y));
}
} // namespace SkinLook
