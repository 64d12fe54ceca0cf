#pragma once

#include <juce_core/juce_core.h>

/** Listener for output-side notices of the link. */
class MIDI_OUTListener
{
public:
    virtual ~MIDI_OUTListener() = default;
    virtual void outputEvent (int first, int second) = 0;
    virtual void outputText (const juce::String& text) = 0;
};
