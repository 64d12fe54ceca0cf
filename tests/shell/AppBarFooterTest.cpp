// The application bar, the settings button and the footer: what they report and when,
// the footer's status text, and the drawer's motion in the hub that they drive.
#include "HubFixture.h"
#include "kit/ControlProbes.h"
#include "shell/AppBar.h"
#include "shell/AppFoot.h"
#include "shell/KeyBrd.h"

#include <optional>

namespace
{
/** Every code a broadcaster's owner would read, in the order they were broadcast. */
struct CodeLog : juce::ChangeListener
{
    CodeLog (juce::ChangeBroadcaster& b, std::function<int()> read) : source (b), code (std::move (read))
    {
        source.addChangeListener (this);
    }
    ~CodeLog() override { source.removeChangeListener (this); }
    // The code is read when the callback runs, not when the broadcast is made. No message loop
    // runs while a log is attached, so a code is recorded only for a synchronous broadcast, and
    // two equal codes in a row give two entries.
    void changeListenerCallback (juce::ChangeBroadcaster*) override { codes.push_back (code()); }

    juce::ChangeBroadcaster& source;
    std::function<int()> code;
    std::vector<int> codes;
};

// Anything brighter than 0.6 counts, light greys included. The area's right and bottom edges are
// exclusive, and points outside the image read as transparent black and add nothing.
int whitePixels (const juce::Image& image, juce::Rectangle<int> area)
{
    int n = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            n += image.getPixelAt (x, y).getBrightness() > 0.6f ? 1 : 0;
    return n;
}

// Calls paint() directly, so child components are left out. The footer needs a size first, as the
// image takes its dimensions from it.
juce::Image paintedFooter (AppFoot& footer)
{
    juce::Image image (juce::Image::ARGB, footer.getWidth(), footer.getHeight(), true);
    juce::Graphics g (image);
    footer.paint (g);
    return image;
}
} // namespace

TEST (AppBar, TabsReportOnPressAndTheSettingsButtonOnRelease)
{
    MidiCntrState state;
    AppBar bar (state);
    CodeLog log (bar, [&] { return bar.command; });
    for (auto* tab : bar.tabs)
        tab->mouseDown (mouseAt (*tab, 10.0f, 22.0f));
    const std::vector<int> tabIds { 301, 302, 77, 967, 816, 817, 888 };
    EXPECT_EQ (log.codes, tabIds);

    // The lamps are the mode tabs' alone, and the captions share one colour.
    for (int i = 0; i < bar.tabs.size(); ++i)
        EXPECT_EQ (bar.tabs[i]->showsToggleLamp(), i == AppBar::programTab || i == AppBar::multiTab) << i;

    log.codes.clear();
    bar.settingsButton->mouseDown (mouseAt (*bar.settingsButton, 10.0f, 10.0f));
    EXPECT_TRUE (log.codes.empty());
    bar.settingsButton->mouseUp (mouseAt (*bar.settingsButton, 10.0f, 10.0f));
    EXPECT_EQ (log.codes, std::vector<int> { 128 });
}

TEST_F (Hub, EachDragStepOnTheBarMovesTheWindowByItsDelta)
{
    juce::DocumentWindow window ("bar drag", juce::Colours::black, 0, false);
    window.setBounds (100, 80, 1024, 768);
    hub->setWindow (&window);
    auto& bar = *hub->appBar;
    CodeLog log (bar, [&] { return bar.command; });

    // The press point is the reference for each drag: 808 - 800 and 46 - 40 make a step of (8, 6),
    // and five of them take the window from (100, 80) to (140, 110).
    bar.mouseDown (mouseAt (bar, 800.0f, 40.0f));
    // The bar moves with the window, so every step of an even pull reads the same point in it.
    for (int step = 0; step < 5; ++step)
        bar.mouseDrag (mouseAt (bar, 808.0f, 46.0f));

    EXPECT_EQ (window.getPosition(), juce::Point<int> (140, 110));
    EXPECT_EQ (log.codes, std::vector<int> (5, 123));
    // The press point must stay put during the drag. Were it moved to the latest mouse position,
    // the second step would measure a delta of zero and the window would stop.
    EXPECT_EQ (juce::Point<int> (bar.pressX, bar.pressY), juce::Point<int> (800, 40));
    // The window is a local and dies before the fixture's hub, which must not keep a pointer to
    // it.
    hub->setWindow (nullptr);
}

