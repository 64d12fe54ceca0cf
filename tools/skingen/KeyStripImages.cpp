// The key-range strip's two keyboard pictures. Every key k spans its own columns from
// x(k) to x(k + 1), as the strip shades them: a black key is drawn over the right part of
// the white key before it, so that each white key starts at its own x(k) top to bottom.
#include "Palette.h"
#include "SkinLook.h"
#include "SkinRegistry.h"
#include "editors/program/ProgramPanelSkin.h"
#include "kit/ScrollKeysSkin.h"

namespace
{
using namespace ScrollKeysSkin;

const juce::Colour ivoryTop (0xFFC9CBCE), ivoryBottom (0xFFF1F2F3);
const juce::Colour ebonyTop (0xFF141518), ebonyFront (0xFF3A3D42);

/** Where each key starts on one picture. */
using KeyEdge = int (*) (int key);

/** The right edge of the white key that starts at `key`: where the next white key starts. */
int whiteKeyEnd (KeyEdge keyX, int key)
{
    int next = key + 1;
    while (next < highestKeyEdge && isBlackKey (next % 12))
        ++next;
    return keyX (next);
}

void drawKeyboard (juce::Image& image, int blackHeight, KeyEdge keyX)
{
    const int width = image.getWidth(), height = image.getHeight();
    juce::Graphics g (image);
    g.fillAll (Palette::recess);
    for (int key = 0; key < highestKeyEdge && keyX (key) < width; ++key)
    {
        if (isBlackKey (key % 12))
            continue;
        const float x0 = (float) keyX (key), x1 = (float) juce::jmin (whiteKeyEnd (keyX, key), width);
        juce::ColourGradient ivory (ivoryTop, 0.0f, 0.0f, ivoryBottom, 0.0f, (float) height * 0.8f, false);
        g.setGradientFill (ivory);
        g.fillRect (x0, 0.0f, x1 - x0, (float) height);
        // The key's lit left edge and its front lip.
        g.setColour (Palette::white.withAlpha (0.5f));
        g.fillRect (x0 + 1.0f, 0.0f, 1.0f, (float) height - 2.0f);
        g.setColour (Palette::black.withAlpha (0.25f));
        g.fillRect (x0, (float) height - 2.0f, x1 - x0, 2.0f);
        // The gap to the key before it.
        g.setColour (Palette::steelDark);
        g.fillRect (x0, 0.0f, 1.0f, (float) height);
    }
    for (int key = 0; key < highestKeyEdge && keyX (key) < width; ++key)
    {
        if (! isBlackKey (key % 12))
            continue;
        const float x0 = (float) keyX (key), x1 = (float) juce::jmin (keyX (key + 1), width);
        const float w = x1 - x0, h = (float) blackHeight;
        g.setColour (Palette::black.withAlpha (0.35f));
        g.fillRect (x0, 0.0f, w, h + 1.0f);
        juce::ColourGradient ebony (ebonyTop, 0.0f, 0.0f, ebonyFront, 0.0f, h, false);
        g.setGradientFill (ebony);
        g.fillRect (x0, 0.0f, w, h);
        if (w >= 3.0f)
        {
            g.setColour (Palette::white.withAlpha (0.18f));
            g.fillRect (x0 + 1.0f, 0.0f, 1.0f, h - 2.0f);
        }
        g.setColour (Palette::steel.withAlpha (0.7f));
        g.fillRect (x0, h - 1.0f, w, 1.0f);
    }
    // The felt above the keys, and the shade it throws.
    juce::ColourGradient felt (Palette::black.withAlpha (0.55f), 0.0f, 0.0f, Palette::black.withAlpha (0.0f), 0.0f, (float) height * 0.25f, false);
    g.setGradientFill (felt);
    g.fillRect (0, 0, width, height / 4 + 1);
}
} // namespace

VX9_SKIN_IMAGE ("ZoneKeys505.png", wideKeysWidth, wideKeysHeight)
{
    drawKeyboard (image, 21, [] (int key) { return keyX (wideKeysWidth, key); });
}
VX9_SKIN_IMAGE ("ZoneKeys341.png", narrowKeysWidth, narrowKeysHeight)
{
    drawKeyboard (image, 8, [] (int key) { return keyX (narrowKeysWidth, key); });
}
VX9_SKIN_IMAGE ("LayerKeys.png", ProgramPanelSkin::layerKeysWidth, ProgramPanelSkin::layerKeysHeight)
{
    drawKeyboard (image, 10, ProgramPanelSkin::layerKeyX);
}
