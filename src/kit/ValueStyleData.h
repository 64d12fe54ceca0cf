#pragma once

/** The style data of the value controls (WynCont and OrvCont), computed from a value and
    a range: knob frames, thumb offsets of faders and sliders, and the values that a drag
    asks for. Every formula works in floating point, never divides by a range of zero and
    never converts an infinity or a NaN to an integer. */
namespace ValueStyleData
{
/** The value clamped to [minimum, maximum]; a range whose minimum lies above its
    maximum yields the minimum. */
int clampToRange (int value, int minimum, int maximum);

/** The knob frame 0-54 of a value: 300 * (value - minimum) / (range * 5.3), 54 above 53,
    0 below 0, otherwise rounded to the nearest frame (halves to even). 0 for a range of 0. */
int knobFrame (int value, int minimum, int range);

/** A fader's thumb offset: (maximum - value) / (range / trackSteps) + 1, truncated, so 1
    at the maximum and trackSteps + 1 at the minimum. 1 for a range of 0. */
int faderThumbOffset (int value, int maximum, int range, int trackSteps);

/** The value a fader asks for at `pixels` below its top stop:
    maximum - truncate (pixels * range / trackSteps). */
int faderValueAt (double pixels, int maximum, int range, int trackSteps);

/** A horizontal slider's thumb offset: (value - minimum) / (range / trackSteps) + lead,
    truncated; `lead` for a range of 0. */
int sliderThumbOffset (int value, int minimum, int range, int trackSteps, int lead);

/** The value a horizontal slider asks for at `pixels` right of its left stop:
    truncate (minimum + pixels * range / trackSteps). */
int sliderValueAt (double pixels, int minimum, int range, int trackSteps);

/** A knob drag: start + truncate (dx / divisor) - truncate (dy / divisor), so that right
    and up raise the value. */
int knobDragValue (int start, double dx, double dy, double divisor);

/** The drag divisor of knobs: 2 pixels per step, 15 when the maximum is below 15. */
double knobDragDivisor (int maximum);
} // namespace ValueStyleData
