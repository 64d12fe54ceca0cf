#pragma once

#include "WynBut.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The rename panel: a one-line editor of at most 16 characters over "Cancel",
    "Keyboard" and "OK" buttons. The owner listens to the buttons and reads the text.
    Return in the editor presses OK; Escape puts the name back and presses Cancel. */
class RenameCnt : public juce::Component
{
public:
    RenameCnt (int x, int y, const juce::String& name);

    static constexpr int panelWidth = 216, panelHeight = 43;
    static constexpr int maximumLength = 16;
    static constexpr int okId = 1111, cancelId = 1113, keyboardId = 1114;
    static constexpr juce::uint32 backgroundColour = 0xFF221414;
    static constexpr juce::uint32 highlightColour = 0x40FFFFFF;

    void paint (juce::Graphics& g) override;

    std::unique_ptr<WynBut> cancelButton, keyboardButton, okButton;
    std::unique_ptr<juce::TextEditor> editor;

private:
    /** Presses the button from the message loop: its owner may delete this panel, and the
        editor whose key asked for it, on the press. */
    void pressLater (WynBut& button);

    const juce::String heldName;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RenameCnt)
};
