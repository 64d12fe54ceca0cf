#pragma once

#include "AppSetBarBut.h"
#include "kit/WinMovCan.h"
#include "kit/WynBut.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;

/** The application bar across the top of the hub: seven page tabs, the settings button
    and the caption buttons. Every press and every drag step leaves its code in `command`
    and broadcasts at once, so that the owner sees each code before the next replaces it. */
class AppBar : public juce::Component,
               public juce::ChangeBroadcaster,
               public wynbutListener,
               public juce::ChangeListener
{
public:
    explicit AppBar (MidiCntrState& state);
    ~AppBar() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;

    void buttonClicked (WynBut* source, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    /** The tab with this button id, or null. */
    WynBut* findTab (int buttonId) const;

    MidiCntrState& state;
    std::unique_ptr<AppSetBarBut> settingsButton;
    /** PROGRAM, MULTI, MIDI, KEYS, MIXER, CONTROLS, ABOUT. */
    juce::OwnedArray<WynBut> tabs;
    static constexpr int programTab = 0, multiTab = 1;
    std::unique_ptr<WinMovCan> captionButtons;
    int pressX = 0, pressY = 0, dragX = 0, dragY = 0;
    int command = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AppBar)
};
