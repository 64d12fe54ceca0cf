// The keyboard drawer's pictures (keys, octave strip, header band, side panel) and the
// mixer's program slots. Light falls from the top left; a pressed key sinks, so its top
// goes into the shade of the felt and its front lip disappears.
#include "Palette.h"
#include "RaisedPlate.h"
#include "SkinLook.h"
#include "SkinRegistry.h"
#include "shell/ShellSkin.h"

namespace
{
using namespace ShellSkin;

const juce::Colour ivoryTop (0xFFD9DBDE), ivoryBottom (0xFFF6F7F8), ivoryPressed (0xFFC4C6CA);
const juce::Colour ebonyTop (0xFF121316), ebonyFront (0xFF3C3F45);

void drawWhiteKey (juce::Image& image, bool down)
{
    const float w = (float) image.getWidth(), h = (float) image.getHeight();
    juce::Graphics g (image);
    g.fillAll (Palette::recess);
    const float lip = down ? 3.0f : 12.0f;
    const juce::Rectangle<float> body (1.0f, 0.0f, w - 2.0f, h - 1.0f);
    g.setGradientFill (juce::ColourGradient (down ? ivoryPressed : ivoryTop, 0.0f, 0.0f, ivoryBottom, 0.0f, h * 0.85f, false));
    g.fillRoundedRectangle (body, 3.0f);
    // The shade of the felt and of the keys beside it: deeper when the key is down.
    const float shade = down ? 0.45f : 0.22f;
    g.setGradientFill (juce::ColourGradient (Palette::black.withAlpha (shade), 0.0f, 0.0f, Palette::black.withAlpha (0.0f), 0.0f,
                                             down ? 70.0f : 30.0f, false));
    g.fillRect (body.withHeight (down ? 70.0f : 30.0f));
    // Lit from the left when up; down, the light catches the right edge instead.
    g.setColour (Palette::white.withAlpha (down ? 0.2f : 0.7f));
    g.fillRect (2.0f, 0.0f, 1.0f, h - lip - 2.0f);
    g.setColour (Palette::black.withAlpha (down ? 0.1f : 0.25f));
    g.fillRect (w - 3.0f, 0.0f, 1.0f, h - lip - 2.0f);
    if (down)
    {
        g.setColour (Palette::white.withAlpha (0.35f));
        g.fillRect (w - 4.0f, 80.0f, 1.0f, h - 90.0f);
    }
    // The front lip.
    g.setGradientFill (juce::ColourGradient (ivoryBottom.darker (0.15f), 0.0f, h - lip - 1.0f, ivoryTop.darker (down ? 0.6f : 0.45f), 0.0f,
                                             h - 1.0f, false));
    g.fillRect (1.0f, h - lip - 1.0f, w - 2.0f, lip);
    g.setColour (Palette::black.withAlpha (0.3f));
    g.fillRect (1.0f, h - lip - 1.0f, w - 2.0f, 1.0f);
}

void drawBlackKey (juce::Image& image, bool down)
{
    const float w = (float) image.getWidth(), h = (float) image.getHeight();
    juce::Graphics g (image);
    g.fillAll (Palette::recess);
    const float front = down ? 6.0f : 16.0f;
    const juce::Rectangle<float> body (1.0f, 0.0f, w - 2.0f, h - 1.0f);
    g.setGradientFill (juce::ColourGradient (ebonyTop, 0.0f, 0.0f, ebonyFront, 0.0f, h, false));
    g.fillRoundedRectangle (body, 2.5f);
    // The top face, narrower than the body: its sides slope into the shade.
    const juce::Rectangle<float> top (5.0f, 0.0f, w - 10.0f, h - front - 4.0f);
    g.setGradientFill (juce::ColourGradient (down ? Palette::charcoalDeep : Palette::graphite, 0.0f, 0.0f,
                                             down ? Palette::charcoal : Palette::graphiteLight, 0.0f, top.getBottom(), false));
    g.fillRoundedRectangle (top, 2.0f);
    g.setColour (Palette::white.withAlpha (down ? 0.08f : 0.22f));
    g.fillRect (top.getX(), 0.0f, 1.0f, top.getHeight() - 2.0f);
    if (down)
    {
        g.setColour (Palette::white.withAlpha (0.14f));
        g.fillRect (top.getRight() - 1.0f, 40.0f, 1.0f, top.getHeight() - 50.0f);
    }
    g.setColour (Palette::steel.withAlpha (down ? 0.35f : 0.7f));
    g.fillRect (top.getX(), top.getBottom(), top.getWidth(), 1.0f);
    g.setColour (Palette::black.withAlpha (0.6f));
    g.fillRect (0.0f, 0.0f, 1.0f, h);
    g.fillRect (w - 1.0f, 0.0f, 1.0f, h);
}

bool isBlackSemitone (int s)
{
    return s == 1 || s == 3 || s == 6 || s == 8 || s == 10;
}
} // namespace

