/*
 * Tests a button that acts when the mouse goes down, and the question panel that is built around
 * such buttons. A press on a panel button, or Return and Escape in its editor, becomes one answer
 * that carries the id of the question last shown and the id of the button. The opener creates the
 * panel over its owner when first needed and then reuses it for questions, text entry and
 * messages. Mouse presses answer at once, while editor keys need the message loop to run.
 */
#include "browsers/LibBut.h"
#include "browsers/TextInputCont.h"
#include "kit/ControlProbes.h"
#include "kit/SyntheticMouse.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Several logs write to one shared list, so the list shows the order between listeners as well as
// the calls. The list must outlive the logs, which hold a reference to it.
struct ClickLog : LibButListener
{
    std::vector<std::pair<int, int>>& calls;
    int tag;
    ClickLog (std::vector<std::pair<int, int>>& c, int t) : calls (c), tag (t) {}
    void libButtonClicked (LibBut*, int id) override { calls.push_back ({ tag, id }); }
};

struct AnswerLog : textmsgListener
{
    std::vector<std::pair<int, int>> answers;
    void textInputFinished (int dialogId, int buttonId) override { answers.push_back ({ dialogId, buttonId }); }
};
} // namespace

TEST (LibBut, FiresOnPressToEachListenerOnceLastAddedFirst)
{
    LibBut button ("LOAD", 1211, 12.0f);
    EXPECT_EQ (button.getWidth(), 60);
    EXPECT_EQ (button.getHeight(), 40);
    std::vector<std::pair<int, int>> calls;
    ClickLog first (calls, 1), second (calls, 2);
    button.addListener (&first);
    button.addListener (&second);
    button.addListener (&first);
    button.mouseDown (syntheticMouseEventAtCentre (button));
    // Adding the first listener again gives it neither a second call nor a new place: the second,
    // added last, is still called before it.
    EXPECT_EQ (calls, (std::vector<std::pair<int, int>> { { 2, 1211 }, { 1, 1211 } }));
    button.mouseUp (syntheticMouseEventAtCentre (button));
    EXPECT_EQ (calls.size(), 2u) << "nothing on release";

    button.place (30, 40);
    EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (30, 40, 100, 34));
    EXPECT_EQ (LibBut::bodyArea (100, 34), juce::Rectangle<int> (0, 5, 100, 24));
    // The cap covers the last 5 pixels of the body's width, 95 to 99, in the same rows 5 to 28.
    EXPECT_EQ (LibBut::capArea (100, 34), juce::Rectangle<int> (95, 5, 5, 24));
}

TEST (LibBut, AnEmptyCaptionDrawsOnlyTheImages)
{
    LibBut blank ("", 1, 12.0f), captioned ("CLEAR ALL", 1, 12.0f);
    blank.place (0, 0);
    captioned.place (0, 0);
    const auto a = paintedImage (blank), b = paintedImage (captioned);
    // Both buttons draw the same images, so the area where the pictures differ is the caption
    // alone. It must not be empty, or the check of its limits would say nothing about the text.
    const auto text = differingArea (a, b);
    ASSERT_FALSE (text.isEmpty()) << "the caption shows";
    EXPECT_TRUE (juce::Rectangle<int> (10, 5, 80, 24).contains (text)) << text.toString();
    // Outside the images' rows nothing is drawn.
    for (int x = 0; x < 100; x += 9)
    {
        EXPECT_EQ (a.getPixelAt (x, 2).getAlpha(), 0);
        EXPECT_EQ (a.getPixelAt (x, 31).getAlpha(), 0);
    }
    EXPECT_GT (a.getPixelAt (50, 17).getAlpha(), 200) << "the body";
    EXPECT_GT (a.getPixelAt (97, 17).getAlpha(), 200) << "the end cap";
}

