/*
 * Pins down how parameter values become text. Most tests are tables of a value and its expected
 * text, run against one naming function or against the formatter that picks the form from a code.
 * Codes above 2000 can also look up object names in a source passed by pointer, which may be null.
 * The last test sweeps all codes over a wide grid of values to catch long texts and needless name
 * lookups.
 */
#include "model/FakeObjectNames.h"
#include "model/ParDes.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
struct Case
{
    int value;
    const char* text;
};

// Runs one table against one function. The name is passed along as text because a failure would
// otherwise not say which function gave the wrong result.
void expectTexts (const char* what, const std::function<juce::String (int)>& textOf, std::initializer_list<Case> cases)
{
    for (const auto& c : cases)
        EXPECT_EQ (textOf (c.value), juce::String (c.text)) << what << " (" << c.value << ")";
}

// The code comes first here, while formatValueText takes the value first; keep the two apart when
// adding rows, as both are plain ints and a swap compiles.
struct CodeCase
{
    int code;
    int value;
    const char* text;
};

constexpr int programs = 138, fxChains = 156, songs = 112, shiftPatterns = 163, velocityPatterns = 164,
              intonations = 103, keyMaps = 133, setups = 155, arps = 168;

/** Object 5 has a different name in every bank, so a code that reads the wrong bank shows. */
FakeObjectNames smallBanks()
{
    // Arpeggiator 1 is stored as well, so the tests can tell its fixed label from its stored name.
    // The piano name keeps its trailing blanks to show that names are not trimmed.
    FakeObjectNames names;
    names.add (programs, 5, "Grand Piano         ")
        .add (fxChains, 5, "Hall")
        .add (songs, 5, "Tune")
        .add (shiftPatterns, 5, "Shift A")
        .add (velocityPatterns, 5, "Vel A")
        .add (intonations, 5, "Just")
        .add (keyMaps, 5, "Split")
        .add (setups, 5, "Stage")
        .add (arps, 5, "Arp Up")
        .add (arps, 1, "Stored Arp");
    return names;
}
} // namespace

