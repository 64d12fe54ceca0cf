#include "AboutPanel.h"
#include "link/MidiCntrState.h"

AboutPanel::AboutPanel (MidiCntrState& s, int intervalMs) : state (s)
{
    if (intervalMs > 0)
    {
        timerRunning = true;
        startTimer (intervalMs);
    }
}

AboutPanel::~AboutPanel()
{
    stopTimer();
}

void AboutPanel::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xFF000000));
    state.frameLook.drawFramedPanel (g, getWidth(), getHeight(), juce::Colour (0xFF000000));
}

void AboutPanel::mouseDown (const juce::MouseEvent&)
{
    sendChangeMessage();
}

void AboutPanel::timerCallback()
{
    timerRunning = false;
    stopTimer();
    sendChangeMessage();
}

void AboutPanel::close()
{
    if (timerRunning)
    {
        stopTimer();
        timerRunning = false;
    }
    setVisible (false);
    exitModalState (0);
}
