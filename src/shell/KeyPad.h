#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

/** A small on-screen keyboard for typing a name without a computer keyboard. It holds no
    text of its own: each key is kept in `lastKey` and announced with a change message,
    and the owner edits its text from there. Message thread only. */
class KeyPad : public juce::Component,
               public juce::Button::Listener,
               public juce::ChangeBroadcaster
{
public:
    KeyPad();
    ~KeyPad() override;

    /** One key: its label and its place (every key is 22 high). */
    struct Key
    {
        const char* text;
        int x, y, width;
    };
    static constexpr int keyCount = 72;
    /** The keys row by row, in the order they are created. */
    static const std::array<Key, keyCount>& layout();

    static constexpr juce::uint32 keyColour = 0xFFDCDCDC;
    static constexpr juce::uint32 cancelKeyColour = 0xFFD7D7D7;
    static constexpr juce::uint32 labelColour = 0xFF000000;

    /** Keeps the text the owner hands over on opening, which "Cancel" puts back. */
    void setText (const juce::String& text);

    void paint (juce::Graphics& g) override;
    void resized() override;
    void buttonClicked (juce::Button* button) override;

    juce::OwnedArray<juce::TextButton> keys;
    /** While set, the letter keys give capitals. */
    bool caps = true;
    /** One character, or "Back", "Enter" or "Cancel". */
    juce::String lastKey;
    juce::String savedText;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyPad)
};
