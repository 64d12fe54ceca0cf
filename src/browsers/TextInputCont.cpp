/*
 * A panel that asks a question or takes a line of text, and a helper that creates it when first
 * needed and lays it over its owner. A click reaches libButtonClicked directly, while Return and
 * Escape pass through answerLater, which posts the same call to the message loop. Both paths end
 * in textInputFinished with the id of the question and the id of the button. The opener sets the
 * editor's visibility and the bounds first, then show fills in texts and places the buttons, and
 * keyboard focus is taken last.
 */
#include "TextInputCont.h"

TextInputCont::TextInputCont()
{
    for (auto* b : { &okButton, &cancelButton, &noButton })
    {
        addChildComponent (*b);
        b->addListener (this);
    }
    okButton.setVisible (true);
    setWantsKeyboardFocus (true);
    editor.setMultiLine (false);
    // A proposed name is replaced by what the user types, not added to.
    editor.setSelectAllWhenFocused (true);
    editor.onReturnKey = [this] { answerLater (okButton); };
    // Escape is ignored while Cancel is hidden. Otherwise the shown text goes back before the
    // answer is posted, so a listener calling getText finds the proposal and not the half-typed
    // name.
    editor.onEscapeKey = [this] {
        if (! cancelButton.isVisible())
            return;
        editor.setText (shownText, true);
        answerLater (cancelButton);
    };
    addAndMakeVisible (editor);

    messageLabel.setFont (juce::Font (27.0f));
    messageLabel.setJustificationType (juce::Justification::centred);
    messageLabel.setColour (juce::Label::textColourId, juce::Colour (0xffffffff));
    messageLabel.setEditable (false, false, false);
    messageLabel.setColour (juce::TextEditor::textColourId, juce::Colour (0xffffffff));
    messageLabel.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));
    addAndMakeVisible (messageLabel);

    setSize (600, 400);
}

TextInputCont::~TextInputCont() = default;

void TextInputCont::addListener (textmsgListener* listener)
{
    listeners.add (listener);
}

void TextInputCont::show (const juce::String& message, const juce::String& text, const juce::String& cancelCaption,
                          const juce::String& okCaption, const juce::String& noCaption, int id)
{
    messageLabel.setText (message, juce::dontSendNotification);
    editor.setText (text, true);
    shownText = text;
    dialogId = id;
    const std::pair<LibBut*, const juce::String*> captions[] = { { &cancelButton, &cancelCaption },
                                                                 { &okButton, &okCaption },
                                                                 { &noButton, &noCaption } };
    for (auto& [button, caption] : captions)
    {
        if (caption->isNotEmpty())
        {
            button->caption = *caption;
            button->setVisible (true);
            button->repaint();
        }
        else
        {
            button->setVisible (false);
        }
    }
    // Called by hand because the bounds may be the same as for the last question, in which case
    // setBounds lays nothing out although the number of buttons has changed.
    resized();
}

void TextInputCont::hidePanel()
{
    setVisible (false);
    setBounds (-100, -100, 50, 50);
}

// For a width of 600, three buttons start at 130 and stand at 130, 250 and 370, while two start at
// 190 and stand at 190 and 310.
int TextInputCont::firstButtonX (int width, bool threeButtons)
{
    return threeButtons ? (width - 340) / 2 : (width - 220) / 2;
}

void TextInputCont::libButtonClicked (LibBut*, int buttonId)
{
    // A listener may delete the page, and the panel with it.
    juce::Component::SafePointer<TextInputCont> self (this);
    // Copied first, since a listener may show the next question from inside its callback, and the
    // remaining listeners must still get the id that was answered.
    const int id = dialogId;
    listeners.callWhile ([&self] { return self != nullptr; },
                         [id, buttonId] (textmsgListener& l) { l.textInputFinished (id, buttonId); });
}

void TextInputCont::answerLater (LibBut& button)
{
    if (! button.isVisible())
        return;
    juce::MessageManager::callAsync ([self = juce::Component::SafePointer<TextInputCont> (this), b = &button] {
        // The button is a member of the panel, so it may be touched only after the panel is known
        // to exist. Its visibility is tested again because another question may have been shown in
        // the meantime.
        if (self != nullptr && b->isVisible())
            self->libButtonClicked (b, b->buttonId);
    });
}

bool TextInputCont::keyPressed (const juce::KeyPress& key)
{
    if (key.isKeyCode (juce::KeyPress::returnKey))
        answerLater (okButton);
    else if (key.isKeyCode (juce::KeyPress::escapeKey))
        answerLater (cancelButton.isVisible() || noButton.isVisible() ? cancelButton : okButton);
    else
        return false;
    return true;
}

void TextInputCont::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (backgroundColour));
}

void TextInputCont::resized()
{
    const int w = getWidth();
    editor.setBounds ((w - 280) / 2, 64, 280, 24);
    messageLabel.setBounds (20, 24, w - 40, 30);
    constexpr int y = 116;
    if (noButton.isVisible())
    {
        const int x0 = firstButtonX (w, true);
        cancelButton.place (x0, y);
        noButton.place (x0 + 120, y);
        okButton.place (x0 + 240, y);
    }
    else
    {
        // A lone OK keeps the right-hand of the two places, as the hidden Cancel is still given
        // the left one.
        const int x0 = firstButtonX (w, false);
        cancelButton.place (x0, y);
        okButton.place (x0 + 120, y);
    }
}

// ---------------------------------------------------------------------------------------------
TextInputOpener::TextInputOpener (juce::Component& ownerToUse, textmsgListener& listenerToUse)
    : owner (ownerToUse), listener (listenerToUse)
{
}

TextInputCont& TextInputOpener::open (bool withEditor)
{
    if (panel == nullptr)
    {
        panel = std::make_unique<TextInputCont>();
        // Added hidden, so that nothing appears before the bounds are set. The panel is reused
        // afterwards, which is why the listener is added only here.
        owner.addChildComponent (*panel);
        panel->addListener (&listener);
    }
    panel->editor.setVisible (withEditor);
    panel->setBounds (0, 0, owner.getWidth(), owner.getHeight());
    panel->setVisible (true);
    panel->toFront (false);
    return *panel;
}

void TextInputOpener::showQuestion (const juce::String& message, const juce::String& cancelCaption,
                                    const juce::String& okCaption, const juce::String& noCaption, int dialogId)
{
    auto& p = open (false);
    p.show (message, "", cancelCaption, okCaption, noCaption, dialogId);
    // The editor is hidden, so the panel itself takes the focus; without it keyPressed would not
    // receive Return and Escape.
    p.grabKeyboardFocus();
}

void TextInputOpener::showTextEntry (const juce::String& message, const juce::String& text,
                                     const juce::String& cancelCaption, const juce::String& okCaption, int dialogId)
{
    auto& p = open (true);
    p.show (message, text, cancelCaption, okCaption, "", dialogId);
    p.editor.grabKeyboardFocus();
}

void TextInputOpener::showMessage (const juce::String& message)
{
    showQuestion (message, "", "OK", "", messageDialogId);
}

void TextInputOpener::hidePanel()
{
    if (panel != nullptr)
        panel->hidePanel();
}
