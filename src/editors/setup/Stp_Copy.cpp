#include "Stp_Copy.h"
#include "link/MidiCntrState.h"

Stp_Copy::Stp_Copy (MidiCntrState& s, int zone)
    : CopyDialogFrame (s, s.model.setupBank->bank, { { 40, 40, 274, 600 }, { 860, 600, 60, 36 }, { 60, 10, 400, 14 }, 0xFF161616 }),
      targetZone (zone)
{
}

juce::String Stp_Copy::getTitle() const
{
    return "Copy to  Zone " + juce::String (targetZone + 1) + " From:";
}
