/*
 * Builds ready-to-paint pages for tests and offers what is needed to paint and scroll them without
 * a window. A caller takes the table from everyPage, calls an entry's build with a processor and a
 * size, and receives a page that has already had a spell of message handling. Wrapping that page
 * in a PageHost gives it a parent, through which paintPage renders it to an image. The builders
 * work on the state of the processor passed in, and three of them overwrite programEdit[0], so one
 * build's program stays there for whatever is built next on that processor.
 */
#pragma once

#include "FullTableProgram.h"
#include "browsers/Lib_Manager_Comp.h"
#include "browsers/StpSelClass.h"
#include "browsers/iPrgSelClass.h"
#include "editors/program/PrgSelClass.h"
#include "editors/program/ProgramEdit.h"
#include "editors/program/ProgramTWXEdit.h"
#include "editors/program/VinfoPclass.h"
#include "editors/setup/SetupEdit.h"
#include "link/PlugLTAudioProcessor.h"
#include "model/ProgramLayout.h"
#include "shell/ChMixerComp.h"

#include <functional>
#include <memory>
#include <vector>

/** The busiest form of every page, built on its own at a page area's size, for the paint
    benchmark and the test that holds cached paints against uncached ones. */
struct PageToPaint
{
    const char* name;
    std::function<std::unique_ptr<juce::Component> (PlugLTAudioProcessor&, int width, int height)> build;
};

namespace EveryPageDetail
{
// Blocks for about 20 ms while posted messages and due timers are handled. Call it on the message
// thread, which is the one that may run the dispatch loop.
inline void pump() { juce::MessageManager::getInstance()->runDispatchLoopUntil (20); }

/** The first organ-mode program of the factory bank. */
inline int firstOrganProgram (MidiCntrState& state)
{
    const auto& bank = *state.model.programBank;
    int n = 1;
    // Empty names are skipped before the mode is asked for. If 1 to 4 are unnamed or not organ
    // programs and 5 is one, the result is 5; if none of 1 to 999 fits, the loop ends with 1000,
    // which was never looked at.
    while (n < 1000 && (bank.getName (n).isEmpty() || ! bank.isOrganMode (n)))
        ++n;
    return n;
}

template <typename Page>
std::unique_ptr<juce::Component> shown (std::unique_ptr<Page> page)
{
    // The page is still owned here while the loop runs, so messages it posted to itself during
    // setup are handled before the caller paints it.
    pump();
    return page;
}
} // namespace EveryPageDetail

