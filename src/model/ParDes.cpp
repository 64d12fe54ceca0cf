/*
 * Turns parameter values into display text in three layers. At the bottom, small helpers print
 * decimals, pick words from lists and evaluate stepped scales; above them, shared vocabularies
 * name notes, controllers and rates; at the top, formatValueText picks a branch by the range of
 * the code. Nothing here changes any state, so calls may come in any order. A value that a fixed
 * word list doesn't cover gives an empty text, a plain number or a numbered fallback, depending on
 * the function, so callers must expect all three.
 */
#include "ParDes.h"

#include "ObjectNameSource.h"
#include "OrvaRes.h"

#include <iterator>

namespace
{
// Pairs a value with its word, for vocabularies whose numbers are too scattered for a list indexed
// by position.
struct NamedValue
{
    int value;
    const char* text;
};

// Searches in list order, so the first entry with a given value wins. The returned pointer
// outlives the temporary list because the texts are string literals.
const char* namedEntry (std::initializer_list<NamedValue> names, int value)
{
    for (const auto& n : names)
        if (n.value == value)
            return n.text;
    return nullptr;
}

juce::int64 magnitude (juce::int64 v) { return v < 0 ? -v : v; }

// Zero decimals give 1, which lets fixedPointText divide by the result without a special case. Up
// to 18 decimals fit the 64-bit result.
juce::int64 powerOfTen (int decimals)
{
    juce::int64 p = 1;
    for (int i = 0; i < decimals; ++i)
        p *= 10;
    return p;
}

// Object types whose banks the object-name codes read.
constexpr int programType = 138;
constexpr int fxChainType = 156;
constexpr int songType = 112;
constexpr int shiftPatternType = 163;
constexpr int velocityPatternType = 164;
constexpr int intonationType = 103;
constexpr int keyMapType = 133;
constexpr int setupType = 155;
constexpr int arpType = 168;

// The twelve semitones counted from C, indexed by a note number modulo 12, so the order is fixed.
const char* const letters[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };

// Note 60 gives letter 60 % 12 = 0 and octave 60 / 12 - 1 = 4, so it reads C4; note 0 reads C-1.
// The gap goes between letter and octave.
juce::String noteText (int value, const char* gap)
{
    // The remainder of a negative number can be negative in C++ and would index before the
    // letters, so negative values leave here as plain numbers.
    if (value < 0)
        return decimalText (value);
    return juce::String (letters[value % 12]) + gap + decimalText (value / 12 - 1);
}
} // namespace

// Text forms ---------------------------------------------------------------------------

juce::String decimalText (juce::int64 value)
{
    return juce::String (value);
}

// Splits the magnitude rather than the signed number, because -5 / 10 is 0 and would lose its
// minus sign. With one decimal, -5 gives the sign, then 5 / 10 = 0 and 5 % 10 = 5, so -0.5.
juce::String fixedPointText (juce::int64 scaled, int decimals)
{
    const auto unit = powerOfTen (decimals);
    const auto m = magnitude (scaled);
    auto text = juce::String (scaled < 0 ? "-" : "") + decimalText (m / unit);
    // The remainder is padded to the full width: 50 with three decimals must read 0.050, not 0.50.
    if (decimals > 0)
        text << "." << juce::String (m % unit).paddedLeft ('0', decimals);
    return text;
}

juce::String shortestFormText (juce::int64 scaled, int decimals)
{
    // Each round drops one zero from the number and one decimal together, so the value stays the
    // same: 100 with three decimals becomes 1 with one, or 0.1. The decimals test ends the loop
    // for zero, and it protects whole-number digits, so 10 with no decimals stays 10.
    while (decimals > 0 && scaled % 10 == 0)
    {
        scaled /= 10;
        --decimals;
    }
    return fixedPointText (scaled, decimals);
}

