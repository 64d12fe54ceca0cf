/*
 * Shows the common settings of a channel's program in boxes built from one table, and hides the
 * play boxes that have no effect for the current flags. A refresh reads the program's bytes into
 * the boxes and then works out the visibility from the box values. A user's change takes the other
 * path: the box's events are forwarded, and the visibility is worked out again only if one of the
 * two deciding boxes changed.
 */
#include "ProgComm_CommonCont.h"
#include "model/ProgramLayout.h"

namespace
{
// The rows must stay in the order of the Box enum, because box (b) is simply boxes[b]: a row
// inserted here without its enum entry would shift the boxes after it.
const PanelBoxSpec commonBoxes[] = {
    { "Pitch Bend Range Up", 37, -123, 123, 104, 1, 1, 0, 3, 122, 0, 0, 810, 27, 60, 20, nullptr },
    { "Pitch Bend Range Dn", 53, -123, 123, 104, 1, 1, 0, 19, 122, 6, 0, 810, 72, 60, 20, nullptr },
    { "Rate", 38, 0, 127, 103, 1, 1, 0, 4, 110, 0, 0, 664, 55, 90, 20, nullptr },
    { "Out Gain", 55, -96, 24, 784, 1, 1, 0, 20, 122, 0, 3, 310, 10, 60, 80, nullptr },
    { "Out Pan Mode", 57, 0, 1, 106, 1, 1, 0, 21, 122, 0, 0, 470, 27, 60, 20, nullptr },
    { "Out Pan", 58, -64, 64, 107, 1, 1, 0, 22, 122, 0, 3, 390, 10, 60, 80, nullptr },
    { "Monophonic", 102, 0, 1, 778, 1, 1, 0, 24, 110, 0, 1, 564, 7, 100, 20, nullptr },
    { "Legato Play", 103, 0, 1, 778, 1, 1, 0, 27, 110, 0, 1, 664, 7, 100, 20, nullptr },
    { "Portamento", 104, 0, 1, 778, 1, 1, 0, 25, 110, 0, 1, 564, 55, 100, 20, nullptr },
    { "Attack", 105, 0, 1, 778, 1, 1, 0, 26, 110, 0, 1, 564, 76, 63, 20, nullptr },
    { "Drum Remap", 40, 0, 2, 109, 1, 1, 0, 6, 110, 0, 0, 470, 72, 60, 20, nullptr },
    { "Mono Sample Xfade", 103, 0, 1, 778, 1, 1, 0, 28, 110, 0, 1, 564, 31, 140, 20, nullptr },
};

// Gives one flag of a packed byte as 0 or 1. For a byte of 0x13, bits 0, 1 and 4 give 1 and bit 3
// gives 0.
int bitOf (const ProgramLayout& p, int position, int b)
{
    return (p.unsignedByteAt (position) >> b) & 1;
}
} // namespace

ProgComm_CommonCont::ProgComm_CommonCont (MidiCntrState& s) : ProgramPanel (s, "Common", { 32, 12, 100, 12 })
{
    for (const auto& spec : commonBoxes)
        addBox (spec).hideLabel = false;
    // The face draws these four captions; "Rate" goes without one.
    for (auto b : { pitchBendUp, pitchBendDown, outPanMode, drumRemap, rate })
        box (b).hideLabel = true;
    takeBackgrounds();
}

void ProgComm_CommonCont::drawFaceLabels (juce::Graphics& g)
{
    // These boxes have their own labels hidden by the constructor; keep the two lists in step, or
    // a caption is drawn twice or is missing.
    for (auto b : { pitchBendUp, pitchBendDown, outPanMode, drumRemap })
        drawLabelAbove (g, box (b));
}

void ProgComm_CommonCont::refreshFromModel (int ch)
{
    setSendChannel (ch);
    const auto program = programOf (ch);
    const ProgramLayout p (program);
    box (pitchBendUp).setValue (p.byteAt (62));
    // The downward range is shown with its sign reversed: a stored 12 appears as -12.
    box (pitchBendDown).setValue (-p.byteAt (78));
    box (rate).setValue (p.unsignedByteAt (63));
    box (outGain).setValue (p.byteAt (80));
    box (outPanMode).setValue (p.unsignedByteAt (82));
    box (outPan).setValue (p.byteAt (83));
    box (monophonic).setValue (bitOf (p, 61, 0));
    box (legatoPlay).setValue (bitOf (p, 61, 4));
    box (portamento).setValue (bitOf (p, 61, 1));
    box (attack).setValue (bitOf (p, 61, 3));
    box (drumRemap).setValue (p.unsignedByteAt (65));
    box (monoSampleXfade).setValue (bitOf (p, 61, 3));
    // This has to come last, since it reads the "Monophonic" and "Portamento" boxes set above.
    applyVisibility();
}

void ProgComm_CommonCont::applyVisibility()
{
    const bool mono = box (monophonic).getValue() == 1;
    // Portamento counts only in mono play: with "Monophonic" at 0 and "Portamento" at 1, glide is
    // false and all five boxes are hidden, while the portamento box keeps its value.
    const bool glide = mono && box (portamento).getValue() == 1;
    for (auto b : { portamento, legatoPlay, monoSampleXfade })
        box (b).setVisible (mono);
    for (auto b : { rate, attack })
        box (b).setVisible (glide);
}

void ProgComm_CommonCont::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    for (int i = 0; i < boxes.size(); ++i)
    {
        if (source != boxes[i])
            continue;
        // An edit has already gone out from the box itself: only the visibility follows it.
        forwardEvents (i, {});
        if (i == monophonic || i == portamento)
            applyVisibility();
        return;
    }
}
