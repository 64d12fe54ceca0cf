/*
 * Draws a mixer slot from a skin image and texts, and posts a control event when the mouse is
 * released on it. The setters store the texts and ask for a repaint; paint reduces the whole
 * visible state to a key and hands it to the cached picture, which calls paintFace to compose the
 * face. A press only changes the flag that adds the sunken edge.
 */
#include "NameSlot.h"
#include "ShellSkin.h"
#include "kit/KitFont.h"
#include "kit/SkinImage.h"

#include "VX9Resources.h"

// Any kind other than categorySlot becomes channelButton, so the later tests need to tell only two
// cases apart.
NameSlot::NameSlot (int k, int c) : kind (k == categorySlot ? categorySlot : channelButton), channel (c)
{
    setOpaque (true);
    face = kind == categorySlot ? loadSkinImage (VX9Resources::NameSlotCategory_png, VX9Resources::NameSlotCategory_pngSize)
                                : loadSkinImage (VX9Resources::NameSlotChannel_png, VX9Resources::NameSlotChannel_pngSize);
    splitName ("Standard Grand");
    name = "Standard Grand";
}

void NameSlot::setCaption (const juce::String& text)
{
    caption = text;
    repaint();
}

void NameSlot::setNumberAndName (const juce::String& number, const juce::String& newName)
{
    numberText = number;
    name = newName;
    splitName (newName);
    repaint();
}

// Names under ten characters, or without a blank, stay on one line. Otherwise the blank at the cut
// is dropped: "Grand Piano" padded to 20 characters is cut at 5 and gives "Grand" and "Piano" with
// trailing blanks.
void NameSlot::splitName (const juce::String& n)
{
    const int length = n.length();
    const int p = n.indexOfChar (' ');
    if (length < 10 || p < 0)
    {
        nameLine1 = n;
        nameLine2.clear();
        return;
    }
    // The second line stops before the last character, one of the blanks that pad a name.
    int cut = p;
    // A first word shorter than five characters takes the second one along: "The Big Organ" has
    // blanks at 3 and 7, is cut at 7 and gives "The Big" over "Organ". Without a second blank the
    // first cut stands.
    if (p < 5)
        if (const int q = n.indexOfChar (p + 1, ' '); q >= 0)
            cut = q;
    nameLine1 = n.substring (0, cut);
    nameLine2 = n.substring (cut + 1, length - 1);
}

void NameSlot::mouseDown (const juce::MouseEvent&)
{
    pressed = true;
    repaint();
}

void NameSlot::mouseUp (const juce::MouseEvent&)
{
    pressed = false;
    repaint();
    postEvent (ControlEvents::make (12, 0, 11, channel, 0));
}

void NameSlot::paint (juce::Graphics& g)
{
    FaceKey key;
    // Everything paintFace reads besides the size must go into this key; a value left out could
    // change while the old picture is still drawn.
    key.add (kind).add (pressed ? 1 : 0).add (caption).add (numberText).add (nameLine1).add (nameLine2);
    key.add ((juce::int64) numberColour.getARGB()).add ((juce::int64) nameColour.getARGB()).add ((juce::int64) captionColour.getARGB());
    key.add ((juce::int64) (juce::pointer_sized_int) face.getPixelData());
    picture.draw (g, getWidth(), getHeight(), key.value, [this] (juce::Graphics& pg) { paintFace (pg); });
}

void NameSlot::paintFace (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    if (kind == categorySlot)
    {
        g.drawImage (face, 0, 0, ShellSkin::nameSlotWidth, ShellSkin::categorySlotHeight, 0, 0, face.getWidth(), face.getHeight());
        g.setColour (captionColour);
        g.setFont (kitFont (10.0f));
        g.drawText (caption, 0, 1, 58, 16, juce::Justification::centred, true);
        return;
    }
    g.drawImage (face, 0, 0, ShellSkin::nameSlotWidth, ShellSkin::channelSlotHeight, 0, 0, face.getWidth(), face.getHeight());
    if (pressed)
    {
        // Dark lines at the top and left and lighter ones at the bottom and right make the button
        // look sunken. The half-pixel offsets centre each line on one pixel row or column, which
        // keeps it sharp.
        g.setColour (juce::Colour (0xFF000000));
        g.drawLine (0.0f, 0.5f, (float) w - 1.0f, 0.5f, 1.0f);
        g.drawLine (0.5f, 0.0f, 0.5f, (float) h, 1.0f);
        g.setColour (juce::Colour (0xFF777777));
        g.drawLine (0.0f, (float) h - 0.5f, (float) w, (float) h - 0.5f, 1.0f);
        g.drawLine ((float) w - 0.5f, 0.0f, (float) w - 0.5f, (float) h - 1.0f, 1.0f);
    }
    g.setColour (numberColour);
    g.setFont (kitFont (10.0f));
    g.drawText (numberText, 6, 1, 60, 14, juce::Justification::centredLeft, true);
    g.setColour (nameColour);
    g.setFont (kitFont (11.0f));
    g.drawText (nameLine1, 6, 16, 148, 13, juce::Justification::centredLeft, true);
    g.drawText (nameLine2, 6, 27, 148, 13, juce::Justification::centredLeft, true);
}
