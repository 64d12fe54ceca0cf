/*
 * Checks an on-screen key pad: where its 72 keys lie, how they look, what a press hands over and
 * what Caps changes. The pad reports a press by putting text in lastKey and sending a change
 * message, so the press test goes through pressKeyPadKey, which compares a ChangeCounter before
 * and after the click. Keys are found by their label, which works in either caps state because the
 * labels stay in capitals.
 */
#include "shell/KeyPad.h"
#include "kit/ControlProbes.h"
#include "support/Artefacts.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
// Gives the first key with exactly this label, or null, which callers must check before use.
juce::TextButton* keyPadKeyLabelled (KeyPad& pad, const juce::String& text)
{
    for (auto* key : pad.keys)
        if (key->getButtonText() == text)
            return key;
    return nullptr;
}

/** Presses the key as a click would and returns what the pad gave, or "-" for no change message. */
juce::String pressKeyPadKey (KeyPad& pad, ChangeCounter& changes, const juce::String& text)
{
    auto* key = keyPadKeyLabelled (pad, text);
    if (key == nullptr)
    {
        // Records the failure without stopping the test; the empty result also differs from the
        // "-" of a silent key.
        ADD_FAILURE() << "no key " << text;
        return {};
    }
    const int before = changes.count();
    // Overwritten so that the text of an earlier press cannot pass for this one's.
    pad.lastKey = "-";
    // triggerClick only posts the click, so nothing has happened until the message loop below has
    // run.
    key->triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
    return changes.count() > before ? pad.lastKey : juce::String ("-");
}
} // namespace

TEST (KeyPad, SeventyTwoKeysInFourRowsAtTheirPlaces)
{
    KeyPad pad;
    pad.setSize (440, 100);
    ASSERT_EQ (pad.keys.size(), 72);
    EXPECT_EQ (pad.getNumChildComponents(), 72);

    std::map<int, int> perRow;
    for (auto* key : pad.keys)
        ++perRow[key->getY()];
    // Rows start 22 pixels apart, the height of a key, and 19 + 19 + 17 + 17 makes up the 72 keys.
    EXPECT_EQ (perRow, (std::map<int, int> { { 0, 19 }, { 22, 19 }, { 44, 17 }, { 66, 17 } }));

    struct Place
    {
        const char* text;
        juce::Rectangle<int> bounds;
    };
    const Place places[] = {
        { "~", { 0, 0, 22, 22 } },       { "=", { 308, 0, 22, 22 } },    { "Back", { 330, 0, 32, 22 } },
        { "9", { 414, 0, 22, 22 } },     { "Q", { 5, 22, 22, 22 } },     { "\\", { 269, 22, 22, 22 } },
        { "|", { 335, 22, 22, 22 } },    { "'", { 232, 44, 22, 22 } },   { ":", { 252, 44, 22, 22 } },
        { "\"", { 274, 44, 22, 22 } },   { "Enter", { 296, 44, 52, 22 } }, { "Caps", { 5, 66, 40, 22 } },
        { "M", { 177, 66, 22, 22 } },    { " ", { 199, 66, 22, 22 } },   { "/", { 331, 66, 22, 22 } },
        { "0", { 370, 66, 22, 22 } },    { "Cancel", { 392, 66, 44, 22 } },
    };
    for (const auto& p : places)
    {
        auto* key = keyPadKeyLabelled (pad, p.text);
        ASSERT_NE (key, nullptr) << p.text;
        EXPECT_EQ (key->getBounds(), p.bounds) << p.text;
    }
    // The colon key overlaps the apostrophe key by 2 pixels.
    EXPECT_EQ (keyPadKeyLabelled (pad, "'")->getRight() - keyPadKeyLabelled (pad, ":")->getX(), 2);

    // The places do not follow the pad's size.
    pad.setSize (600, 400);
    EXPECT_EQ (keyPadKeyLabelled (pad, "Enter")->getBounds(), juce::Rectangle<int> (296, 44, 52, 22));
}

