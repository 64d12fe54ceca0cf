// The plug-in's entry: the host's wrapper asks for the processor here.
#include "link/PlugLTAudioProcessor.h"
#include "shell/PlugLTAudioProcessorEditor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    PlugLTAudioProcessor::setEditorFactory (&PlugLTAudioProcessorEditor::create);
    return new PlugLTAudioProcessor();
}
