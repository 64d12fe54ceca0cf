#pragma once

#include "link/PlugLTAudioProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** What the window needs that does not need the display: started before the window's base
    opens the display (a base constructed first), so that the splash's picture decodes on a
    worker while the display and the window are made. */
class WindowPreparation
{
protected:
    WindowPreparation();
    ~WindowPreparation() = default;
};

/** The one top-level window of the standalone program. */
class HelloWorldWindow : private WindowPreparation, public juce::DocumentWindow
{
public:
    explicit HelloWorldWindow (bool useSimulatedInstrument);
    ~HelloWorldWindow() override;

    /** The system closing the window (Alt+F4, the taskbar, a program asking it to close) is
        a request to quit, as the bar's quit button is. */
    void closeButtonPressed() override;

protected:
    /** Each move or resize tells the window system the window's minimum again: the
        framework's own replaces what it was told. */
    void moved() override;
    void resized() override;

private:
    static std::unique_ptr<PlugLTAudioProcessor> makeProcessor (bool useSimulatedInstrument);

    std::unique_ptr<PlugLTAudioProcessor> processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HelloWorldWindow)
};