TEST (TextInputCont, LaysOutTwoOrThreeButtonsAndReportsTheLastQuestion)
{
    TextInputCont panel;
    EXPECT_EQ (panel.getWidth(), 600);
    panel.setVisible (true);
    AnswerLog log;
    panel.addListener (&log);
    // Added twice on purpose: the answers below must still come once each.
    panel.addListener (&log);

    struct Case
    {
        const char* no;
        int dialog;
        std::vector<int> xs; // Cancel, NO (when shown), OK
    };
    // The buttons stand 120 apart and the row is centred in 600. With buttons 100 wide, two take
    // 220, so the first starts at (600 - 220) / 2 = 190. Three take 340 and start at 130. The last
    // case goes back to two, to show that NO is hidden again and the row is centred anew.
    const Case cases[] = {
        { "", 1204, { 190, 310 } },
        { "NO", 1211, { 130, 250, 370 } },
        { "", 1207, { 190, 310 } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.dialog);
        panel.show ("Question", "text", "CANCEL", "YES", c.no, c.dialog);
        EXPECT_EQ (panel.cancelButton.caption, "CANCEL");
        EXPECT_EQ (panel.okButton.caption, "YES");
        EXPECT_EQ (panel.noButton.isVisible(), juce::String (c.no).isNotEmpty());
        std::vector<int> xs { panel.cancelButton.getX() };
        if (panel.noButton.isVisible())
            xs.push_back (panel.noButton.getX());
        xs.push_back (panel.okButton.getX());
        EXPECT_EQ (xs, c.xs);
        EXPECT_EQ (panel.okButton.getY(), 116);
        EXPECT_EQ (panel.getText(), "text");
    }
    EXPECT_EQ (panel.editor.getBounds(), juce::Rectangle<int> (160, 64, 280, 24));
    EXPECT_EQ (panel.messageLabel.getBounds(), juce::Rectangle<int> (20, 24, 560, 30));
    EXPECT_EQ (panel.messageLabel.getText(), "Question");

    for (auto* b : { &panel.okButton, &panel.noButton, &panel.cancelButton })
        b->mouseDown (syntheticMouseEventAtCentre (*b));
    EXPECT_EQ (log.answers, (std::vector<std::pair<int, int>> { { 1207, 1201 }, { 1207, 1200 }, { 1207, 1202 } }))
        << "the last question's id, whichever button, one call each";
    EXPECT_TRUE (panel.isVisible()) << "the panel never hides itself";

    // An empty caption hides Cancel just as it hides NO, which leaves a panel that can only be
    // acknowledged.
    panel.show ("Only OK", "", "", "OK", "", 5);
    EXPECT_FALSE (panel.cancelButton.isVisible());
    EXPECT_TRUE (panel.okButton.isVisible());
    panel.hidePanel();
    EXPECT_FALSE (panel.isVisible());
    EXPECT_EQ (panel.getBounds(), juce::Rectangle<int> (-100, -100, 50, 50));
}

TEST (TextInputCont, KeysAnswerOnlyWithTheButtonsShown)
{
    TextInputCont panel;
    AnswerLog log;
    panel.addListener (&log);
    panel.show ("Only OK", "", "", "OK", "", 5);
    panel.editor.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
    // The editor's keys are answered through the message loop. Without this wait the check would
    // pass even if an answer was still on its way.
    runMessageLoopFor (20);
    EXPECT_TRUE (log.answers.empty()) << "no Cancel to answer with";
    panel.editor.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    EXPECT_TRUE (runMessageLoopUntil ([&] { return ! log.answers.empty(); }, 2000));
    EXPECT_EQ (log.answers, (std::vector<std::pair<int, int>> { { 5, 1201 } }));
}

TEST (TextInputCont, TheOpenerCoversItsOwnerAndShowsTheEditorOnlyForText)
{
    juce::Component owner;
    owner.setSize (500, 508);
    AnswerLog log;
    // The owner and the log are declared first because the opener refers to both and must go
    // before them.
    TextInputOpener opener (owner, log);
    EXPECT_EQ (opener.getPanel(), nullptr);
    opener.showQuestion ("Save changes?", "CANCEL", "YES", "NO", 1211);
    auto* panel = opener.getPanel();
    ASSERT_NE (panel, nullptr);
    EXPECT_EQ (panel->getParentComponent(), &owner);
    EXPECT_EQ (panel->getBounds(), owner.getLocalBounds());
    EXPECT_FALSE (panel->editor.isVisible());
    EXPECT_TRUE (panel->noButton.isVisible());

    opener.hidePanel();
    // Reusing the panel means each call has to set everything again: the editor appears and the NO
    // of the question before is gone.
    opener.showTextEntry ("Arrangement name:", "Untitled", "CANCEL", "OK", 1207);
    EXPECT_EQ (opener.getPanel(), panel) << "one panel, kept";
    EXPECT_TRUE (panel->isVisible());
    EXPECT_TRUE (panel->editor.isVisible());
    EXPECT_FALSE (panel->noButton.isVisible());
    EXPECT_EQ (panel->getText(), "Untitled");
    panel->okButton.mouseDown (syntheticMouseEventAtCentre (panel->okButton));
    EXPECT_EQ (log.answers, (std::vector<std::pair<int, int>> { { 1207, 1201 } }));

    opener.showMessage ("Could not save x");
    EXPECT_FALSE (panel->cancelButton.isVisible());
    // A message has its own id, so its OK cannot be taken for the answer to a question.
    EXPECT_EQ (panel->getDialogId(), TextInputOpener::messageDialogId);
}
