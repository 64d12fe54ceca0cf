#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

class ObjProgramBankClass;

/** What an arrangement puts on the 16 channels: per channel its number, the program's
    number, category icon and name, under the arrangement's name. Takes no input. */
class LibPreview : public juce::Component
{
public:
    static constexpr int numChannels = 16;

    LibPreview();

    /** One channel from the program bank: the number (four digits at least), name, category. */
    void setChannel (int channel, int program, const ObjProgramBankClass& bank);
    /** Hides the preview, or takes the title and shows it. */
    void setTitle (const juce::String& title, bool hide);

    /** The 16 program numbers (unsigned, big-endian) of an arrangement state of this
        instrument, channel 1 first; empty for any other block. */
    static juce::Array<int> readArrangementPrograms (const juce::MemoryBlock& state);
    /** The same of a bare 300-byte arrangement record; empty for a shorter block. */
    static juce::Array<int> readRecordPrograms (const juce::MemoryBlock& record);
    /** "0007", "0042", "4096", "12345". */
    static juce::String programNumberText (int program);

    void paint (juce::Graphics& g) override;

    juce::String title;
    std::array<juce::String, numChannels> channelLabels, numbers, names;
    std::array<juce::uint8, numChannels> categories {}, subCategories {};
    juce::Image iconSheet;
    bool hidden = true;

    static constexpr juce::uint32 backgroundColour = 0xff373535, rowOutline = 0xff7b7f94;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LibPreview)
};
