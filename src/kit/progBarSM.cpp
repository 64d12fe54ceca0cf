/*
 * Draws a centred row of step boxes, filled below the current step, and tells change listeners
 * when the step equals the step count.
 */
#include "progBarSM.h"

// steps is declared before left, so its clamped value is ready for the centring. Five steps in a
// width of 300 give left = (300 - 150) / 2 = 75.
progBarSM::progBarSM (int stepCount, int width, int height)
    : steps (juce::jmax (0, stepCount)), left ((width - steps * pitch) / 2), top ((height - boxHeight) / 2)
{
    setBounds (0, 0, width, height);
}

void progBarSM::setStep (int step)
{
    currentStep = step;
    if (currentStep == steps)
        sendChangeMessage();
    else
        repaint (rowArea());
}

juce::Rectangle<int> progBarSM::boxArea (int i) const
{
    return { left + pitch * i, top, boxWidth, boxHeight };
}

juce::Rectangle<int> progBarSM::rowArea() const
{
    return { left, top, pitch * steps, boxHeight };
}

void progBarSM::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (backgroundColour));
    for (int i = 0; i < steps; ++i)
    {
        const auto box = boxArea (i);
        if (i < currentStep)
        {
            g.setColour (juce::Colour (reachedColour));
            g.fillRect (box);
            g.setColour (juce::Colour (reachedOutlineColour));
        }
        else
            g.setColour (juce::Colour (outlineColour));
        g.drawRect (box, 1);
    }
}