const char* listEntry (std::initializer_list<const char*> texts, int first, int value)
{
    // Widened before subtracting, so an extreme value can't overflow and land inside the list.
    const auto index = (juce::int64) value - first;
    if (index < 0 || index >= (juce::int64) texts.size())
        return nullptr;
    return texts.begin()[index];
}

// A gap in the list and a value beyond its ends look the same to the caller: both give the empty
// text.
juce::String listText (std::initializer_list<const char*> texts, int first, int value)
{
    auto* text = listEntry (texts, first, value);
    return text != nullptr ? juce::String (text) : juce::String();
}

// The first segment that contains the value decides, so overlapping segments would depend on their
// order. The step counts from the segment's own first value: { 23, 31, 60, 5 } maps 25 to 60 + 5 *
// 2 = 70.
std::optional<juce::int64> scaleValue (std::initializer_list<ScaleSegment> segments, int value)
{
    for (const auto& s : segments)
        if (value >= s.first && value <= s.last)
            return s.start + s.step * ((juce::int64) value - s.first);
    return std::nullopt;
}

// The value text of a DisplayCode -------------------------------------------------------

juce::String formatValueText (int value, int code, const ObjectNameSource* names)
{
    // The tests run upwards, and each relies on the ones before it for its lower bound. Negative
    // codes also end here, as plain numbers.
    if (code < 100)
        return decimalText (value);
    if (code < 200)
        return valueText100 (value, code);
    if (code < 300)
        return valueText200 (value, code);
    if (code < 400)
        return valueText300 (value, code);
    if (code < 500)
        return valueText400 (value, code);
    if (code < 600)
        return valueText500 (value, code);
    // Only the codes 600 to 2000 pass this point, and 2000 itself is not an object-name code.
    if (code > 2000)
        return objectNameText (code, value, names);

    switch (code)
    {
        // Banks are stored from zero and shown from one, so 0 reads Bank 1. Widening first keeps
        // the addition from overflowing.
        case 744: return "Bank " + decimalText ((juce::int64) value + 1);
        case 777: return noteName (value);
        case 778: return onOffText (value);
        // Negative values mean "off" here, while code 783 below prints NONE for them; zero is an
        // ordinary number in both.
        case 779: return value < 0 ? juce::String ("OFF") : decimalText (value);
        case 780: return decimalText (value) + " ST";
        case 781: return decimalText (value) + " ct";
        case 782: return decimalText (value) + "%";
        case 783: return value < 0 ? juce::String ("NONE") : decimalText (value);
        case 784: return decimalText (value) + " dB";
        default: return {};
    }
}

juce::String objectNameText (int code, int number, const ObjectNameSource* names)
{
    // Object numbers start at 1. This test comes before the code is examined, so even an unknown
    // code gives NONE for zero or less.
    if (number < 1)
        return "NONE";

    // Codes 2100-2900 name a bank by their hundreds: x00 the number and the name, x01 the
    // name alone; 2102 is a program number built from two rows, shown like 2100.
    static const int bankTypes[] = { programType,    fxChainType, songType,  shiftPatternType, velocityPatternType,
                                     intonationType, keyMapType,  setupType, arpType };
    // The trailing space stays when no name follows, as with an unknown code or an absent name
    // source.
    const auto numbered = decimalText (number) + " ";
    // The hundreds choose the bank and the last two digits the form: 2301 gives 23 - 21 = 2, the
    // songs, and form 1, the name alone. The order of bankTypes must therefore follow the codes.
    const auto bank = code / 100 - 21;
    const auto form = code % 100;
    if (bank < 0 || bank >= (int) std::size (bankTypes) || ! (form == 0 || form == 1 || (form == 2 && bank == 0)))
        return numbered;

    const auto type = bankTypes[bank];
    // The lookup happens before the arpeggiator exception, and the name-alone form returns first,
    // so 2901 with number 1 gives the source's name while 2900 gives the fixed text.
    const auto name = names != nullptr ? names->getObjectName (type, number) : juce::String();
    if (form == 1)
        return name;
    // Arpeggiator 1 is the zone's own, edited arpeggiator, not a stored preset.
    if (type == arpType && number == 1)
        return "Edited Arp";
    return numbered + name;
}

