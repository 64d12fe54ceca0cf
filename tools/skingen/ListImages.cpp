// The list grids' panel background and scroll thumb.
#include "Palette.h"
#include "SkinLook.h"
#include "SkinRegistry.h"
#include "kit/ListSkin.h"

VX9_SKIN_IMAGE ("ListBackground.png", ListSkin::backgroundWidth, ListSkin::backgroundHeight)
{
    // Dark brushed charcoal with a faint light from the top left; rows of text go on it.
    juce::Graphics g (image);
    const auto texture = SkinLook::brushedTexture (ListSkin::backgroundWidth, ListSkin::backgroundHeight,
                                                   Palette::charcoalRaised, Palette::charcoalDeep, 0.03f, 81);
    g.drawImageAt (texture, 0, 0);
    juce::ColourGradient light (Palette::white.withAlpha (0.05f), 0.0f, 0.0f, Palette::white.withAlpha (0.0f),
                                ListSkin::backgroundWidth * 0.6f, ListSkin::backgroundHeight * 0.5f, true);
    g.setGradientFill (light);
    g.fillRect (image.getBounds());
    g.setColour (Palette::edgeShade.withAlpha (0.5f));
    g.drawRect (image.getBounds(), 1);
}

VX9_SKIN_IMAGE ("ListThumb.png", ListSkin::thumbWidth, ListSkin::thumbHeight)
{
    // The grip takes the left part of the picture: drawn wider than the track, its right
    // part falls outside the list.
    juce::Graphics g (image);
    const juce::Rectangle<float> cap (1.0f, 1.0f, (float) ListSkin::thumbGripWidth, (float) ListSkin::thumbHeight - 2.0f);
    juce::Path shape;
    shape.addRoundedRectangle (cap, 3.0f);
    SkinLook::fillBrushed (g, shape, Palette::steel, Palette::graphite, 0.05f, 82);
    {
        juce::Graphics::ScopedSaveState save (g);
        g.reduceClipRegion (shape);
        SkinLook::gripRidges (g, cap.reduced (3.0f, 12.0f), 3.0f);
    }
    SkinLook::softBevel (g, shape, 1.2f, 0.5f, 0.6f);
    g.setColour (Palette::recess);
    g.strokePath (shape, juce::PathStrokeType (0.8f));
}
