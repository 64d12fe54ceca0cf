// The hub's own images: the wordmark logo, the footer strip, the caption buttons and the
// About panel's picture.
#include "Palette.h"
#include "SkinLook.h"
#include "SkinRegistry.h"
#include "shell/ShellSkin.h"

namespace
{
using namespace ShellSkin;

// The wordmark is built from strokes on a grid of its own: caps from y 8 to 52, small
// letters from 20, strokes 7 wide, so that it stays legible at 40 % of its size.
constexpr float stroke = 7.0f, half = stroke / 2.0f;
constexpr float capTop = 8.0f, smallTop = 20.0f, baseline = 52.0f;

// One letter. add appends the centre lines of its strokes, starting at x, and advance is the
// letter's width without the gap after it. Round and upright parts are inset by half a stroke, so
// that their ink stays within the advance once outline() has widened them.
struct Glyph
{
    float advance;
    void (*add) (juce::Path& p, float x);
};

// Angles run clockwise from twelve o'clock, as JUCE counts them, so -90 to 90 is an arch over the
// top. The final true starts a new subpath, without which a line would join the arc to the stroke
// before it.
void arcPath (juce::Path& p, float cx, float cy, float r, float fromDegrees, float toDegrees)
{
    p.addCentredArc (cx, cy, r, r, 0.0f, juce::degreesToRadians (fromDegrees), juce::degreesToRadians (toDegrees), true);
}

void stem (juce::Path& p, float x, float top)
{
    p.startNewSubPath (x, top);
    p.lineTo (x, baseline);
}

const Glyph capitalO { 44.0f, [] (juce::Path& p, float x) {
                          p.addEllipse (x + half, capTop + half, 44.0f - stroke, baseline - capTop - stroke); } };
const Glyph smallR { 21.0f, [] (juce::Path& p, float x) {
                        stem (p, x + half, smallTop);
                        p.startNewSubPath (x + half, smallTop + 14.0f);
                        p.quadraticTo (x + half, smallTop + half, x + 21.0f, smallTop + half); } };
const Glyph smallV { 28.0f, [] (juce::Path& p, float x) {
                        p.startNewSubPath (x + 2.0f, smallTop);
                        p.lineTo (x + 14.0f, baseline - 1.0f);
                        p.lineTo (x + 26.0f, smallTop); } };
const Glyph smallA { 31.0f, [] (juce::Path& p, float x) {
                        p.addEllipse (x + half, smallTop + half, 25.0f - stroke, baseline - smallTop - stroke);
                        stem (p, x + 31.0f - half, smallTop); } };
// The arch has radius 8 about y 31, so its ends at x + 6.5 and x + 22.5 overlap the stems once
// widened. The right stem starts at y 31, where the arch comes down.
const Glyph smallN { 29.0f, [] (juce::Path& p, float x) {
                        stem (p, x + half, smallTop);
                        arcPath (p, x + 14.5f, smallTop + 11.0f, 11.0f - half + 0.5f, -90.0f, 90.0f);
                        stem (p, x + 29.0f - half, smallTop + 11.0f); } };
// The arc runs clockwise from 140 degrees, low on the right, to 450, which is 90 after a full
// turn. That leaves the mouth open between 90 and 140, and the arc ends where the crossbar does.
const Glyph smallE { 30.0f, [] (juce::Path& p, float x) {
                        const float cx = x + 15.0f, cy = (smallTop + baseline) / 2.0f, r = 15.0f - half;
                        arcPath (p, cx, cy, r, 140.0f, 450.0f);
                        p.startNewSubPath (x + half, cy);
                        p.lineTo (x + 30.0f - half, cy); } };
const Glyph capitalV { 40.0f, [] (juce::Path& p, float x) {
                          p.startNewSubPath (x + 2.0f, capTop);
                          p.lineTo (x + 20.0f, baseline - 1.0f);
                          p.lineTo (x + 38.0f, capTop); } };
const Glyph capitalX { 38.0f, [] (juce::Path& p, float x) {
                          p.startNewSubPath (x + 3.0f, capTop);
                          p.lineTo (x + 35.0f, baseline);
                          p.startNewSubPath (x + 35.0f, capTop);
                          p.lineTo (x + 3.0f, baseline); } };
// The bowl's centre is at y 8 + 3.5 + 12.5 = 24 and its rightmost point at x + 28.5, which is just
// where the stem starts, so the stem runs straight on from the curve.
const Glyph digitNine { 32.0f, [] (juce::Path& p, float x) {
                           const float r = 16.0f - half;
                           p.addEllipse (x + half, capTop + half, 2.0f * r, 2.0f * r);
                           stem (p, x + 32.0f - half, capTop + 16.0f); } };
const Glyph capitalL { 28.0f, [] (juce::Path& p, float x) {
                          p.startNewSubPath (x + half, capTop);
                          p.lineTo (x + half, baseline - half);
                          p.lineTo (x + 28.0f, baseline - half); } };
const Glyph capitalT { 34.0f, [] (juce::Path& p, float x) {
                          p.startNewSubPath (x, capTop + half);
                          p.lineTo (x + 34.0f, capTop + half);
                          stem (p, x + 17.0f, capTop + half); } };

constexpr float letterGap = 6.0f, wordGap = 18.0f;

/** The strokes of one word, from x; returns the x after it. */
float addWord (juce::Path& strokes, std::initializer_list<const Glyph*> word, float x)
{
    for (const auto* glyph : word)
    {
        glyph->add (strokes, x);
        x += glyph->advance + letterGap;
    }
    // The loop adds a gap after the last letter too, which is taken off here: from x 0 the widths
    // 28 and 34 give 28 + 6 + 34 + 6 - 6 = 68. An empty word would return x less one gap.
    return x - letterGap;
}

/** The filled outline of a word's strokes. */
juce::Path outline (const juce::Path& strokes)
{
    juce::Path filled;
    // Butt ends keep each stem from growing past its top or the baseline, and mitred joins keep
    // the corners sharp. Widening happens once, here, so later scaling also thickens the strokes.
    juce::PathStrokeType (stroke, juce::PathStrokeType::mitered, juce::PathStrokeType::butt).createStrokedPath (filled, strokes);
    return filled;
}

// The gradient is fixed to capTop and baseline in image coordinates, so the shape must still be at
// its original height. The small letters begin 12 of 44 units into it.
void drawWord (juce::Graphics& g, const juce::Path& shape, juce::Colour top, juce::Colour bottom)
{
    g.setColour (Palette::castShadow);
    g.fillPath (shape, juce::AffineTransform::translation (1.0f, 2.0f));
    g.setGradientFill (juce::ColourGradient (top, 0.0f, capTop, bottom, 0.0f, baseline, false));
    g.fillPath (shape);
}

/** The maker's word and the model's words as filled outlines, centred in the logo's width. */
struct Wordmark
{
    // Kept apart for their separate gradients, yet a transform must be applied to both or their
    // spacing is lost.
    juce::Path maker, model;
};

// Lays the words out from x 0 and only then centres them, since the total width is known at the
// end: 248 after the first word, 388 after the second and 474 after the third, gaps included.
Wordmark makeWordmark()
{
    juce::Path maker, model;
    float x = addWord (maker, { &capitalO, &smallR, &smallV, &smallA, &smallN, &smallN, &smallE }, 0.0f);
    x = addWord (model, { &capitalV, &capitalX, &digitNine }, x + wordGap);
    x = addWord (model, { &capitalL, &capitalT }, x + wordGap);
    // Rounding down keeps the shift a whole number, so upright strokes with edges on whole
    // coordinates stay sharp.
    const auto shift = juce::AffineTransform::translation (std::floor (((float) logoWidth - x) / 2.0f), 0.0f);
    Wordmark mark { outline (maker), outline (model) };
    mark.maker.applyTransform (shift);
    mark.model.applyTransform (shift);
    return mark;
}

// The caption glyphs: a bar, a frame and a cross, each on a small recessed plate.
struct CaptionZone
{
    float x, width;
};
constexpr CaptionZone minimiseZone { 1.0f, 18.0f }, fullScreenZone { (float) fullScreenX, 15.0f },
                      quitZone { (float) quitX, 16.0f };
constexpr float plateTop = 1.0f, plateHeight = 13.0f;

// top is the y of the row in the sheet, so the same code draws the normal and the hover row. The
// outline comes last and leaves the colour at Palette::recess, so the caller has to set its own
// colour afterwards.
void drawCaptionPlate (juce::Graphics& g, CaptionZone zone, float top, bool hover, bool isQuit)
{
    const juce::Rectangle<float> plate (zone.x, top + plateTop, zone.width, plateHeight);
    juce::Path shape;
    shape.addRoundedRectangle (plate, 3.0f);
    const auto fill = hover ? (isQuit ? Palette::accent : Palette::graphiteLight) : Palette::charcoalRaised;
    g.setGradientFill (juce::ColourGradient (fill.brighter (0.15f), 0.0f, plate.getY(), fill.darker (0.2f), 0.0f,
                                             plate.getBottom(), false));
    g.fillPath (shape);
    SkinLook::softBevel (g, shape, 1.0f, hover ? 0.45f : 0.25f, 0.6f);
    g.setColour (Palette::recess);
    g.strokePath (shape, juce::PathStrokeType (0.8f));
}

void drawCaptionGlyphs (juce::Graphics& g, float top, bool hover)
{
    drawCaptionPlate (g, minimiseZone, top, hover, false);
    drawCaptionPlate (g, fullScreenZone, top, hover, false);
    drawCaptionPlate (g, quitZone, top, hover, true);
    g.setColour (hover ? Palette::white : Palette::steelLight);
    const float mid = top + plateTop + plateHeight / 2.0f;
    // Minimise: a bar low in the plate.
    g.fillRect (minimiseZone.x + 5.0f, mid + 2.0f, minimiseZone.width - 10.0f, 2.0f);
    // Full screen: an open frame.
    g.drawRect (juce::Rectangle<float> (fullScreenZone.x + 3.5f, mid - 4.0f, fullScreenZone.width - 7.0f, 8.0f), 1.5f);
    // Quit: a cross.
    juce::Path cross;
    const float cx = quitZone.x + quitZone.width / 2.0f, r = 3.5f;
    cross.startNewSubPath (cx - r, mid - r);
    cross.lineTo (cx + r, mid + r);
    cross.startNewSubPath (cx + r, mid - r);
    cross.lineTo (cx - r, mid + r);
    g.strokePath (cross, juce::PathStrokeType (1.8f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}
} // namespace

// The macro registers the image while static objects are being set up, and the braces form a
// function that runs only when the entry's draw is called.
VX9_SKIN_IMAGE ("ShellLogo.png", logoWidth, logoHeight)
{
    const auto mark = makeWordmark();
    juce::Graphics g (image);
    drawWord (g, mark.maker, Palette::specular, Palette::steelLight);
    drawWord (g, mark.model, Palette::accentPale, Palette::accent);
}

VX9_SKIN_IMAGE ("CaptionButtons.png", captionWidth, captionHeight)
{
    juce::Graphics g (image);
    drawCaptionGlyphs (g, 0.0f, false);
    drawCaptionGlyphs (g, (float) captionHoverY, true);
}

VX9_SKIN_IMAGE ("AboutBackground.png", aboutWidth, aboutHeight)
{
    juce::Graphics g (image);
    const float w = (float) aboutWidth, h = (float) aboutHeight;
    g.setGradientFill (juce::ColourGradient (Palette::charcoal, 0.0f, 0.0f, Palette::recess, 0.0f, h, false));
    g.fillAll();
    // A cool glow behind the title, away from the top-left corner where the texts sit.
    juce::ColourGradient glow (Palette::accentTrack.withAlpha (0.9f), w / 2.0f, 300.0f,
                               Palette::accentTrack.withAlpha (0.0f), w / 2.0f + 430.0f, 300.0f, true);
    g.setGradientFill (glow);
    g.fillRect (0.0f, 0.0f, w, h);

    // Fine rules above and below the title, fading out at both ends.
    for (float y : { 214.0f, 392.0f })
    {
        juce::ColourGradient rule (Palette::accent.withAlpha (0.0f), 160.0f, y, Palette::accent.withAlpha (0.0f), w - 160.0f, y, false);
        rule.addColour (0.5, Palette::accentPale.withAlpha (0.55f));
        g.setGradientFill (rule);
        g.fillRect (160.0f, y, w - 320.0f, 1.0f);
    }

    // The title, the wordmark drawn large.
    const float scale = 1.45f;
    auto mark = makeWordmark();
    // Scaled first and moved after, so 255 is in picture pixels: capitals run from 255 + 8 x 1.45
    // = 266.6 to the baseline at 330.4, between the two rules.
    const auto place = juce::AffineTransform::scale (scale).translated ((w - (float) logoWidth * scale) / 2.0f, 255.0f);
    mark.maker.applyTransform (place);
    mark.model.applyTransform (place);
    g.setColour (Palette::castShadow);
    g.fillPath (mark.maker, juce::AffineTransform::translation (2.0f, 3.0f));
    g.fillPath (mark.model, juce::AffineTransform::translation (2.0f, 3.0f));
    // Measured after the transform, as drawWord's fixed range would not fit here. The first word's
    // bounds serve both gradients so that their shades line up.
    const auto top = mark.maker.getBounds().getY(), bottom = mark.maker.getBounds().getBottom();
    g.setGradientFill (juce::ColourGradient (Palette::specular, 0.0f, top, Palette::steelLight, 0.0f, bottom, false));
    g.fillPath (mark.maker);
    g.setGradientFill (juce::ColourGradient (Palette::accentPale, 0.0f, top, Palette::accent, 0.0f, bottom, false));
    g.fillPath (mark.model);

    // A keyboard in silhouette along the bottom, lit from the glow above.
    const float keyTop = 560.0f, keyHeight = 150.0f, keyWidth = 28.0f;
    // 30 keys of 28 make 840 pixels, which left centres in the picture.
    const int whiteKeys = 30;
    const float left = (w - keyWidth * (float) whiteKeys) / 2.0f;
    for (int k = 0; k < whiteKeys; ++k)
    {
        const juce::Rectangle<float> key (left + keyWidth * (float) k + 1.0f, keyTop, keyWidth - 2.0f, keyHeight);
        g.setGradientFill (juce::ColourGradient (Palette::graphiteLight, 0.0f, keyTop, Palette::charcoalDeep, 0.0f,
                                                 keyTop + keyHeight, false));
        g.fillRoundedRectangle (key, 2.0f);
    }
    // Dark keys sit on the line between key k and the next, so the last light key gets none.
    for (int k = 0; k < whiteKeys - 1; ++k)
    {
        // Counting from C, 2 is E and 6 is B, which have no black key after them.
        const int inOctave = k % 7;
        if (inOctave == 2 || inOctave == 6)
            continue;
        // Centred on the boundary: for k = 0 that is left + 28, and the key spans left + 20 to
        // left + 36.
        const juce::Rectangle<float> key (left + keyWidth * (float) (k + 1) - 8.0f, keyTop, 16.0f, keyHeight * 0.6f);
        g.setColour (Palette::recess);
        g.fillRoundedRectangle (key, 2.0f);
    }
    // The keys fade into the dark below them.
    g.setGradientFill (juce::ColourGradient (Palette::recess.withAlpha (0.0f), 0.0f, keyTop + 40.0f, Palette::recess, 0.0f, h, false));
    // Drawn over both rows of keys. Above y 600 the gradient stays clear, and it is solid at the
    // bottom edge.
    g.fillRect (0.0f, keyTop, w, h - keyTop);
}

VX9_SKIN_IMAGE ("ShellFooter.png", footerWidth, footerHeight)
{
    // Every column is the same, so the band stretches along the window without a seam.
    juce::Graphics g (image);
    g.setGradientFill (juce::ColourGradient (Palette::charcoalRaised, 0.0f, 0.0f, Palette::charcoal, 0.0f,
                                             (float) footerBand.y, false));
    g.fillRect (0, 0, footerWidth, footerBand.y);
    g.setGradientFill (juce::ColourGradient (Palette::graphite, 0.0f, (float) footerBand.y, Palette::charcoalDeep, 0.0f,
                                             (float) (footerBand.y + footerBand.height), false));
    // The columns stay alike only while footerBand covers the full footerWidth.
    g.fillRect (footerBand.x, footerBand.y, footerBand.width, footerBand.height);
    g.setColour (Palette::edgeLight);
    g.fillRect (footerBand.x, footerBand.y, footerBand.width, 1);
    g.setColour (Palette::recess);
    // The last row inside the band, hence the - 1. Both lines must follow the band's fill or be
    // covered by it.
    g.fillRect (footerBand.x, footerBand.y + footerBand.height - 1, footerBand.width, 1);
}
