#pragma once

#include <juce_core/juce_core.h>

/** The 64-bit event word that every control of the kit reports to its page:
    bits 48-63 kind, 32-47 id, 20-31 group, 16-19 channel, 0-15 value. */
using ControlEvent = juce::int64;

/** The kinds that the kit's controls post; pages and windows add kinds of their own. */
enum ControlEventKind : int
{
    valueDragged = 1,
    pointerEntered = 2,
    pointerLeft = 3,
    clickedWithoutDrag = 4,
    toggled = 6,
    steppedOrRowChosen = 7,
    rowActivated = 13,
    rowSelectedWithoutSending = 14,
    valueBoxEdited = 17,
    valueChooserRequested = 19,
    listColumn2Clicked = 88,
    otherListColumnClicked = 91
};

/** The one place that packs and unpacks ControlEvent words. */
namespace ControlEvents
{
/** kind * 2^48 + id * 2^32 + (S + v), where S is (group * 16 + channel) cut to 16 bits,
    shifted into bits 16-31 and read as a signed 32-bit number. `v` is added whole, so a
    caller that wants only bits 0-15 masks it first (see makeValueEvent). Groups stay
    below 2048, which keeps S positive and the word equal to its bit layout. */
inline ControlEvent make (int kind, int id, int group, int channel, juce::int32 v)
{
    jassert (group >= 0 && group < 2048);
    const auto high = (juce::uint64) ((juce::int64) kind * 65536 + id);
    const auto s = (juce::int32) (juce::uint32) (((juce::uint32) (group * 16 + channel) & 0xFFFFu) << 16);
    // Unsigned arithmetic wraps exactly as the signed sum would, without overflow.
    return (ControlEvent) ((high << 32) + (juce::uint64) ((juce::int64) s + (juce::int64) v));
}

/** A value control's word: the value travels as its low 16 bits (so -1 reads 0xFFFF). */
inline ControlEvent makeValueEvent (int kind, int id, int group, int channel, int value)
{
    return make (kind, id, group, channel, (juce::int32) ((juce::uint32) value & 0xFFFFu));
}

/** A value box's request for the value chooser: group 0 and value 0. */
inline ControlEvent makeChooserRequest (int paramId, int channel)
{
    return make (valueChooserRequested, paramId, 0, channel, 0);
}

/** A list grid's word: the grid's group is also its id, and the object number is added
    unmasked as a full signed 32-bit number. */
inline ControlEvent makeGridEvent (int kind, int group, int channel, juce::int32 objectNumber)
{
    return make (kind, group, group, channel, objectNumber);
}

inline int kindOf (ControlEvent e)    { return (int) (((juce::uint64) e >> 48) & 0xFFFFu); }
inline int idOf (ControlEvent e)      { return (int) (((juce::uint64) e >> 32) & 0xFFFFu); }
inline int groupOf (ControlEvent e)   { return (int) (((juce::uint64) e >> 20) & 0xFFFu); }
inline int channelOf (ControlEvent e) { return (int) (((juce::uint64) e >> 16) & 0xFu); }
/** Bits 0-15, 0 to 65535. */
inline int valueOf (ControlEvent e)   { return (int) ((juce::uint64) e & 0xFFFFu); }
/** Bits 0-15 read as a signed 16-bit number, as the hub and the pages take values. */
inline int signedValueOf (ControlEvent e) { return (int) (juce::int16) (juce::uint16) ((juce::uint64) e & 0xFFFFu); }
} // namespace ControlEvents
