#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Holder of the five value-text families of the DisplayCodes 100-599. It keeps no
    data; each family is a free function (value, code) to text. */
class OrvaRes : public juce::Component
{
public:
    OrvaRes() = default;
    ~OrvaRes() override = default;

private:
    JUCE_DECLARE_NON_COPYABLE (OrvaRes)
};

/** Units, cents and rates, pan, levels, channels and sequencer sources (codes 100-199). */
juce::String valueText100 (int value, int code);

/** Controller, pitch and routing values (codes 200-299). */
juce::String valueText200 (int value, int code);

/** Enumerations of the setup, controller assignments and riffs, and the time,
    frequency, ratio and level scales (codes 300-399). */
juce::String valueText300 (int value, int code);

/** Object kinds (codes 400-499). */
juce::String valueText400 (int value, int code);

/** Arpeggiator settings (codes 500-599). */
juce::String valueText500 (int value, int code);
