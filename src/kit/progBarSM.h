#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A row of small step boxes that fill as steps are reached; reaching the last step
    broadcasts a change. */
class progBarSM : public juce::Component, public juce::ChangeBroadcaster
{
public:
    /** Bounds (0, 0, width, height), the row centred in them. */
    progBarSM (int steps, int width, int height);

    /** Stores the step; the last step broadcasts (and does not repaint), any other
        repaints the row. */
    void setStep (int step);
    int getCurrentStep() const { return currentStep; }
    int getSteps() const { return steps; }

    /** Box i at (left + 30 i, top, 24, 12). */
    juce::Rectangle<int> boxArea (int i) const;
    /** (left, top, 30 x steps, 12). */
    juce::Rectangle<int> rowArea() const;

    static constexpr int boxWidth = 24, boxHeight = 12, pitch = 30;
    static constexpr juce::uint32 backgroundColour = 0xBC000000;
    static constexpr juce::uint32 reachedColour = 0xFF39A4FF, reachedOutlineColour = 0xFFAAE4FB;
    static constexpr juce::uint32 outlineColour = 0xFF204D5E;

    void paint (juce::Graphics& g) override;

private:
    int currentStep = 0;
    int steps;
    int left, top;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (progBarSM)
};
