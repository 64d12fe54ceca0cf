// The main window's side panel: a dark brushed-metal cheek with bevelled edges and two
// screws.
#include "Palette.h"
#include "SkinLook.h"
#include "SkinRegistry.h"
#include "kit/ScrollKeysSkin.h"

namespace
{
using namespace ScrollKeysSkin;

// Draws a dark well, the cap inside it and a slot across the cap. The first Graphics ends before
// machinedCap works on the pixels directly, since the cap blends with what is already there; a
// second one then draws the slot on top.
void drawScrew (juce::Image& image, float cx, float cy)
{
    {
        juce::Graphics g (image);
        juce::Path head;
        head.addEllipse (cx - 4.5f, cy - 4.5f, 9.0f, 9.0f);
        SkinLook::innerShadow (g, head, 2, { 1, 1 }, 0.8f);
        g.setColour (Palette::recess);
        g.strokePath (head, juce::PathStrokeType (1.0f));
    }
    // A radius of 3.6 in a well of 4.5 leaves a dark ring of 0.9, and the fixed seed gives both
    // screws the same grain.
    SkinLook::machinedCap (image, cx, cy, 3.6f, 111);
    juce::Graphics g (image);
    g.setColour (Palette::recess.withAlpha (0.85f));
    g.fillRect (cx - 2.6f, cy - 0.6f, 5.2f, 1.2f);
}
} // namespace

VX9_SKIN_IMAGE ("WoodSide.png", sidePanelWidth, sidePanelHeight)
{
    {
        juce::Graphics g (image);
        const auto texture = SkinLook::brushedTextureVertical (sidePanelWidth, sidePanelHeight, Palette::charcoalRaised, Palette::charcoalDeep, 0.07f, 113);
        g.drawImageAt (texture, 0, 0);
        // Light falls on the cheek from the top, and its edges are turned.
        juce::ColourGradient fall (Palette::white.withAlpha (0.07f), 0.0f, 0.0f, Palette::black.withAlpha (0.25f), 0.0f, (float) sidePanelHeight, false);
        g.setGradientFill (fall);
        g.fillRect (image.getBounds());
        juce::Path cheek;
        cheek.addRectangle (image.getBounds().toFloat());
        SkinLook::softBevel (g, cheek, 2.0f, 0.35f, 0.7f);
        // A groove down the middle.
        const float mid = sidePanelWidth / 2.0f;
        g.setColour (Palette::recess);
        g.fillRect (mid - 1.0f, 40.0f, 1.5f, (float) sidePanelHeight - 80.0f);
        g.setColour (Palette::white.withAlpha (0.10f));
        // Starts where the dark line ends: that one spans mid - 1 to mid + 0.5, this one goes on
        // to mid + 1.5, so the pair reads as one lit groove.
        g.fillRect (mid + 0.5f, 40.0f, 1.0f, (float) sidePanelHeight - 80.0f);
        g.setColour (Palette::recess);
        // Drawn after the bevel, so that it cannot lighten the outermost columns.
        g.fillRect (0, 0, 1, sidePanelHeight);
        g.fillRect (sidePanelWidth - 1, 0, 1, sidePanelHeight);
    }
    drawScrew (image, sidePanelWidth / 2.0f, 20.0f);
    drawScrew (image, sidePanelWidth / 2.0f, (float) sidePanelHeight - 20.0f);
}
