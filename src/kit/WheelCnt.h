#pragma once

#include "KeptPictures.h"
#include "KitPaintCache.h"
#include <juce_gui_basics/juce_gui_basics.h>

/** A pitch or modulation wheel drawn from a film strip: dragged vertically one step per
    pixel, turned by the mouse wheel, and, with spring return, back to the centre on
    release. The owner reads the value after the change message. */
class WheelCnt : public juce::Component, public juce::ChangeBroadcaster, public KeepsPictures
{
public:
    /** The strip only: the frame that shows stays (a few kilobytes), so that the wheel shown
        again paints without decoding the strip; a turn decodes it again. */
    void releasePictures() override { strip = {}; }
    /** The value is set without a change message. */
    WheelCnt (int value, bool springReturn);

    /** Stores the placement and sets the bounds (truncated). */
    void setBoundsF (float x, float y, float width, float height);
    /** Clamps to 0 ... 127; on a change stores it, recomputes the frame, broadcasts when
        `notify` and repaints. */
    void setValue (int newValue, bool notify);

    float getValue() const { return value; }
    int getFrame() const { return frame; }
    bool hasSpringReturn() const { return springReturn; }
    juce::Rectangle<float> getBoundsF() const { return { boundsX, boundsY, boundsWidth, boundsHeight }; }

    /** Where a spring-return wheel comes to rest: the centre that pitch bend reads as no bend. */
    static constexpr int restValue = 64;
    static int frameFor (float value);
    static juce::Rectangle<int> stripSource (int frame);

    static constexpr juce::uint32 backgroundColour = 0xFF0E0D0D;

    void paint (juce::Graphics& g) override;
    /** The pointing hand, made when the mouse first comes over the wheel: the drawer that
        holds the wheels is built at start-up and starts closed. */
    juce::MouseCursor getMouseCursor() override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel) override;

private:
    float value = 0.0f;
    float minimum = 0.0f, maximum = 127.0f;
    int frame = 0;
    bool springReturn;
    float boundsX = 0.0f, boundsY = 0.0f, boundsWidth = 0.0f, boundsHeight = 0.0f;
    void paintFrame (juce::Graphics& g);
    juce::Image strip;
    CachedFace face { CachedFace::coversEveryPixel };
    int dragStartY = 0, valueAtPress = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WheelCnt)
};