// Shared vocabularies --------------------------------------------------------------------

juce::String onOffText (int value)
{
    // Any value but zero counts as on, negative ones included.
    return value == 0 ? "OFF" : "ON";
}

juce::String emptyValueText (int)
{
    return {};
}

juce::String prgPostPreText (int value)
{
    return listText ({ "PRG", "POST", "PRE" }, 0, value);
}

juce::String noteName (int value)
{
    return noteText (value, "");
}

juce::String spacedNoteName (int value)
{
    return noteText (value, " ");
}

// Looks first in the scattered names below 120, then in the unbroken run from 120 to 181. The two
// don't overlap. A number in neither falls through to a generic name, so 3 reads MIDI 3.
juce::String controllerName (int value)
{
    if (value == -1)
        return "NONE";
    // 181 is the last entry of the list that starts at 120. Extending that list means raising this
    // limit too, or the new names are never reached.
    if (value > 181)
        return {};

    if (auto* name = namedEntry ({ { 0, "Bank" }, { 1, "Mod Wheel" }, { 2, "Breath" }, { 4, "Foot" }, { 5, "Port Time" },
                                   { 6, "Data" }, { 7, "Volume" }, { 8, "Balance" }, { 10, "Pan" }, { 11, "Expression" },
                                   { 16, "Control A" }, { 17, "Control B" }, { 18, "Control C" }, { 19, "Control D" },
                                   { 32, "Bank MSB" }, { 64, "Sustain" }, { 66, "Sostenut" }, { 67, "Soft Ped" },
                                   { 68, "Legato Sw" }, { 69, "Freeze" }, { 84, "Portamento" }, { 91, "GM Reverb" },
                                   { 93, "GM Chorus" }, { 96, "Data Incr" }, { 97, "Data Decr" }, { 98, "NRegParL" },
                                   { 99, "NRegParM" }, { 100, "RegParL" }, { 101, "RegParM" } },
                                 value))
        return name;

    if (auto* name = listEntry ({ "Sound OFF", "Rst Cntrs", "Local", "Notes OFF", "Poly", "Omni", "Mono ON", "Mono OFF",
                                  "Pitch", "Pitch Rev", "Pitch Up", "Pitch Down", "Pressure", "Tempo", "Key Num", "Key Vel",
                                  "Prog Incr", "Prog Decr", "Prog Goto", "Multi Incr", "Multi Decr", "Multi GoTo", "Start",
                                  "Stop", "Continue", "Transp Up", "Transp Down", "Arp ON", "Unused", "Mute Zn", "Arp Order",
                                  "Arp Beats", "Arp Shift", "Arp Limit", "Arp Lmt Op", "Arp Vel", "Arp Dur", "Latch",
                                  "Latch 2", "Arp Gliss", "Sus Latch", "Panic", "Solo Zone", "Unused", "Unused", "Unused",
                                  "Unused", "Unused", "Tap Tempo", "TWX Mutes", "-Arp Shift", "Shift Patt", "Shift Bank",
                                  "Vel Patt", "Vel Bank", "Vel Fixed", "Shift Key Num", "Shift Key", "Shift Key Num+Vel",
                                  "Favorites", "ChInt", "ChIntKey" },
                                120, value))
        return name;

    return "MIDI " + decimalText (value);
}

