// The setup editor's pages over a 16-zone factory multi (setup 62): one Mix refresh, one
// Zone refresh that renders its background again (the zone changes each time), a Common and
// a Multi FX refresh, a switch of the Multi FX page's half (with a new background), and a whole
// 16-zone chain on the Mix page answered at once by the simulator, beside the simulator's
// own 16 replies to the same requests without the frame: polled, and each heard through the
// message loop as the editor hears it. Aims: each refresh under 4 ms; the chain within 1.5
// times the replies heard through the loop (a reply reaches the editor only as a posted
// message, and the loop's wait for it, not the editor, is what the polled replies leave out).
#include "BestTime.h"
#include "editors/setup/SetupEdit.h"
#include "editors/setup/Setp_Common.h"
#include "editors/setup/Setp_FX.h"
#include "editors/setup/Setp_Mix.h"
#include "editors/setup/Setp_Zone.h"
#include "link/MidiDevices.h"
#include "sim/HeadlessLink.h"
#include "sim/SimulatedInstrument.h"

#include <cstdio>

namespace juce
{
// The message loop's own step, which waits for the next message as the application's loop
// does (runDispatchLoopUntil sleeps a whole millisecond whenever the queue is empty).
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace
{
constexpr int sixteenZoneSetup = 62;

/** Dispatches messages until done; the chain's own silence watch ends it at the latest. */
void runLoopUntil (const std::function<bool()>& done)
{
    while (! done())
        juce::dispatchNextMessageOnSystemQueue (false);
}

/** The best time of one call of `step` (given its index), over runs of 20 calls. */
double perCallMs (const std::function<void (int)>& step)
{
    return bestMs ([&] {
        for (int i = 0; i < 20; ++i)
            step (i);
    }) / 20.0;
}
} // namespace

int main()
{
    HeadlessLink headless ("vx9lt-bench-setup-pages");
    auto& state = headless.getState();
    auto& multi = *state.model.multiEdit;
    state.model.setupBank->copySetupTo (sixteenZoneSetup, multi);
    std::printf ("setup %d: %d zones\n", sixteenZoneSetup, multi.getZoneCount());

    Setp_Mix mix (&state);
    const double mixMs = perCallMs ([&] (int) { mix.refresh(); });
    std::printf ("Mix refresh, 16 zones:              %8.3f ms (aim: under 4 ms)\n", mixMs);

    Setp_Zone zone (&state);
    int z = 0;
    const int rendersBefore = zone.getBackgroundRenders();
    const double zoneMs = perCallMs ([&] (int) { zone.refreshValues (z++ % 16); });
    std::printf ("Zone refresh with a new background: %8.3f ms (aim: under 4 ms; %d renders)\n", zoneMs,
                 zone.getBackgroundRenders() - rendersBefore);

    Setp_Common common (&state);
    const double commonMs = perCallMs ([&] (int) { common.refresh(); });
    std::printf ("Common refresh:                     %8.3f ms (aim: under 4 ms)\n", commonMs);

    Setp_FX fx (&state);
    const double fxMs = perCallMs ([&] (int) { fx.refresh(); });
    std::printf ("Multi FX refresh, 16 zones:         %8.3f ms (aim: under 4 ms)\n", fxMs);
    const double halfMs = perCallMs ([&] (int i) { fx.showHalf (i % 2 == 0); });
    std::printf ("Multi FX half switched:             %8.3f ms (aim: under 4 ms; a new background each)\n", halfMs);

    // The simulator on the link's ports, answering at once.
    auto sim = SimulatedInstrument::install();
    sim->getMultiBuffer().setSetup (multi.getRawData());
    sim->setKeepsReceived (false);
    state.selectInputPort (MidiDevices::getInputNames().indexOf (SimulatedInstrument::portName) + 1);
    state.selectOutputPort (MidiDevices::getOutputNames().indexOf (SimulatedInstrument::portName) + 1);

    const double bareMs = bestMs ([&] {
        multi.takeArrivedParts();
        for (int part = 0; part < 16; ++part)
        {
            state.requestSetupPart (part);
            const auto end = juce::Time::getMillisecondCounter() + 5000;
            while (multi.takeArrivedParts().isEmpty() && juce::Time::getMillisecondCounter() < end)
                juce::Thread::yield();
        }
    });
    std::printf ("16 zone replies, bare, polled:      %8.3f ms\n", bareMs);

    struct Heard : juce::ChangeListener
    {
        int count = 0;
        void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }
    } heard;
    multi.addChangeListener (&heard);
    const double heardMs = bestMs ([&] {
        multi.takeArrivedParts();
        for (int part = 0; part < 16; ++part)
        {
            const int before = heard.count;
            state.requestSetupPart (part);
            const auto end = juce::Time::getMillisecondCounter() + 5000;
            runLoopUntil ([&] { return heard.count > before || juce::Time::getMillisecondCounter() >= end; });
        }
    });
    multi.removeChangeListener (&heard);
    std::printf ("16 zone replies, heard in the loop: %8.3f ms\n", heardMs);

    SetupEdit editor (state);
    editor.setBounds (0, 0, 992, 704);
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    // The page is built first; the chain then runs over the replies.
    double chainMs = 1e30, buildMs = 0.0;
    for (int run = 0; run < 7; ++run)
    {
        const double built = bestMs ([&] { editor.showPage (0, SetupEdit::mixPageId); }, 1);
        const double ran = bestMs ([&] { runLoopUntil ([&] { return ! editor.chainRunning; }); }, 1);
        if (ran < chainMs)
        {
            chainMs = ran;
            buildMs = built;
        }
    }
    std::printf ("Mix page built, chain started:      %8.3f ms\n", buildMs);
    std::printf ("16-zone chain on the Mix page:      %8.3f ms (%.2f times the replies heard in the loop; aim: at most 1.5)\n",
                 chainMs, chainMs / heardMs);

    state.saveStateAndClosePorts();
    sim->uninstall();
    return 0;
}
