#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

/** The About panel, shown over the whole window: once per processor as the start-up
    splash, and from the ABOUT tab. It broadcasts when clicked and, when built with an
    interval above 0, when that one-shot interval has passed; the hub then closes it. */
class AboutPanel : public juce::Component,
                   public juce::ChangeListener,
                   public juce::ChangeBroadcaster,
                   private juce::Timer
{
public:
    AboutPanel (MidiCntrState& state, int intervalMs);
    ~AboutPanel() override;

    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent&) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    /** Stops the timer, hides the panel and ends its modal state; the hub calls it before
        it deletes the panel. */
    void close();

    MidiCntrState& state;
    /** Set by the hub right after it creates the splash. */
    bool isSplash = false;
    bool timerRunning = false;

private:
    juce::Image logo;

    void timerCallback() override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutPanel)
};
