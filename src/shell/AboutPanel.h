#pragma once

#include "MIDI_scan.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

class MidiCntrState;

/** The About panel, shown over the whole window: once per processor as the start-up
    splash, and from the ABOUT tab. It broadcasts when clicked. Built with an interval
    above 0 (the splash), it waits that long once: then it broadcasts when the instrument
    has answered, and otherwise runs the device scan inside itself and broadcasts when
    the scan reports. The hub closes it on any broadcast. */
class AboutPanel : public juce::Component,
                   public juce::ChangeListener,
                   public juce::ChangeBroadcaster,
                   public juce::Timer
{
public:
    static constexpr const char* versionText = "1.0.0 - 0 3 6";

    AboutPanel (MidiCntrState& state, int intervalMs);
    ~AboutPanel() override;

    /** The left edge of the label and the link: the picture's block centred, 50 in. */
    static int blockX (int width) { return (width - 1024) / 2 + 50; }

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    /** Escape and Return close it as a click does. */
    bool keyPressed (const juce::KeyPress& key) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void timerCallback() override;

    /** Sets `scanShown`; showing creates the scan as a child and starts it, hiding
        removes the scan there is. */
    void showDeviceScan (bool show);

    /** Stops the timer, hides the panel and ends its modal state; the hub calls it before
        it deletes the panel. */
    void close();

    /** Starts decoding the picture on a worker thread, so that the splash's first paint
        finds it ready; the next panel painted takes it. Message thread. */
    static void startDecodingBackground();

    /** Called once, after the panel's first paint (the hub builds its hidden pages then). */
    std::function<void()> onFirstPaint;

    MidiCntrState& state;
    /** Set by the hub right after it creates the splash. */
    bool isSplash = false;
    bool timerRunning = false;
    std::unique_ptr<MIDI_scan> scanPanel;
    juce::Label versionLabel;
    juce::HyperlinkButton webLink;

private:
    juce::Image background;
    bool painted = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutPanel)
};
