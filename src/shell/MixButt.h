#pragma once

#include "NameSlot.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>

/** The mixer's row of 16 channel buttons, each captioned "Chn. " and its number above the
    slot that shows the channel's program. */
class MixButt : public juce::Component,
                public juce::ChangeBroadcaster
{
public:
    MixButt();

    static constexpr int height = 62;
    static constexpr juce::uint32 lineColour = 0xFF5B5B5B, captionColour = 0xFFCCCCCC;

    void paint (juce::Graphics& g) override;

    std::array<std::unique_ptr<NameSlot>, 16> slots;

private:
    void paintRow (juce::Graphics& g);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MixButt)
};
