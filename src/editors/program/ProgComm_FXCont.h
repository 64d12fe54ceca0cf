#pragma once

#include "kit/OrvCont.h"
#include "kit/PendingControlEvents.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;

/** The "Program FX" panel of both program editor windows: the insert, AUX 1 and AUX 2
    FX chain boxes (parameters 84, 96 and 108). A box's value-chooser request is passed up
    on the panel's pending list, with the box kept as the requesting one. */
class ProgComm_FXCont : public juce::Component,
                        public juce::ChangeListener,
                        public PendingControlEvents
{
public:
    explicit ProgComm_FXCont (MidiCntrState& state);
    ~ProgComm_FXCont() override;

    /** Sets every box from the channel's program edit buffer. */
    void refreshFromModel (int channel);

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void paint (juce::Graphics& g) override;

    MidiCntrState& state;
    std::unique_ptr<OrvCont> insertChainBox, aux1ChainBox, aux2ChainBox;
    /** The box whose chooser request was passed up last. */
    OrvCont* requestingBox = nullptr;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgComm_FXCont)
};
