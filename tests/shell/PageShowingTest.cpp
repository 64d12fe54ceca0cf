// Every kept page writes its PageId when shown and is parked when hidden; a second hide
// keeps the bounds it came from.
#include "browsers/FxcSelClass.h"
#include "browsers/StpSelClass.h"
#include "browsers/iPrgSelClass.h"
#include "editors/program/FxEditClass.h"
#include "editors/program/PrgSelClass.h"
#include "editors/program/ProgramEdit.h"
#include "editors/program/ProgramTWXEdit.h"
#include "editors/setup/SetupEdit.h"
#include "shell/ChMixerComp.h"
#include "shell/kontrols.h"
#include "link/PlugLTAudioProcessor.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// One row of the page table. The pages share no common interface for showing and hiding, so each
// row wraps its own calls in functions that take a plain Component, and the test can run one loop
// over all of them.
struct PageCase
{
    const char* name;
    int pageId;
    juce::Rectangle<int> parkedAt;
    std::function<std::unique_ptr<juce::Component> (PlugLTAudioProcessor&)> make;
    std::function<void (juce::Component&)> show, hide;
    /** Shows the page again at its saved bounds; null for pages that are only shown anew. */
    std::function<void (juce::Component&)> restore;
};

// The cast to a reference throws std::bad_cast on a mismatch, so a row that makes one page type
// and shows another fails at once instead of calling into the wrong object.
template <typename Page>
Page& asShownPage (juce::Component& c)
{
    return dynamic_cast<Page&> (c);
}

// Gives the channel a program of 400 zero bytes with an 'x' at offset 157. That is enough for
// ProgramTWXEdit to open on the channel and for ProgramEdit to refuse it.
void loadOrganProgram (MidiCntrState& state, int channel)
{
    juce::MemoryBlock data (400, true);
    data[157] = 'x';
    state.model.programEdit[channel]->setProgramData (data);
}
} // namespace