TEST_F (Hub, TheFooterReportsPressDragAndReleaseEachInTurn)
{
    auto& footer = *hub->footer;
    CodeLog log (footer, [&] { return footer.dragCode; });
    footer.mouseDown (mouseAt (footer, 300.0f, 10.0f));
    footer.mouseDrag (mouseAt (footer, 300.0f, -30.0f));
    footer.mouseDrag (mouseAt (footer, 300.0f, -60.0f));
    footer.mouseUp (mouseAt (footer, 300.0f, -60.0f));
    EXPECT_EQ (log.codes, (std::vector<int> { '|', '}', '}', '~' }));
    EXPECT_EQ (footer.dragY, -60);
}

TEST_F (Hub, TheDrawerFollowsTheFooterAndItsOwnRelease)
{
    struct Row
    {
        const char* what;
        /** Pulls from the footer, one after the other with the drawer closed again between
            them: how far above the footer each is let go, or none for a click. */
        std::vector<std::optional<int>> pulls;
        /** Then, with the drawer open, where its top is let go. */
        std::optional<int> keyboardReleasedAt;
        bool open;
    };
    // The rows pin both limits from each side: a last drag to -171 opens and -170 does not; a top
    // let go at 449 stays open and 450 closes. The click rows show that the last drag's y outlives
    // its pull: a click makes no drag of its own, so it repeats the outcome of the pull before it.
    const Row rows[] = {
        { "pulled 171 above the footer", { -171 }, std::nullopt, true },
        { "pulled 170", { -170 }, std::nullopt, false },
        { "a first click", { std::nullopt }, std::nullopt, false },
        { "a click after a pull of 171", { -171, std::nullopt }, std::nullopt, true },
        { "a click after a pull of 100", { -100, std::nullopt }, std::nullopt, false },
        { "opened and let go at 449", { -300 }, 449, true },
        { "opened and let go at 450", { -300 }, 450, false },
    };
    for (const auto& row : rows)
    {
        // The old hub goes before the new one is built, so the two never exist together. A new
        // footer starts each row without the last row's drag position, which the first-click row
        // depends on.
        hub.reset();
        hub = std::make_unique<MainComp> (processor);
        auto& footer = *hub->footer;
        auto& keys = *hub->keyboard;
        for (const auto& pull : row.pulls)
        {
            hub->showKeyboardDrawer (false);
            footer.mouseDown (mouseAt (footer, 300.0f, 10.0f));
            EXPECT_TRUE (keys.isVisible()) << row.what;
            EXPECT_EQ (keys.getY(), footer.getY()) << row.what;
            if (pull)
            {
                footer.mouseDrag (mouseAt (footer, 300.0f, (float) *pull));
                // The drawer's top keeps 20 above the mouse: a pull to -171 puts it 191 above the
                // footer's top.
                EXPECT_EQ (keys.getY(), footer.getY() + *pull - 20) << row.what;
            }
            // The release is at y 10 even after a long pull, so the drawer's fate must come from
            // the last drag, not from where the button went up.
            footer.mouseUp (mouseAt (footer, 300.0f, 10.0f));
        }
        if (row.keyboardReleasedAt)
        {
            ASSERT_TRUE (state.keyboardOpen) << row.what;
            keys.setTopLeftPosition (16, *row.keyboardReleasedAt);
            // Takes the place of a mouse release on the keyboard. The code is set before the
            // message so that a listener can read it during the call, and the synchronous send has
            // the hub's answer in place for the checks below.
            keys.releaseCode = '~';
            keys.sendSynchronousChangeMessage();
        }
        EXPECT_EQ (state.keyboardOpen, row.open) << row.what;
        EXPECT_EQ (keys.isVisible(), row.open) << row.what;
        // The resting place is the same open or closed: even a drawer let go at 450 and hidden
        // returns to 315.
        EXPECT_EQ (keys.getY(), 315) << row.what;
        EXPECT_EQ (keys.getX(), 16) << row.what;
    }
}

TEST_F (Hub, TheFooterMovesNothingWhileTheDrawerIsOpen)
{
    hub->showKeyboardDrawer (true);
    auto& footer = *hub->footer;
    footer.mouseDown (mouseAt (footer, 300.0f, 10.0f));
    // A drag to -30 is far short of the 171 that opens a closed drawer, so a footer that still
    // drove the drawer would shut it on release.
    footer.mouseDrag (mouseAt (footer, 300.0f, -30.0f));
    footer.mouseUp (mouseAt (footer, 300.0f, -30.0f));
    EXPECT_TRUE (state.keyboardOpen);
    EXPECT_EQ (hub->keyboard->getY(), 315);
}

