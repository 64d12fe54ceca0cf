/*
 * Turns a parameter's raw value into the text shown for it, with a display code choosing the
 * format. Each public function serves one hundred of codes and switches on the code; a code
 * without a case gives the plain decimal number, while some listed codes give an empty text on
 * purpose. Many cases try a short list of fixed words first and fall back to a number, a unit or
 * another code's format. The functions keep no state, so the result depends on the two arguments
 * alone.
 */
#include "OrvaRes.h"

#include "ParDes.h"

#include <cmath>

namespace
{
/** The listed text, else the fallback. */
juce::String pick (const char* listed, const juce::String& otherwise)
{
    // A null pointer means that the list has no text for the value. The fallback is an argument,
    // so it has been worked out even when the list wins.
    return listed != nullptr ? juce::String (listed) : otherwise;
}

// Both users number these names from 1, so 1 is Linear and 9 is Rvrs Crossfade. Inserting a name
// shifts the later ones and also calls for a new upper limit in curveFrom.
const std::initializer_list<const char*> curveNames { "Linear", "Compress", "Expand", "Crossfade", "Bump", "Rvrs Linear",
                                                       "Rvrs Expand", "Rvrs Compress", "Rvrs Crossfade" };

/** The controller-assignment lists: "PER KEY" from -2 down, then the texts from -1 up. */
juce::String perKeyList (int value, std::initializer_list<const char*> fromMinusOne, const juce::String& otherwise)
{
    if (value <= -2)
        return "PER KEY";
    // The first text belongs to -1, the second to 0 and so on; values past the list's end take the
    // fallback.
    return pick (listEntry (fromMinusOne, -1, value), otherwise);
}

/** Curve names for first..9, the number above. */
juce::String curveFrom (int first, int value)
{
    // Values below first belong to the caller's own list. With first 2, value 2 gives Compress and
    // Linear is never reached; 10 gives the text 10.
    return value >= first && value <= 9 ? listText (curveNames, 1, value) : decimalText (value);
}

/** The frequency of a MIDI note number, with A 440 Hz at 57. */
juce::int64 noteFrequency (int value)
{
    // Twelve steps double the frequency: 69 gives 880, and 0 gives 16.35, rounded to 16.
    if (value >= 0 && value <= 127)
        return (juce::int64) std::round (440.0 * std::pow (2.0, (value - 57) / 12.0));
    // Below 0 the formula no longer applies and fixed values take over: 15, 14, then 8 for -3 down
    // to -20. Anything else reads 0.
    if (value == -1)
        return 15;
    if (value == -2)
        return 14;
    if (value >= -20 && value <= -3)
        return 8;
    return 0;
}
} // namespace

juce::String valueText100 (int v, int code)
{
    const auto n = decimalText (v);
    switch (code)
    {
        case 103: return keyRateText (v);
        case 104: return centsText (v);
        case 105: return controllerName (v);
        case 106: return pick (listEntry ({ "Fixed", "+MIDI" }, 0, v), keyRateText (v));
        // The sign becomes a side letter, so -5 reads L: 5. Widening before the negation keeps the
        // lowest int from overflowing.
        case 107: return v == 0 ? juce::String ("< 0 >") : v > 0 ? "R: " + n : "L: " + decimalText (-(juce::int64) v);
        case 108: return n + " dB";
        case 109: return pick (listEntry ({ "OFF", "Orva 1", "Orva 2" }, 0, v), n + " dB");
        case 117:
        case 123:
        case 124:
        case 125:
        case 127: return {};
        case 118:
        // 0 is a switched-off state and not the bottom of the scale: 1 reads -95 dB and 96 reads 0
        // dB.
        case 119: return v == 0 ? juce::String ("OFF") : decimalText ((juce::int64) v - 96) + " dB";
        case 120: return v == 0 ? "Pre" : "Post";
        case 121: return v == 0 ? "A" : "B";
        case 122: return onOffText (v);
        // 0 and 1 name the unit itself; from 2 on the value is a level offset by 96, so 2 reads
        // -94 dB.
        case 126: return pick (listEntry ({ "dB", "%" }, 0, v), decimalText ((juce::int64) v - 96) + " dB");
        // The channel number is shown as stored because 0 already means Auto; code 324 counts from
        // 0 and adds 1 instead.
        case 130: return v < 0 ? juce::String ("Current") : v == 0 ? juce::String ("Auto") : "Channel " + n;
        case 131:
            if (v < 0)
                return "Switch";
            // The three words take 0 to 2, and later values are shown one lower, so 3 reads 2.
            return pick (listEntry ({ "Arp", "CC Sequencer", "Note/Chords" }, 0, v), decimalText ((juce::int64) v - 1));
        case 132: return v < 0 ? juce::String ("None") : spacedNoteName (v);
        case 134: return v == 0 ? "Off" : "On";
        case 135: return v < 0 ? juce::String ("Per Note") : v == 0 ? juce::String ("Auto") : n;
        default: return n;
    }
}

