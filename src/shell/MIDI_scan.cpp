/*
 * Looks for a connected instrument by selecting port pairs and sending an identity request at each
 * step. startScan resets the cursors and takes the first step; each timer tick then checks
 * instrumentConnected and, without an answer, lets tryNextPair go on and start the timer again. An
 * answer is thus normally noticed one interval after its request. The stepInput flag tells whether
 * the next step picks an input or goes through the outputs.
 */
#include "MIDI_scan.h"
#include "ShellLinks.h"
#include "kit/KitFont.h"
#include "link/MidiCntrState.h"
#include "link/MidiDevices.h"

MIDI_scan::MIDI_scan (MidiCntrState& s) : state (s), hostLink ("Host settings", ShellLinks::readmeAddress())
{
    hostLink.setTooltip ("Host settings");
    hostLink.setColour (juce::HyperlinkButton::textColourId, juce::Colour (0xCC8ED3FF));
    hostLink.setBounds (350, 10, 150, 24);
    addChildComponent (hostLink);
}

MIDI_scan::~MIDI_scan()
{
    stopTimer();
}

void MIDI_scan::startScan()
{
    failBounds = { 214, 79, 600, 100 };
    stepInterval = 200;
    // Names a platform reports differently later are used as they were now. Real devices
    // keep the first numbers, so device n of these lists is device n of the full ones.
    inputNames = MidiDevices::getRealInputNames();
    outputNames = MidiDevices::getRealOutputNames();
    inputCount = inputNames.size();
    outputCount = outputNames.size();
    // Cleared before the first request, or an old connection would pass for an answer at the first
    // tick.
    state.instrumentConnected = false;
    inputCursor = 0;
    outputCursor = 0;
    stepInput = true;
    simulatorTried = false;
    tryNextPair();
}

void MIDI_scan::tryNextPair()
{
    if (stepInput)
    {
        // Number 0 is "none", so two devices mean the steps 0, 1 and 2, and the cursor is past the
        // end at 3.
        if (inputCursor > inputCount)
        {
            if (state.instrumentConnected)
            {
                finishConnected();
            }
            else if (! trySimulatorPair())
            {
                // Shown anew in front, now with the help text.
                setVisible (false);
                setVisible (true);
                toFront (false);
            }
            // Leaves without starting the timer, so after a failure the stepping ends here and the
            // broadcast waits for a press on the panel. If the simulator's pair was selected, its
            // own timer is already running.
            return;
        }
        state.selectInputPort (inputCursor);
        ++inputCursor;
        // Every input goes through the whole output list from the start.
        outputCursor = 0;
        stepInput = false;
    }
    else if (outputCursor <= outputCount)
    {
        state.selectOutputPort (outputCursor);
        ++outputCursor;
    }
    else
    {
        // Selects nothing new: the last pair is asked once more before the next input's turn.
        stepInput = true;
    }
    startTimer (stepInterval);
    state.sendIdentityRequest();
}

void MIDI_scan::timerCallback()
{
    stopTimer();
    if (state.instrumentConnected)
    {
        finishConnected();
        return;
    }
    tryNextPair();
    // The answer may come during the step itself; the timer is still running then, and its next
    // tick finishes the scan.
    if (state.instrumentConnected)
        return;
    // Set at each tick without an answer, so the notice can show while later pairs are still being
    // tried.
    notConnected = true;
    setBounds (failBounds);
    repaint();
}

bool MIDI_scan::trySimulatorPair()
{
    if (simulatorTried)
        return false;
    // Set before the attempt, so a missing simulator counts as tried and the scan can end.
    simulatorTried = true;
    if (! state.selectSimulatedPair())
        return false;
    startTimer (stepInterval);
    state.sendIdentityRequest();
    return true;
}

void MIDI_scan::finishConnected()
{
    // The simulator is the last resort, not remembered: the next start tries the real
    // pairs again.
    if (! simulatorTried)
        state.writePortSettings();
    stopScan();
}

void MIDI_scan::stopScan()
{
    // Stopped first, so that no further step changes the ports after the broadcast.
    stopTimer();
    sendChangeMessage();
}

void MIDI_scan::paint (juce::Graphics& g)
{
    // Draws nothing until a tick has passed without an answer.
    if (! notConnected)
        return;
    const auto panel = juce::Rectangle<float> (1.0f, 1.0f, (float) getWidth() - 2.0f, (float) getHeight() - 2.0f);
    g.setColour (juce::Colour (0xEE15222A));
    g.fillRoundedRectangle (panel, 10.0f);
    g.setColour (juce::Colour (0xDDFFFFFF));
    g.drawRoundedRectangle (panel, 10.0f, 3.0f);
    g.setColour (juce::Colours::white);
    g.setFont (kitFont (17.0f, juce::Font::bold));
    g.drawSingleLineText ("NOT CONNECTED!", 10, 30);
    g.setFont (kitFont (15.0f));
    g.drawSingleLineText ("- Check USB/MIDI cables.", 30, 55);
    g.drawSingleLineText ("- Check VX9 LT global setting: Destination should be set to USB.", 30, 75);
}
