#pragma once

#include "OctaveKeyClass.h"
#include "kit/WheelCnt.h"
#include "kit/WynLabel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;

/** The on-screen keyboard drawer: its octave strip, pitch and modulation wheels and
    channel label. It broadcasts when the user lets go of its grip, with `releaseCode` 126. */
class KeyBrd : public juce::Component,
               public juce::ChangeListener,
               public juce::ChangeBroadcaster
{
public:
    explicit KeyBrd (MidiCntrState& state);
    ~KeyBrd() override;

    /** Stores the octave in the link and shows it on the octave strip. */
    void setOctave (int octave);
    /** "Channel  " and the current channel (1-16). */
    void showCurrentChannel();

    void paint (juce::Graphics& g) override;
    void moved() override { showCurrentChannel(); }
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    MidiCntrState& state;
    std::unique_ptr<OctaveKeyClass> octaveStrip;
    std::unique_ptr<WheelCnt> pitchWheel, modWheel;
    std::unique_ptr<WynLabel> channelLabel;
    int releaseCode = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyBrd)
};
