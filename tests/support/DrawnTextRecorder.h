#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>
#include <vector>

/** A software renderer that also keeps every glyph drawn through it, with the font, the ink's
    place and the clip it was drawn in, so that a test can read the lines of text a component
    paints itself and tell which of them were cut: by the edge of what it was drawn in, or by
    the framework's ellipsis. Paint with the kit's caches off, so that nothing is drawn from
    a picture made earlier. */
class DrawnTextRecorder : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    explicit DrawnTextRecorder (const juce::Image& image) : juce::LowLevelGraphicsSoftwareRenderer (image) {}

    struct Glyph
    {
        juce::juce_wchar character; // 0 for a glyph outside the printable ASCII range
        juce::Point<float> origin;  // on the baseline
        juce::Rectangle<float> ink;
        juce::Rectangle<int> clip;
        float fontHeight, spaceWidth;
    };

    /** One line of text as it was drawn: consecutive glyphs on one baseline. */
    struct Line
    {
        juce::String text;
        std::vector<Glyph> glyphs;
        /** Some glyph stands wholly or partly left or right of the clip it was drawn in. */
        bool cutAtAnEdge() const
        {
            for (const auto& g : glyphs)
                if (g.ink.getX() < (float) g.clip.getX() - 0.5f || g.ink.getRight() > (float) g.clip.getRight() + 0.5f)
                    if (g.ink.getY() < (float) g.clip.getBottom() && g.ink.getBottom() > (float) g.clip.getY())
                        return true;
            return false;
        }
        /** The framework's ellipsis ends the line: the text was too long for its box. */
        bool endsInEllipsis() const { return text.endsWith ("..."); }
        /** Blank space stands between the last letter and the ellipsis. */
        bool blankBeforeEllipsis() const
        {
            if (! endsInEllipsis() || glyphs.size() < 4)
                return false;
            const auto& dot = glyphs[glyphs.size() - 3];
            const auto& letter = glyphs[glyphs.size() - 4];
            return dot.ink.getX() - letter.ink.getRight() > 0.8f * dot.spaceWidth;
        }
    };

    void drawGlyph (int glyphNumber, const juce::AffineTransform& transform) override
    {
        const auto& font = getFont();
        juce::Path outline;
        if (auto typeface = font.getTypefacePtr())
            typeface->getOutlineForGlyph (glyphNumber, outline);
        const auto placed = juce::AffineTransform::scale (font.getHeight() * font.getHorizontalScale(), font.getHeight())
                                .followedBy (transform);
        auto ink = outline.getBoundsTransformed (placed);
        if (outline.isEmpty())
            ink = juce::Rectangle<float> (transform.getTranslationX(), transform.getTranslationY(), 0.0f, 0.0f);
        const juce::Point<float> origin (transform.getTranslationX(), transform.getTranslationY());
        glyphs.push_back ({ characterOf (font, glyphNumber), origin, ink, getClipBounds(), font.getHeight(),
                            font.getStringWidthFloat (" ") });
        juce::LowLevelGraphicsSoftwareRenderer::drawGlyph (glyphNumber, transform);
    }

    /** The glyphs put together into lines: a glyph left of the one before, on another
        baseline or far beyond it begins a new line. The gaps left by blanks come back as one
        blank each. */
    std::vector<Line> lines() const
    {
        std::vector<Line> out;
        const Glyph* last = nullptr;
        for (const auto& g : glyphs)
        {
            const bool sameLine = last != nullptr && g.origin.x >= last->origin.x
                                  && std::abs (g.origin.y - last->origin.y) < 0.5f
                                  && std::abs (g.fontHeight - last->fontHeight) < 0.01f
                                  && g.ink.getX() - last->ink.getRight() < 3.0f * g.fontHeight;
            if (! sameLine)
                out.emplace_back();
            else if (g.ink.getX() - last->ink.getRight() > 0.8f * g.spaceWidth)
                out.back().text << ' ';
            out.back().glyphs.push_back (g);
            out.back().text << juce::String::charToString (g.character != 0 ? g.character : (juce::juce_wchar) '?');
            last = &g;
        }
        return out;
    }

    std::vector<Glyph> glyphs;

private:
    juce::juce_wchar characterOf (const juce::Font& font, int glyphNumber)
    {
        auto& map = characters[font.getTypefaceName() + font.getTypefaceStyle()];
        if (map.empty())
        {
            for (juce::juce_wchar c = 33; c < 127; ++c)
            {
                juce::Array<int> numbers;
                juce::Array<float> offsets;
                font.getGlyphPositions (juce::String::charToString (c), numbers, offsets);
                if (numbers.size() == 1)
                    map.emplace (numbers[0], c);
            }
        }
        const auto found = map.find (glyphNumber);
        return found != map.end() ? found->second : 0;
    }

    std::map<juce::String, std::map<int, juce::juce_wchar>> characters;
};
