#include "PlugLTAudioProcessor.h"

PlugLTAudioProcessor::PlugLTAudioProcessor()
    : juce::AudioProcessor (BusesProperties())
{
}

PlugLTAudioProcessor::~PlugLTAudioProcessor() = default;

void PlugLTAudioProcessor::prepareToPlay (double, int)
{
    state.clearNoteState();
}

void PlugLTAudioProcessor::releaseResources()
{
    state.clearNoteState();
}

void PlugLTAudioProcessor::processBlock (juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi)
{
    audio.clear();
    midi.clear();
}
