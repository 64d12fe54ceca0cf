#include "Stp_Copy.h"
#include "link/MidiCntrState.h"

Stp_Copy::Stp_Copy (MidiCntrState& s, int zone)
    : CopyDialogFrame (s, s.model.setupBank->bank,
                       { { 30, 40 }, 274, 680, { 860, 600, 60, 36 }, { 860, 550, 60, 36 }, { 60, 10, 400, 14 }, { 362, 606, 439, 24 },
                         15.0f, false, 0xFF161616 }),
      targetZone (zone)
{
}

juce::String Stp_Copy::getTitle() const
{
    return "Copy to  Zone " + juce::String (targetZone + 1) + " From:";
}