TEST_F (Hub, ThePageThatComesBackWhenAnEditorOrADialogClosesLeavesTheFooterInFront)
{
    struct Road
    {
        const char* what;
        std::function<void (MainComp&)> open, close;
    };
    auto multiEditor = [] (MainComp& h) {
        h.setInstrumentMode (2);
        h.showPage (multiEditorPageId, true, 0, 0, 1);
    };
    auto programEditor = [] (MainComp& h) {
        h.setInstrumentMode (1);
        h.openProgramEditorPage (true, 0);
    };
    const Road roads[] = {
        { "the multi editor's CLOSE", multiEditor, [] (MainComp& h) { h.showMultiEditor (false, 0); } },
        { "a multi's WRITE, which closes the editor",
          [&] (MainComp& h) { multiEditor (h); h.showWriteDialog (true, 114, 0, 4096, 20); },
          [] (MainComp& h) { h.showWriteDialog (false, 114, 0, 4096); } },
        { "the copy-to-zone dialog back to the multi editor",
          [&] (MainComp& h) { multiEditor (h); h.showZoneCopyDialog (true, 0); },
          [] (MainComp& h) { h.showZoneCopyDialog (false, 0); } },
        { "the program editor's CLOSE", programEditor, [] (MainComp& h) { h.openProgramEditorPage (false, 0); } },
        { "the FX chain selector back to the program editor",
          [&] (MainComp& h) { programEditor (h); h.openFxChainSelectorFromEditor (true, 3, 0, 1); },
          [] (MainComp& h) { h.showFxChainSelector (false, 3, 0, 0); } },
        { "the copy-to-layer dialog back to the program editor",
          [&] (MainComp& h) { programEditor (h); h.showLayerCopyDialog (true, 0, 1, false); },
          [] (MainComp& h) { h.showLayerCopyDialog (false, 0, 0, false); } },
    };
    dismissSplash();
    hub->setVisible (true);
    for (const auto& road : roads)
    {
        SCOPED_TRACE (road.what);
        closeEverything();
        road.open (*hub);
        deliver();
        road.close (*hub);
        deliver();
        // What a click on the note player's box would reach.
        auto& player = *hub->footer->notePlayer;
        // The hit test takes hub coordinates, so the player's centre is converted first. It finds
        // the topmost component at that point: a page brought back in front of the footer would be
        // returned instead of the player.
        const auto centre = hub->getLocalPoint (&player, player.getLocalBounds().getCentre());
        EXPECT_EQ (hub->getComponentAt (centre), &player);
    }
}

TEST (AppFoot, TheStatusTextIsDrawnWhiteInItsBoxOnly)
{
    MidiCntrState state;
    AppFoot footer (state);
    footer.setSize (1028, 20);
    const auto box = AppFoot::textBox;
    EXPECT_EQ (box, juce::Rectangle<int> (10, 3, 500, 14));

    EXPECT_EQ (whitePixels (paintedFooter (footer), footer.getLocalBounds()), 0);

    footer.setStatusText ("OFF-LINE");
    const auto image = paintedFooter (footer);
    // Keeps the next comparison from passing with no text at all, 0 against 0.
    EXPECT_GT (whitePixels (image, box), 20);
    EXPECT_EQ (whitePixels (image, footer.getLocalBounds()), whitePixels (image, box));
    // Left-justified: it starts near the box's left end.
    EXPECT_GT (whitePixels (image, { 10, 3, 20, 14 }), 0);
}

TEST (AppFoot, ANewStatusRepaintsAllOfTheOldOne)
{
    MidiCntrState state;
    AppFoot footer (state);
    footer.setSize (1028, 20);
    // Longer than the text that follows, so its right end would stay on the screen if the repaint
    // covered just the new text.
    footer.setStatusText ("VX9 LT: ON-LINE, a long line of status that fills the box well");
    auto screen = paintedFooter (footer);

    // Repaint only what the footer asks for, as the window would.
    RepaintWatch watch (footer);
    footer.setStatusText ("OFF-LINE");
    ASSERT_FALSE (watch.areas.empty());
    for (const auto& area : watch.areas)
    {
        screen.clear (area);
        juce::Graphics g (screen);
        // The clip holds paint() to the requested area. Without it the call would redraw the full
        // footer and hide the fact that an area is too small.
        g.reduceClipRegion (area);
        footer.paint (g);
    }

    EXPECT_TRUE (differingArea (screen, paintedFooter (footer)).isEmpty()) << differingArea (screen, paintedFooter (footer)).toString();
}