juce::String valueText200 (int v, int code)
{
    const auto n = decimalText (v);
    // These ranges are settled before the switch and have no text. The gaps between them, such as
    // 215, 220 and 241, fall through to the plain number.
    if ((code >= 216 && code <= 219) || (code >= 221 && code <= 240) || (code >= 246 && code <= 248))
        return {};
    if (code >= 209 && code <= 214)
        return controllerName (v);

    switch (code)
    {
        case 202:
        case 203:
        case 205:
        case 208:
        case 242:
        case 244:
        case 250:
        case 251:
        case 253:
        case 257:
        case 258:
        case 263: return {};
        case 204:
        case 254:
        case 259: return centsText (v);
        case 206:
        case 260: return onOffText (v);
        case 207:
        case 255: return n + " ST";
        case 243:
        case 249:
        case 252: return controllerName (v);
        case 245: return n + " dB";
        case 256: return n + " ct";
        case 261: return v == 0 ? "Pre" : "Post";
        default: return n;
    }
}

juce::String valueText300 (int v, int code)
{
    const auto n = decimalText (v);
    switch (code)
    {
        // Words for 0 and 1, then the format of code 306. The fallback call runs for every value,
        // so the code named there must not lead back to this one, or the recursion would not end.
        // The other cases that call valueText300 follow the same rule.
        case 303: return pick (listEntry ({ "MASTER", "MULTI" }, 0, v), valueText300 (v, 306));
        case 304: return pick (listEntry ({ "EQ=>Compressor", "Compressor=>EQ" }, 0, v), valueText300 (v, 306));
        case 305: return pick (listEntry ({ "Master FX Enabled", "Master FX Bypassed" }, 0, v), valueText300 (v, 306));
        // Code 313 has its own words for 0 and 1, but OUT and IN take those here, so only its
        // RIGHT at 2 can still appear.
        case 312: return pick (listEntry ({ "OUT", "IN" }, 0, v), valueText300 (v, 313));
        case 313: return listText ({ "L+R", "LEFT", "RIGHT" }, 0, v);
        case 314: return listText ({ "(L + R) / 2", "LEFT", "RIGHT" }, 0, v);
        case 315: return listText ({ "N", "(Y)", "Y" }, 0, v);
        case 317: return listText ({ "Auto", "Main", "Sub" }, 0, v);
        case 318: return pick (listEntry ({ "NO", "YES" }, 0, v), valueText300 (v, 319));
        case 319:
        case 337: return controllerName (v);
        case 320: return pick (listEntry ({ "Zone Mutes ", "TWX Control" }, 0, v), valueText300 (v, 321));
        case 321: return listText ({ "None", "Forever", "Once" }, 0, v);
        case 324: return "Channel " + decimalText ((juce::int64) v + 1);
        // The null entries hold the places of 3 and 4, so that 5 still gives Solo + Muted and 6
        // gives Solo.
        case 327: return listText ({ "Muted", "Active", nullptr, nullptr, "Solo + Muted", "Solo" }, 1, v);
        case 328:
            return listText ({ "LOCAL", "MIDI", "MIDI+LOCAL", "USB_MIDI", "USB_MIDI+LOCAL", "USB_MIDI MIDI",
                               "USB_MIDI+MIDI+LOCAL" },
                             1, v);
        case 329: return listText ({ "---", "Ctl 0", "Ctl 32", "Ctl 0/32", "T8000" }, 0, v);
        // Only -1 means NONE here, and lower values show as numbers; code 354 treats every
        // negative value as NONE.
        case 330: return v == -1 ? juce::String ("NONE") : n;
        case 331: return n + " ST";
        case 332:
            return listText ({ "OFF", "Linear", "1 of 2", "2 of 2", "1 of 3", "2 of 3", "3 of 3", "1 of 4", "2 of 4",
                               "3 of 4", "4 of 4", "Inverse", "Constant" },
                             0, v);
        case 333:
        case 366: return n + "%";
        case 336: return listText (curveNames, 1, v);
        case 338:
        case 341:
        case 342:
        case 343:
        case 367:
        case 369: return {};
        // -1 to 1 come from the list and 2 to 9 from the curve names, so the two must not overlap.
        // Code 377 has one word fewer and therefore starts its curves at 1.
        case 339: return perKeyList (v, { "NONE", "Absolute", "Relative" }, curveFrom (2, v));
        case 340: return perKeyList (v, { "NONE", "One Section", "Three Sections" }, curveFrom (2, v));
        case 344: return v == 0 ? juce::String ("OFF") : "Arp " + n;
        case 352: return v < 0 ? juce::String ("PROG") : n + " ST";
        case 353: return v < 0 ? juce::String ("PROG") : n + " ct";
        case 354: return v < 0 ? juce::String ("NONE") : n;
        case 355:
            // One value covers several kinds of source in turn: 1 to 16 are riffs, 17 is the main
            // sequence, 18 to 33 are Arp 1 to Arp 16, and 34 and 35 are the two first-available
            // choices.
            if (v == 0)
                return "First Available";
            if (v >= 1 && v <= 16)
                return "Riff " + n;
            if (v == 17)
                return "Main Seq.";
            if (v >= 18 && v <= 33)
                return "Arp " + decimalText (v - 17);
            return listText ({ "First Riff Avl", "First Arp Avl" }, 34, v);
        case 356: return "1/" + n;
        case 357:
            return listText ({ "-----", "Down Beat", "Any Beat", "DownBeat Wait", "Any Beat Wait", "Start", "Loop",
                               "Stop", "Start Wait", "Loop Wait", "Stop Wait" },
                             0, v);
        // Stored from 0 and shown from 1. Widening before the addition keeps the largest int from
        // overflowing.
        case 358: return v == -1 ? juce::String ("ALL") : decimalText ((juce::int64) v + 1);
        case 359: return n + " bpm";
        case 363: return v < 0 ? juce::String ("NONE") : noteName (v);
        case 364: return v == -1 ? juce::String ("PRG") : n;
        case 365: return onOffText (v);
        case 368: return listText ({ "Internal", "External" }, 0, v);
        case 370: return v == 0 ? juce::String ("AUTO") : n;
        case 371: return pick (listEntry ({ "This Zone", "All Zones" }, 0, v), valueText300 (v, 375));
        case 372: return pick (listEntry ({ "Start/Stop", "One Shot" }, 0, v), valueText300 (v, 375));
        case 373: return pick (listEntry ({ "Parameter", "Controller" }, 0, v), valueText300 (v, 375));
        case 375: return prgPostPreText (v);
        case 376:
            // Two blocks of 16 share one number range: 16 reads 16 Local + MIDI, 17 reads 1 MIDI
            // and 32 reads 16 MIDI. The two Any entries follow at 33 and 34.
            if (v <= 0)
                return "None";
            if (v <= 16)
                return n + " Local + MIDI";
            if (v <= 32)
                return decimalText (v - 16) + " MIDI";
            return listText ({ "Any Local + MIDI", "Any MIDI" }, 33, v);
        case 377: return perKeyList (v, { "NONE", "Momentary" }, curveFrom (1, v));
        case 378: return perKeyList (v, { "NONE", "Momentary", "Toggled" }, n);
        case 379: return perKeyList (v, { "NONE", "OFF", "ON" }, n);
        // The words stand for -2, -1 and 0; every other value reads just BPM, without its number.
        case 380: return pick (listEntry ({ "SEQUENCE", "MULTI", "EXTERNAL" }, -2, v), "BPM");
        case 381: return controlSourceName (v);
        case 382: return perKeyList (v, { "OFF", "MIDI CC", "Chord" }, n);
        case 383: return v < 0 ? juce::String ("PER KEY") : pick (listEntry ({ "Both", "Only SW" }, 0, v), n);
        case 384: return v < 0 ? juce::String ("PER KEY") : v == 0 ? juce::String ("AUTO") : n;
        case 385: return v == 0 ? "Traditional" : "Fixed";

        // Numeric scales; a value off the scale has no text at all.
        case 306:
            // Each row holds first value, last value, start and step, here in tenths: 99 gives
            // 9.9, 100 gives 10, 189 gives 99, 190 gives 100 and 255 gives 230 mS.
            if (auto tenths = scaleValue ({ { 0, 99, 0, 1 }, { 100, 189, 100, 10 }, { 190, 255, 1000, 20 } }, v))
                return shortestFormText (*tenths, 1) + " mS";
            return {};
        case 307:
            // 103 reads 140 after 102's 144: the instrument's time scale restarts its coarser step there.
            if (auto ms = scaleValue ({ { 0, 60, 0, 1 }, { 61, 102, 62, 2 }, { 103, 175, 140, 5 }, { 176, 225, 510, 10 },
                                        { 226, 245, 1050, 50 }, { 246, 255, 2100, 100 } },
                                      v))
                return decimalText (*ms) + " mS";
            return {};
        case 308:
            // The first 25 steps are uneven and two of them repeat, so they are listed as texts
            // and not computed.
            if (auto* first = listEntry ({ "0.010", "0.010", "0.011", "0.013", "0.014", "0.015", "0.015", "0.016",
                                           "0.018", "0.019", "0.020", "0.021", "0.024", "0.025", "0.028", "0.030",
                                           "0.031", "0.034", "0.035", "0.038", "0.040", "0.041", "0.044", "0.045",
                                           "0.048" },
                                         0, v))
                return first;
            // Counted in thousandths, from 0.050 at 25 to 0.095 at 34, just below the 0.10 that
            // starts the next scale at 35.
            if (v >= 25 && v <= 34)
                return fixedPointText (50 + 5 * (v - 25), 3);
            // Multiples of 0.01 and 0.05 written to two decimals, exact in any precision.
            if (auto hundredths = scaleValue ({ { 35, 44, 10, 1 }, { 45, 59, 20, 2 }, { 60, 151, 50, 5 } }, v))
                return fixedPointText (*hundredths, 2);
            return {};
        case 309: return decimalText (noteFrequency (v)) + " Hz";
        case 310:
            // Tenths again: 39 gives 4.9, 40 gives 5, 64 gives 9.8, 65 gives 10 and 84 gives 19.5.
            // The list below continues at 85 with 20.0:1 and ends with INF at 89.
            if (auto tenths = scaleValue ({ { 0, 39, 10, 1 }, { 40, 64, 50, 2 }, { 65, 84, 100, 5 } }, v))
                return shortestFormText (*tenths, 1) + ":1";
            return listText ({ "20.0:1", "30.0:1", "50.0:1", "100.0:1", "INF" }, 85, v);
        case 311:
            if (v == -128)
                return "OFF";
            // Values are in tenths of a dB. Up to -96 a step is 1 dB, above it half a dB, and the
            // two formulas meet there: -127 gives -79.0, -96 gives -48.0 and -95 gives -47.5.
            return fixedPointText (v >= -127 && v <= -96 ? ((juce::int64) v + 48) * 10 : (juce::int64) v * 5, 1) + " dB";

        default: return n;
    }
}