TEST (PageShowing, ShownPagesBecomeCurrentAndHiddenOnesAreParked)
{
    const juce::Rectangle<int> area (16, 126, 992, 610);
    // Separate variables, because the show functions capture them by reference. They have to live
    // as long as the table does.
    auto x = area.getX(), y = area.getY(), w = area.getWidth(), h = area.getHeight();
    const PageCase cases[] = {
        { "mixer", 113, { -4000, 50, 50, 50 }, [] (auto& p) { return std::make_unique<ChMixerComp> (&p); },
          [&] (auto& c) { asShownPage<ChMixerComp> (c).setPageBounds (x, y, w, h); asShownPage<ChMixerComp> (c).showPage(); },
          [] (auto& c) { asShownPage<ChMixerComp> (c).hidePage(); }, [] (auto& c) { asShownPage<ChMixerComp> (c).restorePage(); } },
        { "controllers", 111, { -2000, -2000, 50, 50 }, [] (auto& p) { return std::make_unique<kontrols> (&p); },
          [&] (auto& c) { asShownPage<kontrols> (c).setPageBounds (x, y, w, h); asShownPage<kontrols> (c).showPage(); },
          [] (auto& c) { asShownPage<kontrols> (c).hidePage(); }, [] (auto& c) { asShownPage<kontrols> (c).restorePage(); } },
        { "program browser", 122, { -3600, -3000, 50, 50 }, [] (auto& p) { return std::make_unique<iPrgSelClass> (p.getState()); },
          [&] (auto& c) { asShownPage<iPrgSelClass> (c).showAt (3, x, y, w, h); }, [] (auto& c) { asShownPage<iPrgSelClass> (c).hideSelector(); },
          [] (auto& c) { asShownPage<iPrgSelClass> (c).showSelector(); } },
        { "multi browser", 123, { -3800, -3000, 50, 50 }, [] (auto& p) { return std::make_unique<StpSelClass> (p.getState()); },
          [&] (auto& c) { asShownPage<StpSelClass> (c).showAt (x, y, w, h); }, [] (auto& c) { asShownPage<StpSelClass> (c).hideSelector(); },
          [] (auto& c) { asShownPage<StpSelClass> (c).showSelector(); } },
        { "program page", 122, { -3600, -3000, 50, 50 }, [] (auto& p) { return std::make_unique<PrgSelClass> (p); },
          [&] (auto& c) { asShownPage<PrgSelClass> (c).showAt (3, x, y, w, h); }, [] (auto& c) { asShownPage<PrgSelClass> (c).hideSelector(); },
          nullptr },
        { "multi editor", 114, { -4150, -3000, 50, 50 }, [] (auto& p) { return std::make_unique<SetupEdit> (p.getState()); },
          [&] (auto& c) { asShownPage<SetupEdit> (c).showAt (1, x, y, w, h); }, [] (auto& c) { asShownPage<SetupEdit> (c).hideEditor(); },
          [] (auto& c) { asShownPage<SetupEdit> (c).restore(); } },
        { "program editor", 115, { -4000, -3000, 50, 50 }, [] (auto& p) { return std::make_unique<ProgramEdit> (p); },
          [&] (auto& c) { asShownPage<ProgramEdit> (c).showForChannel (3, x, y, w, h); }, [] (auto& c) { asShownPage<ProgramEdit> (c).hideEditor(); },
          nullptr },
        { "organ editor", 1151, { -4000, -3000, 50, 50 },
          [] (auto& p) {
              // The program has to be in place before the page is shown, and on channel 3, the one
              // that the show function names; without it the editor would not open.
              loadOrganProgram (p.getState(), 3);
              return std::make_unique<ProgramTWXEdit> (p);
          },
          [&] (auto& c) { asShownPage<ProgramTWXEdit> (c).showForChannel (3, x, y, w, h); },
          [] (auto& c) { asShownPage<ProgramTWXEdit> (c).hideEditor(); }, nullptr },
        { "FX chain selector", 117, { -3200, -3000, 50, 50 }, [] (auto& p) { return std::make_unique<FxcSelClass> (p.getState()); },
          [&] (auto& c) {
              // The grid is set up before the page is shown, with the same 3 that showAt then
              // receives.
              asShownPage<FxcSelClass> (c).initGrid (3);
              // Mind the order of the arguments: here the height comes before the 1 and the width
              // is last, while the FX edit page below takes width, height and then the 1.
              asShownPage<FxcSelClass> (c).showAt (0, 3, x, y, h, 1, w);
          },
          [] (auto& c) { asShownPage<FxcSelClass> (c).hideSelector(); }, nullptr },
        { "FX edit page", 1171, { -3200, -3000, 50, 50 }, [] (auto& p) { return std::make_unique<FxEditClass> (p.getState()); },
          [&] (auto& c) { asShownPage<FxEditClass> (c).showAt (0, 3, x, y, w, h, 1); }, [] (auto& c) { asShownPage<FxEditClass> (c).hidePage(); },
          nullptr },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A fresh processor for each row keeps one page's state from reaching the next. It is
        // declared before the page, which refers to it and is therefore destroyed first.
        PlugLTAudioProcessor processor;
        auto& state = processor.getState();
        auto page = c.make (processor);
        // 999 is the id of no page in the table. Showing must move it to previousPage, and the 0
        // written there beforehand makes a missed update visible.
        state.currentPage = 999;
        state.previousPage = 0;

        c.show (*page);
        EXPECT_EQ (state.currentPage, c.pageId);
        EXPECT_EQ (state.previousPage, 999);
        EXPECT_TRUE (page->isVisible());
        const auto shown = page->getBounds();
        // Checks only the centre, so a page may choose its own size and position within the area
        // it was given.
        EXPECT_TRUE (area.contains (shown.getCentre())) << shown.toString();

        c.hide (*page);
        EXPECT_FALSE (page->isVisible());
        // The parking places are off screen and differ between pages, so each row states its own.
        EXPECT_EQ (page->getBounds(), c.parkedAt);
        if (c.restore == nullptr)
            continue;
        // Hides a page that is already parked. If this second call saved the current bounds, the
        // restore below would bring the page back to its parking place instead of to the area
        // where it was shown.
        c.hide (*page);
        c.restore (*page);
        EXPECT_TRUE (page->isVisible());
        EXPECT_EQ (page->getBounds(), shown);
    }
}

TEST (PageShowing, EachProgramEditorTakesOnlyItsKindOfProgram)
{
    PlugLTAudioProcessor processor;
    auto& state = processor.getState();
    // Both editors work on the same processor, so each refusal below comes from the program in the
    // channel and not from a difference in setup.
    ProgramEdit normal (processor);
    ProgramTWXEdit organ (processor);
    loadOrganProgram (state, 5);
    state.currentPage = 999;

    // A refused call has to leave no trace: the editor stays closed and invisible, and the current
    // page is still the 999 set above.
    normal.showForChannel (5, 0, 0, 1000, 700);
    EXPECT_FALSE (normal.isOpen());
    EXPECT_FALSE (normal.isVisible());
    EXPECT_EQ (state.currentPage, 999);
    organ.showForChannel (5, 0, 0, 1000, 700);
    EXPECT_TRUE (organ.isOpen());
    EXPECT_EQ (organ.getBounds(), juce::Rectangle<int> (0, 0, 1000, 700)) << "the whole page area";
    EXPECT_EQ (state.currentPage, 1151);

    organ.showForChannel (6, 0, 0, 1000, 700); // program 1: not an organ program
    // The editor was already open on channel 5 when it was refused channel 6, and it has to stay
    // with the program it was showing.
    EXPECT_EQ (organ.channel, 5);
    // The same channel that the organ editor turned down opens here, so the two editors divide the
    // programs between them.
    normal.showForChannel (6, 0, 0, 1000, 700);
    EXPECT_TRUE (normal.isOpen());
    EXPECT_EQ (normal.channel, 6);
}