VX9_SKIN_IMAGE ("KeyWhiteUp.png", whiteKeyWidth, whiteKeyHeight) { drawWhiteKey (image, false); }
VX9_SKIN_IMAGE ("KeyWhiteDown.png", whiteKeyWidth, whiteKeyHeight) { drawWhiteKey (image, true); }
VX9_SKIN_IMAGE ("KeyBlackUp.png", blackKeyWidth, blackKeyHeight) { drawBlackKey (image, false); }
VX9_SKIN_IMAGE ("KeyBlackDown.png", blackKeyWidth, blackKeyHeight) { drawBlackKey (image, true); }

VX9_SKIN_IMAGE ("OctaveStrip.png", octaveStripWidth, octaveStripHeight)
{
    // Every white key starts where the strip's own note positions put it.
    juce::Graphics g (image);
    g.fillAll (Palette::recess);
    const float h = (float) octaveStripHeight;
    for (int note = 0; note < 128; ++note)
    {
        if (isBlackSemitone (note % 12))
            continue;
        const float x = (float) noteToStripPosition (note);
        g.setGradientFill (juce::ColourGradient (ivoryTop, 0.0f, 0.0f, ivoryBottom, 0.0f, h, false));
        g.fillRect (x, 1.0f, 3.0f, h - 2.0f);
        g.setColour (Palette::steelDark);
        g.fillRect (x, 1.0f, 1.0f, h - 2.0f);
    }
    for (int note = 0; note < 128; ++note)
        if (isBlackSemitone (note % 12))
        {
            g.setColour (ebonyTop);
            g.fillRect ((float) noteToStripPosition (note), 1.0f, 2.0f, h * 0.6f);
        }
    // Every C is marked, so that the octaves read at a glance.
    g.setColour (Palette::accent.withAlpha (0.8f));
    for (int note = 0; note < 128; note += 12)
        g.fillRect ((float) noteToStripPosition (note), h - 3.0f, 3.0f, 2.0f);
}

VX9_SKIN_IMAGE ("DrawerBand.png", drawerBandWidth, drawerBandHeight)
{
    // Every column is the same, so that copies side by side and stretched ones join
    // without a seam.
    juce::Graphics g (image);
    const float w = (float) drawerBandWidth, h = (float) drawerBandHeight;
    g.setGradientFill (juce::ColourGradient (Palette::graphiteLight, 0.0f, 0.0f, Palette::charcoal, 0.0f, h, false));
    g.fillRect (0.0f, 0.0f, w, h);
    g.setColour (Palette::edgeLight);
    g.fillRect (0.0f, 0.0f, w, 1.0f);
    SkinLook::gripRidges (g, { 0.0f, 8.0f, w, 14.0f }, 3.0f);
    g.setColour (Palette::recess);
    g.fillRect (0.0f, h - 1.0f, w, 1.0f);
}

VX9_SKIN_IMAGE ("DrawerSidePanel.png", sidePanelWidth, sidePanelHeight)
{
    const auto texture = SkinLook::brushedTexture (sidePanelWidth, sidePanelHeight, Palette::graphite, Palette::charcoalDeep, 0.06f, 83);
    juce::Graphics g (image);
    g.drawImageAt (texture, 0, 0);
    g.setColour (Palette::edgeLight);
    g.fillRect (0, 0, sidePanelWidth, 1);
}

VX9_SKIN_IMAGE ("NameSlotCategory.png", nameSlotWidth, categorySlotHeight)
{
    juce::Graphics g (image);
    g.fillAll (Palette::charcoalDeep);
    RaisedPlate::sink (g, { 1.0f, 1.0f, (float) nameSlotWidth - 2.0f, (float) categorySlotHeight - 2.0f }, 3.0f);
}

VX9_SKIN_IMAGE ("NameSlotChannel.png", nameSlotWidth, channelSlotHeight)
{
    juce::Graphics g (image);
    g.fillAll (Palette::recess);
    RaisedPlate::draw (g, { 0.0f, 0.0f, (float) nameSlotWidth, (float) channelSlotHeight }, 3.0f, Palette::graphite,
                       Palette::charcoalRaised, 0.05f, 29, 1.5f);
}
