/*
 * Creates one button per entry of a fixed table and turns each click into a string in lastKey,
 * followed by a change message. The constructor and resized walk the same table, so button i
 * always belongs to entry i. Change messages are delivered later and may be merged, so a listener
 * finds the latest key in lastKey. "Caps" is dealt with here and not announced.
 */
#include "KeyPad.h"

namespace
{
constexpr int keyPadKeyHeight = 22;
}

const std::array<KeyPad::Key, KeyPad::keyCount>& KeyPad::layout()
{
    // Each entry is label, x, y and width in pixels; the number block starts at x 370 in every
    // row. The entries must number exactly keyCount: too many do not compile, and too few leave
    // null labels at the end.
    static const std::array<Key, keyCount> keys { {
        { "~", 0, 0, 22 },     { "!", 22, 0, 22 },     { "@", 44, 0, 22 },    { "#", 66, 0, 22 },     { "$", 88, 0, 22 },
        { "%", 110, 0, 22 },   { "^", 132, 0, 22 },    { "&", 154, 0, 22 },   { "*", 176, 0, 22 },    { "(", 198, 0, 22 },
        { ")", 220, 0, 22 },   { "-", 242, 0, 22 },    { "+", 264, 0, 22 },   { "_", 286, 0, 22 },    { "=", 308, 0, 22 },
        { "Back", 330, 0, 32 }, { "7", 370, 0, 22 },   { "8", 392, 0, 22 },   { "9", 414, 0, 22 },

        { "Q", 5, 22, 22 },    { "W", 27, 22, 22 },    { "E", 49, 22, 22 },   { "R", 71, 22, 22 },    { "T", 93, 22, 22 },
        { "Y", 115, 22, 22 },  { "U", 137, 22, 22 },   { "I", 159, 22, 22 },  { "O", 181, 22, 22 },   { "P", 203, 22, 22 },
        { "[", 225, 22, 22 },  { "]", 247, 22, 22 },   { "\\", 269, 22, 22 }, { "{", 291, 22, 22 },   { "}", 313, 22, 22 },
        { "|", 335, 22, 22 },  { "4", 370, 22, 22 },   { "5", 392, 22, 22 },  { "6", 414, 22, 22 },

        { "A", 12, 44, 22 },   { "S", 34, 44, 22 },    { "D", 56, 44, 22 },   { "F", 78, 44, 22 },    { "G", 100, 44, 22 },
        { "H", 122, 44, 22 },  { "J", 144, 44, 22 },   { "K", 166, 44, 22 },  { "L", 188, 44, 22 },   { ";", 210, 44, 22 },
        { "'", 232, 44, 22 },  { ":", 252, 44, 22 },   { "\"", 274, 44, 22 }, { "Enter", 296, 44, 52 }, { "1", 370, 44, 22 },
        { "2", 392, 44, 22 },  { "3", 414, 44, 22 },

        { "Caps", 5, 66, 40 }, { "Z", 45, 66, 22 },    { "X", 67, 66, 22 },   { "C", 89, 66, 22 },    { "V", 111, 66, 22 },
        { "B", 133, 66, 22 },  { "N", 155, 66, 22 },   { "M", 177, 66, 22 },  { " ", 199, 66, 22 },   { ",", 221, 66, 22 },
        { ".", 243, 66, 22 },  { "<", 265, 66, 22 },   { ">", 287, 66, 22 },  { "?", 309, 66, 22 },   { "/", 331, 66, 22 },
        { "0", 370, 66, 22 },  { "Cancel", 392, 66, 44 },
    } };
    return keys;
}

KeyPad::KeyPad()
{
    for (const auto& k : layout())
    {
        // The OwnedArray owns the buttons and deletes them with the pad.
        auto* key = keys.add (new juce::TextButton (k.text));
        // Square sides, so that neighbouring keys join into one row.
        key->setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight);
        // The label is wrapped in a String because == on two plain character pointers would
        // compare addresses, not text.
        key->setColour (juce::TextButton::buttonColourId,
                        juce::Colour (juce::String (k.text) == "Cancel" ? cancelKeyColour : keyColour));
        // Dark labels, as the light keys were drawn with originally; the framework's
        // present default is a white that vanishes on them.
        key->setColour (juce::TextButton::textColourOffId, juce::Colour (labelColour));
        key->setColour (juce::TextButton::textColourOnId, juce::Colour (labelColour));
        // The name being typed keeps the keyboard focus and its caret.
        key->setWantsKeyboardFocus (false);
        // Refusing the focus is not enough, as a click could still pass it to a parent; this stops
        // the click from moving it at all.
        key->setMouseClickGrabsKeyboardFocus (false);
        key->addListener (this);
        addAndMakeVisible (key);
    }
    // Must follow the loop: it triggers resized, which places the buttons made so far.
    setSize (600, 400);
}

KeyPad::~KeyPad()
{
    for (auto* key : keys)
        key->removeListener (this);
}

void KeyPad::setText (const juce::String& text)
{
    // Only stored: typing does not change it and nothing here draws it.
    savedText = text;
}

void KeyPad::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xFF000000));
}

void KeyPad::resized()
{
    const auto& places = layout();
    // Places are fixed, so a larger pad gains empty space and not larger keys.
    for (int i = 0; i < keys.size(); ++i)
        keys.getUnchecked (i)->setBounds (places[(size_t) i].x, places[(size_t) i].y, places[(size_t) i].width, keyPadKeyHeight);
}

void KeyPad::buttonClicked (juce::Button* button)
{
    // The label doubles as the key's code, so changing a label in the table changes what is
    // reported.
    const auto text = button->getButtonText();
    if (text == "Caps")
    {
        // The labels on screen stay capitals in either state.
        caps = ! caps;
        return;
    }
    if (text.length() == 1)
    {
        auto c = text[0];
        // Lower case lies 32 above upper case: 'Q' is 81 and becomes 113, 'q'. Digits, signs and
        // the space pass unchanged.
        if (c >= 'A' && c <= 'Z' && ! caps)
            c += 32;
        lastKey = juce::String::charToString (c);
    }
    else
    {
        // What remains are the longer labels "Back", "Enter" and "Cancel", passed on whole for the
        // owner to act on.
        lastKey = text;
    }
    sendChangeMessage();
}
