#pragma once

#include "PrgSelListener.h"
#include "kit/LCD_Comp.h"
#include "kit/TypedListenerList.h"
#include "kit/WynBut.h"
#include "shell/PageParking.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class PlugLTAudioProcessor;

/** The program page of one channel (it writes 122, as the program browser does): which
    program the channel plays. A program change is shown 50 ms later, so that several
    arrive as one refresh. Requests go to its PrgSelListeners: 13 close, 15 edit, 16 info. */
class PrgSelClass : public juce::Component,
                    public juce::ChangeListener,
                    public wynbutListener,
                    private juce::Timer
{
public:
    explicit PrgSelClass (PlugLTAudioProcessor& processor);
    ~PrgSelClass() override;

    void addListener (PrgSelListener* listener) { listeners.add (listener); }
    bool hasListener (PrgSelListener* listener) const { return listeners.contains (listener); }

    void showAt (int channel, int x, int y, int width, int height);
    void hideSelector();
    bool isShown() const { return open; }

    /** For the page's channel only: the program on the display. */
    void showChannelProgram (int channel, int program);
    /** Remembers the refresh and (re)starts the 50 ms one-shot that shows it. */
    void scheduleRefresh (int channel, int program);
    bool isRefreshPending() const { return isTimerRunning(); }
    /** A changed row of the shown channel: a program row schedules a refresh. */
    void parameterChanged (int row, int value);

    void buttonClicked (WynBut* source, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}
    void paint (juce::Graphics& g) override;

    PlugLTAudioProcessor& processor;
    int channel = 0;
    int shownProgram = 0;
    std::unique_ptr<LCD_Comp> lcd;

private:
    void timerCallback() override;

    TypedListenerList<PrgSelListener> listeners;
    bool open = false;
    PageParking parking { { -3600, -3000, 50, 50 } };
    int refreshChannel = 0, refreshProgram = 0;
    juce::OwnedArray<WynBut> buttons;
    WynBut *editButton = nullptr, *infoButton = nullptr, *closeButton = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PrgSelClass)
};
