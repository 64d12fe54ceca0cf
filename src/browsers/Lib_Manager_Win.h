#pragma once

#include "Lib_Manager_Comp.h"

#include <juce_gui_basics/juce_gui_basics.h>

class PlugLTAudioProcessor;

/** The library manager: a desktop window of its own beside the main window, without a
    title bar; its content draws its caption. */
class Lib_Manager_Win : public juce::DocumentWindow
{
public:
    Lib_Manager_Win (PlugLTAudioProcessor& processor, juce::Rectangle<int> bounds);
    ~Lib_Manager_Win() override;

    Lib_Manager_Comp* getContent() const { return content; }

private:
    Lib_Manager_Comp* content = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Lib_Manager_Win)
};
