#include "MainComp.h"

MainComp::MainComp (PlugLTAudioProcessor& p)
    : juce::AudioProcessorEditor (p), processor (p), state (p.getState())
{
    state.transferRouting = false;
    built = true;
    state.sendIdentityRequest();
    setSize (1024, 798);
    state.addStateListener (this);
}

MainComp::~MainComp()
{
    cancelPendingUpdate();
    state.removeStateListener (this);
    state.saveStateAndClosePorts();
}

void MainComp::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xFF191919));
    g.setColour (juce::Colour (0xFF000000));
    g.fillRect (0, 0, getWidth(), 64);
}

void MainComp::resized()
{
    if (! built)
        return;
    state.settings.set (6, juce::String (getWidth()));
    state.settings.set (7, juce::String (getHeight()));
}

void MainComp::stateChanged()
{
    // Called on whichever thread posted the event, under the state lock: only schedule.
    triggerAsyncUpdate();
}

void MainComp::handleAsyncUpdate()
{
    juce::Array<juce::uint32> words;
    juce::Array<juce::uint64> pairs;
    state.takeEvents (words, pairs);
}
