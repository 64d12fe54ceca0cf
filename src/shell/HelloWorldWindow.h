#pragma once

#include "link/PlugLTAudioProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <future>
#include <memory>

/** What the window needs that does not need the display: started before the window's base
    opens the display (a base constructed first), so that the processor loads its banks and
    opens its ports, the splash's picture decodes and the installed fonts are read on other
    threads while the display and the window are made. */
class WindowPreparation
{
protected:
    explicit WindowPreparation (bool useSimulatedInstrument);
    ~WindowPreparation() = default;

    /** The processor once built; waits for it, and throws what building it threw. */
    std::unique_ptr<PlugLTAudioProcessor> takeProcessor();

private:
    std::future<std::unique_ptr<PlugLTAudioProcessor>> building;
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

private:
    std::unique_ptr<PlugLTAudioProcessor> processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HelloWorldWindow)
};
