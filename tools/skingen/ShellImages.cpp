// The hub's own images: the wordmark logo and the footer strip.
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

struct Glyph
{
    float advance;
    void (*add) (juce::Path& p, float x);
};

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
const Glyph smallN { 29.0f, [] (juce::Path& p, float x) {
                        stem (p, x + half, smallTop);
                        arcPath (p, x + 14.5f, smallTop + 11.0f, 11.0f - half + 0.5f, -90.0f, 90.0f);
                        stem (p, x + 29.0f - half, smallTop + 11.0f); } };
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
    return x - letterGap;
}

/** The filled outline of a word's strokes. */
juce::Path outline (const juce::Path& strokes)
{
    juce::Path filled;
    juce::PathStrokeType (stroke, juce::PathStrokeType::mitered, juce::PathStrokeType::butt).createStrokedPath (filled, strokes);
    return filled;
}

void drawWord (juce::Graphics& g, const juce::Path& shape, juce::Colour top, juce::Colour bottom)
{
    g.setColour (Palette::castShadow);
    g.fillPath (shape, juce::AffineTransform::translation (1.0f, 2.0f));
    g.setGradientFill (juce::ColourGradient (top, 0.0f, capTop, bottom, 0.0f, baseline, false));
    g.fillPath (shape);
}
} // namespace

VX9_SKIN_IMAGE ("ShellLogo.png", logoWidth, logoHeight)
{
    juce::Path maker, model;
    float x = addWord (maker, { &capitalO, &smallR, &smallV, &smallA, &smallN, &smallN, &smallE }, 0.0f);
    x = addWord (model, { &capitalV, &capitalX, &digitNine }, x + wordGap);
    x = addWord (model, { &capitalL, &capitalT }, x + wordGap);
    const auto shift = juce::AffineTransform::translation (std::floor (((float) logoWidth - x) / 2.0f), 0.0f);
    auto makerShape = outline (maker);
    auto modelShape = outline (model);
    makerShape.applyTransform (shift);
    modelShape.applyTransform (shift);

    juce::Graphics g (image);
    drawWord (g, makerShape, Palette::specular, Palette::steelLight);
    drawWord (g, modelShape, Palette::accentPale, Palette::accent);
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
    g.fillRect (footerBand.x, footerBand.y, footerBand.width, footerBand.height);
    g.setColour (Palette::edgeLight);
    g.fillRect (footerBand.x, footerBand.y, footerBand.width, 1);
    g.setColour (Palette::recess);
    g.fillRect (footerBand.x, footerBand.y + footerBand.height - 1, footerBand.width, 1);
}
