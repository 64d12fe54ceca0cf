#pragma once

#include "ProgramPanel.h"

/** The "Program FX" panel of both program editor windows: the insert and AUX FX chains,
    the AUX sends with their type, modulation source and pre/post switch. The type, send
    and pre/post boxes have the link store their bits in the edit buffer as they send. */
class ProgComm_FXCont : public ProgramPanel
{
public:
    explicit ProgComm_FXCont (MidiCntrState& state);

    /** Every box sends on the channel and shows its program's value; nothing is sent. */
    void refreshFromModel (int channel);

    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    /** The send box follows its type: a level in dB (0-120) for 0, a percentage (0-100) for 1. */
    static void applySendSwitch (OrvCont& send, int type);

    OrvCont *insertChain = nullptr, *aux1Send = nullptr, *aux2Send = nullptr, *aux1Mod = nullptr, *aux2Mod = nullptr,
            *aux1Chain = nullptr, *aux2Chain = nullptr, *aux1Type = nullptr, *aux2Type = nullptr, *aux1PrePost = nullptr,
            *aux2PrePost = nullptr;

private:
    /** The stored send level of the AUX (byte 111 or 112, low seven bits) on its send box. */
    void showStoredSend (OrvCont& send, int position, const juce::MemoryBlock& program);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgComm_FXCont)
};
