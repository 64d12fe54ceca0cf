#include "AboutPanel.h"
#include "kit/SkinImage.h"
#include "ShellSkin.h"
#include "kit/KitFont.h"
#include "link/MidiCntrState.h"

#include "VX9Resources.h"

AboutPanel::AboutPanel (MidiCntrState& s, int intervalMs)
    : state (s), logo (loadSkinImage (VX9Resources::ShellLogo_png, VX9Resources::ShellLogo_pngSize))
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
    // The picture, label and link stand as one block centred on a wider panel.
    const int x0 = (getWidth() - 1024) / 2 + 50;
    g.setColour (juce::Colour (0xFFFFFBFB));
    g.setFont (kitFont (15.0f));
    g.drawText ("Version: 1.0.0 - 0 3 6", x0, 32, 150, 24, juce::Justification::centredLeft, false);
    g.drawImageAt (logo, (getWidth() - ShellSkin::logoWidth) / 2, 340);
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
