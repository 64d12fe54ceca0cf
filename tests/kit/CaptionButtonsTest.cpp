// The caption buttons: zones, the press-release rule, the direct quit and the listeners.
#include "kit/ControlProbes.h"
#include "kit/CaptionSkin.h"
#include "kit/WinMovCan.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace
{
// Records each command together with the listener's own address in a log that several listeners
// can share, so a test can check both what was reported and in which order the listeners were
// called. The log must outlive the listener, which holds a reference to it.
struct CommandLog : winToolListener
{
    CommandLog (std::vector<std::pair<CommandLog*, int>>& l) : log (l) {}
    void windowToolCommand (int command) override { log.push_back ({ this, command }); }
    std::vector<std::pair<CommandLog*, int>>& log;
};

void pressAndRelease (WinMovCan& c, int pressX, int releaseX, int releaseY = 5)
{
    c.mouseDown (mouseAt (c, (float) pressX, 5.0f));
    c.mouseUp (mouseAt (c, (float) releaseX, (float) releaseY));
}
} // namespace

TEST (CaptionButtons, AReleaseOnThePressedZoneReportsItsCommand)
{
    struct Row
    {
        bool threeButtons, quitDirectly;
        int pressX, releaseX, releaseY;
        std::optional<int> reported;
        bool quits;
    };
    // The presses at 19 and 20 and at 37 and 38 test both sides of the zone borders: 'x' reaches
    // to 19, 'y' runs from 20 to 37 and 'z' starts at 38. A release at y = 40 is below the 30
    // pixel height, and one at x = 60 is right of the 54 pixel width.
    const Row rows[] = {
        { true, false, 19, 19, 5, 'x', false },   { true, false, 20, 20, 5, 'y', false },
        { true, false, 37, 37, 5, 'y', false },   { true, false, 38, 38, 5, 'z', false },
        // Pressed on minimise, let go on quit, or outside: nothing.
        { true, false, 5, 45, 5, std::nullopt, false }, { true, false, 5, 5, 40, std::nullopt, false },
        { true, false, 45, 60, 5, std::nullopt, false },
        // The bar's form quits by itself and tells no one; its other zones still report.
        { true, true, 45, 45, 5, std::nullopt, true },  { true, true, 5, 5, 5, 'x', false },
        // The close-only form is one zone that reports 'z' and never quits.
        { false, false, 2, 15, 5, 'z', false },
    };
    for (const auto& row : rows)
    {
        WinMovCan buttons (row.threeButtons, row.threeButtons, row.quitDirectly);
        std::vector<std::pair<CommandLog*, int>> log;
        CommandLog listener (log);
        buttons.addWinToolListener (&listener);
        int quits = 0;
        // Takes the place of the default quit action, so a direct quit is counted here.
        buttons.setQuitHandler ([&] { ++quits; });

        pressAndRelease (buttons, row.pressX, row.releaseX, row.releaseY);

        const auto what = juce::String (row.threeButtons ? "three" : "close-only") + " press " + juce::String (row.pressX)
                          + " release " + juce::String (row.releaseX) + "," + juce::String (row.releaseY);
        // Asserted rather than expected, because log[0] is read next and must exist.
        ASSERT_EQ (log.size(), row.reported ? 1u : 0u) << what;
        if (row.reported)
        {
            EXPECT_EQ (log[0].second, *row.reported) << what;
        }
        EXPECT_EQ (quits, row.quits ? 1 : 0) << what;
    }
}

TEST (CaptionButtons, TheFormsAndTheirSizes)
{
    EXPECT_EQ (WinMovCan (true, true, true).getBounds(), juce::Rectangle<int> (0, 0, 54, 30));
    EXPECT_EQ (WinMovCan (false, false, false).getBounds(), juce::Rectangle<int> (0, 0, 17, 30));
}

TEST (CaptionButtons, WithoutAnApplicationTheDirectQuitDoesNothing)
{
    // Inside a plug-in host there is no application of ours: the default must not stop
    // the host's message loop.
    WinMovCan buttons (true, true, true);
    // 45 lies in the quit zone, and with no quit handler set the default action is the one that
    // runs.
    pressAndRelease (buttons, 45, 45);
    EXPECT_FALSE (juce::MessageManager::getInstance()->hasStopMessageBeenSent());
}

TEST (CaptionButtons, ListenersAreAddedOnceAndCalledLastAddedFirst)
{
    WinMovCan buttons (false, false, false);
    std::vector<std::pair<CommandLog*, int>> log;
    CommandLog first (log), second (log);
    buttons.addWinToolListener (&first);
    buttons.addWinToolListener (&second);
    // Adding the first listener again neither enters it twice nor moves it: the log gets two
    // entries, not three, and the second listener is still called first.
    buttons.addWinToolListener (&first);

    pressAndRelease (buttons, 5, 5);

    ASSERT_EQ (log.size(), 2u);
    EXPECT_EQ (log[0].first, &second);
    EXPECT_EQ (log[1].first, &first);
}

TEST (CaptionButtons, TheHoverLookCoversOnlyTheZoneUnderTheMouse)
{
    struct Row
    {
        int x;
        int code;
        juce::Rectangle<int> piece;
    };
    // The lit pieces can be narrower than the press zones: 'y' takes presses up to x = 37, but its
    // piece covers 20 to 34, so columns 35 and 36 must not change.
    const Row rows[] = { { 5, 'x', { 0, 0, 20, 16 } }, { 30, 'y', { 20, 0, 15, 16 } }, { 50, 'z', { 37, 0, 17, 16 } } };
    WinMovCan buttons (true, true, false);
    const auto plain = paintedImage (buttons);
    for (const auto& row : rows)
    {
        buttons.mouseMove (mouseAt (buttons, (float) row.x, 5.0f));
        EXPECT_EQ (buttons.getHoverCode(), row.code);
        // The comparison is with the picture taken before the mouse moved, so a previous zone left
        // lit would fall outside the piece and fail as well.
        const auto changed = differingArea (paintedImage (buttons), plain);
        EXPECT_FALSE (changed.isEmpty()) << row.x;
        EXPECT_TRUE (row.piece.contains (changed)) << row.x << ": " << changed.toString();
    }
    buttons.mouseExit (mouseAt (buttons, 60.0f, 5.0f));
    EXPECT_EQ (buttons.getHoverCode(), 0);
    EXPECT_TRUE (differingArea (paintedImage (buttons), plain).isEmpty());
}
