#pragma once

#include "BackgroundSnapshot.h"
#include "PendingControlEvents.h"
#include "WynResor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

class MidiCntrState;

/** Where a value box's parameter lives: the event fields and model address (paramId,
    group, channel) and the five bytes of its address burst. */
struct ParameterAddress
{
    int paramId = 0;     // 8 bits: the events' id and the model's parameter number
    int group = 0;       // 16 bits: the events' group and the model's object id
    int channel = 0;     // 0-15
    int addressKind = 0; // the burst's first byte; 0 sends nothing
    int part = 0;
    int address1 = 0, address2 = 0, address3 = 0;
};

/** The value box: shows and edits one parameter of the instrument. It stores every edit
    itself, posts kind 17 on its pending list and sends the value at once through the
    link; a request for the value chooser (kind 19) goes the same way. Message thread only. */
class OrvCont : public juce::Component,
                public PendingControlEvents
{
public:
    enum Style
    {
        field = 0,
        dragField = 50,
        fieldAlt = 55,
        plainText = 53,
        wideField = 54,
        faceField = 8,
        lamp = 1,
        lampCentred = 101,
        knob = 3,
        fader = 4,
        slider = 40,
        abButton = 51,
        prePostButton = 52
    };

    /** The box sends and reads value texts and the multi edit buffer through `state`,
        which must outlive it. */
    explicit OrvCont (MidiCntrState* state);

    // Building, in the page builder's order ------------------------------------------------
    void setParameter (int paramId, const juce::String& label, int minimum, int maximum, int displayCode);
    void setAddress (int addressKind, int group, int channel, int part, int address1, int address2, int address3);
    void setStyle (int style, float x, float y, float width, float height);
    /** Variant 1: the wide face, with a white, centred, bold value. Any other variant
        restores the style's own colours and text settings. */
    void applyColours (int variant);
    /** Stores the range and recomputes the style data; the value is not re-clamped. */
    void setRange (int minimum, int maximum);
    void setX (float x);
    void setScale (float scale);
    /** Pixels of drag per step; setParameter and setRange reset it from the range. */
    void setDragFactor (float pixelsPerStep);
    /** Keeps a copy of the page image under the box, drawn first by every paint. */
    void setBackgroundFrom (const juce::Image& pageImage);

    // Values and events ----------------------------------------------------------------------
    /** Clamps and shows the value; posts and sends nothing. */
    void setValue (int value);
    /** setValue, then posts kind 17 and sends when asked, even when the value is unchanged. */
    void setValueAndNotify (int value, bool post, bool send);
    juce::String getValueText() const;
    /** Posts kind 19 (value 0) and broadcasts, as a press on a chooser style does: for an
        owner that opens the chooser over a box it never shows. */
    void requestValueChooser();
    /** Appends the text and value of every value of the range whose text is not empty,
        ascending; object numbers (codes above 1999) are named with the next code. */
    void fillValueList (juce::StringArray& texts, juce::Array<int>& values) const;
    void loadFromSetup (int zone);
    void storeToSetup (int zone);

    int getValue() const { return value; }
    int getMinimum() const { return minimum; }
    int getMaximum() const { return maximum; }
    int getStyle() const { return style; }
    int getDisplayCode() const { return displayCode; }
    const juce::String& getLabel() const { return label; }
    const ParameterAddress& getAddress() const { return address; }
    float getScale() const { return scale; }
    float getDragFactor() const { return dragFactor; }
    juce::Rectangle<float> getHomeBounds() const { return home; }

    // Style data ---------------------------------------------------------------------------------
    int getKnobFrame() const { return knobFrame; }
    int getThumbOffset() const { return thumbOffset; }
    int getSliderOffset() const { return sliderOffset; }

    /** Where a style-3 knob takes its pieces from and puts them in a box `width` wide
        (home units) at `scale`. */
    static WynResor::KnobPlacement knobPlacement (float width, float scale, int frame);
    struct FaderPlacement
    {
        juce::Rectangle<float> track, shadow;
        juce::Rectangle<int> thumb;
    };
    static FaderPlacement faderPlacement (float width, float scale, int thumbOffset, bool dragging);
    /** Style 54 takes this part of its face, which is 22 rows high. */
    static juce::Rectangle<int> wideFieldSource() { return { 0, 0, 180, 24 }; }

    /** Whether a press on this box would open the value chooser (kind 19). */
    bool pressOpensChooser() const;
    bool pressSteps() const;
    bool pressDrags() const;

    // Flags the page sets after building --------------------------------------------------------
    bool hideLabel = true;
    /** A press only broadcasts; the page reads the box itself. The wheel still edits. */
    bool clickOnly = false;
    /** A wheel notch only broadcasts, too: for boxes that preview values they must not change. */
    bool wheelOnlyBroadcasts = false;
    bool sendTwice = false;
    bool sendToAllParts = false;
    /** The link's model update for every send (8 bits; 0: the model is not touched). */
    int modelCode = 0;

    // Text settings -------------------------------------------------------------------------------
    juce::Colour labelColour { defaultLabelColour };
    juce::Colour valueColour { 0xFFFFFFFF };
    float labelFontHeight = 13.0f, valueFontHeight = 13.0f;
    bool valueBold = false;
    juce::Justification labelJustification = juce::Justification::centred;
    juce::Justification valueJustification = juce::Justification::centred;

    static constexpr juce::uint32 defaultLabelColour = 0xDDFFFFFF;
    static constexpr juce::uint32 buttonTextColour = 0xFFEBEBEB;
    static constexpr juce::uint32 faderTickColour = 0xFF999999;
    static constexpr juce::uint32 faderTrackOutlineColour = 0xFF434242;
    static constexpr juce::uint32 faderShadowColour = 0xAA070707;
    static constexpr juce::uint32 sliderGrooveColour = 0xFF08090A;
    static constexpr juce::uint32 sliderGrooveEdgeColour = 0xFF4A4E55;
    static constexpr juce::uint32 sliderLitColour = 0xFF0063E8;
    /** The value colour a style shows over a range (style 50 depends on it). */
    static juce::uint32 styleValueColour (int style, int range);

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;

private:
    int range() const { return maximum - minimum; }
    void applyRangeRules();
    void updateStyleData();
    void loadStyleImages();
    void updateBounds();
    /** Clamps; an unchanged value does nothing, else store, post kind 17, send. */
    void commit (int wanted);
    void step();
    void send();
    void sendBurst (int part, int address3);
    bool showsFace() const;

    void drawLabel (juce::Graphics& g, float x, float y);
    void drawLabel (juce::Graphics& g, float x, float y, juce::Justification justification);
    void drawValue (juce::Graphics& g, float y);
    void drawValueIn (juce::Graphics& g, juce::Rectangle<int> area);
    void drawImage (juce::Graphics& g, const juce::Image& image, juce::Rectangle<int> destination, juce::Rectangle<int> source);
    void paintFace (juce::Graphics& g, float top);
    void paintLamp (juce::Graphics& g, float x, float y);
    void paintSlider (juce::Graphics& g, float top);

    MidiCntrState* state;
    ParameterAddress address;
    int value = 0, minimum = 0, maximum = 0;
    juce::String label;
    int displayCode = 0;
    int style = field;
    juce::Rectangle<float> home;
    float scale = 1.0f;
    float dragFactor = 2.0f;

    std::array<juce::Image, 4> styleImages;
    BackgroundSnapshot background;
    int knobFrame = 0, thumbOffset = 1, sliderOffset = 0;

    bool dragging = false;
    int startValue = 0;
    juce::Point<int> downPosition;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvCont)
};
