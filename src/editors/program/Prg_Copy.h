#pragma once

#include "editors/CopyDialogFrame.h"

/** The copy-to-layer dialog for one channel and target layer: the stored programs as a
    list to copy a layer from. */
class Prg_Copy : public CopyDialogFrame
{
public:
    Prg_Copy (MidiCntrState& state, int channel, int targetLayer, int importFlag);

    void listAllPrograms() { listAll(); }
    juce::String getTitle() const override;

    const int channel, targetLayer, importFlag;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Prg_Copy)
};
