#pragma once

#include "kit/KeptPictures.h"
#include "kit/KitPaintCache.h"
#include "kit/PendingControlEvents.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** A program slot of the mixer: kind 0 a channel button (program number and name, which
    posts a request for the program browser on release), kind 1 a strip's category slot. */
class NameSlot : public juce::Component,
                 public PendingControlEvents,
                 public KeepsPictures
{
public:
    void releasePictures() override { picture.forget(); }
    enum Kind { channelButton = 0, categorySlot = 1 };

    NameSlot (int kind, int channel);

    void setCaption (const juce::String& text);
    void setNumberAndName (const juce::String& number, const juce::String& name);
    /** Splits the 20-character name into the button's two lines. */
    void splitName (const juce::String& name);

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    const int kind;
    const int channel;
    juce::String caption { "Piano" };
    juce::String numberText { "BS1:0001" };
    juce::String nameLine1, nameLine2;
    /** The name as given, for what the button stands for. */
    juce::String name;
    bool pressed = false;
    juce::Colour numberColour { 0xFFFFFFFF }, nameColour { 0xFFD3ECF0 }, captionColour { 0xFFD3ECF0 };

private:
    void paintFace (juce::Graphics& g);

    juce::Image face;
    /** The face with its texts, composed again only when one of them changes. */
    CachedFace picture;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NameSlot)
};
