#pragma once

#include "LibBut.h"
#include "kit/TypedListenerList.h"
#include "textmsgListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The library pages' modal panel: a question with up to three answers, or a line of text
    to enter. It reports the answer with the id of the last question shown and never hides
    itself: the listener does, with hidePanel. Return answers as OK does and Escape (in the
    editor with the text put back) as Cancel does, when those buttons are shown. */
class TextInputCont : public juce::Component,
                      public LibButListener,
                      public juce::ChangeBroadcaster
{
public:
    static constexpr int okId = 1201, noId = 1200, cancelId = 1202;
    static constexpr juce::uint32 backgroundColour = 0xff191919;

    TextInputCont();
    ~TextInputCont() override;

    void addListener (textmsgListener* listener);

    /** Sets the message, the text and the question's id; each of the three buttons shows with
        its caption when that is not empty and hides otherwise. The editor's visibility is the
        opener's. */
    void show (const juce::String& message, const juce::String& text, const juce::String& cancelCaption,
               const juce::String& okCaption, const juce::String& noCaption, int dialogId);
    juce::String getText() const { return editor.getText(); }
    /** Hides the panel and parks it at (-100, -100), 50 x 50. */
    void hidePanel();

    int getDialogId() const { return dialogId; }

    /** The x of the first button for a panel w wide: three buttons stand 120 apart from it,
        two likewise. */
    static int firstButtonX (int width, bool threeButtons);

    void libButtonClicked (LibBut* source, int buttonId) override;
    /** Outside the editor, as a question or a message: Return answers as OK does, Escape as
        Cancel does, or as OK when that is the only answer. */
    bool keyPressed (const juce::KeyPress& key) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    TypedListenerList<textmsgListener> listeners;
    juce::TextEditor editor;
    int dialogId = 0;
    LibBut okButton { "OK", okId, 12.0f };
    LibBut cancelButton { "Cancel", cancelId, 12.0f };
    LibBut noButton { "NO", noId, 12.0f };
    juce::Label messageLabel;

private:
    /** Answers from the message loop: the listener may delete the panel, and the editor
        whose key asked for it, with its answer. */
    void answerLater (LibBut& button);

    juce::String shownText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TextInputCont)
};

/** The owner's side of the panel, for the library page and the bank page alike: creates
    the panel on first use as a child of the owner, with the owner's listener, and opens it
    over the whole owner. */
class TextInputOpener
{
public:
    TextInputOpener (juce::Component& owner, textmsgListener& listener);

    /** The question with its buttons; the editor hidden. */
    void showQuestion (const juce::String& message, const juce::String& cancelCaption, const juce::String& okCaption,
                       const juce::String& noCaption, int dialogId);
    /** A line of text to enter, with Cancel and OK captions. */
    void showTextEntry (const juce::String& message, const juce::String& text, const juce::String& cancelCaption,
                        const juce::String& okCaption, int dialogId);
    /** A one-line message with OK only, under an id that no answer acts on. */
    void showMessage (const juce::String& message);

    static constexpr int messageDialogId = 1299;

    /** Null until the first question. */
    TextInputCont* getPanel() const { return panel.get(); }
    void hidePanel();

private:
    TextInputCont& open (bool withEditor);

    juce::Component& owner;
    textmsgListener& listener;
    std::unique_ptr<TextInputCont> panel;
};
