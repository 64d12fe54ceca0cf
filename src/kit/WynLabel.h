#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A text label in a chosen font and colour, transparent (frame mode 0) or on a black,
    grey-framed status background (frame mode 2). A press strictly inside it broadcasts
    a change. */
class WynLabel : public juce::Component, public juce::ChangeBroadcaster
{
public:
    WynLabel();

    enum FrameMode { transparent = 0, statusFrame = 2 };

    void setup (const juce::String& text, const juce::String& fontName, float fontHeight, int textColour,
                int styleFlags, int justification);
    /** Black with a 0xFF9F9F9F frame, frame mode 2. */
    void setStatusColours();
    /** Stores and repaints. */
    void setText (const juce::String& newText);
    const juce::String& getText() const { return text; }

    /** The label's font: the kit's font for "Arial", otherwise the named typeface. */
    juce::Font labelFont() const;
    /** Strictly inside: 0 < x < width and 0 < y < height. */
    static bool isStrictlyInside (int x, int y, int width, int height);

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;

    int frameMode = transparent;
    float fontHeight = 12.0f;
    juce::uint32 textColour = 0xFFFFFFFF;
    juce::String fontName { "Arial" };
    juce::String text;
    /** A framework justification code (36, centred, is the usual one). */
    int justification = juce::Justification::centred;
    /** 0 plain, 1 bold. */
    int styleFlags = juce::Font::plain;
    juce::uint32 backgroundColour = 0xFF000000, frameColour = 0xFF9F9F9F;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WynLabel)
};
