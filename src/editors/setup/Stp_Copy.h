#pragma once

#include "editors/CopyDialogFrame.h"

/** The copy-to-zone dialog for one target zone: the stored multis as a list to copy a
    zone from. */
class Stp_Copy : public CopyDialogFrame
{
public:
    Stp_Copy (MidiCntrState& state, int targetZone);

    void listAllSetups() { listAll(); }
    juce::String getTitle() const override;

    int targetZone;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Stp_Copy)
};
