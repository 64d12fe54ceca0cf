/*
 * Drives a message box through its mouse and timer entry points and checks its layout, its reports
 * to listeners and its painting. The reports go into one string log that several listeners can
 * share, so a single comparison covers who was called, with what code and in which order.
 * Listeners are called from the last added to the first, and the cases that delete the box or
 * remove a listener in mid-walk rely on that order.
 */
#include "ControlProbes.h"
#include "SyntheticMouse.h"
#include "kit/Message_Box.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
/** Logs every report as "<name> <what> <code>". */
struct AnswerRecorder : MSGBListener
{
    // The log is held by reference, so it must outlive the recorder. Recorders given the same log
    // write into one sequence, which is what shows the order between listeners.
    AnswerRecorder (std::vector<juce::String>& l, const char* n) : log (l), name (n) {}
    void okPressed (Message_Box*, int code) override { log.push_back (name + " ok " + juce::String (code)); }
    void cancelPressed (Message_Box*, int code) override { log.push_back (name + " cancel " + juce::String (code)); }
    void timerExpired (Message_Box*, int code) override { log.push_back (name + " timer " + juce::String (code)); }
    std::vector<juce::String>& log;
    juce::String name;
};

// A press followed by a release at the same point inside the button, which makes one complete
// click.
void pressButton (WynBut& button)
{
    button.mouseDown (syntheticMouseEventAtCentre (button));
    button.mouseUp (syntheticMouseEventAtCentre (button));
}
} // namespace

TEST (Message_Box, PlacesItsLineAndButtonsFromItsSize)
{
    // The rows fit textY = (height - 30) / 2 and cancelX = (width - 180) / 2 in whole numbers,
    // with the buttons 46 below the text line. For 300 by 101 that is 71 / 2 = 35, 120 / 2 = 60
    // and 35 + 46 = 81. The 181 by 31 row leaves 1 / 2 = 0 for both, so its buttons start at 46,
    // below the bottom edge of the box.
    const struct
    {
        int width, height, textY, cancelX, buttonY;
    } rows[] = { { 400, 200, 85, 110, 131 }, { 181, 31, 0, 0, 46 }, { 300, 101, 35, 60, 81 } };
    for (const auto& r : rows)
    {
        Message_Box box ("Delete zone?", deleteZoneQuestion, 5, 6, r.width, r.height);
        EXPECT_EQ (box.getBounds(), juce::Rectangle<int> (5, 6, r.width, r.height));
        EXPECT_EQ (box.getTextY(), r.textY);
        EXPECT_EQ (box.getCancelButton().getBounds(), juce::Rectangle<int> (r.cancelX, r.buttonY, 80, 30));
        EXPECT_EQ (box.getOkButton().getBounds(), juce::Rectangle<int> (r.cancelX + 100, r.buttonY, 80, 30));
    }
    Message_Box box ("Duplicate zone?", duplicateZoneQuestion, 0, 0, 400, 200);
    for (auto* b : { &box.getOkButton(), &box.getCancelButton() })
    {
        EXPECT_EQ (b->buttonId, 0);
        EXPECT_EQ (b->fontHeight, 12.0f);
        EXPECT_EQ (b->boxHeight, 20);
        EXPECT_TRUE (b->isVisible());
        EXPECT_EQ (b->getParentComponent(), &box);
    }
    EXPECT_EQ (box.getOkButton().text, "OK");
    EXPECT_EQ (box.getCancelButton().text, "CANCEL");
}

TEST (Message_Box, ReportsEachButtonToEveryListenerLastAddedFirst)
{
    std::vector<juce::String> log;
    AnswerRecorder first (log, "first"), second (log, "second"), third (log, "third");
    Message_Box box ("Delete zone?", 27, 0, 0, 400, 200);
    box.addListener (&first);
    box.addListener (&second);
    // A second add of the same listener must neither report twice nor move it to the front: the
    // expected log still has "second" before "first".
    box.addListener (&first);
    box.addListener (&third);
    box.removeListener (&third);
    // A null listener must be ignored, since the walks that follow would otherwise call through
    // it.
    box.addListener (nullptr);
    pressButton (box.getOkButton());
    pressButton (box.getCancelButton());
    EXPECT_EQ (log, (std::vector<juce::String> { "second ok 27", "first ok 27", "second cancel 27", "first cancel 27" }));
}

TEST (Message_Box, ATimerStartedByTheOwnerReportsOncePerStart)
{
    std::vector<juce::String> log;
    AnswerRecorder waiting (log, "wait");
    Message_Box box ("Receiving...", receivingWait, 0, 0, 400, 200);
    box.addListener (&waiting);
    box.startTimer (1200);
    // The callback is called directly, so nothing waits for the 1200 ms. The first call reports
    // and stops the timer; the second finds nothing started and must add nothing.
    box.timerCallback();
    box.timerCallback();
    EXPECT_FALSE (box.isTimerRunning());
    EXPECT_EQ (log, (std::vector<juce::String> { "wait timer 28" }));
    // A new start arms the report again, so the log grows from one entry to two.
    box.startTimer (500);
    box.timerCallback();
    EXPECT_EQ (log.size(), 2u);
}