// A separate numbering from controllerName, and the two can't be swapped: 100 is Attvel here but
// RegParL there. The lists cover 32 to 37, 43 to 69 and 96 to 132, and must stay unbroken because
// position gives the number.
juce::String controlSourceName (int value)
{
    if (value == -1 || value == 0)
        return "OFF";

    if (auto* name = namedEntry ({ { 1, "Mod Wheel" }, { 2, "Breath" }, { 4, "Foot" }, { 5, "Port Time" }, { 6, "Data" },
                                   { 7, "Volume" }, { 8, "Balance" }, { 10, "Pan" }, { 11, "Expression" },
                                   { 16, "Control A" }, { 17, "Control B" }, { 18, "Control C" }, { 19, "Control D" },
                                   { 80, "Control E" }, { 81, "Control F" }, { 82, "Control G" }, { 83, "Control H" },
                                   { 91, "FX Depth" }, { 252, "Roll Off" }, { 253, "MPrs+MW" },
                                   { 254, "Slider 5 + Sw 5" }, { 255, "Soft Pd+ MW" } },
                                 value))
        return name;

    if (auto* name = listEntry ({ "Chan St", "MPress", "BMPRESS", "PWheel", "Bi-Mw1", "AbsPw1" }, 32, value))
        return name;

    if (auto* name = listEntry ({ "Vol Ctl", "Bal Ctl", "Pan Ctl", "Chan Cnt", "A Clk4", "~AClk4", "BClk4", "~BCkl4",
                                  "A CLk2", "~A Ckl2", "BCkl2", "~BCkl2", "Tempo", "AClock", "~A Clk", "BClock", "~ Bckl",
                                  "GPhase1", "GPhase2", "GRand1", "GRand2", "Sustain", "Port Sw", "Sos Ped", "Soft Ped",
                                  "Legato Sw", "Frez Pd" },
                                43, value))
        return name;

    if (auto* name = listEntry ({ "Note St", "Key St", "Key Num", "BKeyNum", "Attvel", "InvAVel", "PPress", "BPPress",
                                  "RelVel", "B-AVel", "VTrig1", "VTrig2", "RandV1", "RandV2", "ASR1", "ASR2", "FUN1", "FUN2",
                                  "LFO1", "LFO1PH", "LFO2", "Data+MP", "FUN 3", "FUN 4", "AMPENV", "ENV2", "ENV3", "Loop St",
                                  "PB Rate", "Atk State", "Rel Stat", "ON", "-ON", "GKeyNum", "GAttVel", "GLowKey", "GHiKey" },
                                96, value))
        return name;

    // Gaps up to 127, such as 38, get a generic name. Above that, unnamed numbers such as 133 to
    // 251 give the empty text.
    if (value <= 127)
        return "MIDI " + decimalText (value);
    return {};
}

juce::String centsText (int value)
{
    // The outermost six values on each side follow no even step, so they are tabled; -123 is index
    // 0 and -118 is index 5.
    static const int lowEnd[] = { -7200, -6700, -6500, -6000, -5500, -5300 }; // -123 to -118
    static const int highEnd[] = { 5300, 5500, 6000, 6500, 6700, 7200 };       // 118 to 123

    if (value < -123 || value > 123)
        return {};
    if (value <= -118)
        return decimalText (lowEnd[value + 123]) + " ct";
    if (value >= 118)
        return decimalText (highEnd[value - 118]) + " ct";

    // The steps grow away from zero, and the two sides are not mirror images.
    const auto cents = scaleValue ({ { -117, -77, -5000, 100 }, { -76, -65, -950, 50 }, { -64, -55, -380, 20 },
                                     { -54, -45, -190, 10 }, { -44, -35, -95, 5 }, { -34, -20, -48, 2 },
                                     { -19, 19, -19, 1 }, { 20, 34, 22, 2 }, { 35, 45, 55, 5 }, { 46, 55, 110, 10 },
                                     { 56, 65, 220, 20 }, { 66, 77, 450, 50 }, { 78, 117, 1100, 100 } },
                                   value);
    // Safe to dereference because the segments join without a gap from -117 to 117, exactly what
    // the tests above let through. Value -20 gives -48 + 2 * 14 = -20, but 20 gives 22.
    return decimalText (*cents) + " ct";
}