juce::String valueText400 (int v, int code)
{
    // The one code of this hundred with words; a value outside 0 to 2 still shows as its number.
    if (code == 400)
        return pick (listEntry ({ "NONE", "PROGRAM", "MULTI" }, 0, v), decimalText (v));
    return decimalText (v);
}

juce::String valueText500 (int v, int code)
{
    const auto n = decimalText (v);
    switch (code)
    {
        case 500: return onOffText (v);
        case 501:
            return listText ({ "Keys", "Overplay", "Arpeg", "Add", "Auto", "Pedals", "AutoHold", "1NoteAuto",
                               "1NoteAutoLow", "1NoteAutoHi" },
                             0, v);
        case 502:
            return listText ({ "Played", "Upwards", "Downwards", "UpDown", "UpDown Repeat", "Random", "Shuffle",
                               "Walking", "Simultaneous" },
                             0, v);
        case 504: return "1/" + n;
        // The list starts at -1, so 0 means Classic and not Off.
        case 505: return listText ({ "Off", "Classic", "Step Sequencer" }, -1, v);
        case 506:
            return listText ({ "Stop", "Reset", "Unipolar", "Bipolar", "Float Reset", "Float Unipolar", "Float Bipolar" },
                             0, v);
        case 507: return v == 0 ? "Fixed" : "Pattern";
        case 508: return listText ({ "Alg", "Pattern" }, 0, v);
        case 509: return n + "%";
        case 511:
            return listText ({ "First", "Played", "Last", "Aftertouch", "MIDI 109", "Fixed", "Pattern", "Human1",
                               "Human2", "Human3", "Human4", "Chimp1", "Chimp2", "Chimp3", "Chimp4", "MissNotes1",
                               "MissNotes2", "MissNotes3", "MissNotes4", "MissNotes5", "MissNotes6", "MissNotes7",
                               "MissNotes8", "MissNotes9" },
                             0, v);
        case 512: return n + " ST";
        case 513:
            // NONE appears twice because -1 and 0 read alike. Long-Short is 1, 16 Short is 7, and
            // 8 shows as a plain number.
            return pick (listEntry ({ "NONE", "NONE", "Long-Short", "Long-2Short", "Long-3Short", "6 Short", "8 Short",
                                      "12 Short", "16 Short" },
                                    -1, v),
                         n);
        // Tempos start at 20; everything below, negative values included, reads System.
        case 515: return v < 20 ? juce::String ("System") : n + " bpm";
        case 516:
        {
            // Two digits at least after the point; a negative value keeps its sign in front.
            const auto m = v < 0 ? -(juce::int64) v : (juce::int64) v;
            // The sign is written by hand in front of the point, which is why m is the absolute
            // value: 5 gives .05, -5 gives -.05 and 50 gives .50.
            return juce::String (v < 0 ? "-." : ".") + (m < 10 ? "0" : "") + decimalText (m);
        }
        case 518: return v < 0 ? juce::String ("NONE") : noteName (v);
        // 0 and 1 both read NONE and 2 reads Any Beat; other values, negative ones too, show as
        // numbers.
        case 519: return pick (listEntry ({ "NONE", "NONE", "Any Beat" }, 0, v), n);
        default: return n;
    }
}