TEST (Message_Box, AListenerMayDeleteTheBoxFromItsCallback)
{
    std::vector<juce::String> log;
    AnswerRecorder earlier (log, "earlier");
    // Deletes the box from inside its own callback, so after the listener returns the box may not
    // touch its members or go on with the walk.
    struct Closer : MSGBListener
    {
        void okPressed (Message_Box*, int) override {}
        void cancelPressed (Message_Box* box, int) override { delete box; }
        void timerExpired (Message_Box* box, int) override { delete box; }
    } closer;

    // Through a press of the real button, and through the timer.
    auto* pressed = new Message_Box ("Delete zone?", 27, 0, 0, 400, 200);
    // The boxes are on the heap because the closer deletes them. It is added last and so called
    // first, which leaves "earlier" still waiting in the walk when the box goes.
    pressed->addListener (&earlier);
    pressed->addListener (&closer);
    // The box and its button are gone once the press has been reported: no release follows.
    auto& cancel = pressed->getCancelButton();
    cancel.mouseDown (syntheticMouseEventAtCentre (cancel));
    auto* waited = new Message_Box ("Receiving...", 28, 0, 0, 400, 200);
    waited->addListener (&earlier);
    waited->addListener (&closer);
    waited->startTimer (1200);
    waited->timerCallback();
    EXPECT_TRUE (log.empty()); // each walk ended with its box
}

TEST (Message_Box, AListenerRemovedDuringTheWalkIsNotCalled)
{
    std::vector<juce::String> log;
    AnswerRecorder removed (log, "removed");
    // Takes another listener off the box while the box is still walking its list.
    struct Remover : MSGBListener
    {
        MSGBListener* other = nullptr;
        int calls = 0;
        void okPressed (Message_Box* box, int) override
        {
            ++calls;
            box->removeListener (other);
        }
        void cancelPressed (Message_Box*, int) override {}
        void timerExpired (Message_Box*, int) override {}
    } remover;
    remover.other = &removed;
    Message_Box box ("Duplicate zone?", 29, 0, 0, 400, 200);
    box.addListener (&removed);
    // The remover has to be added after its target. Added before it, the target would already have
    // been called by the time it was removed.
    box.addListener (&remover);
    pressButton (box.getOkButton());
    EXPECT_EQ (remover.calls, 1);
    EXPECT_TRUE (log.empty());
}

TEST (Message_Box, PaintsTheMessageWhiteOnItsDarkGlass)
{
    Message_Box box ("Delete zone?", 27, 0, 0, 400, 200);
    // The watch starts after construction, so the one area it records comes from setMessage alone.
    RepaintWatch repaints (box);
    box.setMessage ("Duplicate zone?");
    EXPECT_EQ (box.getMessage(), "Duplicate zone?");
    ASSERT_EQ (repaints.areas.size(), 1u);
    // The line's own strip: full width, from textY 85 and 30 high. The buttons and the rest of the
    // box are not repainted.
    EXPECT_EQ (repaints.areas[0], juce::Rectangle<int> (0, 85, 400, 30));

    const auto image = paintedImage (box);
    EXPECT_EQ (image.getPixelAt (5, 5).getARGB(), 0xDD000000u);
    int white = 0, outsideLine = 0;
    // The scan stops at row 125, above the buttons that start at 131, so their captions cannot
    // count as bright pixels outside the line.
    for (int y = 0; y < 125; ++y)
        for (int x = 0; x < 400; ++x)
            if (image.getPixelAt (x, y).getBrightness() > 0.8f)
                (y >= 85 && y < 115 ? white : outsideLine)++;
    EXPECT_GT (white, 50);
    EXPECT_EQ (outsideLine, 0);
}

TEST (Message_Box, ACodeWrittenByTheOwnerIsHandedBackFromThen)
{
    std::vector<juce::String> log;
    AnswerRecorder owner (log, "owner");
    Message_Box box ("Duplicate Zone 1  ?", duplicateZoneQuestion, 0, 0, 400, 200);
    box.addListener (&owner);
    pressButton (box.getOkButton());
    // The code is changed after one report and before the next, so the log shows 29 for the press
    // and 28 for the timer. A report carries the code held at that moment.
    box.setCode (receivingWait);
    EXPECT_EQ (box.getCode(), receivingWait);
    box.startTimer (500);
    box.timerCallback();
    EXPECT_EQ (log, (std::vector<juce::String> { "owner ok 29", "owner timer 28" }));
}
