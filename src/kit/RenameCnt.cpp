/*
 * Builds the rename panel and turns Return and Escape in the editor into presses of its own
 * buttons, so the owner hears keys and clicks through the same listeners. The constructor makes
 * the buttons, then styles and fills the editor; its key handlers go through pressLater, which
 * notifies on a later turn of the message loop.
 */
#include "RenameCnt.h"

#include "KitFont.h"

namespace
{
// The buttons are 18 high: a 16-pixel box keeps their borders inside them.
std::unique_ptr<WynBut> button (const char* caption, int id, juce::Rectangle<int> area)
{
    auto b = std::make_unique<WynBut> (caption, id, false, 12.0f, 16);
    b->setHomeBounds (area.getX(), area.getY(), area.getWidth(), area.getHeight());
    return b;
}
} // namespace

// The buttons span 0-50, 52-164 and 166-216, which fills `panelWidth` with gaps of two pixels.
RenameCnt::RenameCnt (int x, int y, const juce::String& name)
    : cancelButton (button ("Cancel", cancelId, { 0, 26, 50, 18 })),
      keyboardButton (button ("Keyboard", keyboardId, { 52, 26, 112, 18 })),
      okButton (button ("OK", okId, { 166, 26, 50, 18 })),
      editor (std::make_unique<juce::TextEditor>()),
      heldName (name)
{
    for (auto* b : { cancelButton.get(), keyboardButton.get(), okButton.get() })
        addAndMakeVisible (*b);

    auto& e = *editor;
    e.setBounds (0, 0, panelWidth, 24);
    e.setMultiLine (false);
    e.setReturnKeyStartsNewLine (false);
    e.setReadOnly (false);
    e.setScrollbarsShown (false);
    e.setCaretVisible (true);
    e.setPopupMenuEnabled (true);
    e.setColour (juce::TextEditor::highlightColourId, juce::Colour (highlightColour));
    // The rest of the editor in the kit's dark look: a well like the value fields', with
    // the push buttons' border and the toggled blue when it has the focus.
    e.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xFF0C0C0D));
    e.setColour (juce::TextEditor::textColourId, juce::Colour (WynBut::captionColour));
    e.setColour (juce::TextEditor::highlightedTextColourId, juce::Colours::white);
    e.setColour (juce::TextEditor::outlineColourId, juce::Colour (WynBut::borderColour));
    e.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (WynBut::toggledBorderColour));
    e.setColour (juce::CaretComponent::caretColourId, juce::Colours::white);
    e.setFont (kitFont (14.0f));
    e.setInputRestrictions (maximumLength);
    e.setText (name, false);
    e.applyFontToAllText (kitFont (14.0f));
    e.onReturnKey = [this] { pressLater (*okButton); };
    e.onEscapeKey = [this] {
        // Restored before the press is queued, so an owner that reads the editor on Cancel finds
        // the starting name.
        editor->setText (heldName, false);
        pressLater (*cancelButton);
    };
    addAndMakeVisible (e);

    setBounds (x, y, panelWidth, panelHeight);
}

void RenameCnt::pressLater (WynBut& button)
{
    // The safe pointer turns null if the panel is deleted before the message runs. The plain
    // button pointer is used only after that check, because the panel owns the button.
    juce::MessageManager::callAsync ([panel = juce::Component::SafePointer<RenameCnt> (this), b = &button] {
        if (panel != nullptr)
            b->notifyButtonListeners();
    });
}

void RenameCnt::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (backgroundColour));
}