// Value 20 gives 10 + 2 * 20 = 50 tenths, or 5.0 Key/s, and 21 goes on at 5.3. The segments must
// cover 21 to 127 without a gap, since their result is dereferenced unchecked.
juce::String keyRateText (int value)
{
    if (value > 127)
        return {};

    // In tenths of a key per second; the first rule holds for every value up to 20.
    const auto tenths = value <= 20 ? 10 + 2 * (juce::int64) value
                                    : *scaleValue ({ { 21, 22, 53, 3 }, { 23, 31, 60, 5 }, { 32, 47, 110, 10 },
                                                     { 48, 59, 280, 20 }, { 60, 61, 530, 30 }, { 62, 70, 600, 50 },
                                                     { 71, 86, 1100, 100 }, { 87, 98, 2800, 200 },
                                                     { 99, 100, 5300, 300 }, { 101, 109, 6000, 500 },
                                                     { 110, 125, 11000, 1000 }, { 126, 127, 28000, 2000 } },
                                                   value);
    return fixedPointText (tenths, 1) + " Key/s";
}

// Names of controller-state rows ----------------------------------------------------------

juce::String zoneParameterName (int number)
{
    // The nullptr holds the place of 214, so the names after it keep their numbers; 214 reads
    // Index 214, like any number outside the list.
    if (auto* name = listEntry ({ "Insert", "Insert Out", "FX Alloc", "AUX 1 FXC", "Aux 1 Level", "AUX 1 Out", "AUX 2 FXC",
                                  "Aux 2 Level", "AUX 2 Out", "Pan", "Level", "Program", "Solo", "Mute", nullptr,
                                  "Program Bank", "RFU", "Program No." },
                                200, number))
        return name;
    return "Index " + decimalText (number);
}

juce::String masterEqCompParameterName (int number)
{
    // Covers 500 to 542, with position giving the number. The three compressor bands take six
    // entries each in the same order, from 522, 528 and 534.
    return listText ({ "EQ In/Out", "EQ Out Gain", "EQ Bass Freq", "EQ Bass Gain", "EQ Treb Gain", "EQ Treb Freq",
                       "EQ Mid1 Gain", "EQ Mid1 Freq", "EQ Mid1 Width", "EQ Mid2 Gain", "EQ Mid2 Freq", "EQ Mid2 Width",
                       "EQ Mid3 Gain", "EQ Mid3 Freq", "EQ Mid3 Width", "Cmp In/Out", "Cmp SC Input",
                       "Cmp Fdbk Com Prs", "Cmp Out Gain", "Cmp ComPrsChar", "Cmp Crossover 1", "Cmp Crossover 2",
                       "Cmp LB Attack", "Cmp LB Release", "Cmp LB Smth", "Cmp LB Ratio", "Cmp LB Threshold",
                       "Cmp LB MakeUp", "Cmp MB Attack", "Cmp MB Release", "Cmp MB Smth", "Cmp MB Ratio",
                       "Cmp MB Threshold", "Cmp MB MakeUp", "Cmp HB Attack", "Cmp HB Release", "Cmp HB Smth",
                       "Cmp HB Ratio", "Cmp HB Threshold", "Cmp HB MakeUp", "EQ-Cmp Order", "EQ-Cmp Bypass",
                       "EQ-Cmp Mode" },
                     500, number);
}

juce::String multiParameterName (int number)
{
    // Covers 400 to 410. Unlike zoneParameterName, a number outside the list gives the empty text,
    // not an index.
    return listText ({ "Playing Mode", "Multi", "AUX 1 Override", "AUX 1 Ovr On/Off", "AUX 1 Ovr Mod", "AUX 2 Override",
                       "AUX 2 Ovr On/Off", "AUX 2 Ovr Mod", "Multi Prog No", "Multi Bank No", "RFU Multi" },
                     400, number);
}
