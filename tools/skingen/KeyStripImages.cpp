// The key-range strips' keyboard pictures, each drawn at the size it is shown. The white
// keys lie between the edges that the strip's key positions give them, as the strip
// shades them; the black keys are a fraction of a white key wide, centred on the edge
// between the white keys beside them and anti-aliased there.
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

/** The keyboard on `image`: 128 keys from `keyX`, the black keys `blackHeight` deep and
    0.6 of the octave's mean white key wide. */
void drawKeyboard (juce::Image& image, float blackHeight, KeyEdge keyX)
{
    const int width = image.getWidth(), height = image.getHeight();
    const float blackWidth = 0.6f * (float) keyX (12) / 7.0f;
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
        // The key's front lip, and the gap to the key before it.
        g.setColour (Palette::black.withAlpha (0.25f));
        g.fillRect (x0, (float) height - 1.0f, x1 - x0, 1.0f);
        g.setColour (Palette::steel);
        g.fillRect (x0, 0.0f, 1.0f, (float) height);
    }
    for (int key = 0; key < highestKeyEdge - 1 && keyX (key) < width; ++key)
    {
        if (! isBlackKey (key % 12))
            continue;
        // The white key after a black one starts where the black key is centred.
        const juce::Rectangle<float> body ((float) keyX (key + 1) - blackWidth / 2.0f, 0.0f, blackWidth, blackHeight);
        g.setColour (Palette::black.withAlpha (0.35f));
        g.fillRect (body.expanded (0.5f, 0.0f).withHeight (blackHeight + 1.0f));
        juce::ColourGradient ebony (ebonyTop, 0.0f, 0.0f, ebonyFront, 0.0f, blackHeight, false);
        g.setGradientFill (ebony);
        g.fillRect (body);
    }
    // The felt above the keys, and the shade it throws.
    juce::ColourGradient felt (Palette::black.withAlpha (0.55f), 0.0f, 0.0f, Palette::black.withAlpha (0.0f), 0.0f, (float) height * 0.25f, false);
    g.setGradientFill (felt);
    g.fillRect (0, 0, width, height / 4 + 1);
}
} // namespace

VX9_SKIN_IMAGE ("ZoneKeys505.png", wideKeysWidth, wideKeysHeight)
{
    drawKeyboard (image, 21.0f, [] (int key) { return keyX (wideKeysWidth, key); });
}
VX9_SKIN_IMAGE ("ZoneKeys341.png", narrowKeysWidth, narrowKeysHeight)
{
    drawKeyboard (image, 8.5f, [] (int key) { return keyX (narrowKeysWidth, key); });
}
VX9_SKIN_IMAGE ("LayerKeys.png", ProgramPanelSkin::layerKeysWidth, ProgramPanelSkin::layerKeysHeight)
{
    drawKeyboard (image, 8.5f, ProgramPanelSkin::layerKeyX);
}
