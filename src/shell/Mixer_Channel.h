#pragma once

#include "NameSlot.h"
#include "kit/KeptPictures.h"
#include "kit/Vu_Meter.h"
#include "kit/WynCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <memory>

class PlugLTAudioProcessor;

/** One channel strip of the mixer: the channel's FX chains, AUX levels, pan and level,
    each a control whose id is its zone-parameter slot, a note meter and the category of
    the channel's program. It draws its slice of the page background, which it is given
    when it first shows (until then it holds no image of its own). */
class Mixer_Channel : public juce::Component,
                      public juce::ChangeBroadcaster,
                      public KeepsPictures
{
public:
    /** Its slice of the page and its controls' copies of it: the strip asks for them again
        (needBackground) when it next paints. */
    void releasePictures() override;
    /** `needBackground` is called when the strip is painted before it has its slice; it
        must hand the strip its slice through takeBackground. */
    Mixer_Channel (PlugLTAudioProcessor& processor, int channel, std::function<void()> needBackground);

    static constexpr int width = 58, height = 564;
    static constexpr int numSlots = 11;
    static constexpr juce::uint32 textColour = 0xFFDDDDDD;

    /** The control of a slot, or nullptr when the slot has none on the strip. */
    WynCont* getControl (int slot) const;

    /** Takes the strip's slice of the page image (opaque, and not drawn into again), and each
        control its part of the slice. */
    void takeBackground (const juce::Image& pageBackground);
    bool hasBackground() const { return background.isValid(); }

    void paint (juce::Graphics& g) override;

    PlugLTAudioProcessor& processor;
    juce::uint8 channel;
    juce::Image background;
    std::array<std::unique_ptr<WynCont>, numSlots> controls;
    std::unique_ptr<Vu_Meter> meter;
    std::unique_ptr<NameSlot> categorySlot;

private:
    std::function<void()> needBackground;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Mixer_Channel)
};
