/*
 * Fits the window to a content component it owns itself, which is why the destructor detaches the
 * content before deleting it.
 */
#include "Lib_Manager_Win.h"

Lib_Manager_Win::Lib_Manager_Win (PlugLTAudioProcessor* processor, bool onDesktop)
    : juce::DocumentWindow ("", juce::Colour (backgroundColour), 0, onDesktop)
{
    setTitleBarHeight (0);
    content = new Lib_Manager_Comp (processor);
    content->window = this;
    setContentNonOwned (content, true);
}

Lib_Manager_Win::~Lib_Manager_Win()
{
    clearContentComponent();
    delete content;
}
