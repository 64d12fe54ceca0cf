#pragma once

#include "kit/WynBut.h"
#include "link/ProgBar.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;

/** The receive and transmit dialog, below the application bar: one button per kind of
    object opens the transfer panel over it. CLOSE leaves 1111 in `resultCode` and
    broadcasts; the hub then closes the dialog. */
class RecTrn : public juce::Component,
               public wynbutListener,
               public juce::ChangeBroadcaster,
               public juce::Timer
{
public:
    explicit RecTrn (MidiCntrState& state);
    ~RecTrn() override;

    /** Remembers the mode (2012 receive, 2013 transmit) and covers (0, 64, width, height). */
    void showPanel (int mode, int width, int height);
    /** Covers (0, 64, width, height) of a hub of that size, the transfer panel too; the
        buttons and the panel's controls stand with the MIDI page's panel. */
    void placeAt (int width, int height);

    void buttonClicked (WynBut* source, int buttonId) override;
    /** Opens the panel (when none is) with the routing on and starts its transfer. */
    void openTransferPanel (int type, int mode);
    /** The end of CANCEL's 200 ms: routing off, CLOSE back, the panel gone. */
    void timerCallback() override;
    void closeTransferPanel();
    /** Escape presses CLOSE while no transfer panel is open (the panel takes its own keys). */
    bool keyPressed (const juce::KeyPress& key) override;
    void paint (juce::Graphics& g) override;

    /** The dark framed panel behind the buttons and the transfer panel's controls. */
    static juce::Rectangle<int> backdropArea (int width);

    ProgBar* getTransferPanel() const { return panel.get(); }
    WynBut& getButton (int index) const { return *buttons[index]; }

    static constexpr int closeDelayMs = 200;
    /** Around the backdrop: the window's own background, so that no page shows through. */
    static constexpr juce::uint32 backgroundColour = 0xFF191919;

    MidiCntrState& state;
    int mode = 2012;
    int resultCode = 0;

private:
    juce::OwnedArray<WynBut> buttons;
    WynBut* closeButton = nullptr;
    std::unique_ptr<ProgBar> panel;
    int shift = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RecTrn)
};