TEST (KeyPad, KeysJoinSideBySideInTheirColours)
{
    KeyPad pad;
    for (auto* key : pad.keys)
    {
        EXPECT_TRUE (key->isConnectedOnLeft() && key->isConnectedOnRight()) << key->getButtonText();
        EXPECT_TRUE (key->isVisible());
        const juce::uint32 expected = key->getButtonText() == "Cancel" ? 0xFFD7D7D7 : 0xFFDCDCDC;
        EXPECT_EQ (key->findColour (juce::TextButton::buttonColourId).getARGB(), expected) << key->getButtonText();
        // Labels that show on the light keys.
        EXPECT_EQ (key->findColour (juce::TextButton::textColourOffId).getARGB(), 0xFF000000u) << key->getButtonText();
        // Letters are labelled in capitals whatever caps says.
        if (key->getButtonText().length() == 1 && juce::CharacterFunctions::isLetter (key->getButtonText()[0]))
        {
            EXPECT_TRUE (juce::CharacterFunctions::isUpperCase (key->getButtonText()[0])) << key->getButtonText();
        }
    }
    // No size was set in this test, so this is the one the pad gives itself when built.
    EXPECT_EQ (pad.getWidth(), 600);
    EXPECT_EQ (pad.getHeight(), 400);
}

TEST (KeyPad, KeysGiveTheirCharacterOrWordAndCapsOnlySwitchesTheLetters)
{
    KeyPad pad;
    ChangeCounter changes (pad);
    struct Case
    {
        const char* key;
        const char* gives; // "-": no change message
    };
    // The entries run in order on one pad. Caps starts on, so Q gives "Q"; the last entry presses
    // Caps, which sends no message but leaves caps off for the next table.
    const Case atStart[] = { { "Q", "Q" }, { "7", "7" }, { "?", "?" }, { " ", " " }, { "Back", "Back" },
                             { "Enter", "Enter" }, { "Cancel", "Cancel" }, { "Caps", "-" } };
    for (const auto& c : atStart)
        EXPECT_EQ (pressKeyPadKey (pad, changes, c.key), c.gives) << c.key;
    EXPECT_FALSE (pad.caps);
    const Case lower[] = { { "Q", "q" }, { "Z", "z" }, { "7", "7" }, { "?", "?" }, { " ", " " }, { "Back", "Back" } };
    for (const auto& c : lower)
        EXPECT_EQ (pressKeyPadKey (pad, changes, c.key), c.gives) << c.key << " after Caps";
    // The labels stay in capitals.
    EXPECT_NE (keyPadKeyLabelled (pad, "Q"), nullptr);
    // A second press turns caps on again, so Q is back to a capital.
    EXPECT_EQ (pressKeyPadKey (pad, changes, "Caps"), "-");
    EXPECT_EQ (pressKeyPadKey (pad, changes, "Q"), "Q");
}

TEST (KeyPad, KeepsTheTextItWasGivenAndPaintsBlack)
{
    KeyPad pad;
    pad.setText ("Strings");
    EXPECT_EQ (pad.savedText, "Strings");
    pad.setSize (440, 100);
    // The sampled points follow from the key places: the last row ends at 66 + 22 = 88, above y
    // 95; Back ends at 330 + 32 = 362, left of x 365; Q starts at (5, 22), so (7, 24) is just
    // inside it.
    const auto image = paintedImage (pad);
    // Below the last row only the pad's own black shows.
    EXPECT_EQ (image.getPixelAt (220, 95).getARGB(), 0xFF000000u);
    EXPECT_EQ (image.getPixelAt (365, 10).getARGB(), 0xFF000000u);
    // The keys are light.
    EXPECT_GT (image.getPixelAt (7, 24).getBrightness(), 0.7f);
    saveArtefactPicture (image, "keypad.png");
}
