#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <initializer_list>
#include <optional>

class ObjectNameSource;

/** The value-text holder that the data-model root embeds. It keeps no data: every value
    text is one of the free functions below (the families of codes 100-599 are in
    OrvaRes.h), a pure function of its arguments and of the object names it is given. */
class ParDes : public juce::Component
{
public:
    ParDes() = default;
    ~ParDes() override = default;

private:
    JUCE_DECLARE_NON_COPYABLE (ParDes)
};

// Text forms ---------------------------------------------------------------------------

/** Plain signed decimal: minus sign and digits, no padding. */
juce::String decimalText (juce::int64 value);

/** scaled / 10^decimals with exactly `decimals` digits after the point (5.0, -0.5, 0.050). */
juce::String fixedPointText (juce::int64 scaled, int decimals);

/** As fixedPointText, without trailing zeros and without a bare point (0.1, 1, 1.1). */
juce::String shortestFormText (juce::int64 scaled, int decimals);

/** texts[v - first] when v names one of them, else nullptr (a nullptr in the list is a gap). */
const char* listEntry (std::initializer_list<const char*> texts, int first, int value);

/** As listEntry, the empty text where the list names nothing. */
juce::String listText (std::initializer_list<const char*> texts, int first, int value);

/** One straight piece of a numeric scale: values first..last map to start + step * (v - first). */
struct ScaleSegment
{
    int first, last;
    juce::int64 start, step;
};

/** The scaled number of `value` on a scale made of segments; nothing outside them. */
std::optional<juce::int64> scaleValue (std::initializer_list<ScaleSegment> segments, int value);

// The value text of a DisplayCode -------------------------------------------------------

/** The text of `value` under DisplayCode `code`. Object names (codes above 2000) come from
    `names`; with no source they read as empty. */
juce::String formatValueText (int value, int code, const ObjectNameSource* names);

/** The text of object `number` for an object-name code above 2000. */
juce::String objectNameText (int code, int number, const ObjectNameSource* names);

// Shared vocabularies --------------------------------------------------------------------

juce::String onOffText (int value);
juce::String emptyValueText (int value);
juce::String prgPostPreText (int value);
juce::String noteName (int value);
juce::String spacedNoteName (int value);
juce::String controllerName (int value);
juce::String controlSourceName (int value);
juce::String centsText (int value);
juce::String keyRateText (int value);

// Names of controller-state rows ----------------------------------------------------------

juce::String zoneParameterName (int number);
juce::String masterEqCompParameterName (int number);
juce::String multiParameterName (int number);
