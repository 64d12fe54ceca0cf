#include "Lib_Manager_Win.h"

Lib_Manager_Win::Lib_Manager_Win (PlugLTAudioProcessor& processor, juce::Rectangle<int> bounds)
    : juce::DocumentWindow ("Library Manager", juce::Colour (0xFF191919), 0, true)
{
    content = new Lib_Manager_Comp (processor);
    content->setSize (bounds.getWidth(), bounds.getHeight());
    setContentOwned (content, true);
    setTitleBarHeight (0);
    setBounds (bounds);
}

Lib_Manager_Win::~Lib_Manager_Win()
{
    clearContentComponent();
}
