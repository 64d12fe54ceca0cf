#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A key-range strip over a small keyboard picture (505 or 341 pixels wide): the keys
    outside the range are shaded, and a drag shifts the whole range sideways, keeping its
    width within 0-127. The owner reads the low and high keys after the change message. */
class ZoneKeyClass : public juce::Component, public juce::ChangeBroadcaster
{
public:
    /** keyboardWidth 505 takes the 505 x 34 picture, anything else the 341 x 14 one;
        mode 1 or 2, which behave the same. */
    ZoneKeyClass (int keyboardWidth, int mode);

    /** Keys are kept within 0-127. */
    void setSingleKey (int key);
    void setKeyRange (int low, int high);
    void setScaledBounds (float scale, int x, int y, int width, int height);

    int getLowKey() const { return lowKey; }
    int getHighKey() const { return highKey; }
    int getKeyboardWidth() const { return keyboardWidth; }
    int getMode() const { return mode; }
    bool isDragging() const { return dragging; }

    /** The picture's size at the strip's scale, and the shaded parts left and right of the
        range: (0, 0, left, h) and (right, 0, component width, h). */
    struct Shading
    {
        juce::Rectangle<int> picture;
        int left, right;
    };
    Shading shading() const;

    static constexpr juce::uint32 backgroundColour = 0xFF232528;
    static constexpr juce::uint32 shadeColour = 0x66000000;

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;

    /** Written by the owner: a press then only broadcasts. */
    bool clickOnly = false;

private:
    int keyboardWidth;
    int mode;
    bool dragging = false;
    int pressX = 0;
    float scale = 1.0f;
    int lowKey = 0, highKey = 127;
    int highKeyAtPress = 127;
    juce::Image picture;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZoneKeyClass)
};
