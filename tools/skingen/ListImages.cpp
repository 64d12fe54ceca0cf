// The pictures of the lists: the panel behind a list's rows and the scroll thumb.
#include "Palette.h"
#include "SkinLook.h"
#include "SkinRegistry.h"
#include "kit/ListSkin.h"

using namespace ListSkin;

// Stretched over lists of any size and drawn twice (under the rows and faintly over
// them), so it stays smooth and dark: no feature that stretching would distort.
VX9_SKIN_IMAGE ("ListBackground.png", backgroundWidth, backgroundHeight)
{
    juce::Graphics g (image);
    const auto texture = SkinLook::brushedTexture (backgroundWidth, backgroundHeight, Palette::charcoalRaised,
                                                   Palette::charcoalDeep, 0.025f, 61);
    g.drawImageAt (texture, 0, 0);

    // Light falls on the top of the panel; its lower corners sink into shade.
    juce::ColourGradient top (Palette::white.withAlpha (0.05f), 0.0f, 0.0f, Palette::white.withAlpha (0.0f), 0.0f, 48.0f, false);
    g.setGradientFill (top);
    g.fillRect (0, 0, backgroundWidth, 48);
    juce::ColourGradient vignette (Palette::black.withAlpha (0.0f), backgroundWidth * 0.4f, backgroundHeight * 0.35f,
                                   Palette::black.withAlpha (0.35f), 0.0f, (float) backgroundHeight, true);
    g.setGradientFill (vignette);
    g.fillRect (image.getBounds());

    SkinLook::depthFrame (g, image.getBounds().toFloat().reduced (0.5f), 4.0f, 1.5f);
}

VX9_SKIN_IMAGE ("ListThumb.png", thumbWidth, thumbHeight)
{
    juce::Graphics g (image);
    const juce::Rectangle<float> cap (1.5f, 1.0f, (float) thumbWidth - 3.5f, (float) thumbHeight - 3.0f);
    juce::Path shape;
    shape.addRoundedRectangle (cap, 3.5f);
    SkinLook::dropShadow (g, shape, 2, { 1, 1 }, 0.8f);
    SkinLook::fillBrushed (g, shape, Palette::steel, Palette::graphite, 0.05f, 63);
    {
        juce::Graphics::ScopedSaveState save (g);
        g.reduceClipRegion (shape);
        SkinLook::gripRidges (g, { cap.getX() + 4.0f, cap.getCentreY() - 9.0f, cap.getWidth() - 8.0f, 7.0f }, 3.0f);
        SkinLook::gripRidges (g, { cap.getX() + 4.0f, cap.getCentreY() + 3.0f, cap.getWidth() - 8.0f, 7.0f }, 3.0f);
    }
    // The index line across the middle, as on the fader thumb.
    g.setColour (Palette::accentPale);
    g.fillRect (cap.getX() + 2.5f, cap.getCentreY() - 0.5f, cap.getWidth() - 5.0f, 1.0f);
    SkinLook::softBevel (g, shape, 1.2f, 0.6f, 0.6f);
    g.setColour (Palette::recess);
    g.strokePath (shape, juce::PathStrokeType (0.8f));
}
