#pragma once

#include "NameSlot.h"
#include "kit/Vu_Meter.h"
#include "kit/WynCont.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

class PlugLTAudioProcessor;

/** One channel strip of the mixer: the channel's FX chains, AUX levels, pan and level,
    each a control whose id is its zone-parameter slot, a note meter and the category of
    the channel's program. It draws its slice of the page background. */
class Mixer_Channel : public juce::Component,
                      public juce::ChangeBroadcaster
{
public:
    /** `pageBackground` is the page image, from which the strip takes its slice. */
    Mixer_Channel (PlugLTAudioProcessor& processor, int channel, const juce::Image& pageBackground);

    static constexpr int width = 58, height = 564;
    static constexpr int numSlots = 11;
    static constexpr juce::uint32 textColour = 0xFFDDDDDD;

    /** The control of a slot, or nullptr when the slot has none on the strip. */
    WynCont* getControl (int slot) const;

    void paint (juce::Graphics& g) override;

    PlugLTAudioProcessor& processor;
    juce::uint8 channel;
    juce::Image background;
    std::array<std::unique_ptr<WynCont>, numSlots> controls;
    std::unique_ptr<Vu_Meter> meter;
    std::unique_ptr<NameSlot> categorySlot;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Mixer_Channel)
};
