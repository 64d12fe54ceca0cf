#pragma once

#include "kit/OrvCont.h"
#include "kit/PendingControlEvents.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

class MidiCntrState;

/** One value box of a setup page's table: what the builder binds and where it puts it
    (x and y are added to the page's origin). Every box sends on MIDI channel 1; unless the
    table says otherwise it edits a zone field (object 43, burst kind 5). */
struct SetupBoxSpec
{
    const char* caption;
    int parameter, minimum, maximum, displayCode;
    int address1, address2, address3;
    int style;
    float x, y, width, height;
    bool ownCaption;
    /** The wide face with white text. */
    bool whiteFace = false;
    int objectId = 43, burstKind = 5;
};

/** What every page of the setup editor shares: the boxes bound to the multi edit buffer,
    built from one table, the page image under them, and the change callback that passes
    value-chooser requests up to the frame (on the pending list, with a broadcast) and
    hands edits to the page. Message thread only. */
class SetupPage : public juce::Component,
                  public juce::ChangeListener,
                  public PendingControlEvents
{
public:
    static constexpr int pageWidth = 840, pageHeight = 500;
    static constexpr juce::uint32 fillColour = 0xFF191919, panelColour = 0x44000000;
    static constexpr juce::uint32 groupFrameColour = 0x33AAAAAA, titleColour = 0xFFDDDDDD;
    static constexpr float groupCorner = 10.0f, groupLine = 2.0f;

    /** A page `width` wide: the usual 840, or wider where a table's boxes and captions
        reach past it. */
    SetupPage (MidiCntrState* state, float originX, float originY, int width = pageWidth);
    ~SetupPage() override;

    /** The box whose value-chooser request was passed on last, or null. */
    virtual OrvCont* getChooserBox() const { return boxes[chooserIndex]; }

    /** Where the page draws a box's caption: 200 wide, centred over the box, 16 above it. */
    static juce::Rectangle<int> captionArea (juce::Rectangle<int> box);
    bool drawsOwnCaption (int index) const { return index >= 0 && index < (int) ownCaptions.size() && ownCaptions[(size_t) index]; }

    /** The page image as last rendered (the page's width x pageHeight). */
    const juce::Image& getBackground() const { return background; }
    /** How often the image has been rendered: tests and the benchmark read it. */
    int getBackgroundRenders() const { return renders; }

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;
    /** A page made wider or narrower renders its image again at its new width. */
    void resized() override;

    MidiCntrState* state;
    int currentZone = 0;
    int chooserIndex = -1;
    juce::OwnedArray<OrvCont> boxes;
    float scale = 1.0f;
    juce::Point<float> origin;

protected:
    /** Builder step: a visible, listened-to box bound as the table says, with its part byte
        and its component id (the caption unless given). */
    OrvCont& addBox (const SetupBoxSpec& spec, int part, const juce::String& componentId = {});

    /** Every box's part byte becomes the zone, so that its edits go to the zone shown. */
    void setPartBytes (int zone);
    /** After an edit of one end of a key range, the other end follows on screen when the
        range would be empty or reversed: the instrument keeps its own ranges in order. */
    static void keepKeyRangeOrdered (OrvCont& low, OrvCont& high, bool lowEdited);
    /** A range moved on a strip: both boxes take it with posting and sending; an unmoved
        range (a strip also broadcasts when a press ends) sends nothing. */
    static void sendRange (OrvCont& low, OrvCont& high, int newLow, int newHigh);

    /** Renders the image again when what it shows has changed (the page's own state, or a
        box's place or visibility), and then gives every visible box its snapshot. */
    void updateBackground();

    // The page's share of the pattern -------------------------------------------------------
    /** Draws the page's panel, frames and titles; the captions follow. */
    virtual void paintPanel (juce::Graphics& g) = 0;
    /** What the panel depends on besides the boxes (zone, active state, strip page...). */
    virtual int panelKey() const = 0;
    /** Every broadcast of box `index`, before its records are read. */
    virtual void boxBroadcast (int) {}
    /** A kind-17 record of box `index`. */
    virtual void boxEdited (int) {}
    /** A kind-19 record of box `index` is on its way to the frame. */
    virtual void chooserRequested (int index) { chooserIndex = index; }
    /** A broadcast of a control other than a box. */
    virtual void otherBroadcast (juce::ChangeBroadcaster*) {}

    // Painting helpers --------------------------------------------------------------------------
    void drawPanel (juce::Graphics& g, int height);
    static void drawGroupFrame (juce::Graphics& g, juce::Rectangle<int> area);
    void drawTitle (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area, juce::Justification justification) const;
    void drawCaptions (juce::Graphics& g) const;

private:
    std::vector<int> backgroundKey() const;

    std::vector<bool> ownCaptions;
    juce::Image background;
    std::vector<int> renderedKey;
    int renders = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SetupPage)
};
