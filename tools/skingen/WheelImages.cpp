// The pitch and modulation wheel's film strip: a ribbed rubber wheel in a recessed slot,
// rolling with the value, with a centre mark that stands mid-window at rest.
#include "Palette.h"
#include "RaisedPlate.h"
#include "SkinRegistry.h"
#include "kit/KnobWheelSkin.h"

#include <cmath>

namespace
{
using namespace KnobWheelSkin;

constexpr float slotInsetX = 7.0f, slotInsetY = 9.0f;
constexpr double ribPitchDegrees = 10.0;
constexpr double markHalfWidthDegrees = 2.2;

/** The housing of one frame: a raised graphite plate with a recessed slot. */
void drawHousing (juce::Graphics& g, juce::Rectangle<float> frame)
{
    RaisedPlate::draw (g, frame.reduced (0.5f), 5.0f, Palette::graphiteLight, Palette::charcoalRaised, 0.05f, 81, 2.0f);
    RaisedPlate::sink (g, frame.reduced (slotInsetX - 2.0f, slotInsetY - 2.0f), 4.0f);
}

/** The wheel seen through the slot: a cylinder of radius (slot height / 2) turned by
    `turnDegrees`. Each pixel is the average of 4 x 4 samples. */
void drawCylinder (juce::Image& strip, juce::Rectangle<float> area, double turnDegrees)
{
    const float radius = area.getHeight() / 2.0f, cy = area.getCentreY();
    juce::Image::BitmapData data (strip, juce::Image::BitmapData::readWrite);
    const int x0 = (int) area.getX(), x1 = (int) area.getRight(), y0 = (int) area.getY(), y1 = (int) area.getBottom();
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
        {
            float r = 0.0f, gr = 0.0f, b = 0.0f;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                {
                    const float px = (float) x + ((float) sx + 0.5f) / 4.0f, py = (float) y + ((float) sy + 0.5f) / 4.0f;
                    const float t = juce::jlimit (-0.999f, 0.999f, (py - cy) / radius);
                    const double phi = juce::radiansToDegrees (std::asin ((double) t)); // -90 top, +90 bottom
                    // The surface angle under this point, 0 at the centre mark.
                    const double surface = phi + turnDegrees;
                    const double inPitch = surface / ribPitchDegrees - std::floor (surface / ribPitchDegrees); // 0-1
                    // Facing: bright where the wheel faces the viewer, darker towards the top and
                    // bottom; the upper half catches the light.
                    const float facing = std::cos ((float) juce::degreesToRadians (phi));
                    float level = 0.04f + 0.46f * std::pow (facing, 1.6f) + (phi < 0.0 ? 0.08f * (float) (-phi / 90.0) : 0.0f);
                    // A rib's profile: a lit leading edge, its top, a dark trailing edge.
                    if (inPitch < 0.10)
                        level += 0.30f * facing;
                    else if (inPitch < 0.30)
                        level += 0.12f * facing;
                    else if (inPitch < 0.42)
                        level -= 0.16f * facing;
                    // The rounded sides of the rubber.
                    const float across = (px - area.getCentreX()) / (area.getWidth() / 2.0f);
                    level *= 1.0f - 0.45f * std::pow (std::abs (across), 3.0f);
                    auto c = Palette::charcoal.interpolatedWith (Palette::steelLight, juce::jlimit (0.0f, 1.0f, level));
                    if (std::abs (surface) < markHalfWidthDegrees)
                        c = Palette::accentPale.interpolatedWith (Palette::black, 0.35f * (1.0f - facing));
                    r += c.getFloatRed() / 16.0f;
                    gr += c.getFloatGreen() / 16.0f;
                    b += c.getFloatBlue() / 16.0f;
                }
            data.setPixelColour (x, y, juce::Colour::fromFloatRGBA (r, gr, b, 1.0f));
        }
}
} // namespace

VX9_SKIN_IMAGE ("WheelStrip.png", wheelStripWidth, wheelStripHeight)
{
    for (int frame = 0; frame < wheelFrameCount; ++frame)
    {
        const juce::Rectangle<float> area ((float) (wheelFirstFrameX + frame * wheelFramePitch), 0.0f,
                                           (float) wheelFrameWidth, (float) wheelFrameHeight);
        {
            juce::Graphics g (image);
            g.reduceClipRegion (area.toNearestInt());
            drawHousing (g, area);
        }
        // Pushed up, the wheel's face travels upwards: the mark rises with the frame.
        const auto wheel = area.reduced (slotInsetX, slotInsetY);
        drawCylinder (image, wheel, (frame - wheelRestFrame) * wheelDegreesPerFrame);
        juce::Graphics g (image);
        // The slot's lips shade the wheel where it turns away.
        juce::ColourGradient top (Palette::black.withAlpha (0.75f), 0.0f, wheel.getY(), Palette::black.withAlpha (0.0f), 0.0f, wheel.getY() + 18.0f, false);
        g.setGradientFill (top);
        g.fillRect (wheel.withHeight (18.0f));
        juce::ColourGradient bottom (Palette::black.withAlpha (0.0f), 0.0f, wheel.getBottom() - 14.0f, Palette::black.withAlpha (0.6f), 0.0f, wheel.getBottom(), false);
        g.setGradientFill (bottom);
        g.fillRect (wheel.withTop (wheel.getBottom() - 14.0f));
    }
}
