#pragma once

#include "Lib_Manager_Comp.h"

#include <juce_gui_basics/juce_gui_basics.h>

class PlugLTAudioProcessor;

/** The library manager: a desktop window of its own beside the main window, without a
    title bar or title-bar buttons; its content draws the caption and moves the window. */
class Lib_Manager_Win : public juce::DocumentWindow
{
public:
    /** `onDesktop` false keeps it off the desktop, for tests without a display. */
    explicit Lib_Manager_Win (PlugLTAudioProcessor* processor, bool onDesktop = true);
    /** Deletes the content, and with it the page shown (which writes its file). */
    ~Lib_Manager_Win() override;

    Lib_Manager_Comp* getContent() const { return content; }
    /** No frame: the content takes the window's whole size and draws its own edge. */
    juce::BorderSize<int> getBorderThickness() override { return {}; }

    static constexpr juce::uint32 backgroundColour = 0xff000000;

private:
    Lib_Manager_Comp* content = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Lib_Manager_Win)
};
