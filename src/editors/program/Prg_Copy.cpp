#include "Prg_Copy.h"
#include "link/MidiCntrState.h"

Prg_Copy::Prg_Copy (MidiCntrState& s, int ch, int layer, int flag)
    : CopyDialogFrame (s, s.model.programBank->bank, { { 40, 84, 274, 476 }, { 820, 604, 80, 36 }, { 40, 50, 400, 14 }, 0xFF191919 }),
      channel (ch), targetLayer (layer), importFlag (flag)
{
}

juce::String Prg_Copy::getTitle() const
{
    // The bank's name for program 0 stands between the words, and is empty.
    return "Copy to  Layer " + juce::String (targetLayer + 1) + " From:";
}
