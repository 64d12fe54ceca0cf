#pragma once

#include "KeptPictures.h"
#include "BackgroundSnapshot.h"
#include "KitPaintCache.h"
#include "TypedListenerList.h"
#include "WynContListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

class WynResor;

/** The kit's general value control for pages that handle values themselves: knobs,
    faders, lamps, latch buttons, steppers, drawbars and small indicators, chosen by a type
    code. It never changes its own value on input: it reports the value the user asks for
    to its listeners, and the page sets it back with setValue. Message thread only. */
class WynCont : public juce::Component,
                public KeepsPictures
{
public:
    /** The plate only: the snapshot under it is the page's to take again (releaseBackground). */
    void releasePictures() override { plate.forget(); }
    /** For a page that hands the control its background again before the control paints. */
    void releaseBackground() { background.release(); }
    enum Type
    {
        valueField = 0,
        lampSwitch = 1,
        rotaryKnob = 3,
        verticalFader = 4,
        stepperField = 8,
        barFader = 10,
        latchButton = 13,
        drawbar = 77,
        lampBelow = 101,
        indicator = 200,
        barIndicator = 201,
        valueBox = 202,
        stepperButton = 203
    };

    /** The control reaches the shared knob, fader and field pictures through `sharedImages`,
        which must outlive it. */
    explicit WynCont (WynResor& sharedImages);

    // Set-up ------------------------------------------------------------------------
    /** Stores the control's id, label, home rectangle, range and type, sets the value to
        minimum - 1 (no value shown yet), applies the default colours, puts the control at
        its home rectangle, and loads the type's pictures and style data. */
    void setup (int controlId, const juce::String& label, int x, int y, int width, int height,
                int minimum, int maximum, int type);
    void setEventAddress (int controlId, int group, int channel);
    /** Variant 80 dims the label; any other restores the default colours. */
    void applyColours (int variant);
    /** Puts the control at its home rectangle moved by (dx, dy); the home stays. */
    void moveScaled (int dx, int dy);
    /** Keeps a copy of the page image under the control, drawn first by every paint. */
    void setBackgroundFrom (const juce::Image& pageImage);
    void addListener (WynContListener* listener);

    // Value ---------------------------------------------------------------------------
    /** Stores the clamped value and the text exactly as given, updates the style data and
        repaints. Reports nothing. */
    void setValue (int value, const juce::String& text);
    int getValue() const { return value; }
    int getMinimum() const { return minimum; }
    int getMaximum() const { return maximum; }
    int getType() const { return type; }
    const juce::String& getLabel() const { return label; }
    const juce::String& getValueText() const { return valueText; }
    juce::Rectangle<int> getHomeBounds() const { return home; }

    /** Packs the event word and calls every listener, last added first. */
    void notifyControlListeners (int kind, int value);

    // Style data ------------------------------------------------------------------------
    int getKnobFrame() const { return knobFrame; }
    int getThumbOffset() const { return thumbOffset; }
    int getThumbLength() const { return thumbLength; }

    /** Type 77: where its picture's top stands for its value (ValueControlSkin::drawbarOffset). */
    int drawbarOffset() const;

    /** What the value fields (types 0 and 8) take from the shared field pictures. The
        piece's source reaches one row below its 17-row picture, as the field is drawn. */
    struct FieldSources
    {
        juce::Rectangle<int> face, end, piece;
    };
    static FieldSources fieldSources();
    /** What the stepper button takes from each of its faces. */
    static juce::Rectangle<int> stepperSource() { return { 0, 0, 34, 11 }; }

    // Colours of the look ------------------------------------------------------------------
    static constexpr juce::uint32 defaultTextColour = 0xDDFFFFFF;
    static constexpr juce::uint32 dimmedTextColour = 0xAACACACA;
    static constexpr juce::uint32 tickColour = 0xFFBBBBBB;
    static constexpr juce::uint32 trackOutlineColour = 0xFF434242;
    /** The lit outline of a switch in its second on-colour variant. */
    static constexpr juce::uint32 secondOnColour = 0xFFFF80C0;
    /** The default value colour of a type. */
    static juce::uint32 defaultValueColour (int type);

    // Flags and colours that pages set directly -----------------------------------------------
    bool hoverReporting = false;
    bool useSecondStrip = false;
    /** A switch (type 13) lit in the second on-colour instead of the kit's blue. */
    bool useSecondOnColour = false;
    juce::Colour textColour { defaultTextColour };
    juce::Colour valueColour { 0xFFFFFFFF };
    /** Type 77's drawbar picture, shaft and handle (32 x 151); the page supplies it. */
    juce::Image drawbarImage;

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void mouseEnter (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;

private:
    void loadTypeImages();
    void updateStyleData();
    int range() const { return maximum - minimum; }
    /** Reports kind `kind` with the wanted value clamped, unless that is the current value. */
    void reportWanted (int kind, int wanted);
    int steppedValue() const;

    void paintField (juce::Graphics& g);
    void paintLamp (juce::Graphics& g, juce::Rectangle<int> area);
    void paintKnob (juce::Graphics& g);
    /** The label (when there is one) at the top and the value text at valueTop, centred. */
    void paintCaptions (juce::Graphics& g, int rowHeight, int valueTop);
    /** The snapshot and what of the type never moves: label, track, box. */
    void paintFixedParts (juce::Graphics& g);
    /** The knob, thumb, lamp, texts: what follows the value. */
    void paintMovingParts (juce::Graphics& g);
    void paintFader (juce::Graphics& g);
    void paintBarFader (juce::Graphics& g);
    void paintLatch (juce::Graphics& g);
    void paintValueBox (juce::Graphics& g);
    void paintDrawbar (juce::Graphics& g);
    void drawText (juce::Graphics& g, const juce::String& text, float height, juce::Colour colour,
                   juce::Rectangle<int> area, juce::Justification justification);

    WynResor& resor;
    TypedListenerList<WynContListener> listeners;
    int controlId = 0, group = 0, channel = 0;
    int value = -9, minimum = 0, maximum = 0;
    int type = -1;
    juce::String label, valueText;
    juce::Rectangle<int> home;
    std::array<juce::Image, 3> images; // the type's own pictures
    BackgroundSnapshot background;
    CachedFace plate;

    int knobFrame = 0, thumbOffset = 0, thumbLength = 0, trackSteps = 0;

    bool dragging = false, pressed = false;
    int startValue = 0;
    juce::Point<int> downPosition;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WynCont)
};