inline std::vector<PageToPaint> everyPage()
{
    using namespace EveryPageDetail;
    // The lambdas capture nothing, so the list can be kept and reused; no page exists until a
    // build is called, and each call makes a new one.
    return {
        { "mixer",
          [] (PlugLTAudioProcessor& p, int w, int h) {
              auto page = std::make_unique<ChMixerComp> (&p);
              page->setPageBounds (0, 0, w, h);
              page->showPage();
              page->refreshProgramNames();
              return shown (std::move (page));
          } },
        { "program editor, 12 layers",
          [] (PlugLTAudioProcessor& p, int w, int h) {
              auto& state = p.getState();
              auto program = state.model.programBank->bank.copyEntry (1);
              // Sized before the count byte is written, so the block has room for all 12 layers;
              // bytes added by growing are zero. The edits are made to a local copy, not to the
              // bank's entry.
              program.setSize ((size_t) ProgramLayout::layersEndFor (12), true);
              program[ProgramLayout::layerCountByte] = 12;
              state.model.programEdit[0]->setProgramData (program);
              auto page = std::make_unique<ProgramEdit> (p);
              page->showForChannel (0, 0, 0, w, h);
              return shown (std::move (page));
          } },
        { "organ editor",
          [] (PlugLTAudioProcessor& p, int w, int h) {
              auto& state = p.getState();
              state.model.programEdit[0]->setProgramData (state.model.programBank->bank.copyEntry (firstOrganProgram (state)));
              auto page = std::make_unique<ProgramTWXEdit> (p);
              page->showForChannel (0, 0, 0, w, h);
              return shown (std::move (page));
          } },
        { "program page (organ program)",
          [] (PlugLTAudioProcessor& p, int w, int h) {
              auto page = std::make_unique<PrgSelClass> (p);
              page->showAt (0, 0, 0, w, h);
              // Uses the same search as the organ editor entry, so with an unchanged bank both
              // pages show the same program.
              page->showChannelProgram (0, firstOrganProgram (p.getState()));
              return shown (std::move (page));
          } },
        { "program browser",
          [] (PlugLTAudioProcessor& p, int w, int h) {
              auto page = std::make_unique<iPrgSelClass> (p.getState());
              page->showAt (0, 0, 0, w, h);
              page->setFilter (4, 0);
              return shown (std::move (page));
          } },
        { "multi browser",
          [] (PlugLTAudioProcessor& p, int w, int h) {
              p.getState().copyMultiToEditBuffer (12);
              auto page = std::make_unique<StpSelClass> (p.getState());
              page->showAt (0, 0, w, h);
              page->showMulti (12);
              return shown (std::move (page));
          } },
        { "setup Zone page",
          [] (PlugLTAudioProcessor& p, int w, int h) {
              auto page = std::make_unique<SetupEdit> (p.getState());
              page->showAt (12, 0, 0, w, h);
              page->showPage (0, SetupEdit::zonePageId);
              return shown (std::move (page));
          } },
        { "setup Mix page",
          [] (PlugLTAudioProcessor& p, int w, int h) {
              auto page = std::make_unique<SetupEdit> (p.getState());
              page->showAt (12, 0, 0, w, h);
              page->showPage (0, SetupEdit::mixPageId);
              // The zone chain's bar covers the page until its silence watch ends it.
              for (int i = 0; i < 500 && page->chainRunning; ++i)
                  pump();
              // Reached after at most 500 pumps of 20 ms, about 10 s, even if the chain is still
              // running then.
              return shown (std::move (page));
          } },
        { "library manager",
          [] (PlugLTAudioProcessor& p, int w, int h) {
              auto page = std::make_unique<Lib_Manager_Comp> (&p);
              page->setBounds (0, 0, w, h);
              return shown (std::move (page));
          } },
        { "parameter table, 39 rows",
          [] (PlugLTAudioProcessor& p, int w, int h) {
              auto& state = p.getState();
              state.model.programEdit[0]->setProgramData (fullTableProgram (state));
              // Comes after setProgramData so that it works from the 39-row program and not from
              // the one held before.
              state.model.programEdit[0]->loadVirtualParameters();
              auto page = std::make_unique<VinfoPclass> (state);
              page->showForChannel (0, 0, 0, w, h);
              return shown (std::move (page));
          } },
    };
}

/** The window's part in painting a page: the page's parent, which paints it as a child, so
    that the page's picture of itself serves as it does in the window. */
struct PageHost : juce::Component
{
    explicit PageHost (juce::Component& p) : page (p)
    {
        // The size is read once, so a page resized later no longer matches its host or the image.
        setSize (p.getWidth(), p.getHeight());
        addAndMakeVisible (page);
    }
    // Only detaches the page, which the host does not own. The page must outlive the host, because
    // this still uses the reference.
    ~PageHost() override { removeChildComponent (&page); }

    /** The host with its page, painted into a new image of the host's size. */
    juce::Image paintPage()
    {
        // Starts out cleared to transparent, so pixels that nothing paints are equal from one
        // picture to the next.
        juce::Image image (juce::Image::ARGB, getWidth(), getHeight(), true);
        juce::Graphics g (image);
        paintEntireComponent (g, true);
        return image;
    }

    juce::Component& page;
};

/** One notch of the mouse wheel over `target`: down for a negative delta. */
inline void turnWheel (juce::Component& target, float deltaY)
{
    juce::MouseWheelDetails wheel {};
    wheel.deltaY = deltaY;
    // Calls the handler directly, so no window or real pointer position is involved; the event
    // lies at the target's origin with no buttons or keys held.
    target.mouseWheelMove (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                             &target, &target, juce::Time(), {}, juce::Time(), 0, false),
                           wheel);
}