// Takes values on both sides of each edge where the form changes. Codes 600 to 743 give nothing,
// 744 numbers banks from 1, so 0 reads "Bank 1", and 745 gives nothing again. The null name source
// is fine here: the only code above 2000 in the table shows the number alone.
TEST (ParDes, CodeBoundaries)
{
    const CodeCase cases[] = {
        { -10, 3, "3" },      { 0, -7, "-7" },        { 99, 5, "5" },         { 100, 5, "5" },      { 599, 5, "5" },
        { 600, 5, "" },       { 650, 0, "" },         { 650, -3, "" },        { 743, 5, "" },
        { 744, 0, "Bank 1" }, { 744, -1, "Bank 0" },  { 745, 0, "" },         { 776, 60, "" },
        { 777, 60, "C4" },    { 777, 0, "C-1" },      { 777, -1, "-1" },
        { 778, 0, "OFF" },    { 778, 5, "ON" },       { 778, -1, "ON" },
        { 779, -1, "OFF" },   { 779, 0, "0" },        { 779, 3, "3" },
        { 780, -2, "-2 ST" }, { 781, 5, "5 ct" },     { 782, 50, "50%" },
        { 783, -1, "NONE" },  { 783, 4, "4" },        { 784, -6, "-6 dB" },   { 785, 1, "" },
        { 2000, 5, "" },      { 2001, 5, "5 " },      { 2001, 0, "NONE" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (formatValueText (c.value, c.code, nullptr), juce::String (c.text)) << "code " << c.code << ", value " << c.value;
}

// Codes come in pairs per bank: the even hundred puts the number before the name, the next one
// gives the name alone. A missing object therefore reads "6 " in the first form and is empty in
// the second, while values below 1 read "NONE" in both.
TEST (ParDes, ObjectNamesFromSmallBanks)
{
    const auto names = smallBanks();
    const CodeCase cases[] = {
        // Present: each code reads its own bank.
        { 2100, 5, "5 Grand Piano         " }, { 2102, 5, "5 Grand Piano         " }, { 2101, 5, "Grand Piano         " },
        { 2200, 5, "5 Hall" },   { 2201, 5, "Hall" },    { 2300, 5, "5 Tune" },    { 2301, 5, "Tune" },
        { 2400, 5, "5 Shift A" }, { 2401, 5, "Shift A" }, { 2500, 5, "5 Vel A" },  { 2501, 5, "Vel A" },
        { 2600, 5, "5 Just" },   { 2601, 5, "Just" },    { 2700, 5, "5 Split" },   { 2701, 5, "Split" },
        { 2800, 5, "5 Stage" },  { 2801, 5, "Stage" },   { 2900, 5, "5 Arp Up" },  { 2901, 5, "Arp Up" },
        // Arpeggiator 1 is the edited one, whatever the bank holds; only the numbered form says so.
        { 2900, 1, "Edited Arp" }, { 2901, 1, "Stored Arp" },
        // Absent: the number and its blank, or nothing.
        { 2100, 6, "6 " },       { 2101, 6, "" },        { 2800, 4096, "4096 " },
        // Below 1: always "NONE".
        { 2100, 0, "NONE" },     { 2101, 0, "NONE" },    { 2900, 0, "NONE" },      { 2900, -1, "NONE" },
        { 2050, 0, "NONE" },     { 3000, -32768, "NONE" },
        // Other codes above 2000: the number alone.
        { 2050, 5, "5 " },       { 2103, 5, "5 " },      { 3000, 7, "7 " },
    };
    for (const auto& c : cases)
    {
        // Both functions must agree for these codes, but they take their arguments in opposite
        // order: value then code here, code then value in the next call.
        EXPECT_EQ (formatValueText (c.value, c.code, &names), juce::String (c.text)) << "code " << c.code << ", value " << c.value;
        EXPECT_EQ (objectNameText (c.code, c.value, &names), juce::String (c.text)) << "code " << c.code << ", value " << c.value;
    }

    // Without a name source the names read as empty.
    EXPECT_EQ (formatValueText (5, 2100, nullptr), "5 ");
    EXPECT_EQ (formatValueText (5, 2101, nullptr), "");
}

// The octave is the note divided by 12, less 1: 60 gives 5 - 1, so C4, and 127 gives 10 - 1 with 7
// left over, so G9. A negative number has no note name and is shown as it is.
TEST (ParDes, NoteNames)
{
    expectTexts ("noteName", noteName,
                 { { 0, "C-1" }, { 11, "B-1" }, { 12, "C0" }, { 60, "C4" }, { 61, "C#4" }, { 127, "G9" }, { -1, "-1" } });
    expectTexts ("spacedNoteName", spacedNoteName, { { 60, "C 4" }, { 61, "C# 4" }, { 0, "C -1" }, { -1, "-1" } });
}

// Numbers without a name of their own fall back to "MIDI" and the number, below -1 as well, but
// from 182 on the text is empty.
TEST (ParDes, ControllerNames)
{
    expectTexts ("controllerName", controllerName,
                 { { -2, "MIDI -2" },     { -1, "NONE" },         { 0, "Bank" },           { 3, "MIDI 3" },
                   { 32, "Bank MSB" },    { 101, "RegParM" },     { 102, "MIDI 102" },     { 119, "MIDI 119" },
                   { 120, "Sound OFF" },  { 138, "Prog Goto" },   { 139, "Multi Incr" },   { 140, "Multi Decr" },
                   { 141, "Multi GoTo" }, { 148, "Unused" },      { 162, "Solo Zone" },    { 163, "Unused" },
                   { 167, "Unused" },     { 168, "Tap Tempo" },   { 178, "Shift Key Num+Vel" },
                   { 181, "ChIntKey" },   { 182, "" },            { 32767, "" } });
}

// The fallback to "MIDI" and the number fills the gaps up to the last named source below 128. Past
// 132 the gaps are empty instead, until the names start again at 252.
TEST (ParDes, ControlSourceNames)
{
    expectTexts ("controlSourceName", controlSourceName,
                 { { -32768, "MIDI -32768" }, { -2, "MIDI -2" },   { -1, "OFF" },         { 0, "OFF" },
                   { 1, "Mod Wheel" },        { 3, "MIDI 3" },     { 31, "MIDI 31" },     { 32, "Chan St" },
                   { 37, "AbsPw1" },          { 38, "MIDI 38" },   { 42, "MIDI 42" },     { 43, "Vol Ctl" },
                   { 69, "Frez Pd" },         { 70, "MIDI 70" },   { 79, "MIDI 79" },     { 80, "Control E" },
                   { 83, "Control H" },       { 84, "MIDI 84" },   { 91, "FX Depth" },    { 95, "MIDI 95" },
                   { 96, "Note St" },         { 126, "Rel Stat" }, { 127, "ON" },         { 128, "-ON" },
                   { 132, "GHiKey" },         { 133, "" },         { 251, "" },           { 252, "Roll Off" },
                   { 254, "Slider 5 + Sw 5" }, { 255, "Soft Pd+ MW" }, { 256, "" } });
}

// The table is checked where the step size changes, since an error of one there shifts a whole
// segment. From 35 to 45 the text goes from 55 to 105, ten steps of 5; from 46 to 55 it goes from
// 110 to 200, nine steps of 10. On the negative side the same steps begin one place earlier: -45
// is -100, where 45 is 105.
TEST (ParDes, CentsAtEverySegmentEnd)
{
    expectTexts ("centsText", centsText,
                 { { -124, "" },         { -123, "-7200 ct" }, { -122, "-6700 ct" }, { -119, "-5500 ct" },
                   { -118, "-5300 ct" }, { -117, "-5000 ct" }, { -77, "-1000 ct" },  { -76, "-950 ct" },
                   { -65, "-400 ct" },   { -64, "-380 ct" },   { -55, "-200 ct" },   { -54, "-190 ct" },
                   { -45, "-100 ct" },   { -44, "-95 ct" },    { -35, "-50 ct" },    { -34, "-48 ct" },
                   { -20, "-20 ct" },    { -19, "-19 ct" },    { 0, "0 ct" },        { 19, "19 ct" },
                   // Not the mirror of the negative side: 20 is 22 cents.
                   { 20, "22 ct" },      { 34, "50 ct" },      { 35, "55 ct" },      { 45, "105 ct" },
                   { 46, "110 ct" },     { 55, "200 ct" },     { 56, "220 ct" },     { 65, "400 ct" },
                   { 66, "450 ct" },     { 77, "1000 ct" },    { 78, "1100 ct" },    { 117, "5000 ct" },
                   { 118, "5300 ct" },   { 122, "6700 ct" },   { 123, "7200 ct" },   { 124, "" } });
}

// Up to 20 the rate is 1.0 plus 0.2 per step, so 3 gives 1.6 and -6 gives -0.2; there is no lower
// limit to match the empty text at 128. Higher up the pattern repeats ten times larger every 39
// steps: 23 is 6.0, 62 is 60.0 and 101 is 600.0.
TEST (ParDes, KeyRates)
{
    expectTexts ("keyRateText", keyRateText,
                 { { -6, "-0.2 Key/s" },   { -5, "0.0 Key/s" },     { -1, "0.8 Key/s" },    { 0, "1.0 Key/s" },
                   { 3, "1.6 Key/s" },     { 20, "5.0 Key/s" },     { 21, "5.3 Key/s" },    { 22, "5.6 Key/s" },
                   { 23, "6.0 Key/s" },    { 24, "6.5 Key/s" },     { 31, "10.0 Key/s" },   { 32, "11.0 Key/s" },
                   { 47, "26.0 Key/s" },   { 48, "28.0 Key/s" },    { 59, "50.0 Key/s" },   { 60, "53.0 Key/s" },
                   { 61, "56.0 Key/s" },   { 62, "60.0 Key/s" },    { 70, "100.0 Key/s" },  { 71, "110.0 Key/s" },
                   { 86, "260.0 Key/s" },  { 87, "280.0 Key/s" },   { 98, "500.0 Key/s" },  { 99, "530.0 Key/s" },
                   { 100, "560.0 Key/s" }, { 101, "600.0 Key/s" },  { 109, "1000.0 Key/s" }, { 110, "1100.0 Key/s" },
                   { 125, "2600.0 Key/s" }, { 126, "2800.0 Key/s" }, { 127, "3000.0 Key/s" }, { 128, "" } });
}

// Anything but 0 counts as on, negative values included, while the three-way choice has no default
// and gives an empty text outside 0 to 2.
TEST (ParDes, SmallVocabularies)
{
    expectTexts ("onOffText", onOffText, { { 0, "OFF" }, { 1, "ON" }, { -1, "ON" } });
    expectTexts ("prgPostPreText", prgPostPreText, { { -1, "" }, { 0, "PRG" }, { 1, "POST" }, { 2, "PRE" }, { 3, "" } });
    expectTexts ("emptyValueText", emptyValueText, { { 0, "" }, { 5, "" } });
}

// The three tables treat unknown numbers differently: the zone names show "Index" and the number,
// even for 214 and 218 around named ones, while the other two give an empty text.
TEST (ParDes, ControlMapRowNames)
{
    expectTexts ("zoneParameterName", zoneParameterName,
                 { { -1, "Index -1" },      { 199, "Index 199" }, { 200, "Insert" },      { 204, "Aux 1 Level" },
                   { 209, "Pan" },          { 213, "Mute" },      { 214, "Index 214" },   { 215, "Program Bank" },
                   { 216, "RFU" },          { 217, "Program No." }, { 218, "Index 218" } });
    expectTexts ("masterEqCompParameterName", masterEqCompParameterName,
                 { { 499, "" },                 { 500, "EQ In/Out" },     { 514, "EQ Mid3 Width" },
                   { 515, "Cmp In/Out" },       { 527, "Cmp LB MakeUp" }, { 539, "Cmp HB MakeUp" },
                   { 540, "EQ-Cmp Order" },     { 542, "EQ-Cmp Mode" },   { 543, "" } });
    expectTexts ("multiParameterName", multiParameterName,
                 { { 399, "" },             { 400, "Playing Mode" }, { 401, "Multi" }, { 405, "AUX 2 Override" },
                   { 409, "Multi Bank No" }, { 410, "RFU Multi" },   { 411, "" } });
}

// The second argument is the number of decimal places. The fixed form keeps them all, so 50 with
// three places is "0.050"; the shortest form drops trailing zeros and a bare point, so -120 with
// two places is "-1.2". A value of -5 with one place must keep its sign although its whole part is
// 0.
TEST (ParDes, TextForms)
{
    EXPECT_EQ (fixedPointText (50, 1), "5.0");
    EXPECT_EQ (fixedPointText (-5, 1), "-0.5");
    EXPECT_EQ (fixedPointText (50, 3), "0.050");
    EXPECT_EQ (fixedPointText (7, 0), "7");
    EXPECT_EQ (shortestFormText (1, 1), "0.1");
    EXPECT_EQ (shortestFormText (10, 1), "1");
    EXPECT_EQ (shortestFormText (11, 1), "1.1");
    EXPECT_EQ (shortestFormText (0, 2), "0");
    EXPECT_EQ (shortestFormText (-120, 2), "-1.2");
}

// Every code from -10 to 3000 over a grid of values that is dense near zero and strides
// through the rest of the 16-bit range: no crash, short texts, and only the object-name
// codes ask for names.
TEST (ParDes, EveryCodeFormatsEveryKindOfValue)
{
    std::vector<int> values;
    for (int v = -300; v <= 300; ++v)
        values.push_back (v);
    for (int v = -32768; v <= 32767; v += 13)
        values.push_back (v);
    // The stride of 13 from -32768 ends at 32765, so the two highest 16-bit values have to be
    // added by hand, along with the limits of int.
    for (int v : { -32768, -32767, 32766, 32767, std::numeric_limits<int>::min(), std::numeric_limits<int>::max() })
        values.push_back (v);

    const auto names = smallBanks();
    for (int code = -10; code <= 3000; ++code)
    {
        // The counter runs on over all codes, so each code is judged by how much it rises and not
        // by its total.
        const int askedBefore = names.asked;
        int longest = 0;
        // Only the longest text of a code is kept and checked once, which spares an assertion for
        // each of the several thousand values.
        for (int v : values)
            longest = juce::jmax (longest, formatValueText (v, code, &names).length());

        EXPECT_LE (longest, 40) << "code " << code;
        if (code <= 2000)
        {
            EXPECT_EQ (names.asked, askedBefore) << "code " << code << " asked for object names";
        }
    }
}
